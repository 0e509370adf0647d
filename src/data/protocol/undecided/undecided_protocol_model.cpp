/*
 * Defines the constructor and destructor of the undecided protocol list, both defaulted outside
 * the header.
 */
#include "data/protocol/undecided/undecided_protocol_model.h"

namespace data::protocol::undecided {

UndecidedProtocolModel::UndecidedProtocolModel() = default;

UndecidedProtocolModel::~UndecidedProtocolModel() = default;

} // namespace data::protocol::undecided
