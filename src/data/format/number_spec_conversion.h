#pragma once

#include "data/format/number_display_spec.h"

namespace osr::foundation::data::v2 {
struct NumberSpec;
struct DoubleValue;
} // namespace osr::foundation::data::v2

namespace data::format {

// The display format of a stored number format: format, precision and both flags copied; the NaN
// text translated from its reason's id when it has one, else from its own; prefix and suffix when
// given and not empty; infinities as out of range.
NumberDisplaySpec to_number_display_spec(osr::foundation::data::v2::NumberSpec const& spec);

// A stored value with its display format; a value without a stored format gets the default one.
DisplayValue to_display_value(osr::foundation::data::v2::DoubleValue const& value);

} // namespace data::format
