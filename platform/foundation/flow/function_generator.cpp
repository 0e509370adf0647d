/*
 * Hands a curve, its parameters and a blank to math::make_inverse_image_function and publishes the
 * callable it returns. The node keeps no state between runs beyond its ports.
 */
#include "foundation/flow/function_generator.h"

#include "foundation/math/image_function.h"

namespace osr::foundation::flow {

FunctionGenerator::FunctionGenerator(Graph& graph, std::string_view name) : Node(graph, name)
{
    algorithm().set_name("Algorithm");
    parameters().set_name("Parameters");
    blank().set_name("Blank");
    inverse_image_function().set_name("Inverse Image Function");
}

InputPort<math::FittingAlgorithm>& FunctionGenerator::algorithm()
{
    return input<0>();
}

InputPort<std::vector<math::FittingParameter>>& FunctionGenerator::parameters()
{
    return input<1>();
}

InputPort<double>& FunctionGenerator::blank()
{
    return input<2>();
}

OutputPort<ImageFunction>& FunctionGenerator::inverse_image_function()
{
    return output<0>();
}

void FunctionGenerator::compute()
{
    auto const curve = read<0>();
    auto const& values = read<1>();
    // An empty function is stored like any other, so has_value() on the port does not tell whether
    // it can be called; test the function itself.
    store<0>(math::make_inverse_image_function(curve, values, read<2>()));
}

} // namespace osr::foundation::flow
