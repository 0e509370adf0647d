#pragma once

// The text forms of scalar values, out of line so that the codec headers stay light.

#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace osr::foundation::json::detail {

// 36 lowercase hexadecimal characters grouped 8-4-4-4-12.
std::string uuid_text(boost::uuids::uuid const& id);
// Exactly the 8-4-4-4-12 form; hexadecimal digits in either case.
std::optional<boost::uuids::uuid> parse_uuid(std::string_view text);

// The decimal integer at the start of `text` after optional white space; the rest is ignored.
// Nothing when no digit follows or the number does not fit 64 bits.
std::optional<std::int64_t> leading_integer(std::string_view text);

// The double nearest to the shortest decimal text of `value`, so that a float is stored as
// "0.1" rather than as the widened "0.10000000149011612".
double widen_shortest(float value);

// "1.5", "NaN", "inf" and the like: the text form of a number for messages.
std::string number_text(double value);

} // namespace osr::foundation::json::detail
