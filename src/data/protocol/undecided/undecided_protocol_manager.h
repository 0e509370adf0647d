#pragma once

// The data manager of the protocols whose device model is not chosen yet: their list model kept in
// step with the collection ("protocol", "undecided") of the document database. Start-up registers
// it in the protocol registry; they have no document files.

#include "data/protocol/undecided/undecided_protocol_model.h"
#include "data/protocol/undecided/undecided_protocol_serializer.h"
#include "foundation/data/templates/data_manager.h"
#include "foundation/data/templates/data_storage.h"

namespace data::protocol::undecided {

using UndecidedProtocolManager =
    osr::foundation::data::DataManager<UndecidedProtocolModel, osr::foundation::data::DataStorage<UndecidedProtocol>>;

} // namespace data::protocol::undecided

// Made once, in undecided_protocol_manager.cpp: every user of the manager links that instance.
extern template class osr::foundation::data::DataStorage<data::protocol::undecided::UndecidedProtocol>;
extern template class osr::foundation::data::DataManager<data::protocol::undecided::UndecidedProtocolModel, osr::foundation::data::DataStorage<data::protocol::undecided::UndecidedProtocol>>;
