#pragma once

// Why a result's standard curve could not be fitted, as the result page says it where the curve
// would be. The evaluation stores the reason with the result, so that it is said again after a
// restart.

#include <QString>

namespace data::assay {

class BaseAssay;

// Why the last evaluation fitted no standard curve and what the user can try, translated; empty
// when it fitted one (or fits none, for a curve given by the protocol).
[[nodiscard]] QString fit_failure_text(BaseAssay const& assay);

} // namespace data::assay
