#pragma once

// The input of a node: reads the value of the output port it is connected to. Reading takes the
// source's generation, so the input is clean until the source stores again. A read is a reference
// into the source, never a copy: a plate's readings travel through a dozen nodes, and copying them
// at every one costs more than the evaluation itself.

#include "foundation/flow/output_port.h"
#include "foundation/flow/port_base.h"

namespace osr::foundation::flow {

template<typename T>
class InputPort : public InputPortBase {
public:
    explicit InputPort(PortInit init) : InputPortBase(std::move(init)) {}

    // False without a source or while the source holds no value.
    [[nodiscard]] bool has_value() const override { return source_ != nullptr && source_->has_value(); }

    void clear_source() override
    {
        InputPortBase::clear_source();
        source_ = nullptr;
    }

    // Connects this input to `source`, replacing any earlier source.
    void do_set_source(OutputPort<T> const& source)
    {
        InputPortBase::set_source(source);
        source_ = &source;
    }

    // The source's value, taking its generation; a default value without a source or while the
    // source holds none. Valid until the source's node computes again, which it cannot do while
    // this input's node computes.
    [[nodiscard]] T const& read()
    {
        static T const none{};
        if (source_ == nullptr)
            return none;
        set_generation(source_->generation());
        auto const& value = source_->value();
        return value ? *value : none;
    }

private:
    OutputPort<T> const* source_ = nullptr;
};

} // namespace osr::foundation::flow
