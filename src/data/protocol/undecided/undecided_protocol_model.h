#pragma once

// The list of stored undecided protocols, filled and stored by their data manager.

#include "data/protocol/typed_protocol_list_model.h"
#include "data/protocol/undecided/undecided_protocol.h"

namespace data::protocol::undecided {

class UndecidedProtocolModel : public TypedProtocolListModel<UndecidedProtocol> {
    Q_OBJECT

public:
    UndecidedProtocolModel();
    ~UndecidedProtocolModel() override;
};

} // namespace data::protocol::undecided
