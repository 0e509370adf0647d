#pragma once

#include "data/persistence/file_limits.h"
#include "data/persistence/persistence_manager.h"

#include <memory>

namespace data::protocol {
class BaseProtocol;
}
namespace data::assay {
class BaseAssay;
}

namespace data::persistence {

using ProtocolPersistenceManager = PersistenceManager<protocol::BaseProtocol>;
using AssayPersistenceManager = PersistenceManager<assay::BaseAssay>;

// The protocol files' manager over the protocol registry, with every protocol file type registered.
std::shared_ptr<ProtocolPersistenceManager> create_protocol_persistence_manager(
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> registry);
// The result files' manager over the assay registry, with every result file type registered.
std::shared_ptr<AssayPersistenceManager> create_assay_persistence_manager(
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> registry);

} // namespace data::persistence
