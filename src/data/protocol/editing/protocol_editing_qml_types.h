#pragma once

// The editing models of a protocol as the QML module "Ostrel.App" names them. Only the QML module
// compiles this header (kivo_qml_types in CMakeLists.txt).

#include "data/protocol/editing/protocol_type_container_model.h"
#include "data/protocol/editing/protocol_type_method_model.h"
#include "data/protocol/editing/protocol_type_model.h"
#include "data/protocol/editing/steps_model.h"
#include "data/protocol/editing/validation_model.h"

#include <QtQml/qqml.h>

// The protocol controller publishes the protocol's editing models and the protocol type choice.
struct StepsModelForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::editing::StepsModel)
    QML_NAMED_ELEMENT(StepsModel)
    QML_UNCREATABLE("")
};

struct ValidationModelForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::editing::ValidationModel)
    QML_NAMED_ELEMENT(ValidationModel)
    QML_UNCREATABLE("")
};

struct ProtocolTypeModelForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::editing::ProtocolTypeModel)
    QML_NAMED_ELEMENT(ProtocolTypeModel)
    QML_UNCREATABLE("Use ProtocolController.protocolMethodModel")
};

struct ProtocolTypeMethodModelForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::editing::ProtocolTypeMethodModel)
    QML_NAMED_ELEMENT(ProtocolTypeMethodModel)
    QML_UNCREATABLE("")
};

struct ProtocolTypeContainerModelForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::editing::ProtocolTypeContainerModel)
    QML_NAMED_ELEMENT(ProtocolTypeContainerModel)
    QML_UNCREATABLE("")
};
