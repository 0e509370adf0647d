#pragma once

// SIGTERM while the window is kept from its event loop (a page being built, a frame drawn): the
// shut-down runs on the window's thread once its loop ends, which a long build would hold up for
// as long as it takes. The watch answers SIGTERM on a thread of its own instead when the loop has
// not ended within a grace: it has the storages finish the writes they were handed, and leaves.
// While changes noted on the window's thread still wait to be handed over, which only that
// thread's next turn does, it gives the thread longer: those would be lost.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace utility {
class UnixSignalHandler;
}

namespace frame {

class ExitWatch {
public:
    struct Leaving {
        // Any thread: whether changes wait to be handed to the storages on the window's thread.
        std::function<bool()> changes_noted;
        // Any thread: returns once the storages wrote what they were handed.
        std::function<void()> finish_queued_writes;
        // Ends the process; does not return.
        std::function<void()> leave;
    };

    // How long the loop has to end after SIGTERM, and how long with changes waiting.
    static constexpr std::chrono::milliseconds grace{300};
    static constexpr std::chrono::seconds grace_with_changes{10};

    ExitWatch(utility::UnixSignalHandler& handler, Leaving leaving);

    // The window's thread: its loop ended and it shuts down itself; when the watch leaves the
    // process already, the thread waits here for the end.
    void loop_ended();

private:
    enum class State { Running, ShuttingDown, Leaving };

    void on_sigterm();
    // Whether the window's thread began its shut-down within `wait`.
    [[nodiscard]] bool shuts_down_within(std::chrono::milliseconds wait);

    Leaving leaving_;
    std::mutex mutex_;
    std::condition_variable changed_;
    State state_ = State::Running;
};

} // namespace frame
