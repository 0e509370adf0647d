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
    // Translation id of the text shown for NaN in its place when the value is missing for a reason
    // known where it was made ("Out of Range" with why). A reader that does not know it shows
    // `nan_text_id`, which names what the value is.
    std::optional<std::string> nan_reason_id;

    bool operator==(NumberSpec const&) const = default;
};
BOOST_DESCRIBE_STRUCT(NumberSpec, (),
                      (format, precision, truncate, omit_group_separator, prefix, suffix, nan_text_id, nan_reason_id))

} // namespace osr::foundation::data::v2
