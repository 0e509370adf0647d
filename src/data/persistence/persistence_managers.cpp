#include "data/persistence/persistence_managers.h"

#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/assay/pelquin/pelquin_assay_manager.h"
#include "data/protocol/miravex/miravex_protocol_manager.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"

#include <utility>

namespace data::persistence {

// Each file type is one register_type line over its data manager type, with its type id, format
// version 1 and the extension: "kvp" for protocols, "kvr" for results. Pelquin comes before
// Miravex, the order in which an export asks the types. Undecided protocols and the Zorvane
// documents have no files.
std::shared_ptr<ProtocolPersistenceManager> create_protocol_persistence_manager(
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> registry)
{
    auto manager = std::make_shared<ProtocolPersistenceManager>(std::move(registry), max_protocol_content_size);
    manager->register_type<protocol::pelquin::PelquinProtocolManager>("com.ostrel.pelquin", 1, "kvp");
    manager->register_type<protocol::miravex::MiravexProtocolManager>("com.ostrel.miravex", 1, "kvp");
    return manager;
}

std::shared_ptr<AssayPersistenceManager> create_assay_persistence_manager(
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> registry)
{
    auto manager = std::make_shared<AssayPersistenceManager>(std::move(registry), max_result_content_size);
    manager->register_type<assay::pelquin::PelquinAssayManager>("com.ostrel.pelquin", 1, "kvr");
    manager->register_type<assay::miravex::MiravexAssayManager>("com.ostrel.miravex", 1, "kvr");
    return manager;
}

} // namespace data::persistence
