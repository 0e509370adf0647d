#pragma once

// A typed node over a tuple of input types and a tuple of output types. Its ports are named
// "In 0", "In 1", ... and "Out 0", ...; it attaches itself to its graph when made and detaches when
// destroyed, before its ports go. It is dirty when its own flag is set or any input is dirty (asked
// in order, the first dirty one ending the question).

#include "foundation/flow/graph.h"
#include "foundation/flow/input_port.h"
#include "foundation/flow/node_base.h"
#include "foundation/flow/output_port.h"

#include <fmt/format.h>

#include <cstddef>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace osr::foundation::flow {

template<typename Inputs, typename Outputs>
class Node;

template<typename... In, typename... Out>
class Node<std::tuple<In...>, std::tuple<Out...>> : public NodeBase {
public:
    Node(Graph& graph, std::string_view name)
        : Node(graph, name, std::index_sequence_for<In...>{}, std::index_sequence_for<Out...>{})
    {
    }

    ~Node() override { graph().detach(*this); }

    [[nodiscard]] bool dirty() const override
    {
        return NodeBase::dirty() || std::apply([](auto const&... input) { return (input.dirty() || ...); }, inputs_);
    }

    void disconnect_from(NodeBase const& node) override
    {
        std::apply(
            [&node](auto&... input) {
                ((input.has_source() && &input.source().node() == &node ? input.clear_source() : void()), ...);
            },
            inputs_);
    }

    [[nodiscard]] std::vector<InputPortBase*> input_ports() const override
    {
        return std::apply(
            [](auto const&... input) {
                return std::vector<InputPortBase*>{const_cast<InputPortBase*>(static_cast<InputPortBase const*>(&input))...};
            },
            inputs_);
    }

    template<std::size_t I>
    [[nodiscard]] auto& input()
    {
        return std::get<I>(inputs_);
    }

    template<std::size_t I>
    [[nodiscard]] auto& output()
    {
        return std::get<I>(outputs_);
    }

    template<std::size_t I>
    [[nodiscard]] auto const& output() const
    {
        return std::get<I>(outputs_);
    }

protected:
    // The value of input I: its source's value (not a copy), or a default value.
    template<std::size_t I>
    [[nodiscard]] decltype(auto) read()
    {
        return std::get<I>(inputs_).read();
    }

    template<std::size_t I, typename T>
    void store(T&& value)
    {
        std::get<I>(outputs_).store(std::forward<T>(value));
    }

    template<std::size_t I>
    void clear()
    {
        std::get<I>(outputs_).clear();
    }

private:
    template<std::size_t... InIndex, std::size_t... OutIndex>
    Node(Graph& graph, std::string_view name, std::index_sequence<InIndex...>, std::index_sequence<OutIndex...>)
        : NodeBase(graph, name),
          inputs_(PortInit{*this, fmt::format("In {}", InIndex)}...),
          outputs_(PortInit{*this, fmt::format("Out {}", OutIndex)}...)
    {
        graph.attach(*this);
    }

    std::tuple<InputPort<In>...> inputs_;
    std::tuple<OutputPort<Out>...> outputs_;
};

} // namespace osr::foundation::flow
