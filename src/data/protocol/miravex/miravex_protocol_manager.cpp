/*
 * Holds the explicit instantiations that the header's extern template declarations leave to the
 * linker.
 */
#include "data/protocol/miravex/miravex_protocol_manager.h"

template class osr::foundation::data::DataStorage<data::protocol::miravex::MiravexProtocol>;
template class osr::foundation::data::DataManager<data::protocol::miravex::MiravexProtocolModel, osr::foundation::data::DataStorage<data::protocol::miravex::MiravexProtocol>>;
