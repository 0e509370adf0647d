#pragma once

// How the plate heat map of an assay is coloured.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace osr::foundation::data::module::v1 {

struct HeatmapConfig {
    enum class ScaleMode : std::int32_t { Linear = 0, Logarithmic = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(ScaleMode, Linear, Logarithmic)

    std::string gradient_type; // name of the colour gradient, e.g. "Radon"
    std::optional<double> min_override;
    std::optional<double> max_override;
    ScaleMode scale_mode = ScaleMode::Linear;

    bool operator==(HeatmapConfig const&) const = default;
};
BOOST_DESCRIBE_STRUCT(HeatmapConfig, (), (gradient_type, min_override, max_override, scale_mode))

} // namespace osr::foundation::data::module::v1
