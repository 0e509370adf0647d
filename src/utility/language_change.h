#pragma once

#include <functional>

class QObject;

namespace utility {

// Runs `callback` once after the application's language has changed, however many language-change
// events arrive before the event loop gets to it. The watcher is a child of `owner` and goes with
// it; a callback still queued when the owner goes does not run.
void on_language_change(QObject* owner, std::function<void()> callback);

} // namespace utility
