#pragma once

// The list of the stored Miravex protocols, filled and stored by their data manager.

#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/typed_protocol_list_model.h"

namespace data::protocol::miravex {

class MiravexProtocolModel : public TypedProtocolListModel<MiravexProtocol> {
    Q_OBJECT

public:
    MiravexProtocolModel();
    ~MiravexProtocolModel() override;
};

} // namespace data::protocol::miravex
