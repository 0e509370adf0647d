#pragma once

// The modules a Miravex protocol starts from. Each is built once per run with a random id drawn
// once, so every protocol of one run that takes a default module carries the same module id.

#include "foundation/data/module/v1/fluorescence_filter_set.h"
#include "foundation/data/module/v1/miravex_readout_config.h"
#include "foundation/data/module/v3/regression_config.h"

namespace data::protocol::miravex {

inline constexpr char const* protocol_type_id = "osr.mvx.protocol";

// "osr.mvx.protocol.readout": no filter set, 2000 ms, no automatic start, orientation Auto.
osr::foundation::data::module::v1::MiravexReadoutConfig const& default_readout_config();
// The "Green Channel", Ex 426-498 nm / Em 507-584 nm: the filter set the editor offers, which
// every new protocol starts with (the stored default module keeps none, as older files do).
osr::foundation::data::module::v1::FluorescenceFilterSet default_filter_set();
// "osr.mvx.protocol.workflow.regression": no algorithm, no parameters, measured standards, Unit.
osr::foundation::data::module::v3::RegressionConfig const& default_regression_config();

} // namespace data::protocol::miravex
