#pragma once

// The modules a Zorvane protocol starts from. Each is built once per run with a random id drawn
// once, so every protocol of one run that takes a default module carries the same module id.

#include "foundation/data/module/v2/zorvane_readout_config.h"
#include "foundation/data/module/v3/regression_config.h"

namespace data::protocol::zorvane {

inline constexpr char const* protocol_type_id = "osr.zrv.protocol";

// "osr.zrv.protocol.readout": no wavelength (signal 0, reference -1), no rapid measurement, no
// automatic start.
osr::foundation::data::module::v2::ZorvaneReadoutConfig const& default_readout_config();
// "osr.zrv.protocol.workflow.regression": no algorithm, no parameters, measured standards, Unit.
osr::foundation::data::module::v3::RegressionConfig const& default_regression_config();

} // namespace data::protocol::zorvane
