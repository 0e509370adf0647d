#pragma once

// The Pelquin protocol and its standards table as the QML module "Ostrel.App" names it. Only the QML module compiles this
// header (kivo_qml_types in CMakeLists.txt).

#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/pelquin/standards_model.h"

#include <QtQml/qqml.h>

// QML tells the protocol's editors apart by `instanceof PelquinProtocol`.
struct PelquinProtocolForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::pelquin::PelquinProtocol)
    QML_NAMED_ELEMENT(PelquinProtocol)
    QML_UNCREATABLE("")
};

// The protocol controller hands out the standards table of the current protocol.
struct StandardsModelForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::pelquin::StandardsModel)
    QML_NAMED_ELEMENT(StandardsModel)
    QML_UNCREATABLE("")
};
