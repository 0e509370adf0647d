#pragma once

// Waits on the event loop for a condition, without sleeping between turns of the loop.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace kivo::test {

// Runs the event loop until `done` holds or `timeout_ms` have passed; whether it holds. Unlike
// QTest::qWaitFor, which sleeps 10 ms after every turn of the loop, it turns the loop again as
// soon as anything is due, so a chain of zero-interval timers or queued calls runs at the loop's
// own speed; a tick wakes it every two milliseconds to look again at what other threads do
// unannounced.
template <class Predicate>
bool wait_for(Predicate done, int timeout_ms = 5000)
{
    if (done())
        return true;
    QDeadlineTimer const deadline(timeout_ms, Qt::PreciseTimer);
    QTimer tick;
    tick.start(2);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done())
            return true;
    }
    return done();
}

} // namespace kivo::test
