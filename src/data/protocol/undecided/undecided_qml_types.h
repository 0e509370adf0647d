#pragma once

// The protocol without a device model as the QML module "Ostrel.App" names it. Only the QML module
// compiles this header (kivo_qml_types in CMakeLists.txt).

#include "data/protocol/undecided/undecided_protocol.h"

#include <QtQml/qqml.h>

struct UndecidedProtocolForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::undecided::UndecidedProtocol)
    QML_NAMED_ELEMENT(UndecidedProtocol)
};
