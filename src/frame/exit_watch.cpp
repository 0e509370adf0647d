/*
 * Decides, under one mutex, whether the window's thread or the watch ends the process after
 * SIGTERM. `loop_ended` claims the shut-down and wakes the watch; `on_sigterm` waits for that
 * claim and otherwise takes `Leaving`, after which the window's thread stays blocked.
 */
#include "frame/exit_watch.h"

#include "log/log_categories.h"
#include "utility/unix_signal_handler.h"

#include <exception>
#include <utility>

namespace frame {

ExitWatch::ExitWatch(utility::UnixSignalHandler& handler, Leaving leaving) : leaving_(std::move(leaving))
{
    handler.answer_elsewhere([this] { on_sigterm(); });
}

void ExitWatch::loop_ended()
{
    std::unique_lock lock(mutex_);
    // Never woken: the watch ends the process.
    changed_.wait(lock, [this] { return state_ != State::Leaving; });
    state_ = State::ShuttingDown;
    changed_.notify_all();
}

bool ExitWatch::shuts_down_within(std::chrono::milliseconds wait)
{
    std::unique_lock lock(mutex_);
    // True at once when the loop had ended before the signal came, so the watch then does nothing.
    return changed_.wait_for(lock, wait, [this] { return state_ == State::ShuttingDown; });
}

void ExitWatch::on_sigterm()
{
    if (shuts_down_within(grace))
        return;
    auto waited = grace;
    constexpr std::chrono::milliseconds step{100};
    // With changes noted throughout, the wait grows from 300 ms in steps of 100 ms, 97 at most, up
    // to 10 s; it stops early once they are handed over.
    while (leaving_.changes_noted() && waited < grace_with_changes) {
        if (shuts_down_within(step))
            return;
        waited += step;
    }
    {
        // The loop may have ended since the last wait, so the state is read and claimed under one
        // lock. It is released before the writes.
        std::lock_guard const lock(mutex_);
        if (state_ == State::ShuttingDown)
            return;
        state_ = State::Leaving;
    }
    app_log()->warn("The window did not end its event loop within {} ms of SIGTERM: Kivo stores what it was handed "
                    "and leaves{}",
                    waited.count(), leaving_.changes_noted() ? ", without the changes its window still holds" : "");
    // The process leaves whatever the writes meet: a signal's thread that raised would abort it.
    try {
        leaving_.finish_queued_writes();
    } catch (std::exception const& error) {
        app_log()->error("What waited to be stored could not all be stored before Kivo left: {}", error.what());
    } catch (...) {
        app_log()->error("What waited to be stored could not all be stored before Kivo left: an exception outside the "
                         "standard family");
    }
    leaving_.leave();
}

} // namespace frame
