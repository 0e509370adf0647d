#pragma once

// The untyped base of every node of a flow graph: its graph, its name, and whether it must compute.

#include <string>
#include <string_view>
#include <vector>

namespace osr::foundation::flow {

class Graph;
class InputPortBase;

class NodeBase {
public:
    // Does not attach: the typed node attaches itself once its ports exist.
    NodeBase(Graph& graph, std::string_view name);
    virtual ~NodeBase();
    NodeBase(NodeBase const&) = delete;
    NodeBase& operator=(NodeBase const&) = delete;

    [[nodiscard]] Graph& graph() const;
    [[nodiscard]] std::string const& name() const;

    // The node's own dirtiness: attached or marked since it last computed in a settle.
    [[nodiscard]] virtual bool dirty() const;
    // Drops every input connected to an output of `node`.
    virtual void disconnect_from(NodeBase const& node);
    virtual void compute() = 0;
    [[nodiscard]] virtual std::vector<InputPortBase*> input_ports() const;

    // Makes the node compute at the next settle, with everything that depends on it.
    void mark_dirty();

private:
    friend class Graph;
    void mark_clean();

    Graph& graph_;
    std::string name_;
    bool dirty_ = true;
};

} // namespace osr::foundation::flow
