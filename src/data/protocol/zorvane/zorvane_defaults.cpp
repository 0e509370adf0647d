/*
 * Builds the default readout and regression modules on the first call of each function and returns
 * the same constant object from then on. The references stay valid for the rest of the run; a
 * protocol that wants to edit a module must take a copy.
 */
#include "data/protocol/zorvane/zorvane_defaults.h"

#include "data/protocol/plate/plate_regression_defaults.h"
#include "foundation/data/common/detail/record_defaults.h"

#include <fmt/format.h>

namespace data::protocol::zorvane {

namespace module = osr::foundation::data::module;

module::v2::ZorvaneReadoutConfig const& default_readout_config()
{
    static module::v2::ZorvaneReadoutConfig const config{
        .id = osr::foundation::data::common::detail::new_document_id(),
        .urn = fmt::format("{}.readout", protocol_type_id),
        .wavelength_config = module::v2::SampleReferenceWavelengths{.signal = 0, .reference = -1},
        .autostart = false,
        .rapid_measurement = false,
    };
    return config;
}

module::v3::RegressionConfig const& default_regression_config()
{
    static module::v3::RegressionConfig const config = plate::make_plate_regression_config(protocol_type_id);
    return config;
}

} // namespace data::protocol::zorvane
