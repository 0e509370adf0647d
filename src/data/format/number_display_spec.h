#pragma once

#include <QString>

#include <utility>

namespace data::format {

// How one number is shown to the user. A default-constructed spec is the format of stored table
// cells and of stored values without a format of their own: fixed notation, three decimals with
// trailing zeros cut, group separators kept, infinities written as out of range.
struct NumberDisplaySpec {
    // 'f' fixed, 'g' the shorter of fixed and exponent notation, 's' fixed with an SI prefix letter.
    char format = 'f';
    int precision = 3; // decimals for 'f', significant digits for 'g', unused for 's'
    bool truncate = true; // cut trailing zeros of fixed notation
    bool omit_group_separator = false;
    QString nan_text; // shown for NaN; empty leaves the cell empty
    QString prefix; // put in front of the number by the display callers
    QString suffix; // the unit, appended by the display callers
    // Infinities: 0 as `nan_text`, 1 "infinity", 2 "∞", 3 "∞ (Out of Range)"; a sign in front when negative.
    int infinity_mode = 3;

    bool operator==(NumberDisplaySpec const&) const = default;
};

// A number together with the format it is shown in.
using DisplayValue = std::pair<double, NumberDisplaySpec>;

} // namespace data::format
