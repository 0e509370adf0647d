#pragma once

// The input of a node: reads the value of the output port it is connected to. Reading takes the
// source's generation, so the input is clean until the source stores again.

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

    // A copy of the source's value, taking its generation; a default value without a source or
    // while the source holds none.
    [[nodiscard]] T read()
    {
        if (source_ == nullptr)
            return T{};
        set_generation(source_->generation());
        auto const& value = source_->value();
        return value ? *value : T{};
    }

private:
    OutputPort<T> const* source_ = nullptr;
};

} // namespace osr::foundation::flow
