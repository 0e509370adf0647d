#pragma once

// The findings of a protocol as the QML module "Ostrel.App" names them. Only the QML module
// compiles this header (kivo_qml_types in CMakeLists.txt).

#include "data/protocol/errors/protocol_error.h"

#include <QtQml/qqml.h>

// The controllers publish the findings of their protocols; QML asks them by ProtocolError.Type.
struct ProtocolErrorForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::errors::ProtocolError)
    QML_NAMED_ELEMENT(ProtocolError)
    QML_UNCREATABLE("")
};
