/*
 * Feeds the values of four inputs to math::fit_curve and splits its result over two outputs:
 * parameters after a fit, a reason after a failed one. Both branches of compute() touch both
 * outputs, so nothing downstream keeps a result of an earlier fit. The port accessors tie names to
 * the indices that compute() uses, so the two must change together.
 */
#include "foundation/flow/fitter.h"

#include "foundation/logging/category.h"
#include "foundation/logging/logger.h"
#include "foundation/math/curve_fit.h"

namespace osr::foundation::flow {

Fitter::Fitter(Graph& graph, std::string_view name) : Node(graph, name)
{
    samples().set_name("Samples");
    algorithm().set_name("Algorithm");
    options().set_name("Options");
    constraints().set_name("Constraints");
    parameters().set_name("Parameters");
    failure().set_name("Failure");
}

InputPort<std::vector<math::Point2D>>& Fitter::samples()
{
    return input<0>();
}

InputPort<math::FittingAlgorithm>& Fitter::algorithm()
{
    return input<1>();
}

InputPort<math::FittingOptions>& Fitter::options()
{
    return input<2>();
}

InputPort<std::vector<math::FittingParameter>>& Fitter::constraints()
{
    return input<3>();
}

OutputPort<std::vector<math::FittingParameter>>& Fitter::parameters()
{
    return output<0>();
}

OutputPort<std::optional<math::FitFailure>>& Fitter::failure()
{
    return output<1>();
}

void Fitter::compute()
{
    auto const& points = read<0>();
    auto const curve = read<1>();
    auto const& fitting_options = read<2>();
    auto const& bounds = read<3>();
    auto fitted = math::fit_curve(points, curve, fitting_options, bounds);
    if (!fitted) {
        logging::detail::logger(log_c_foundation())
            ->warn("{}: no {} curve through {} points: {}", name(), curve, points.size(), fitted.error().message);
        // Clearing still moves the port's generation on, so dependents compute again and read an
        // empty vector.
        clear<0>();
        store<1>(std::optional{fitted.error().failure});
        return;
    }
    store<0>(std::move(*fitted));
    // Stores an empty optional instead of clearing, so the port holds a value that says "no
    // failure".
    store<1>(std::optional<math::FitFailure>{});
}

} // namespace osr::foundation::flow
