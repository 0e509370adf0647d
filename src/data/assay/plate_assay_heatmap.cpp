// The heat-map settings a plate assay stores.

#include "data/assay/plate_assay.h"

namespace data::assay {

// Reads and writes the optional heat-map settings through the heatmap_config_data() of the derived
// assay, so no setting is kept in the base itself. Getters leave absent settings absent and answer
// with a default, while setters go through ensure_heatmap_config(), which makes them. A change
// ends in touch_and_store(), after the field is written.
osr::foundation::data::module::v1::HeatmapConfig& PlateAssay::ensure_heatmap_config()
{
    auto& config = heatmap_config_data();
    if (!config)
        config.emplace();
    return *config;
}

std::string PlateAssay::heatmap_gradient_type() const
{
    auto const& config = heatmap_config_data();
    return config ? config->gradient_type : std::string{};
}

void PlateAssay::set_heatmap_gradient_type(std::string const& gradient)
{
    ensure_heatmap_config().gradient_type = gradient;
    touch_and_store();
}

void PlateAssay::set_heatmap_gradient_type(std::string_view gradient)
{
    // The explicit std::string picks the other overload, which stores and touches once for both.
    set_heatmap_gradient_type(std::string(gradient));
}

PlateAssay::ScaleMode PlateAssay::heatmap_scale_mode() const
{
    auto const& config = heatmap_config_data();
    // Reading creates no settings, so absent ones count as Linear.
    return config ? config->scale_mode : ScaleMode::Linear;
}

void PlateAssay::set_heatmap_scale_mode(ScaleMode mode)
{
    ensure_heatmap_config().scale_mode = mode;
    touch_and_store();
}

std::optional<double> PlateAssay::heatmap_min_override() const
{
    auto const& config = heatmap_config_data();
    return config ? config->min_override : std::nullopt;
}

void PlateAssay::set_heatmap_min_override(double value)
{
    ensure_heatmap_config().min_override = value;
    touch_and_store();
}

void PlateAssay::reset_heatmap_min_override()
{
    reset_heatmap_override(&osr::foundation::data::module::v1::HeatmapConfig::min_override);
}

std::optional<double> PlateAssay::heatmap_max_override() const
{
    auto const& config = heatmap_config_data();
    return config ? config->max_override : std::nullopt;
}

void PlateAssay::set_heatmap_max_override(double value)
{
    ensure_heatmap_config().max_override = value;
    touch_and_store();
}

void PlateAssay::reset_heatmap_max_override()
{
    reset_heatmap_override(&osr::foundation::data::module::v1::HeatmapConfig::max_override);
}

// The member pointer lets both resets share one path. With only min_override set to 0.5, resetting
// the maximum returns early: 0.5 stays and nothing is touched or stored.
void PlateAssay::reset_heatmap_override(std::optional<double> osr::foundation::data::module::v1::HeatmapConfig::*member)
{
    auto& config = heatmap_config_data();
    if (!config || !((*config).*member))
        return;
    ((*config).*member).reset();
    touch_and_store();
}

} // namespace data::assay
