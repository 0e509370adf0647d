#pragma once

// The protocol types, their editing models and enumerations as the QML module "Ostrel.App" names
// them. Only the QML module compiles this header (kivo_qml_types in CMakeLists.txt).

#include "data/protocol/base_protocol.h"
#include "data/protocol/plate/plate_layout_model.h"
#include "data/protocol/plate/plate_layout_overlay_model.h"
#include "data/protocol/plate/plate_protocol.h"
#include "data/protocol/protocol_enums.h"
#include "data/protocol/errors/protocol_error.h"
#include "data/protocol/editing/protocol_type_container_model.h"
#include "data/protocol/editing/protocol_type_method_model.h"
#include "data/protocol/editing/protocol_type_model.h"
#include "data/protocol/restriction_policy.h"
#include "data/protocol/editing/steps_model.h"
#include "data/protocol/editing/validation_model.h"

#include <QAbstractProxyModel>
#include <QIdentityProxyModel>
#include <QtQml/qqml.h>

struct PlateProtocolForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::plate::PlateProtocol)
    QML_NAMED_ELEMENT(PlateProtocol)
    QML_UNCREATABLE("")
};

struct PlateLayoutModelForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::plate::PlateLayoutModel)
    QML_NAMED_ELEMENT(PlateLayoutModel)
    QML_UNCREATABLE("")
};

// The bases of the preview model, so that the QML tools know it as an item model.
struct QAbstractProxyModelForeign {
    Q_GADGET
    QML_FOREIGN(QAbstractProxyModel)
    QML_ANONYMOUS
};

struct QIdentityProxyModelForeign {
    Q_GADGET
    QML_FOREIGN(QIdentityProxyModel)
    QML_ANONYMOUS
};

// The plate-layout editor makes its own preview over the protocol's plate layout model.
struct PlateLayoutOverlayModelForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::plate::PlateLayoutOverlayModel)
    QML_NAMED_ELEMENT(PlateLayoutOverlayModel)
};

// The plate layout's neighbour directions, e.g. Data.TopNeighbor.
namespace DataForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(data::protocol)
QML_NAMED_ELEMENT(Data)
} // namespace DataForeign

// The protocol enumerations, e.g. Protocol.Kinetic or Protocol.Regression.
namespace ProtocolForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(data::protocol)
QML_NAMED_ELEMENT(Protocol)
} // namespace ProtocolForeign

// The prototype of every protocol type: QML reads the common properties through it and asks
// `instanceof BaseProtocol`.
struct BaseProtocolForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::BaseProtocol)
    QML_NAMED_ELEMENT(BaseProtocol)
    QML_UNCREATABLE("")
};

// A protocol hands out one per restriction key (`restriction_policy(Protocol.ProtocolName)`).
struct RestrictionPolicyForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::RestrictionPolicy)
    QML_NAMED_ELEMENT(RestrictionPolicy)
    QML_UNCREATABLE("")
};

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

// The controllers publish the findings of their protocols; QML asks them by ProtocolError.Type.
struct ProtocolErrorForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::errors::ProtocolError)
    QML_NAMED_ELEMENT(ProtocolError)
    QML_UNCREATABLE("")
};
