// Assay-validation criteria of a protocol, in its assay-validation module.

#include "data/protocol/base_protocol.h"
#include "data/protocol/detail/base_protocol_p.h"

namespace data::protocol {

void BaseProtocol::add_validation_criteria(std::size_t index, Criterion const& criterion)
{
    if (refuses_edit(RestrictionKey::AssayValidation))
        return;
    auto& criteria = d->ensure_validation_module().criteria;
    detail::place_at(criteria, index, criterion, default_validation_criterion());
    detail::app_log()->debug("Adding validation criteria to protocol {} : {}.", *this, criterion.name);
    Q_EMIT validation_criteria_added(index);
    d->touch_and_store();
}

void BaseProtocol::remove_validation_criteria(std::size_t index)
{
    if (refuses_edit(RestrictionKey::AssayValidation))
        return;
    auto* module = d->validation_module();
    if (module == nullptr) {
        detail::app_log()->error("Missing assay_validation.");
        return;
    }
    if (index >= module->criteria.size()) {
        detail::app_log()->error("Index for removal is out of range. Nothing removed!");
        return;
    }
    module->criteria.erase(module->criteria.begin() + static_cast<std::ptrdiff_t>(index));
    Q_EMIT validation_criteria_removed(index);
    d->touch_and_store();
}

void BaseProtocol::update_validation_criteria(std::size_t index, Criterion const& criterion)
{
    if (refuses_edit(RestrictionKey::AssayValidation))
        return;
    auto* module = d->validation_module();
    if (module == nullptr) {
        detail::app_log()->error("Missing assay_validation.");
        return;
    }
    if (index >= module->criteria.size()) {
        detail::app_log()->error("Index for update is out of range. Nothing updated!");
        return;
    }
    module->criteria[index] = criterion;
    Q_EMIT validation_criteria_updated(index);
    d->touch_and_store();
}

std::optional<BaseProtocol::Criterion> BaseProtocol::validation_criteria(std::size_t index) const
{
    auto const* module = d->validation_module();
    if (module == nullptr) {
        detail::app_log()->error("Missing validation module.");
        return std::nullopt;
    }
    if (index >= module->criteria.size())
        return std::nullopt;
    return module->criteria[index];
}

std::vector<BaseProtocol::Criterion> BaseProtocol::validation_criteria() const
{
    auto const* module = d->validation_module();
    if (module == nullptr) {
        detail::app_log()->error("Missing validation module.");
        return {};
    }
    return module->criteria;
}

std::uint32_t BaseProtocol::validation_criteria_count() const
{
    auto const* module = d->validation_module();
    return module == nullptr ? 0 : static_cast<std::uint32_t>(module->criteria.size());
}

} // namespace data::protocol
