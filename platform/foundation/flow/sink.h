#pragma once

// A node that hands the value of its one input to its function, as a reference to its source's
// value. An empty function throws std::bad_function_call.

#include "foundation/flow/node.h"

#include <functional>

namespace osr::foundation::flow {

template<typename T>
class Sink : public Node<std::tuple<T>, std::tuple<>> {
public:
    using Function = std::function<void(T const&)>;

    Sink(Graph& graph, Function function, std::string_view name)
        : Node<std::tuple<T>, std::tuple<>>(graph, name), function_(std::move(function))
    {
    }

    void compute() override { function_(this->template read<0>()); }

private:
    Function function_;
};

} // namespace osr::foundation::flow
