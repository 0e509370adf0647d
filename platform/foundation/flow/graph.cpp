/*
 * Keeps the attached nodes in a dependency order and computes the dirty ones along it. Attaching,
 * detaching and connecting only invalidate the order; settle() sorts again when it next runs. It
 * then either asks every node whether it is dirty or, when only marks came in, walks the marked
 * nodes and what lies downstream of them.
 */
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


// Runs from the typed node's destructor while its ports still exist, because the other nodes
// compare their sources with this node. Each input dropped marks its own node, which then computes
// without that source.
void Graph::detach(NodeBase const& node)
{
    std::erase(nodes_, &node);
    std::erase(marked_, &node);
    order_valid_ = false;
    for (auto* other : nodes_)
        other->disconnect_from(node);
}

std::uint64_t Graph::generation() const
{
    return generation_;
}

// Marks no node; the full pass it requests asks each node's dirty() again.
void Graph::invalidate()
{
    ++generation_;
    look_at_all_ = true;
}

void Graph::connections_changed()
{
    order_valid_ = false;
}

void Graph::node_marked(NodeBase const& node)
{
    marked_.push_back(&node);
}

std::vector<NodeBase*> const& Graph::nodes() const
{
    return nodes_;
}

// Kahn's algorithm, taking ready nodes in attachment order so that independent nodes compute in
// the order they were made.
void Graph::sort()
{
    // Example: A, B, C attached in this order, with C feeding A. The waiting counts are 1, 0, 0,
    // so B and C are ready, C releases A, and the order becomes B, C, A.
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
            // Two inputs on the same source add two entries and a count of two, which the loop
            // below takes down together.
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
    position_.clear();
    while (!ready.empty()) {
        auto const next = ready.top();
        ready.pop();
        position_.emplace(nodes_[next], order_.size());
        order_.push_back(nodes_[next]);
        for (auto const dependent : dependents[next]) {
            if (--waiting[dependent] == 0)
                ready.push(dependent);
        }
    }
    // Nodes on a cycle, or behind one, never reach a count of zero. Throwing here leaves
    // order_valid_ false, so the next settle sorts again.
    if (order_.size() != nodes_.size())
        throw std::logic_error("The flow graph has a cycle.");
    // Translates attachment indices into positions in order_, which affected() works with.
    dependents_.assign(order_.size(), {});
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        for (auto const dependent : dependents[i])
            dependents_[position_.at(nodes_[i])].push_back(position_.at(nodes_[dependent]));
    }
    order_valid_ = true;
    look_at_all_ = true;
}

std::vector<std::size_t> Graph::affected()
{
    std::vector<bool> seen(order_.size(), false);
    std::vector<std::size_t> pending;
    for (auto const* node : marked_) {
        auto const found = position_.find(node);
        if (found != position_.end() && !seen[found->second]) {
            seen[found->second] = true;
            pending.push_back(found->second);
        }
    }
    std::vector<std::size_t> result;
    while (!pending.empty()) {
        auto const next = pending.back();
        pending.pop_back();
        result.push_back(next);
        for (auto const dependent : dependents_[next]) {
            if (!seen[dependent]) {
                seen[dependent] = true;
                pending.push_back(dependent);
            }
        }
    }
    // A source has a lower position than its dependents, so ascending order is a valid order to
    // compute in.
    std::ranges::sort(result);
    return result;
}

void Graph::compute(NodeBase& node)
{
    if (!node.dirty())
        return;
    try {
        node.compute();
    } catch (...) {
        // It read inputs it could not use: the next settle must try again.
        node.mark_dirty();
        // This pass stops here with marked_ already emptied, so dirty nodes further on would be
        // missed unless the next settle looks at all.
        look_at_all_ = true;
        throw;
    }
    // Resets only the node's own flag; an input that compute() did not read stays dirty.
    node.mark_clean();
}

void Graph::settle()
{
    if (!order_valid_)
        sort();
    if (look_at_all_) {
        // Both are reset before computing, so that a failure or a new mark during the pass
        // survives for the next settle.
        marked_.clear();
        look_at_all_ = false;
        for (auto* node : order_)
            compute(*node);
        return;
    }
    auto const positions = affected();
    marked_.clear();
    for (auto const position : positions)
        compute(*order_[position]);
}

} // namespace osr::foundation::flow
