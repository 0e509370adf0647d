#pragma once

// A data-flow graph of nodes connected port to port. The graph only refers to its nodes: whoever
// builds them owns them, and every node attaches itself when made and detaches when destroyed.
//
// settle() computes every dirty node, each after the nodes its inputs are connected to. A node is
// dirty when it was attached or marked dirty since it last computed, or when an input's source has
// a value the input has not taken yet; so re-settling after one node changed computes only what
// depends on it. Exceptions of a computation leave settle() and leave that node dirty.
//
// One thread at a time; no locks.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace osr::foundation::flow {

class NodeBase;

class Graph {
public:
    Graph();
    // Every node must have been detached (destroyed) before its graph.
    ~Graph();
    Graph(Graph const&) = delete;
    Graph& operator=(Graph const&) = delete;

    void attach(NodeBase& node);
    // Also drops every input connected to the node, so that no input reads from it afterwards.
    void detach(NodeBase const& node);

    // Starts at 1; sources with a function read again whenever it moves on.
    [[nodiscard]] std::uint64_t generation() const;
    // Moves the generation on: every source with a function reads again at the next settle.
    void invalidate();

    // Computes the dirty nodes in dependency order. A connection cycle is a programming error
    // (std::logic_error).
    void settle();

    // Told by the ports when an input is connected or disconnected.
    void connections_changed();
    // Told by a node marked dirty: the next settle looks at it and at what depends on it.
    void node_marked(NodeBase const& node);

    // The attached nodes, in the order they were attached.
    [[nodiscard]] std::vector<NodeBase*> const& nodes() const;

private:
    void sort();
    void compute(NodeBase& node);
    // The positions in order_ of the marked nodes and everything downstream of them, ascending.
    std::vector<std::size_t> affected();

    std::vector<NodeBase*> nodes_;
    std::vector<NodeBase*> order_;
    std::unordered_map<NodeBase const*, std::size_t> position_;
    std::vector<std::vector<std::size_t>> dependents_; // by position in order_
    std::vector<NodeBase const*> marked_;
    bool order_valid_ = false;
    // After attaching, connecting or a new generation every node is looked at; otherwise only the
    // marked nodes and what depends on them, so re-settling costs what changed.
    bool look_at_all_ = true;
    std::uint64_t generation_ = 1;
};

} // namespace osr::foundation::flow
