#pragma once

#include "data/format/number_display_spec.h"

#include <QString>

namespace data::format {

// The text of `value` under `spec`, in the default QLocale of the moment of the call.
QString number_to_string(double value, NumberDisplaySpec spec);
// The same for a single-precision value: scaling and rounding happen in single precision, so the
// text shows what the float holds.
QString number_to_string(float value, NumberDisplaySpec spec);

} // namespace data::format
