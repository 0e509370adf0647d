#pragma once

#include "app_controller.h"
#include "data/application_settings.h"
#include "data/document_sort_filter_model.h"
#include "data/fitting_parameter_model.h"
#include "data/protocol/formula/formula.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/undecided/undecided_protocol.h"
#include "utility/column_range_proxy_model.h"
#include "utility/udev_rules.h"

#include <QtQml/qqml.h>

// The application's C++ types as the QML module "Ostrel.App" names them.

struct ApplicationSettingsForeign {
    Q_GADGET
    QML_FOREIGN(data::ApplicationSettings)
    QML_NAMED_ELEMENT(ApplicationSettings)
    QML_UNCREATABLE("")
};

struct FormulaForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::formula::Formula)
    QML_NAMED_ELEMENT(Formula)
    QML_UNCREATABLE("")
};

// QML tells the protocol's editors apart by `instanceof PelquinProtocol`.
struct PelquinProtocolForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::pelquin::PelquinProtocol)
    QML_NAMED_ELEMENT(PelquinProtocol)
    QML_UNCREATABLE("")
};

struct FittingParameterModelForeign {
    Q_GADGET
    QML_FOREIGN(data::FittingParameterModel)
    QML_NAMED_ELEMENT(FittingParameterModel)
    QML_UNCREATABLE("")
};

struct ColumnRangeProxyModelForeign {
    Q_GADGET
    QML_FOREIGN(utility::ColumnRangeProxyModel)
    QML_NAMED_ELEMENT(ColumnRangeProxyModel)
};

// The one instance start-up published with register_qml_instance().
struct UdevRulesForeign {
    Q_GADGET
    QML_FOREIGN(utility::UdevRules)
    QML_NAMED_ELEMENT(UdevRules)
    QML_SINGLETON

public:
    static utility::UdevRules* create(QQmlEngine* qml_engine, QJSEngine* js_engine)
    {
        return utility::UdevRules::create(qml_engine, js_engine);
    }
};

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

struct DocumentSortFilterModelForeign {
    Q_GADGET
    QML_FOREIGN(data::DocumentSortFilterModel)
    QML_NAMED_ELEMENT(DocumentSortFilterModel)
    QML_UNCREATABLE("")
};

struct UndecidedProtocolForeign {
    Q_GADGET
    QML_FOREIGN(data::protocol::undecided::UndecidedProtocol)
    QML_NAMED_ELEMENT(UndecidedProtocol)
};
