#pragma once

// Why a result's standard curve could not be fitted, as the result page says it where the curve
// would be. The evaluation stores the reason with the result, so that it is said again after a
// restart.

#include "foundation/math/fit_error.h"

#include <QString>

#include <optional>

namespace data::assay {

class BaseAssay;

// Why the last evaluation fitted no standard curve and what the user can try, translated; empty
// when it fitted one (or fits none, for a curve given by the protocol).
[[nodiscard]] QString fit_failure_text(BaseAssay const& assay);

// Why the evaluation that runs on `evaluated` (a clone) fitted no standard curve; none after a fit.
// apply_evaluation_outputs stores it with the assay the clone was taken from.
void set_evaluated_fit_failure(BaseAssay& evaluated, std::optional<osr::foundation::math::FitFailure> failure);

} // namespace data::assay
