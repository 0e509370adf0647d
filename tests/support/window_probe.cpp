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

QQuickItem* find_item(QString const& name)
{
    // The window owns what its QML declares; the content item holds it only visually.
    auto* window = main_window();
    return window ? window->findChild<QQuickItem*>(name) : nullptr;
}

bool click(QString const& name)
{
    auto* target = find_item(name);
    return target && QMetaObject::invokeMethod(target, "clicked");
}

} // namespace kivo::test
