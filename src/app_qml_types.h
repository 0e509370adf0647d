#pragma once

// The controllers as the QML module "Ostrel.App" names them. Only the QML module compiles this
// header (kivo_qml_types in CMakeLists.txt).

#include "app_controller.h"

#include <QtQml/qqml.h>

// The one instance start-up published with register_qml_instance().
struct AppControllerForeign {
    Q_GADGET
    QML_FOREIGN(AppController)
    QML_NAMED_ELEMENT(AppController)
    QML_SINGLETON

public:
    static AppController* create(QQmlEngine* qml_engine, QJSEngine* js_engine)
    {
        return AppController::create(qml_engine, js_engine);
    }
};
