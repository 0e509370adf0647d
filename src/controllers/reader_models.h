#pragma once

// The reader models as the pages see them: each registered device model shows its own views,
// which its QML folder holds (qml/models/<model>/<Model>Views.qml, a ReaderModelViews named after
// the model), made once per QML engine in the order the models were registered. A page asks for
// the views of a protocol or of a reader here and never tests a model's types.

#include <QObject>
#include <QVariantList>

#include <string>
#include <vector>

class QQmlEngine;
class QJSEngine;

namespace controllers {

class ReaderModels : public QObject {
    Q_OBJECT
    // Every model's views, for the pages that keep a part per model.
    Q_PROPERTY(QVariantList models READ models CONSTANT)

public:
    explicit ReaderModels(QQmlEngine* engine);

    static ReaderModels* create(QQmlEngine* qml_engine, QJSEngine* js_engine);

    [[nodiscard]] QVariantList models() const;

    // Null for what is no protocol, for an undecided protocol and for one of no registered model.
    Q_INVOKABLE [[nodiscard]] QObject* of_protocol(QObject* protocol) const;
    // Null for a device type no registered model has.
    Q_INVOKABLE [[nodiscard]] QObject* of_device(int type) const;

private:
    [[nodiscard]] QObject* of_type(std::string const& type_id) const;

    struct Views {
        std::string type_id;
        QObject* views;
    };
    std::vector<Views> views_;
};

} // namespace controllers
