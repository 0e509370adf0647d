#include "window_probe.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace kivo::test {

QQuickWindow* main_window()
{
    for (auto* window : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            return quick;
    return nullptr;
}

namespace {

// Items a repeater or a view makes have no owner among the objects, only a visual parent.
QQuickItem* find_visual_child(QQuickItem* item, QString const& name)
{
    for (auto* child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (auto* found = find_visual_child(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

QQuickItem* find_item(QString const& name)
{
    // The window owns what its QML declares; the content item holds it only visually.
    auto* window = main_window();
    if (!window)
        return nullptr;
    if (auto* owned = window->findChild<QQuickItem*>(name))
        return owned;
    return find_visual_child(window->contentItem(), name);
}

bool click(QString const& name)
{
    auto* target = find_item(name);
    return target && QMetaObject::invokeMethod(target, "clicked");
}

} // namespace kivo::test
