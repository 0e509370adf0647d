#pragma once

// The data manager of Zorvane protocols: their list model kept in step with a collection of the
// document database. Start-up does not register it (the application offers no Zorvane protocols);
// whoever registers it names the collection.

#include "data/protocol/zorvane/zorvane_protocol_model.h"
#include "data/protocol/zorvane/zorvane_protocol_serializer.h"
#include "foundation/data/templates/data_manager.h"
#include "foundation/data/templates/data_storage.h"

namespace data::protocol::zorvane {

using ZorvaneProtocolManager = osr::foundation::data::DataManager<ZorvaneProtocolModel,
                                                                  osr::foundation::data::DataStorage<ZorvaneProtocol>>;

} // namespace data::protocol::zorvane

// Made once, in zorvane_protocol_manager.cpp: every user of the manager links that instance.
extern template class osr::foundation::data::DataStorage<data::protocol::zorvane::ZorvaneProtocol>;
extern template class osr::foundation::data::DataManager<data::protocol::zorvane::ZorvaneProtocolModel, osr::foundation::data::DataStorage<data::protocol::zorvane::ZorvaneProtocol>>;
