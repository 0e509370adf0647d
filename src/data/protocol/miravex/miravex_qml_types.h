#pragma once

// The Miravex protocol as the QML module "Ostrel.App" names it. Only the QML module compiles this
// header (kivo_qml_types in CMakeLists.txt).

#include "data/protocol/miravex/miravex_protocol.h"

#include <QtQml/qqml.h>

// QML tells the protocol's editors apart by `instanceof MiravexProtocol`.
struct MiravexProtocolForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::miravex::MiravexProtocol)
    QML_NAMED_ELEMENT(MiravexProtocol)
};
