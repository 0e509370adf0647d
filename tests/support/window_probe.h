#pragma once

#include <QString>

class QQuickItem;
class QQuickWindow;

namespace kivo::test {

// The application's Qt Quick window, or null before it exists.
QQuickWindow* main_window();

// The item of that name in the window's scene, or null.
QQuickItem* find_item(QString const& name);

// Emits the `clicked` signal of the item of that name; false when there is none.
bool click(QString const& name);

} // namespace kivo::test
