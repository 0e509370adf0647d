#pragma once

// The utilities QML uses, as the QML module "Ostrel.App" names them. Only the QML module compiles
// this header (kivo_qml_types in CMakeLists.txt).

#include "utility/range_proxy_model.h"
#include "utility/udev_rules.h"

#include <QtQml/qqml.h>

struct RangeProxyModelForeign {
    Q_GADGET
    QML_FOREIGN(utility::RangeProxyModel)
    QML_NAMED_ELEMENT(RangeProxyModel)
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
