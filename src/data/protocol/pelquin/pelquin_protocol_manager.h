#pragma once

// The data manager of Pelquin protocols: their list model kept in step with the collection
// ("protocol", "plq") of the document database. Start-up registers it in the protocol registry;
// the registry and the file importer look it up by this type.

#include "data/protocol/pelquin/pelquin_protocol_model.h"
#include "foundation/data/templates/data_manager.h"
#include "foundation/data/templates/data_storage.h"

namespace data::protocol::pelquin {

using PelquinProtocolManager = osr::foundation::data::DataManager<PelquinProtocolModel,
                                                                  osr::foundation::data::DataStorage<PelquinProtocol>>;

} // namespace data::protocol::pelquin

// Made once, in pelquin_protocol_manager.cpp: every user of the manager links that instance.
extern template class osr::foundation::data::DataStorage<data::protocol::pelquin::PelquinProtocol>;
extern template class osr::foundation::data::DataManager<data::protocol::pelquin::PelquinProtocolModel, osr::foundation::data::DataStorage<data::protocol::pelquin::PelquinProtocol>>;
