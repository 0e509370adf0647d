#pragma once

// A node that computes one value from its inputs, read in order and passed as references to their
// sources' values; the value it returns is moved into its output. A function that needs its own
// copy of an input takes it by value. An empty function throws std::bad_function_call; an
// exception leaves the output as it was.

#include "foundation/flow/node.h"

#include <functional>

namespace osr::foundation::flow {

template<typename Out, typename... In>
class Transform : public Node<std::tuple<In...>, std::tuple<Out>> {
public:
    using Function = std::function<Out(In const&...)>;

    Transform(Graph& graph, std::string_view name, Function function)
        : Node<std::tuple<In...>, std::tuple<Out>>(graph, name), function_(std::move(function))
    {
    }

    void compute() override { compute(std::index_sequence_for<In...>{}); }

private:
    template<std::size_t... I>
    void compute(std::index_sequence<I...>)
    {
        // Braced initialisation reads the inputs in order.
        std::tuple<In const&...> const values{this->template read<I>()...};
        this->template store<0>(std::apply(function_, values));
    }

    Function function_;
};

} // namespace osr::foundation::flow
