#pragma once

// Lets the event loop do what is due now, without waiting for anything that is due later.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>

#include <gtest/gtest.h>

namespace kivo::test {

// Delivers every posted event and fires every timer that is due, then what those start that is
// due at once, until a pass finds nothing to do. What a zero-interval timer would still bring has
// happened when it returns, so a test can say that something did not happen without sleeping.
inline void settle()
{
    constexpr int most_passes = 10000;
    auto* const dispatcher = QAbstractEventDispatcher::instance();
    for (int pass = 0; pass < most_passes; ++pass) {
        QCoreApplication::sendPostedEvents();
        if (!dispatcher->processEvents(QEventLoop::AllEvents))
            return;
    }
    ADD_FAILURE() << "The event loop never ran out of work";
}

} // namespace kivo::test
