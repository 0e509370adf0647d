/*
 * Turns a form 8 record into a current protocol or assay record. carry_identity fills the fields
 * both share, then the modules are sorted by type into optional lists through append. Within each
 * list the modules keep their old order.
 */
#include "foundation/data/common/to_common_data.h"

#include "foundation/data/common/v1/common_urn.h"

#include <variant>

namespace osr::foundation::data {

namespace {

template<class Current>
Current carry_identity(common::commondata::v8::CommonData const& data)
{
    Current current;
    current.id = data.id;
    current.created = data.created;
    current.last_user_modified = data.last_user_modified;
    current.last_system_modified = data.last_system_modified;
    current.type = data.type;
    current.creator_name = data.creator_name;
    current.creator_version = data.creator_version;
    // An unnamed document gets no meta entries at all. The entry's id is random, so converting the
    // same record twice gives two different entry ids.
    if (!data.name.empty())
        current.meta_entries = std::vector{common::v1::MetaEntry{
            common::detail::new_document_id(), std::string(common::v1::name_key), data.name}};
    current.migrated = true;
    return current;
}

template<class Module>
void append(std::optional<std::vector<Module>>& list, Module const& module)
{
    // The list comes into being with its first module, so a record without modules of a kind has
    // no list instead of an empty one.
    if (!list)
        list.emplace();
    list->push_back(module);
}

} // namespace

common::v1::CommonProtocolDataField to_common_protocol_data(common::commondata::v8::CommonData const& data)
{
    auto current = carry_identity<common::v1::CommonProtocolData>(data);
    for (auto const& module : data.modules) {
        std::visit(
            [&]<class Held>(Held const& held) {
                // There is no final else: a held type without a branch is dropped silently. A new
                // list in the protocol record therefore needs its own branch here.
                if constexpr (std::is_same_v<Held, module::v1::WorkflowSteps>)
                    append(current.workflow_steps, held);
                else if constexpr (std::is_same_v<Held, module::v1::AssayValidation>)
                    append(current.assay_validations, held);
                else if constexpr (std::is_same_v<Held, module::v1::RestrictionPolicy>)
                    append(current.restriction_policies, held);
                else if constexpr (std::is_same_v<Held, module::v1::Blob>)
                    append(current.blobs, held);
                else if constexpr (std::is_same_v<Held, module::v4::Table>)
                    append(current.tables, held);
            },
            module.as_variant());
    }
    return current;
}

common::v1::CommonAssayDataField to_common_assay_data(common::commondata::v8::CommonData const& data)
{
    auto current = carry_identity<common::v1::CommonAssayData>(data);
    // get_if gives null for every module that is not a table, and those are passed over.
    for (auto const& module : data.modules)
        if (auto const* table = std::get_if<module::v4::Table>(&module.as_variant()))
            append(current.tables, *table);
    return current;
}

} // namespace osr::foundation::data
