/*
 * Runs the retry callback on a lazily started thread that sleeps until a due time. failed() sets
 * that time, and stop() clears it and ends the loop.
 */
#include "foundation/data/templates/store_retry.h"

#include <algorithm>

namespace osr::foundation::data::detail {

StoreRetry::StoreRetry(std::function<void()> retry)
    : retry_(std::move(retry))
{
}

StoreRetry::~StoreRetry()
{
    stop();
}

std::chrono::milliseconds StoreRetry::delay_after(int failures)
{
    // One failure gives 250 ms, three give 1000 and five reach the 4000 cap, where the loop ends.
    auto delay = first_delay;
    for (int failure = 1; failure < failures && delay < longest_delay; ++failure)
        delay = std::min(delay * 2, longest_delay);
    return delay;
}

void StoreRetry::failed()
{
    std::lock_guard const lock(mutex_);
    if (stopping_)
        return;
    due_ = Clock::now() + delay_after(++failures_);
    if (!thread_.joinable())
        thread_ = std::thread([this] { run(); });
    wake_.notify_one();
}

void StoreRetry::succeeded()
{
    std::lock_guard const lock(mutex_);
    failures_ = 0;
}

void StoreRetry::stop()
{
    {
        std::lock_guard const lock(mutex_);
        stopping_ = true;
        due_.reset();
    }
    wake_.notify_one();
    // A thread cannot join itself, so a stop() made from within the retry skips this.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
}

void StoreRetry::run()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!due_) {
            wake_.wait(lock);
            continue;
        }
        if (auto const due = *due_; Clock::now() < due) {
            wake_.wait_until(lock, due);
            continue;
        }
        // Cleared before the call, so a due time set by a failed() during the retry survives.
        due_.reset();
        // failed() and succeeded() take this mutex, so holding it would deadlock a retry that
        // calls them.
        lock.unlock();
        retry_();
        lock.lock();
    }
}

} // namespace osr::foundation::data::detail
