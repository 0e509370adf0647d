#pragma once

// The Zorvane protocol as the QML module "Ostrel.App" names it. Only the QML module compiles this
// header (kivo_qml_types in CMakeLists.txt).

#include "data/protocol/zorvane/zorvane_protocol.h"

#include <QtQml/qqml.h>

// QML tells the protocol's editors apart by `instanceof ZorvaneProtocol`.
struct ZorvaneProtocolForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::zorvane::ZorvaneProtocol)
    QML_NAMED_ELEMENT(ZorvaneProtocol)
};
