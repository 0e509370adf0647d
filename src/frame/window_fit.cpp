/*
 * Bounds a window by the free area of its screen and centres it there only when that made it
 * smaller.
 */
#include "frame/window_fit.h"

#include <QScreen>
#include <QWindow>

namespace frame {

void fit_to_screen(QWindow& window)
{
    auto const* screen = window.screen();
    if (screen == nullptr)
        return;
    auto const room = screen->availableGeometry();
    auto const size = window.size().boundedTo(room.size());
    if (size == window.size())
        return;
    window.resize(size);
    // The room's own origin counts: beside a left-hand panel or on a second screen it is not zero.
    window.setPosition(room.x() + (room.width() - size.width()) / 2, room.y() + (room.height() - size.height()) / 2);
}

} // namespace frame
