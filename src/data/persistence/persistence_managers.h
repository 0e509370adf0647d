#pragma once

#include "data/persistence/file_limits.h"
#include "data/persistence/persistence_manager.h"

#include <memory>
#include <string>

namespace data::protocol {
class BaseProtocol;
}
namespace data::assay {
class BaseAssay;
}

namespace data::persistence {

using ProtocolPersistenceManager = PersistenceManager<protocol::BaseProtocol>;
using AssayPersistenceManager = PersistenceManager<assay::BaseAssay>;

// A device model's document files: its protocol and its result file types, which the model tells
// persistence once at start-up (its assay record's registration), before the first manager is made.
// Persistence knows no document class of its own; a model without files tells nothing.
struct FileTypes {
    // The document type id of the model's files; telling a type again keeps the first.
    std::string type;
    void (*add_protocol_files)(ProtocolPersistenceManager& files);
    void (*add_result_files)(AssayPersistenceManager& files);
};

void register_file_types(FileTypes types);

// The protocol files' manager over the protocol registry, with every protocol file type registered.
std::shared_ptr<ProtocolPersistenceManager> create_protocol_persistence_manager(
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> registry);
// The result files' manager over the assay registry, with every result file type registered.
std::shared_ptr<AssayPersistenceManager> create_assay_persistence_manager(
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> registry);

} // namespace data::persistence
