#pragma once

#include "foundation/data/v2/double_value.h"

#include <vector>

namespace osr::foundation::data::v2 {

// A list of stored numbers, each with its own display format (a JSON array of DoubleValue objects).
using DoubleVectorValue = std::vector<DoubleValue>;

} // namespace osr::foundation::data::v2
