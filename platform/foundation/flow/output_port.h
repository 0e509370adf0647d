#pragma once

// The output of a node: the value its node computed last, empty until its first computation.

#include "foundation/flow/node_base.h"
#include "foundation/flow/port_base.h"

#include <optional>
#include <tuple>

namespace osr::foundation::flow {

template<typename Inputs, typename Outputs>
class Node;

template<typename T>
class OutputPort : public PortBase {
public:
    explicit OutputPort(PortInit init) : PortBase(std::move(init)) {}

    [[nodiscard]] bool has_value() const override { return value_.has_value(); }
    // The port changes when its node computes.
    [[nodiscard]] bool dirty() const override { return node().dirty(); }

    [[nodiscard]] std::optional<T> const& value() const { return value_; }

private:
    template<typename Inputs, typename Outputs>
    friend class Node;

    void store(T value)
    {
        value_ = std::move(value);
        increment_generation();
    }

    void clear()
    {
        value_.reset();
        increment_generation();
    }

    std::optional<T> value_;
};

} // namespace osr::foundation::flow
