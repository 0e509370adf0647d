#pragma once

// The private part of PelquinProtocol and what its implementation files share.

#include "data/protocol/detail/base_protocol_p.h"
#include "data/protocol/formula/formula.h"
#include "data/protocol/pelquin/pelquin_protocol.h"

#include <spdlog/logger.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

namespace data::protocol::pelquin::detail {

// The wait between the readouts of a direct analysis, whatever its module says.
inline constexpr std::chrono::seconds direct_readout_wait{300};

using protocol::detail::app_log;

class PelquinProtocolPrivate {
public:
    PelquinProtocolPrivate(PelquinProtocol* owner, PelquinProtocol::Data data);

    // Logs that the current analysis has no setting behind `operation`.
    void invalid_access(std::string_view operation) const;
    // Logs that the module of the current analysis is missing.
    static void missing_module();

    // The module when present; otherwise null, logged as missing.
    template<class Module>
    static Module* present(std::optional<Module>& module)
    {
        if (!module) {
            missing_module();
            return nullptr;
        }
        return &*module;
    }

    template<class Module>
    static Module const* present(std::optional<Module> const& module)
    {
        return present(const_cast<std::optional<Module>&>(module));
    }

    // The module of `analysis` when that is the current analysis; otherwise null, logged as an
    // invalid access by `operation` (or as missing when the analysis is right but its module is
    // not there).
    template<class Module>
    Module* module_for(Analysis analysis, std::optional<Module>& module, std::string_view operation) const
    {
        if (owner->analysis() != analysis) {
            invalid_access(operation);
            return nullptr;
        }
        return present(module);
    }

    template<class Module>
    Module const* module_for(Analysis analysis, std::optional<Module> const& module, std::string_view operation) const
    {
        return module_for(analysis, const_cast<std::optional<Module>&>(module), operation);
    }

    // The multi-readout and the regression module, each for its own analysis only.
    auto* multi_for(std::string_view operation)
    {
        return module_for(Analysis::Direct, data.cuvette_multi_readout_workflow, operation);
    }
    auto const* multi_for(std::string_view operation) const
    {
        return module_for(Analysis::Direct, data.cuvette_multi_readout_workflow, operation);
    }
    auto* regression_for(std::string_view operation)
    {
        return module_for(Analysis::Regression, data.cuvette_regression_workflow, operation);
    }
    auto const* regression_for(std::string_view operation) const
    {
        return module_for(Analysis::Regression, data.cuvette_regression_workflow, operation);
    }

    // Touches the last-modified time and asks for storage.
    void touch_and_store() const;

    // The formula object, linked both ways to the stored formula settings.
    std::shared_ptr<formula::Formula> const& formula_object();

    PelquinProtocol* owner;
    PelquinProtocol::Data data;
    std::shared_ptr<formula::Formula> formula;
};

} // namespace data::protocol::pelquin::detail
