#pragma once

// The result-list entries of an AssayKind for a model whose result list is a registered data
// manager: included by the models' assay folders only.

#include "data/assay/assay_kinds.h"
#include "data/assay/base_assay.h"

#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/data/templates/stored_text_problem.h"

namespace data::assay {

template<class Manager, class Protocol>
std::function<std::shared_ptr<BaseAssay>()> list_assay_maker(protocol::BaseProtocol const& protocol,
                                                             AssayKind::Registry const& assays)
{
    auto manager = assays.manager<Manager>();
    if (!manager)
        return {};
    // The lookup hands over only protocols of the model's class.
    auto const& typed = static_cast<Protocol const&>(protocol);
    return [manager, &typed]() -> std::shared_ptr<BaseAssay> { return manager->list_model().emplace(0, typed); };
}

template<class Manager>
osr::foundation::data::Removal remove_from_list(BaseAssay const& assay, AssayKind::Registry const& assays)
{
    auto const manager = assays.manager<Manager>();
    return manager ? manager->remove(assay.id()) : osr::foundation::data::Removal::NotListed;
}

// Kept by the data manager `Manager` in the collection ("assay", `type`).
template<class Manager>
KeptResults kept_by(char const* type)
{
    return {.collection = {"assay", type, &osr::foundation::data::stored_text_problem<typename Manager::DocData>},
            .add_manager = [](KeptResults::Registry& assays, std::shared_ptr<osr::foundation::data::Database> const& database,
                              KeptResults::Collection const& collection) {
                assays.emplace_manager<Manager>(database, collection.scope, collection.type);
            }};
}

} // namespace data::assay
