#include "frame/data_managers.h"

#include "data/assay/assay_readers.h"
#include "data/protocol/protocol_readers.h"

#include "foundation/data/registry/data_manager_registry.h"

namespace frame {

// Each device model adds its managers, in the order the models were registered; the collection of
// each type is named by its scope ("protocol", "assay") and its type text, which serves both
// scopes. A model whose documents are not kept adds none.
void register_data_managers(osr::foundation::data::DataManagerRegistry& protocols,
                            osr::foundation::data::DataManagerRegistry& assays,
                            std::shared_ptr<osr::foundation::data::Database> const& database)
{
    for (auto const* reader : data::protocol::protocol_readers())
        if (reader->add_manager != nullptr)
            reader->add_manager(protocols, database);
    for (auto const* reader : data::assay::assay_readers())
        if (reader->add_manager != nullptr)
            reader->add_manager(assays, database);
}

} // namespace frame
