/*
 * Defines the list model's constructor and destructor, both defaulted, out of line.
 */
#include "data/protocol/zorvane/zorvane_protocol_model.h"

namespace data::protocol::zorvane {

ZorvaneProtocolModel::ZorvaneProtocolModel() = default;

ZorvaneProtocolModel::~ZorvaneProtocolModel() = default;

} // namespace data::protocol::zorvane
