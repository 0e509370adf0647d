/*
 * Waits for a moment on an injected clock by chaining single shots of a QTimer. Each timeout
 * compares the clock with the due time and either shoots again or emits elapsed.
 */
#include "readout/pelquin/detail/deadline_timer.h"

#include <algorithm>

namespace readout::pelquin::detail {

DeadlineTimer::DeadlineTimer(Clock clock, QObject* parent)
    : QObject(parent)
    , clock_(std::move(clock))
    , timer_(this)
{
    timer_.setObjectName(QStringLiteral("interval timer"));
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (clock_() < due_)
            shoot();
        else
            Q_EMIT elapsed();
    });
}

DeadlineTimer::~DeadlineTimer() = default;

void DeadlineTimer::start(QDateTime const& due)
{
    due_ = due;
    shoot();
}

void DeadlineTimer::stop() { timer_.stop(); }

bool DeadlineTimer::is_active() const { return timer_.isActive(); }

void DeadlineTimer::shoot()
{
    // Well inside QTimer's int milliseconds, whose remaining time overflows near the limit.
    constexpr qint64 longest_shot_ms = 24LL * 3600 * 1000;
    // A moment three days ahead takes a first shot of one day, and the timeout handler then starts
    // the next. A moment five seconds past gives a negative distance, which is clamped to 0.
    timer_.start(static_cast<int>(std::clamp<qint64>(clock_().msecsTo(due_), 0, longest_shot_ms)));
}

} // namespace readout::pelquin::detail
