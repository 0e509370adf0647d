/*
 * Lists, for each closed-form equation, its named parameters in the order the curve functions read
 * them, each tagged with the axis its value lies on, if it has one.
 */
#include "foundation/math/parameter_template.h"

namespace osr::foundation::math {

namespace {

using Axis = FittingParameter::Axis;

FittingParameter base(std::string name, Axis axis)
{
    return FittingParameter{.name = std::move(name), .type = FittingParameter::Type::Base, .axis = axis};
}

} // namespace

std::vector<FittingParameter> parameter_template(FittingAlgorithm algorithm)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when an algorithm is added.
    switch (algorithm) {
    case FittingAlgorithm::Linear: // y = a·x + b
        return {base("a", Axis::NoAxis), base("b", Axis::YAxis)};
    case FittingAlgorithm::Quadratic: // y = a·x² + b·x + c
        return {base("a", Axis::NoAxis), base("b", Axis::NoAxis), base("c", Axis::YAxis)};
    case FittingAlgorithm::Cubic: // y = a·x³ + b·x² + c·x + d
        return {base("a", Axis::NoAxis), base("b", Axis::NoAxis), base("c", Axis::NoAxis), base("d", Axis::YAxis)};
    // With b > 0, y is a at x = 0, tends to d for large x, and is (a + d) / 2 at x = c; hence the
    // axes.
    case FittingAlgorithm::FourPL: // y = d + (a − d) / (1 + (x/c)^b)
        return {base("a", Axis::YAxis), base("b", Axis::NoAxis), base("c", Axis::XAxis), base("d", Axis::YAxis)};
    // At x = c the denominator is 2^g, so c marks the halfway value only when g is 1.
    case FittingAlgorithm::FivePL: // y = d + (a − d) / (1 + (x/c)^b)^g
        return {base("a", Axis::YAxis), base("b", Axis::NoAxis), base("c", Axis::XAxis), base("d", Axis::YAxis),
                base("g", Axis::NoAxis)};
    case FittingAlgorithm::None:
    case FittingAlgorithm::P2P:
    case FittingAlgorithm::Spline:
    case FittingAlgorithm::LogLinP2P:
        break;
    }
    return {};
}

} // namespace osr::foundation::math
