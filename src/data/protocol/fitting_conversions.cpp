/*
 * Translates curve-fitting settings between the fitter's enums and the protocol's, and supplies
 * what depends on the chosen curve: a translation id, a picture name and the place of its constant
 * term. The conversions are plain switches without state, and a value they do not know ends in a
 * neutral result instead of an error. apply_force_zero_intercept builds on polynomial_order to
 * find the parameter whose bounds it sets.
 */
#include "data/protocol/fitting_conversions.h"

namespace data::protocol {

using osr::foundation::math::FittingAlgorithm;
using osr::foundation::math::FittingWeightMode;
using protocol::FittingMode;
using protocol::WeightMode;

// The switch has no default label, so a compiler that checks enum switches can warn when a new
// algorithm lacks a case; until it gets one, it becomes NoFitting.
FittingMode to_fitting_mode(FittingAlgorithm algorithm)
{
    switch (algorithm) {
    case FittingAlgorithm::Linear: return FittingMode::LinearRegression;
    case FittingAlgorithm::Quadratic: return FittingMode::QuadraticRegression;
    case FittingAlgorithm::Cubic: return FittingMode::CubicRegression;
    case FittingAlgorithm::FourPL: return FittingMode::FourPLRegression;
    case FittingAlgorithm::FivePL: return FittingMode::FivePLRegression;
    case FittingAlgorithm::P2P: return FittingMode::PointToPoint;
    case FittingAlgorithm::Spline: return FittingMode::NaturalSplineInterpolation;
    case FittingAlgorithm::LogLinP2P: return FittingMode::LogLinPointToPoint;
    case FittingAlgorithm::None: break;
    }
    return FittingMode::NoFitting;
}

// The inverse of to_fitting_mode: converting there and back gives the same value for each listed
// method. A new method needs a case in both.
FittingAlgorithm to_fitting_algorithm(FittingMode mode)
{
    switch (mode) {
    case FittingMode::PointToPoint: return FittingAlgorithm::P2P;
    case FittingMode::LinearRegression: return FittingAlgorithm::Linear;
    case FittingMode::FourPLRegression: return FittingAlgorithm::FourPL;
    case FittingMode::FivePLRegression: return FittingAlgorithm::FivePL;
    case FittingMode::QuadraticRegression: return FittingAlgorithm::Quadratic;
    case FittingMode::CubicRegression: return FittingAlgorithm::Cubic;
    case FittingMode::NaturalSplineInterpolation: return FittingAlgorithm::Spline;
    case FittingMode::LogLinPointToPoint: return FittingAlgorithm::LogLinP2P;
    case FittingMode::NoFitting: break;
    }
    return FittingAlgorithm::None;
}

// QT_TRID_NOOP only marks the id for the translation tools and returns it unchanged, so the caller
// still has to translate it. The results are string literals and need no freeing.
char const* fitting_method_trid(FittingMode mode)
{
    switch (mode) {
    case FittingMode::PointToPoint: return QT_TRID_NOOP("evaluation-fitting-method-point-to-point");
    case FittingMode::LinearRegression: return QT_TRID_NOOP("evaluation-fitting-method-linear");
    case FittingMode::FourPLRegression: return QT_TRID_NOOP("evaluation-fitting-method-4pl");
    case FittingMode::FivePLRegression: return QT_TRID_NOOP("evaluation-fitting-method-5pl");
    case FittingMode::QuadraticRegression: return QT_TRID_NOOP("evaluation-fitting-method-quadratic");
    case FittingMode::CubicRegression: return QT_TRID_NOOP("evaluation-fitting-method-cubic");
    case FittingMode::NaturalSplineInterpolation: return QT_TRID_NOOP("evaluation-fitting-method-natural-spline");
    case FittingMode::LogLinPointToPoint: return QT_TRID_NOOP("evaluation-fitting-method-loglin-p2p");
    case FittingMode::NoFitting: break;
    }
    return "";
}

// Point-to-point curves, the spline and None fall to the default and give a null QString.
QString fitting_formula_source(FittingAlgorithm algorithm)
{
    switch (algorithm) {
    case FittingAlgorithm::Linear: return QStringLiteral("poly1");
    case FittingAlgorithm::Quadratic: return QStringLiteral("poly2");
    case FittingAlgorithm::Cubic: return QStringLiteral("poly3");
    case FittingAlgorithm::FourPL: return QStringLiteral("4pl");
    case FittingAlgorithm::FivePL: return QStringLiteral("5pl");
    default: return {};
    }
}

// Forms a pair with to_math_weight_mode; a new weight mode has to be added to both, or it turns
// into Unit on the way.
WeightMode to_weight_mode(FittingWeightMode mode)
{
    switch (mode) {
    case FittingWeightMode::InverseY: return WeightMode::InverseY;
    case FittingWeightMode::InverseYSquared: return WeightMode::InverseYSquared;
    case FittingWeightMode::Unit: break;
    }
    return WeightMode::Unit;
}

FittingWeightMode to_math_weight_mode(WeightMode mode)
{
    switch (mode) {
    case WeightMode::InverseY: return FittingWeightMode::InverseY;
    case WeightMode::InverseYSquared: return FittingWeightMode::InverseYSquared;
    case WeightMode::Unit: break;
    }
    return FittingWeightMode::Unit;
}

// The number serves as an index too: a quadratic has three parameters with the constant term last,
// at index 2.
std::optional<unsigned> polynomial_order(FittingAlgorithm algorithm)
{
    switch (algorithm) {
    case FittingAlgorithm::Linear: return 1;
    case FittingAlgorithm::Quadratic: return 2;
    case FittingAlgorithm::Cubic: return 3;
    default: return std::nullopt;
    }
}

// Replaces whatever bounds the constant term had, so freeing it also drops bounds that were set by
// other means.
void apply_force_zero_intercept(std::vector<osr::foundation::math::FittingParameter>& parameters,
                                FittingAlgorithm algorithm, bool force)
{
    auto const order = polynomial_order(algorithm);
    // Guards the index below: a quadratic needs index 2, so a list of two parameters is left as it
    // is.
    if (!order || *order >= parameters.size())
        return;
    auto& intercept = parameters[*order];
    intercept.lower_bound = force ? std::optional(0.0) : std::nullopt;
    // Equal bounds leave the fitter no room: 0 to 0 when forced, none on either side when freed.
    intercept.upper_bound = intercept.lower_bound;
}

} // namespace data::protocol
