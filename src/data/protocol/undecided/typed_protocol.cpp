/*
 * Merges the module lists of an undecided protocol's common record into a typed protocol's record,
 * giving the copied modules the typed protocol's urn prefix on the way.
 */
#include "data/protocol/undecided/typed_protocol.h"

#include "data/protocol/undecided/undecided_protocol.h"

#include <string>

namespace data::protocol::undecided {

namespace {

// Replaces just the prefix: were the ids "u" and "t", "u.x" would become "t.x". Other urns stay,
// and entry types without a urn pass through unchanged.
template<class Entry>
void rename_module(Entry& entry, std::string_view typed_type_id)
{
    if constexpr (requires { entry.urn; }) {
        std::string_view const undecided = undecided_type_id;
        if (entry.urn.starts_with(undecided))
            entry.urn = std::string(typed_type_id) + entry.urn.substr(undecided.size());
    }
}

template<class Entry>
void append(std::optional<std::vector<Entry>>& typed, std::optional<std::vector<Entry>> const& undecided,
            std::string_view typed_type_id)
{
    if (!undecided)
        return;
    if (!typed)
        typed.emplace();
    // Copies each entry, so the rename leaves the undecided record alone. Entries already in the
    // typed list stay in front, and duplicates are not merged.
    for (auto entry : *undecided) {
        rename_module(entry, typed_type_id);
        typed->push_back(std::move(entry));
    }
}

} // namespace

void take_over_common_content(CommonProtocolData& typed, std::string_view typed_type_id,
                              CommonProtocolData const& undecided)
{
    append(typed.assay_validations, undecided.assay_validations, typed_type_id);
    append(typed.blobs, undecided.blobs, typed_type_id);
    append(typed.restriction_policies, undecided.restriction_policies, typed_type_id);
    append(typed.tables, undecided.tables, typed_type_id);
    append(typed.meta_entries, undecided.meta_entries, typed_type_id);
    append(typed.workflow_steps, undecided.workflow_steps, typed_type_id);
    typed.migrated = true;
}

} // namespace data::protocol::undecided
