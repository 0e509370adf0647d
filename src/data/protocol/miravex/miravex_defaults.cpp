/*
 * Supplies the readout, filter set and regression settings for a Miravex protocol. The two configs
 * are local statics, built at first use and shared by reference, so a caller that wants to change
 * one needs its own copy; the filter set is a new value on each call.
 */
#include "data/protocol/miravex/miravex_defaults.h"

#include "data/protocol/plate/plate_regression_defaults.h"
#include "foundation/data/common/detail/record_defaults.h"

#include <fmt/format.h>

namespace data::protocol::miravex {

namespace module = osr::foundation::data::module;

module::v1::MiravexReadoutConfig const& default_readout_config()
{
    static module::v1::MiravexReadoutConfig const config{
        .id = osr::foundation::data::common::detail::new_document_id(),
        .urn = fmt::format("{}.readout", protocol_type_id),
        .filter_sets = {},
        .integrationtime_milliseconds = 2000,
        .autostart = false,
        .orientation = module::v1::MiravexReadoutConfig::Orientation::Auto,
    };
    return config;
}

module::v1::FluorescenceFilterSet default_filter_set()
{
    // Upper bounds stand first because designated initialisers must follow the order of the
    // members.
    return {.excitation_wavelength_upper_bound = 498,
            .excitation_wavelength_lower_bound = 426,
            .measurement_wavelength_upper_bound = 584,
            .measurement_wavelength_lower_bound = 507};
}

module::v3::RegressionConfig const& default_regression_config()
{
    static module::v3::RegressionConfig const config = plate::make_plate_regression_config(protocol_type_id);
    return config;
}

} // namespace data::protocol::miravex
