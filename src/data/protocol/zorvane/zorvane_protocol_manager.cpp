/*
 * Holds the one explicit instantiation of the storage and manager templates that the header
 * declares extern.
 */
#include "data/protocol/zorvane/zorvane_protocol_manager.h"

template class osr::foundation::data::DataStorage<data::protocol::zorvane::ZorvaneProtocol>;
template class osr::foundation::data::DataManager<data::protocol::zorvane::ZorvaneProtocolModel, osr::foundation::data::DataStorage<data::protocol::zorvane::ZorvaneProtocol>>;
