#pragma once

// The untyped bases of the ports of a flow node. An output port counts the values its node stored
// (its generation); an input port remembers the generation of its source it last took, and is
// dirty while the source has moved on.

#include <cstdint>
#include <string>

namespace osr::foundation::flow {

class NodeBase;

// What a port is made from: its owning node and its name.
struct PortInit {
    NodeBase& node;
    std::string name;
};

class PortBase {
public:
    explicit PortBase(PortInit init);
    virtual ~PortBase();
    PortBase(PortBase const&) = delete;
    PortBase& operator=(PortBase const&) = delete;

    [[nodiscard]] virtual bool has_value() const = 0;
    [[nodiscard]] virtual bool dirty() const = 0;

    [[nodiscard]] NodeBase& node() const;
    [[nodiscard]] std::string const& name() const;
    void set_name(std::string name);

    [[nodiscard]] std::uint64_t generation() const;
    void set_generation(std::uint64_t generation);
    void increment_generation();

private:
    NodeBase& node_;
    std::string name_;
    std::uint64_t generation_ = 0;
};

class InputPortBase : public PortBase {
public:
    explicit InputPortBase(PortInit init);
    ~InputPortBase() override;

    // Connecting or disconnecting makes the owning node dirty.
    void set_source(PortBase const& source);
    virtual void clear_source();
    [[nodiscard]] bool has_source() const;
    // Only while has_source().
    [[nodiscard]] PortBase const& source() const;

    // True while the source holds a generation this input has not taken.
    [[nodiscard]] bool dirty() const override;

private:
    PortBase const* source_ = nullptr;
};

} // namespace osr::foundation::flow
