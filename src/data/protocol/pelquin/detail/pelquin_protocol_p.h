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
#include <type_traits>

namespace data::protocol::pelquin::detail {

// The wait between the readouts of a direct analysis, whatever its module says.
inline constexpr std::chrono::seconds direct_readout_wait{300};

using protocol::detail::app_log;

// One visitor of several overloads, each for its own kind of workflow module.
template<class... Places>
struct Overloaded : Places... {
    using Places::operator()...;
};
template<class... Places>
Overloaded(Places...) -> Overloaded<Places...>;

// The pointer a setting's places answer; every setting lives in the multi-readout or the
// regression module.
template<class Where>
using Found = std::conditional_t<
    std::is_invocable_v<Where const&, osr::foundation::data::module::v3::CuvetteMultiReadoutWorkflow&>,
    std::invoke_result<Where const&, osr::foundation::data::module::v3::CuvetteMultiReadoutWorkflow&>,
    std::invoke_result<Where const&, osr::foundation::data::module::v4::CuvetteRegressionWorkflow&>>::type;

// The module itself, as the place of everything it holds.
template<class Module>
inline constexpr auto whole_module = [](Module& module) { return &module; };

class PelquinProtocolPrivate {
public:
    PelquinProtocolPrivate(PelquinProtocol* owner, PelquinProtocol::Data data);

    // Logs that the current analysis has no setting behind `operation`.
    void invalid_access(std::string_view operation) const;
    // Logs that the module of the current analysis is missing.
    static void missing_module();

    using SimpleModule = osr::foundation::data::module::v1::SimpleWorkflow;
    using MultiModule = osr::foundation::data::module::v3::CuvetteMultiReadoutWorkflow;
    using RegressionModule = osr::foundation::data::module::v4::CuvetteRegressionWorkflow;

    // Hands `visit` the workflow module of the current analysis, the one place that tells the
    // analyses apart: the multi-readout module (Direct), the regression module (Regression) or
    // the simple module (no analysis), which stored data may lack: then `visit` gets null.
    template<class Visit>
    decltype(auto) visit_workflow(Visit&& visit)
    {
        if (data.cuvette_multi_readout_workflow)
            return visit(&*data.cuvette_multi_readout_workflow);
        if (data.cuvette_regression_workflow)
            return visit(&*data.cuvette_regression_workflow);
        return visit(data.simple_workflow ? &*data.simple_workflow : nullptr);
    }

    // Where `where` points in the current analysis's module. `where` has one overload per module
    // that holds the setting: the module of an analysis without the setting logs an invalid
    // access by `operation`, a missing module logs that it is missing; both answer null.
    template<class Where>
    auto setting(Where const& where, std::string_view operation)
    {
        return visit_workflow([&](auto* module) -> Found<Where> {
            if constexpr (!std::is_invocable_v<Where const&, decltype(*module)>) {
                invalid_access(operation);
                return nullptr;
            } else if (module == nullptr) {
                missing_module();
                return nullptr;
            } else {
                return where(*module);
            }
        });
    }

    // The multi-readout and the regression module, each for its own analysis only.
    MultiModule* multi_for(std::string_view operation) { return setting(whole_module<MultiModule>, operation); }
    RegressionModule* regression_for(std::string_view operation)
    {
        return setting(whole_module<RegressionModule>, operation);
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
