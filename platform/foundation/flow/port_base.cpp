/*
 * Implements the generation counting by which an input notices new values without copying them.
 * Changing a connection marks the owning node and makes the graph sort again.
 */
#include "foundation/flow/port_base.h"

#include "foundation/flow/graph.h"
#include "foundation/flow/node_base.h"

#include <cassert>

namespace osr::foundation::flow {

PortBase::PortBase(PortInit init) : node_(init.node), name_(std::move(init.name)) {}

PortBase::~PortBase() = default;

NodeBase& PortBase::node() const
{
    return node_;
}

std::string const& PortBase::name() const
{
    return name_;
}

void PortBase::set_name(std::string name)
{
    name_ = std::move(name);
}

std::uint64_t PortBase::generation() const
{
    return generation_;
}

void PortBase::set_generation(std::uint64_t generation)
{
    generation_ = generation;
}

void PortBase::increment_generation()
{
    ++generation_;
}

InputPortBase::InputPortBase(PortInit init) : PortBase(std::move(init)) {}

InputPortBase::~InputPortBase() = default;

void InputPortBase::set_source(PortBase const& source)
{
    source_ = &source;
    // Forgets what was taken from an earlier source. A source that has stored three values makes
    // the input dirty at once; one still at 0 leaves it clean, so the node is marked as well.
    set_generation(0);
    node().mark_dirty();
    node().graph().connections_changed();
}

void InputPortBase::clear_source()
{
    if (source_ == nullptr)
        return;
    source_ = nullptr;
    // Without a source the input counts as clean, so only this mark makes the node compute again
    // with the default value.
    node().mark_dirty();
    node().graph().connections_changed();
}

bool InputPortBase::has_source() const
{
    return source_ != nullptr;
}

PortBase const& InputPortBase::source() const
{
    assert(source_ != nullptr);
    return *source_;
}

bool InputPortBase::dirty() const
{
    return source_ != nullptr && source_->generation() != generation();
}

} // namespace osr::foundation::flow
