/*
 * Holds a node's own dirty flag and reports marks to the graph; the defaults here describe a node
 * without inputs.
 */
#include "foundation/flow/node_base.h"

#include "foundation/flow/graph.h"

namespace osr::foundation::flow {

NodeBase::NodeBase(Graph& graph, std::string_view name) : graph_(graph), name_(name) {}

NodeBase::~NodeBase() = default;

Graph& NodeBase::graph() const
{
    return graph_;
}

std::string const& NodeBase::name() const
{
    return name_;
}

bool NodeBase::dirty() const
{
    return dirty_;
}

void NodeBase::disconnect_from(NodeBase const&) {}

std::vector<InputPortBase*> NodeBase::input_ports() const
{
    return {};
}

void NodeBase::mark_dirty()
{
    dirty_ = true;
    // The flag alone is not enough, since a settle may visit only reported nodes and their
    // dependents. Repeated marks are harmless: affected() takes each node once.
    graph_.node_marked(*this);
}

void NodeBase::mark_clean()
{
    dirty_ = false;
}

} // namespace osr::foundation::flow
