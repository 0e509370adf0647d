#pragma once

#include "data/format/number_display_spec.h"

#include <QString>

namespace data::format {

// Whether a shown number carries its unit: the display does, the values handed to CSV do not.
enum class QuantityAffixMode : int {
    AppendSuffix = 0,
    OmitSuffix = 1,
};

// The number as `number_to_string` writes it, with a non-empty prefix and a blank in front and,
// under AppendSuffix, a blank and a non-empty suffix after it.
QString display_value_to_string(DisplayValue const& value, QuantityAffixMode mode);

} // namespace data::format
