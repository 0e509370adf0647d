#pragma once

// The node that fits a curve: inputs samples(), algorithm(), options() and constraints(); output
// parameters(), the fitted parameters, empty when the points give no curve; failure(), why they gave
// none (empty after a fit), so that a page can say it. The reason is logged too.

#include "foundation/flow/node.h"
#include "foundation/math/fit_error.h"
#include "foundation/math/fitting_algorithm.h"
#include "foundation/math/fitting_options.h"
#include "foundation/math/fitting_parameter.h"
#include "foundation/math/point2d.h"

#include <optional>
#include <vector>

namespace osr::foundation::flow {

using FitterInputs = std::tuple<std::vector<math::Point2D>, math::FittingAlgorithm, math::FittingOptions,
                                std::vector<math::FittingParameter>>;

using FitterOutputs = std::tuple<std::vector<math::FittingParameter>, std::optional<math::FitFailure>>;

class Fitter : public Node<FitterInputs, FitterOutputs> {
public:
    Fitter(Graph& graph, std::string_view name);

    InputPort<std::vector<math::Point2D>>& samples();
    InputPort<math::FittingAlgorithm>& algorithm();
    InputPort<math::FittingOptions>& options();
    InputPort<std::vector<math::FittingParameter>>& constraints();
    OutputPort<std::vector<math::FittingParameter>>& parameters();
    OutputPort<std::optional<math::FitFailure>>& failure();

    void compute() override;
};

} // namespace osr::foundation::flow
