#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace osr::highlight::qml {

// The three text styles of the pages, as `Theme.font.heading`, `.body` and `.small`.
class ThemeFonts : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QFont heading READ heading CONSTANT)
    Q_PROPERTY(QFont body READ body CONSTANT)
    Q_PROPERTY(QFont small READ small CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QFont heading();
    [[nodiscard]] static QFont body();
    [[nodiscard]] static QFont small();
};

} // namespace osr::highlight::qml
