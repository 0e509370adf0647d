#pragma once

#include <QLocale>

#include <optional>
#include <string>

class QVariant;

namespace data::format {

// The number written in `text` (UTF-8) as `locale` reads numbers, group separators refused;
// nothing for an empty text or one the locale does not read as a number. Never throws, never logs.
std::optional<double> try_parse_double(std::string const& text, QLocale const& locale);

// A value written into a number cell of an editable table.
struct TypedNumber {
    // False when the value is no number: the cell keeps what it holds.
    bool accepted = false;
    // Empty for a cell emptied on purpose.
    std::optional<double> number;
};

// Reads a cell value: a finite number as it is (NaN empties the cell); a text as the application's
// current locale reads it, else as the C locale does ("1,5" under a comma locale, "1.5" always), blank text
// emptying the cell; an absent value empties it too; anything else, also a text of "nan" or
// "inf", is refused. Never logs.
TypedNumber read_typed_number(QVariant const& value);

} // namespace data::format
