#include "data/persistence/persistence_managers.h"

#include "data/assay/assay_readers.h"

#include <utility>

namespace data::persistence {

// Each device model registers its file types (its AssayReader's entries), in the order the models
// were registered: Pelquin comes before Miravex, the order in which an export asks the types.
// Undecided protocols and the Zorvane documents have no files.
std::shared_ptr<ProtocolPersistenceManager> create_protocol_persistence_manager(
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> registry)
{
    auto manager = std::make_shared<ProtocolPersistenceManager>(std::move(registry), max_protocol_content_size);
    for (auto const* reader : assay::assay_readers())
        if (reader->add_protocol_files != nullptr)
            reader->add_protocol_files(*manager);
    return manager;
}

std::shared_ptr<AssayPersistenceManager> create_assay_persistence_manager(
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> registry)
{
    auto manager = std::make_shared<AssayPersistenceManager>(std::move(registry), max_result_content_size);
    for (auto const* reader : assay::assay_readers())
        if (reader->add_files != nullptr)
            reader->add_files(*manager);
    return manager;
}

} // namespace data::persistence
