#pragma once

// The node that fits a curve: inputs samples(), algorithm(), options() and constraints(); output
// parameters(), the fitted parameters, empty when the points give no curve (the reason is logged).

#include "foundation/flow/node.h"
#include "foundation/math/fitting_algorithm.h"
#include "foundation/math/fitting_options.h"
#include "foundation/math/fitting_parameter.h"
#include "foundation/math/point2d.h"

#include <vector>

namespace osr::foundation::flow {

using FitterInputs = std::tuple<std::vector<math::Point2D>, math::FittingAlgorithm, math::FittingOptions,
                                std::vector<math::FittingParameter>>;

class Fitter : public Node<FitterInputs, std::tuple<std::vector<math::FittingParameter>>> {
public:
    Fitter(Graph& graph, std::string_view name);

    InputPort<std::vector<math::Point2D>>& samples();
    InputPort<math::FittingAlgorithm>& algorithm();
    InputPort<math::FittingOptions>& options();
    InputPort<std::vector<math::FittingParameter>>& constraints();
    OutputPort<std::vector<math::FittingParameter>>& parameters();

    void compute() override;
};

} // namespace osr::foundation::flow
