#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>


namespace osr::highlight::qml {

// The system clipboard's plain text, for pastes into tables and "copy" buttons.
class Clipboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString text READ text WRITE set_text NOTIFY text_changed)

public:
    explicit Clipboard(QObject* parent = nullptr);

    [[nodiscard]] static QString text();
    static void set_text(QString const& text);

Q_SIGNALS:
    void text_changed();
};

} // namespace osr::highlight::qml
