#pragma once

// One row of descriptive meta data: what was measured and how. Protocols produce rows for their
// synopsis, assays store them in their meta-data table and the meta-data model shows them.
//
// The value is a sequence of parts separated by U+001F (unit separator); the view translates
// every part that is a translation id (meta_value_pieces says which) and joins the results.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace data::meta {

inline constexpr std::string_view META_SECTION_INFO = "info";
inline constexpr std::string_view META_SECTION_ANALYSIS = "analysis";
inline constexpr std::string_view META_SECTION_PARAMETERS = "parameters";

// Separates the parts of a row's value.
inline constexpr char META_VALUE_SEPARATOR = '\x1F';

// How a row is shown; the meta-data model's Kind has the same values.
enum class MetaKind : std::int32_t {
    Text = 0,     // the value as text
    Check = 1,    // a check mark, the value (if any) beside it
    Infinity = 2, // an infinity sign, the value (if any) beside it
};

struct MetaRow {
    std::string section;
    std::string name; // a translation id
    std::string value;
    MetaKind kind = MetaKind::Text;

    bool operator==(MetaRow const&) const = default;
};

// The sections in display order: parameters, analysis, info.
std::vector<std::string> const& meta_section_order();
// The place of a section in that order; every other section comes after them (3).
std::size_t meta_section_rank(std::string_view section);

// The stored text of a kind: "text", "check", "infinity".
std::string_view to_stored_text(MetaKind kind);
// Only "check" and "infinity" (exactly) select those kinds; every other text reads as Text.
MetaKind meta_kind_from_stored_text(std::string_view text);

} // namespace data::meta
