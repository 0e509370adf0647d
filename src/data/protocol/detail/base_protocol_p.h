#pragma once

// The private part of BaseProtocol and what its implementation files share.

#include "data/fitting/fitting_parameters_accessor.h"
#include "data/protocol/base_protocol.h"
#include "data/modules/module_list.h"
#include "data/protocol/restriction_policy.h"
#include "foundation/data/common/detail/record_defaults.h"

#include <QHash>

#include <spdlog/logger.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace data::protocol {

// Qt 6.4 has no qHash for scoped enums.
inline size_t qHash(RestrictionKey key, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(key), seed);
}

namespace detail {

// The application's log ("app").
std::shared_ptr<spdlog::logger> app_log();

using modules::append_module;
using modules::find_module;

// Places `value` at `index` of `list`: before the element there, or, at or beyond the end, after
// a gap filled with copies of `filler`. An index no list can reach is a programming error.
template<class T>
void place_at(std::vector<T>& list, std::size_t index, T const& value, T const& filler)
{
    if (index < list.size()) {
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), value);
        return;
    }
    if (index >= list.max_size())
        throw std::length_error("Insertion index beyond any list");
    list.resize(index + 1, filler);
    list[index] = value;
}

class BaseProtocolPrivate {
public:
    using WorkflowStepsModule = osr::foundation::data::module::v1::WorkflowSteps;
    using ValidationModule = osr::foundation::data::module::v1::AssayValidation;
    using PolicyModule = osr::foundation::data::module::v1::RestrictionPolicy;

    BaseProtocolPrivate(BaseProtocol* owner, std::string type_id);

    // The protocol's modules, found by urn; null when missing.
    [[nodiscard]] WorkflowStepsModule* workflow_module() const;
    [[nodiscard]] ValidationModule* validation_module() const;
    [[nodiscard]] PolicyModule* policy_module() const;
    // The same, created (and logged) when missing.
    WorkflowStepsModule& ensure_workflow_module();
    ValidationModule& ensure_validation_module();
    PolicyModule& ensure_policy_module();

    // Touches the last-modified time and asks for storage.
    void touch_and_store() const;

    BaseProtocol* owner;
    std::string type_id;
    std::string workflow_steps_urn;
    std::string kinetic_urn;
    std::string assay_validation_urn;
    std::string restriction_policy_urn;
    std::shared_ptr<fitting::FittingsParametersAccessor> fitting_parameters;
    QHash<RestrictionKey, std::shared_ptr<RestrictionPolicy>> restriction_policies;
    RestrictionPolicy::ProtocolAccessor protocol_accessor;
};

} // namespace detail
} // namespace data::protocol
