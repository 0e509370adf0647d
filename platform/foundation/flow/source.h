#pragma once

// A node without inputs whose function makes its value. It computes when attached or marked dirty,
// and whenever the graph's generation moved on since it last computed; without a function its
// value is empty.

#include "foundation/flow/node.h"

#include <cstdint>
#include <functional>

namespace osr::foundation::flow {

template<typename T>
class Source : public Node<std::tuple<>, std::tuple<T>> {
public:
    using Function = std::function<T()>;

    Source(Graph& graph, std::string_view name) : Node<std::tuple<>, std::tuple<T>>(graph, name)
    {
        this->template output<0>().set_name("Value");
    }

    void set_function(Function function) { function_ = std::move(function); }

    [[nodiscard]] bool dirty() const override
    {
        return NodeBase::dirty() || (function_ && last_generation_ != this->graph().generation());
    }

    void compute() override
    {
        if (!dirty())
            return;
        if (function_)
            this->template store<0>(function_());
        else
            this->template clear<0>();
        last_generation_ = this->graph().generation();
    }

private:
    Function function_;
    std::uint64_t last_generation_ = 0;
};

} // namespace osr::foundation::flow
