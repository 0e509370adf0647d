#include "data/protocol/zorvane/v4/zorvane_protocol_data.h"

#include "foundation/data/templates/versioned_data.h"
#include "data/protocol/zorvane/v5/zorvane_protocol_data.h"

#include <variant>

namespace data::protocol::zorvane::v4 {

namespace {

namespace module = osr::foundation::data::module;

// A stored list is the signal and, when there is a second, the reference; a list of three or more
// was measured as that many signals and stays so, none dropped and none taken for a reference.
// An empty list is signal 0 without reference.
decltype(module::v2::ZorvaneReadoutConfig::wavelength_config)
to_wavelength_config(decltype(module::v1::ZorvaneReadoutConfig::wavelengths) const& wavelengths)
{
    if (auto const* pair = std::get_if<module::v1::SignalReferencePair>(&wavelengths))
        return module::v2::SampleReferenceWavelengths{pair->first, pair->second};
    auto const& list = std::get<std::vector<std::int32_t>>(wavelengths);
    if (list.size() > 2)
        return module::v2::MultiSignalWavelengths{list};
    return module::v2::SampleReferenceWavelengths{list.empty() ? 0 : list[0], list.size() > 1 ? list[1] : -1};
}

module::v2::ZorvaneReadoutConfig to_wavelength_config_form(module::v1::ZorvaneReadoutConfig const& readout)
{
    return {readout.id, readout.urn, to_wavelength_config(readout.wavelengths), readout.autostart,
            readout.rapid_measurement};
}

} // namespace

v5::ZorvaneProtocolData migrate_one(ZorvaneProtocolData const& data)
{
    auto next = osr::foundation::data::start_migration<v5::ZorvaneProtocolData>(data, data.common);
    next.kinetic_config = data.kinetic_config;
    if (data.readout_config)
        next.readout_config = to_wavelength_config_form(*data.readout_config);
    if (data.evaluation)
        next.evaluation = module::v3::to_second_curve_set(*data.evaluation);
    next.known_components = data.known_components;
    next.unknown_components = data.unknown_components;
    next.control_components = data.control_components;
    next.plate_layout = data.plate_layout;
    return next;
}

} // namespace data::protocol::zorvane::v4
