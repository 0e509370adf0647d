/*
 * Compiles the storage and manager templates for undecided protocols once, for the header's extern
 * declarations to link against.
 */
#include "data/protocol/undecided/undecided_protocol_manager.h"

template class osr::foundation::data::DataStorage<data::protocol::undecided::UndecidedProtocol>;
template class osr::foundation::data::DataManager<data::protocol::undecided::UndecidedProtocolModel, osr::foundation::data::DataStorage<data::protocol::undecided::UndecidedProtocol>>;
