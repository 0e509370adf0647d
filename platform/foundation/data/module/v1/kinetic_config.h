#pragma once

// Timing of a kinetic readout: how often and how long, and the units they are shown in.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace osr::foundation::data::module::v1 {

struct KineticConfig {
    static constexpr std::string_view json_tag = "KineticConfig";

    enum class TimeUnit : std::int32_t { Seconds = 0, Minutes = 1, Hours = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(TimeUnit, Seconds, Minutes, Hours)

    // Seconds in one unit: 1, 60, 3600; 0 for a value outside the three.
    static constexpr std::int64_t time_unit_in_sec(TimeUnit unit)
    {
        switch (unit) {
        case TimeUnit::Seconds: return 1;
        case TimeUnit::Minutes: return 60;
        case TimeUnit::Hours: return 3600;
        }
        return 0;
    }

    boost::uuids::uuid id{};
    std::string urn;
    std::int64_t interval_seconds = 0;
    std::int64_t duration_seconds = 0;
    TimeUnit preferred_interval_unit = TimeUnit::Seconds;
    TimeUnit preferred_duration_unit = TimeUnit::Seconds;
    bool is_infinite_duration = false;

    bool operator==(KineticConfig const&) const = default;
};
BOOST_DESCRIBE_STRUCT(KineticConfig, (),
                      (id, urn, interval_seconds, duration_seconds, preferred_interval_unit, preferred_duration_unit,
                       is_infinite_duration))

} // namespace osr::foundation::data::module::v1
