#pragma once

// The stored number formats that the evaluation attaches to the values it produces. None has a
// prefix, suffix or NaN text; the callers add a unit suffix where they need one.

#include "foundation/data/v2/number_spec.h"

namespace data::format::number_specs {

using osr::foundation::data::v2::NumberSpec;

inline NumberSpec const ABSORBANCE_SPEC{.format = 'f', .precision = 3, .truncate = false, .omit_group_separator = true};
inline NumberSpec const FLUORESCENCE_SPEC{.format = 'f', .precision = 0, .truncate = false, .omit_group_separator = true};
inline NumberSpec const CONCENTRATION_SPEC{.format = 'f', .precision = 3, .truncate = false, .omit_group_separator = true};
inline NumberSpec const DILUTION_SPEC{.format = 'g', .precision = 0, .truncate = false, .omit_group_separator = true};
inline NumberSpec const PERCENT_SPEC{.format = 'f', .precision = 2, .truncate = false, .omit_group_separator = true};

} // namespace data::format::number_specs
