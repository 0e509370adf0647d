#include "frame/data_managers.h"

#include "data/assay/assay_kinds.h"
#include "data/protocol/protocol_kinds.h"

#include "foundation/data/registry/data_manager_registry.h"

#include <algorithm>

namespace frame {

namespace {

// The results kept of the protocol type, or null. Every assay type is registered with its
// protocol type (its model's register_assay_kind), so none is missed by a walk over those.
data::assay::KeptResults const* kept_results_of(std::string const& type_id)
{
    auto const kinds = data::assay::assay_kinds();
    auto const found = std::ranges::find(kinds, type_id, &data::assay::AssayKind::type_id);
    return found == kinds.end() ? nullptr : (*found)->capabilities.find<data::assay::KeptResults>();
}

} // namespace

// Each device model adds its protocols' manager and then its results', in the order the models
// were registered; the collection of each type is named by its scope ("protocol", "assay") and its
// type text, which serves both scopes. A model whose documents are not kept adds none.
void register_data_managers(osr::foundation::data::DataManagerRegistry& protocols,
                            osr::foundation::data::DataManagerRegistry& assays,
                            std::shared_ptr<osr::foundation::data::Database> const& database)
{
    for (auto const* kind : data::protocol::protocol_kinds()) {
        if (auto const* kept = kind->capabilities.find<data::protocol::KeptProtocols>())
            kept->add_manager(protocols, database, kept->collection);
        if (auto const* kept = kept_results_of(kind->type_id))
            kept->add_manager(assays, database, kept->collection);
    }
}

} // namespace frame
