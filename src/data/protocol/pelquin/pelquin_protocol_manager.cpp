/*
 * Instantiates the storage and manager templates; without this, users of the header would not
 * link.
 */
#include "data/protocol/pelquin/pelquin_protocol_manager.h"

template class osr::foundation::data::DataStorage<data::protocol::pelquin::PelquinProtocol>;
template class osr::foundation::data::DataManager<data::protocol::pelquin::PelquinProtocolModel, osr::foundation::data::DataStorage<data::protocol::pelquin::PelquinProtocol>>;
