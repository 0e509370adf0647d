#pragma once

class QWindow;

namespace frame {

// Shrinks a window larger than the free room of its screen to that room and centres it there, so
// that a small lab screen shows all of it: its sides, its actions and its scroll bars. A window
// that fits is left where and as it is.
void fit_to_screen(QWindow& window);

} // namespace frame
