#include "scene_watch.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QtQml/qqml.h>

namespace kivo::test {

namespace {

// Whether the scene made the child item, which no object owns: a view's or a repeater's row, say.
// An item another object owns, or one made in C++ (a controller's plot shown on a page), is not the
// scene's, and outlives it.
bool made_by_the_scene(QQuickItem const& item)
{
    return (item.parent() == nullptr || item.parent() == QCoreApplication::instance()) && qmlContext(&item) != nullptr;
}

void collect(QObject* object, QSet<QObject*>& seen, QList<QPointer<QObject>>& objects)
{
    if (object == nullptr || seen.contains(object))
        return;
    seen.insert(object);
    objects.append(object);
    for (auto* child : object->children())
        collect(child, seen, objects);
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        for (auto* child : item->childItems())
            if (made_by_the_scene(*child))
                collect(child, seen, objects);
    } else if (auto* window = qobject_cast<QQuickWindow*>(object)) {
        collect(window->contentItem(), seen, objects);
    }
}

} // namespace

QObject* SceneWatch::watch(QObject* root) const
{
    auto* watch = new SceneWatch;
    QSet<QObject*> seen;
    collect(root, seen, watch->objects_);
    return watch;
}

QStringList SceneWatch::alive() const
{
    QStringList names;
    for (auto const& object : objects_)
        if (object)
            names.append(QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ') + object->objectName());
    return names;
}

} // namespace kivo::test
