#pragma once

// The list of stored Pelquin protocols. The data manager of the type fills it from the database
// and stores a protocol whenever its row reports a storable change.

#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol_serializer.h"
#include "data/protocol/typed_protocol_list_model.h"

namespace data::protocol::pelquin {

class PelquinProtocolModel : public TypedProtocolListModel<PelquinProtocol> {
    Q_OBJECT

public:
    PelquinProtocolModel();
    ~PelquinProtocolModel() override;
};

} // namespace data::protocol::pelquin
