// Why no standard curve was fitted, kept with the result so that the result page says it where the
// curve would be, with what the user can try, also for a result opened after a restart.

#include "data/assay/fit_failure.h"

#include "data/assay/base_assay.h"
#include "data/assay/detail/base_assay_p.h"

#include <array>
#include <utility>

namespace data::assay {

namespace {

using osr::foundation::math::FitFailure;

// The internal meta value that names the failure; absent or empty after a fit. Never shown, so
// not named like the shown ones.
constexpr char const* fit_failure_key = "fit_failure";

constexpr std::array<std::pair<FitFailure, char const*>, 9> failure_codes{{
    {FitFailure::ContradictoryBounds, "bounds"},
    {FitFailure::NotFinite, "not_finite"},
    {FitFailure::TooFewPoints, "too_few_points"},
    {FitFailure::Undetermined, "undetermined"},
    {FitFailure::SingleConcentration, "single_concentration"},
    {FitFailure::NegativeConcentration, "negative_concentration"},
    {FitFailure::FlatResponse, "flat_response"},
    {FitFailure::NotConverged, "not_converged"},
    {FitFailure::NoCurve, "no_method"},
}};

std::string code_of(std::optional<FitFailure> failure)
{
    if (!failure)
        return {};
    for (auto const& [kind, code] : failure_codes)
        if (kind == *failure)
            return code;
    return {};
}

std::optional<FitFailure> failure_of(std::string_view code)
{
    for (auto const& [kind, stored] : failure_codes)
        if (code == stored)
            return kind;
    return std::nullopt;
}

QString text_of(FitFailure failure)
{
    switch (failure) {
    case FitFailure::ContradictoryBounds:
        //% "No standard curve: the parameter limits of the fitting method leave no curve. Change the limits or choose another fitting method."
        return qtTrId("fit-failure-bounds");
    case FitFailure::NotFinite:
        //% "No standard curve: a standard has no concentration or a reading that is not a number. Give every standard a concentration, or exclude or re-measure that standard."
        return qtTrId("fit-failure-not-finite");
    case FitFailure::TooFewPoints:
        //% "No standard curve: there are too few standards for this fitting method. Measure more standards or choose a method with fewer parameters, such as Linear."
        return qtTrId("fit-failure-too-few-points");
    case FitFailure::Undetermined:
        //% "No standard curve: the standards lie at too few different concentrations for this fitting method. Add standards at other concentrations or choose another fitting method."
        return qtTrId("fit-failure-undetermined");
    case FitFailure::SingleConcentration:
        //% "No standard curve: every standard has the same concentration, and no fitting method draws a curve through a single concentration. Give the standards at least two different concentrations."
        return qtTrId("fit-failure-single-concentration");
    case FitFailure::NegativeConcentration:
        //% "No standard curve: a logistic curve needs standard concentrations of 0 or more. Correct the concentrations or choose another fitting method."
        return qtTrId("fit-failure-negative-concentration");
    case FitFailure::FlatResponse:
        //% "No standard curve: every standard gives the same reading. Check the standards and the reader settings, or exclude the standards that read wrongly."
        return qtTrId("fit-failure-flat-response");
    case FitFailure::NotConverged:
        //% "No standard curve: the fit did not converge. Exclude standards that lie far off the others or choose another fitting method."
        return qtTrId("fit-failure-not-converged");
    case FitFailure::NoCurve:
        //% "No standard curve: no fitting method is chosen. Choose a fitting method."
        return qtTrId("fit-failure-no-method");
    }
    return {};
}

} // namespace

QString fit_failure_text(BaseAssay const& assay)
{
    auto const failure = detail::BaseAssayPrivate::stored_fit_failure(assay);
    return failure ? text_of(*failure) : QString{};
}

void set_evaluated_fit_failure(BaseAssay& evaluated, std::optional<FitFailure> failure)
{
    detail::BaseAssayPrivate::set_fit_failure(evaluated, failure);
}

namespace detail {

void BaseAssayPrivate::set_fit_failure(BaseAssay& evaluated, std::optional<FitFailure> failure)
{
    evaluated.d->evaluated_fit_failure = failure;
}

std::optional<FitFailure> BaseAssayPrivate::stored_fit_failure(BaseAssay const& assay)
{
    return failure_of(assay.internal_meta_value(fit_failure_key).value_or(std::string{}));
}

bool BaseAssayPrivate::take_fit_failure(BaseAssay& assay, BaseAssay const& source)
{
    auto const code = code_of(source.d->evaluated_fit_failure);
    if (assay.internal_meta_value(fit_failure_key).value_or(std::string{}) == code)
        return false;
    assay.set_internal_meta_value(fit_failure_key, code);
    return true;
}

} // namespace detail

} // namespace data::assay
