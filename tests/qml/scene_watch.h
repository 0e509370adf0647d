#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

namespace kivo::test {

// The objects of a part of a window's scene, watched while it goes: the root and every object it
// owns, its QObject children and theirs, and the child items that no object owns. Those are a
// view's or a repeater's rows, which are deleted on a later turn of the event loop than the view.
class SceneWatch : public QObject {
    Q_OBJECT

public:
    // A new watch, which QML owns, of the root and what lies below it now.
    Q_INVOKABLE [[nodiscard]] QObject* watch(QObject* root) const;
    // The watched objects still alive, each named by its class and object name.
    Q_INVOKABLE [[nodiscard]] QStringList alive() const;

private:
    QList<QPointer<QObject>> objects_;
};

} // namespace kivo::test
