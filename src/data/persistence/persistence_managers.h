#pragma once

#include "data/persistence/persistence_manager.h"

#include <cstdint>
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

// The most content a protocol file may declare: the largest real protocol is a few hundred KB, so
// anything near this is no protocol, and refusing it unread keeps a hostile file cheap.
inline constexpr std::uint64_t max_protocol_content_size = 16ULL * 1024 * 1024;

// The protocol files' manager over the protocol registry, with every protocol file type registered.
std::shared_ptr<ProtocolPersistenceManager> create_protocol_persistence_manager(
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> registry);
// The result files' manager over the assay registry, with every result file type registered.
std::shared_ptr<AssayPersistenceManager> create_assay_persistence_manager(
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> registry);

} // namespace data::persistence
