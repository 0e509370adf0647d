#pragma once

// The controllers as the QML module "Ostrel.App" names them. Only the QML module compiles this
// header (kivo_qml_types in CMakeLists.txt).

#include "controllers/app_controller.h"
#include "controllers/app_notification.h"
#include "controllers/home_controller.h"
#include "controllers/reader_models.h"
#include "controllers/protocol/protocol_controller.h"
#include "controllers/readout/readout_controller.h"
#include "controllers/result/result_controller.h"

#include <QtQml/qqml.h>

// The one instance start-up published with register_qml_instance().
struct AppControllerForeign {
    Q_GADGET
    QML_FOREIGN(controllers::AppController)
    QML_NAMED_ELEMENT(AppController)
    QML_SINGLETON

public:
    static controllers::AppController* create(QQmlEngine* qml_engine, QJSEngine* js_engine)
    {
        return controllers::AppController::create(qml_engine, js_engine);
    }
};

// A notification of AppController.notifications; its types are AppNotification.Error, .Warning
// and .Info.
struct AppNotificationForeign {
    Q_GADGET
    QML_FOREIGN(controllers::AppNotification)
    QML_VALUE_TYPE(appNotification)
};

namespace AppNotificationEnums {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(controllers::AppNotification)
QML_NAMED_ELEMENT(AppNotification)
} // namespace AppNotificationEnums

// One per engine, made on first use.
struct ReaderModelsForeign {
    Q_GADGET
    QML_FOREIGN(controllers::ReaderModels)
    QML_NAMED_ELEMENT(ReaderModels)
    QML_SINGLETON

public:
    static controllers::ReaderModels* create(QQmlEngine* qml_engine, QJSEngine* js_engine)
    {
        return controllers::ReaderModels::create(qml_engine, js_engine);
    }
};

// The one instance start-up published with register_qml_instance().
struct HomeControllerForeign {
    Q_GADGET
    QML_FOREIGN(controllers::HomeController)
    QML_NAMED_ELEMENT(HomeController)
    QML_SINGLETON

public:
    static controllers::HomeController* create(QQmlEngine* qml_engine, QJSEngine* js_engine)
    {
        return controllers::HomeController::create(qml_engine, js_engine);
    }
};

// The one instance start-up published with register_qml_instance().
struct ProtocolControllerForeign {
    Q_GADGET
    QML_FOREIGN(controllers::protocol::ProtocolController)
    QML_NAMED_ELEMENT(ProtocolController)
    QML_SINGLETON

public:
    static controllers::protocol::ProtocolController* create(QQmlEngine* qml_engine, QJSEngine* js_engine)
    {
        return controllers::protocol::ProtocolController::create(qml_engine, js_engine);
    }
};

// The one instance start-up published with register_qml_instance().
struct ReadoutControllerForeign {
    Q_GADGET
    QML_FOREIGN(controllers::readout::ReadoutController)
    QML_NAMED_ELEMENT(ReadoutController)
    QML_SINGLETON

public:
    static controllers::readout::ReadoutController* create(QQmlEngine* qml_engine, QJSEngine* js_engine)
    {
        return controllers::readout::ReadoutController::create(qml_engine, js_engine);
    }
};

// The one instance start-up published with register_qml_instance().
struct ResultControllerForeign {
    Q_GADGET
    QML_FOREIGN(controllers::result::ResultController)
    QML_NAMED_ELEMENT(ResultController)
    QML_SINGLETON

public:
    static controllers::result::ResultController* create(QQmlEngine* qml_engine, QJSEngine* js_engine)
    {
        return controllers::result::ResultController::create(qml_engine, js_engine);
    }
};
