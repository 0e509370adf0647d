#include "foundation/flow/graph.h"

#include "foundation/flow/node_base.h"
#include "foundation/flow/port_base.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <queue>
#include <stdexcept>
#include <unordered_map>

namespace osr::foundation::flow {

Graph::Graph() = default;

Graph::~Graph()
{
    assert(nodes_.empty() && "nodes must be destroyed before their graph");
}

void Graph::attach(NodeBase& node)
{
    nodes_.push_back(&node);
    order_valid_ = false;
}

void Graph::detach(NodeBase const& node)
{
    std::erase(nodes_, &node);
    order_valid_ = false;
    for (auto* other : nodes_)
        other->disconnect_from(node);
}

std::uint64_t Graph::generation() const
{
    return generation_;
}

void Graph::invalidate()
{
    ++generation_;
}

void Graph::connections_changed()
{
    order_valid_ = false;
}

std::vector<NodeBase*> const& Graph::nodes() const
{
    return nodes_;
}

// Kahn's algorithm, taking ready nodes in attachment order so that independent nodes compute in
// the order they were made.
void Graph::sort()
{
    std::unordered_map<NodeBase const*, std::size_t> index;
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        index.emplace(nodes_[i], i);
    std::vector<std::size_t> waiting(nodes_.size(), 0);
    std::vector<std::vector<std::size_t>> dependents(nodes_.size());
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        for (auto const* input : nodes_[i]->input_ports()) {
            if (!input->has_source())
                continue;
            auto const found = index.find(&input->source().node());
            if (found == index.end())
                continue;
            dependents[found->second].push_back(i);
            ++waiting[i];
        }
    }
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> ready;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (waiting[i] == 0)
            ready.push(i);
    }
    order_.clear();
    order_.reserve(nodes_.size());
    while (!ready.empty()) {
        auto const next = ready.top();
        ready.pop();
        order_.push_back(nodes_[next]);
        for (auto const dependent : dependents[next]) {
            if (--waiting[dependent] == 0)
                ready.push(dependent);
        }
    }
    if (order_.size() != nodes_.size())
        throw std::logic_error("The flow graph has a cycle.");
    order_valid_ = true;
}

void Graph::settle()
{
    if (!order_valid_)
        sort();
    for (auto* node : order_) {
        if (!node->dirty())
            continue;
        try {
            node->compute();
        } catch (...) {
            // It read inputs it could not use: the next settle must try again.
            node->mark_dirty();
            throw;
        }
        node->mark_clean();
    }
}

} // namespace osr::foundation::flow
