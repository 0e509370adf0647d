#pragma once

// The data manager of Miravex protocols: their list model kept in step with the collection
// ("protocol", "mvx") of the document database. Start-up registers it in the protocol registry;
// the registry and the file importer look it up by this type.

#include "data/protocol/miravex/miravex_protocol_model.h"
#include "data/protocol/miravex/miravex_protocol_serializer.h"
#include "foundation/data/templates/data_manager.h"
#include "foundation/data/templates/data_storage.h"

namespace data::protocol::miravex {

using MiravexProtocolManager = osr::foundation::data::DataManager<MiravexProtocolModel,
                                                                  osr::foundation::data::DataStorage<MiravexProtocol>>;

} // namespace data::protocol::miravex

// Made once, in miravex_protocol_manager.cpp: every user of the manager links that instance.
extern template class osr::foundation::data::DataStorage<data::protocol::miravex::MiravexProtocol>;
extern template class osr::foundation::data::DataManager<data::protocol::miravex::MiravexProtocolModel, osr::foundation::data::DataStorage<data::protocol::miravex::MiravexProtocol>>;
