/*
 * Places the list model's defaulted constructor and destructor in one translation unit.
 */
#include "data/protocol/miravex/miravex_protocol_model.h"

namespace data::protocol::miravex {

MiravexProtocolModel::MiravexProtocolModel() = default;

MiravexProtocolModel::~MiravexProtocolModel() = default;

} // namespace data::protocol::miravex
