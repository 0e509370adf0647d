/*
 * Compiles the constructor and destructor once, instead of in every including file.
 */
#include "data/protocol/pelquin/pelquin_protocol_model.h"

namespace data::protocol::pelquin {

PelquinProtocolModel::PelquinProtocolModel() = default;

PelquinProtocolModel::~PelquinProtocolModel() = default;

} // namespace data::protocol::pelquin
