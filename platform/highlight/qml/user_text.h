#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace osr::highlight::qml {

// A name the user typed (a document's, a component's, a row's) as a page shows it: the explicit
// direction controls (embeddings, overrides, isolates) left out, so that none reorders what the
// name holds, and the rest set apart between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE, so
// that the name reorders nothing around it. A name left empty stays empty, for its page's own
// word in its place.
[[nodiscard]] QString shown_user_text(QString const& text);

// A file name proposed from such a name: no folders, no control characters, no direction
// controls (a file that shows "exe.doc" while it ends in ".exe"), no blanks around it. It may be
// empty, for the page's own word in its place.
[[nodiscard]] QString file_name_of_user_text(QString const& text);

// The two for QML: `UserText.shown(name)` and `UserText.fileName(name)`.
class UserText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString shown(QString const& text) { return shown_user_text(text); }
    Q_INVOKABLE static QString fileName(QString const& text) { return file_name_of_user_text(text); }
};

} // namespace osr::highlight::qml
