#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>

namespace osr::highlight::qml {

// The whole text of a small file, read as soon as `source` is set, so a binding on `text` has it
// from the start. `source` is a URL, a resource path (":/x") or a name relative to the QML file
// that declares the loader; a relative name found nowhere there is looked up at the root of the
// compiled-in resources. A file that cannot be read gives an empty text and a log line.
class TextLoader : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString source READ source WRITE set_source NOTIFY source_changed)
    Q_PROPERTY(QString text READ text NOTIFY text_changed)

public:
    using QObject::QObject;

    [[nodiscard]] QString source() const { return source_; }
    void set_source(QString const& source);
    [[nodiscard]] QString text() const { return text_; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void source_changed();
    void text_changed();

private:
    [[nodiscard]] QString resolved_path() const;
    void load();

    QString source_;
    QString text_;
    bool complete_ = false;
};

} // namespace osr::highlight::qml
