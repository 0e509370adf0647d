#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

class QString;

namespace osr::foundation::util {

// ISO 8601 UTC text with microseconds, e.g. "2026-12-13T13:45:01.123456Z". Finer parts of the
// time point are dropped (rounded towards the past).
std::string serialize_timepoint(std::chrono::system_clock::time_point time);

// Reads what serialize_timepoint writes: "YYYY-MM-DDTHH:MM:SS", an optional fraction of one to
// six digits, then "Z". Nothing for any other text, an impossible date or time, or a time the
// system clock cannot hold.
std::optional<std::chrono::system_clock::time_point> deserialize_timepoint(std::string_view text);

// The local date and time in the short format of the current locale, for display.
QString to_local_date_time_string(std::chrono::system_clock::time_point time);

} // namespace osr::foundation::util
