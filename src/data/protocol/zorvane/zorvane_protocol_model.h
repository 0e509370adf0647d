#pragma once

// The list of the stored Zorvane protocols. The application registers no data manager for it; a
// manager of the type in zorvane_protocol_manager.h would fill and store it.

#include "data/protocol/typed_protocol_list_model.h"
#include "data/protocol/zorvane/zorvane_protocol.h"

namespace data::protocol::zorvane {

class ZorvaneProtocolModel : public TypedProtocolListModel<ZorvaneProtocol> {
    Q_OBJECT

public:
    ZorvaneProtocolModel();
    ~ZorvaneProtocolModel() override;
};

} // namespace data::protocol::zorvane
