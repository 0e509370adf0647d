#pragma once

// The protocol types, the plate layout models and the enumerations as the QML module "Ostrel.App"
// names them. Only the QML module compiles this header (kivo_qml_types in CMakeLists.txt).

#include "data/protocol/base_protocol.h"
#include "data/protocol/plate/plate_layout_model.h"
#include "data/protocol/plate/plate_layout_overlay_model.h"
#include "data/protocol/plate/plate_protocol.h"
#include "data/protocol/protocol_enums.h"
#include "data/protocol/restriction_policy.h"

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
