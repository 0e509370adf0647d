#pragma once

// The workflow steps of a protocol: the readout, timer and custom steps a readout runs, kept in
// the protocol's workflow-steps module and announced through the protocol's signals.

#include "foundation/data/module/v1/workflow_steps.h"

#include <cstddef>
#include <string>
#include <vector>

namespace data::protocol {
class BaseProtocol;
}

namespace data::protocol::detail {

class ProtocolSteps {
public:
    using Module = osr::foundation::data::module::v1::WorkflowSteps;
    using Step = Module::Step;

    ProtocolSteps(BaseProtocol& owner, std::string urn);

    [[nodiscard]] std::string const& urn() const { return urn_; }
    [[nodiscard]] std::vector<Step> const& steps() const;
    bool add(std::size_t index, Step const& step);
    void remove(std::size_t index);
    bool update(std::size_t index, Step const& step);
    bool move(std::size_t start, std::size_t count, std::size_t end);
    void set_base(std::vector<Step> steps);
    // Whether the protocol holds steps of the user's own.
    [[nodiscard]] bool has_custom_step() const;
    // Removes every custom step, the last first, each through the protocol's own removal.
    void remove_custom_steps();

private:
    // The module of the protocol; null when missing.
    [[nodiscard]] Module* module() const;
    [[nodiscard]] Module* editable_module() const;
    // The same, created (and logged) when missing.
    Module& ensure_module();

    BaseProtocol& owner_;
    std::string urn_;
};

} // namespace data::protocol::detail
