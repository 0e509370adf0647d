#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace osr::foundation::data::detail {

// Calls `retry` once after each failure, later the more failures come in a row: 250 ms after the
// first, doubling up to 4 s, so that writes resume within seconds once the disk has room again. A
// success starts the back-off over. The calls come from a thread of the clock, started at the
// first failure.
class StoreRetry {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds first_delay{250};
    static constexpr std::chrono::milliseconds longest_delay{4'000};

    // The wait before the retry after `failures` failures in a row (the first is 1).
    [[nodiscard]] static std::chrono::milliseconds delay_after(int failures);

    explicit StoreRetry(std::function<void()> retry);
    // Stops the clock; a retry not yet due is dropped, one running is waited for.
    ~StoreRetry();
    StoreRetry(StoreRetry const&) = delete;
    StoreRetry& operator=(StoreRetry const&) = delete;

    void failed();
    void succeeded();
    // As the destructor, for an owner that must be sure no retry comes after this point.
    void stop();

private:
    void run();

    std::function<void()> retry_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Clock::time_point> due_;
    int failures_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace osr::foundation::data::detail
