#include "frame/data_managers.h"

#include "data/assay/assay_kinds.h"
#include "data/protocol/protocol_kinds.h"

#include "foundation/data/registry/data_manager_registry.h"

namespace frame {

// Each device model adds its managers, in the order the models were registered; the collection of
// each type is named by its scope ("protocol", "assay") and its type text, which serves both
// scopes. A model whose documents are not kept adds none.
void register_data_managers(osr::foundation::data::DataManagerRegistry& protocols,
                            osr::foundation::data::DataManagerRegistry& assays,
                            std::shared_ptr<osr::foundation::data::Database> const& database)
{
    for (auto const* kind : data::protocol::protocol_kinds())
        if (auto const* kept = kind->capabilities.find<data::protocol::KeptProtocols>())
            kept->add_manager(protocols, database, kept->collection);
    for (auto const* kind : data::assay::assay_kinds())
        if (auto const* kept = kind->capabilities.find<data::assay::KeptResults>())
            kept->add_manager(assays, database, kept->collection);
}

} // namespace frame
