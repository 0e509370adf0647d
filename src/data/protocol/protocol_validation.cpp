/*
 * Keeps the validation criteria of a protocol in one module of its common data, found by urn among
 * the assay validations. Reads look the module up on each call and answer with copies, or with an
 * empty result when it is absent. Adding creates the module on demand, while removing and updating
 * need one that already holds the index. Each accepted edit changes the list first, then emits the
 * owner's signal, then calls touch_and_store.
 */
#include "data/protocol/detail/protocol_validation.h"

#include "data/protocol/base_protocol.h"
#include "data/protocol/detail/base_protocol_p.h"

namespace data::protocol::detail {

// The owner is held by reference, so this object must not outlive it.
ProtocolValidation::ProtocolValidation(BaseProtocol& owner, std::string urn) : owner_(owner), urn_(std::move(urn)) {}

// Const, yet the module it returns can be edited: the constness does not reach through the owner_
// reference.
ProtocolValidation::Module* ProtocolValidation::module() const
{
    return find_module(owner_.common_data().assay_validations, urn_);
}

ProtocolValidation::Module& ProtocolValidation::ensure_module()
{
    if (auto* found = module())
        return *found;
    auto& added = append_module(owner_.common_data().assay_validations,
                                Module{.id = osr::foundation::data::common::detail::new_document_id()}, urn_);
    app_log()->debug("Adding initial assay_validation to protocol {}", owner_);
    return added;
}

// The module whose criterion `index` an edit may change, or null (logged) when the protocol refuses
// the edit or holds no such criterion.
ProtocolValidation::Module* ProtocolValidation::editable_module_at(std::size_t index, char const* edit,
                                                                   char const* outcome) const
{
    if (owner_.refuses_edit(RestrictionKey::AssayValidation))
        return nullptr;
    auto* found = module();
    if (found == nullptr) {
        app_log()->error("Missing assay_validation.");
        return nullptr;
    }
    // Valid indexes end at size - 1: with 3 criteria, 2 passes, while 3 logs "Index for removal is
    // out of range. Nothing removed!" when called from remove().
    if (index >= found->criteria.size()) {
        app_log()->error("Index for {} is out of range. Nothing {}!", edit, outcome);
        return nullptr;
    }
    return found;
}

void ProtocolValidation::add(std::size_t index, Criterion const& criterion)
{
    // Checked before ensure_module(), so that a refused edit does not leave a new, empty module
    // behind.
    if (owner_.refuses_edit(RestrictionKey::AssayValidation))
        return;
    auto& criteria = ensure_module().criteria;
    place_at(criteria, index, criterion, owner_.default_validation_criterion());
    app_log()->debug("Adding validation criteria to protocol {} : {}.", owner_, criterion.name);
    Q_EMIT owner_.validation_criteria_added(index);
    touch_and_store(owner_);
}

void ProtocolValidation::remove(std::size_t index)
{
    auto* found = editable_module_at(index, "removal", "removed");
    if (found == nullptr)
        return;
    found->criteria.erase(found->criteria.begin() + static_cast<std::ptrdiff_t>(index));
    // Emitted after the erase, so a receiver that reads the criteria back finds the shortened
    // list; the index is the one the criterion had.
    Q_EMIT owner_.validation_criteria_removed(index);
    touch_and_store(owner_);
}

void ProtocolValidation::update(std::size_t index, Criterion const& criterion)
{
    auto* found = editable_module_at(index, "update", "updated");
    if (found == nullptr)
        return;
    found->criteria[index] = criterion;
    Q_EMIT owner_.validation_criteria_updated(index);
    touch_and_store(owner_);
}

std::optional<ProtocolValidation::Criterion> ProtocolValidation::criterion(std::size_t index) const
{
    auto const* found = module();
    if (found == nullptr) {
        app_log()->error("Missing validation module.");
        return std::nullopt;
    }
    // An index past the end gives nullopt without a log entry, unlike a missing module.
    if (index >= found->criteria.size())
        return std::nullopt;
    return found->criteria[index];
}

std::vector<ProtocolValidation::Criterion> ProtocolValidation::criteria() const
{
    auto const* found = module();
    if (found == nullptr) {
        app_log()->error("Missing validation module.");
        return {};
    }
    return found->criteria;
}

// A missing module counts as zero and is not logged, unlike in criteria().
std::uint32_t ProtocolValidation::count() const
{
    auto const* found = module();
    return found == nullptr ? 0 : static_cast<std::uint32_t>(found->criteria.size());
}

} // namespace data::protocol::detail
