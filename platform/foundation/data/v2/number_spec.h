#pragma once

// How a stored number is shown: printf-like format letter and precision plus the texts around it.

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace osr::foundation::data::v2 {

struct NumberSpec {
    char format = 'f'; // stored as its character code: 102 for 'f'
    int precision = 3;
    bool truncate = true; // cut trailing zeros
    bool omit_group_separator = false;
    std::optional<std::string> prefix;
    std::optional<std::string> suffix;
    std::optional<std::string> nan_text_id; // translation id of the text shown for NaN

    bool operator==(NumberSpec const&) const = default;
};
BOOST_DESCRIBE_STRUCT(NumberSpec, (), (format, precision, truncate, omit_group_separator, prefix, suffix, nan_text_id))

} // namespace osr::foundation::data::v2
