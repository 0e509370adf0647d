#pragma once

// The regression a plate protocol starts from, alike for every plate protocol type.

#include "foundation/data/module/v3/regression_config.h"

#include <string_view>

namespace data::protocol::plate {

// "<type_id>.workflow.regression" with a fresh id: no algorithm, no parameters, measured
// standards, Unit weights. Callers keep one per type and run, so its id is drawn once.
[[nodiscard]] osr::foundation::data::module::v3::RegressionConfig make_plate_regression_config(std::string_view type_id);

} // namespace data::protocol::plate
