#pragma once

// Why a formula of the protocol gave no value, said where the value would show: beside a
// criterion's outcome in the validation table (a column of its own, after the blank correction),
// and in a result cell in place of the number (kept beside the cell's "quantity-out-of-range", which
// readers that do not know the reason show). The reasons travel with the result as translation ids,
// so that a result read back says them in the language of the moment; the formula engine's own
// message, in English and with the numbers, goes to the log once, when the evaluation meets it.

#include "foundation/math/formula.h"

#include <string>

namespace data::assay {

// The translation id of why a criterion's formula gave neither pass nor fail.
[[nodiscard]] char const* criterion_failure_id(osr::foundation::math::Formula::Error const& error);

// The translation id of what a result cell shows for a formula that gave no value: "Out of Range"
// with the reason. Results stored before the reason was kept beside the cell's own text id hold it
// in that id's place.
[[nodiscard]] char const* value_failure_id(osr::foundation::math::Formula::Error const& error);

// The engine's message for the log; the kind of value needed where the formula gave another.
[[nodiscard]] std::string formula_failure_message(osr::foundation::math::Formula::Error const& error);

} // namespace data::assay
