#pragma once

// The node that turns a curve into the function from a measured value to a concentration: inputs
// algorithm(), parameters() and blank(), what the measured values were lowered by (0 when
// unconnected); output inverse_image_function(), empty when the parameters make no curve (see
// math::make_inverse_image_function).

#include "foundation/flow/node.h"
#include "foundation/math/fitting_algorithm.h"
#include "foundation/math/fitting_parameter.h"

#include <functional>
#include <vector>

namespace osr::foundation::flow {

using ImageFunction = std::function<double(double)>;

class FunctionGenerator
    : public Node<std::tuple<math::FittingAlgorithm, std::vector<math::FittingParameter>, double>,
                  std::tuple<ImageFunction>> {
public:
    FunctionGenerator(Graph& graph, std::string_view name);

    InputPort<math::FittingAlgorithm>& algorithm();
    InputPort<std::vector<math::FittingParameter>>& parameters();
    InputPort<double>& blank();
    OutputPort<ImageFunction>& inverse_image_function();

    void compute() override;
};

} // namespace osr::foundation::flow
