#pragma once

// What the plate-workflow tests share: a clock the kinetic interval grid reads, stepped by the
// test instead of waited for, and the interval timer fired at once.

#include "readout/kinetic_plate_workflow.h"
#include "readout_fixture.h"

#include <QDateTime>
#include <QTimer>

#include <chrono>
#include <memory>

namespace readout::test {

struct SteppedClock {
    QDateTime now = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000LL, Qt::UTC);

    void attach(KineticPlateWorkflow& workflow)
    {
        workflow.set_clock([this] { return now; });
    }
};

inline QTimer* interval_timer(QObject const& workflow)
{
    return workflow.findChild<QTimer*>(QStringLiteral("kinetic interval timer"));
}

// The time the interval timer waits for has come: the clock stands at `now` and the timer fires.
inline void interval_over(KineticPlateWorkflow const& workflow, SteppedClock& clock, QDateTime const& now,
                          osr::devices::simulation::SimulatedReader const& reader)
{
    clock.now = now;
    if (auto* timer = interval_timer(workflow); timer && timer->isActive())
        timer->start(0);
    settle(reader);
}

inline std::chrono::system_clock::time_point time_point_of(QDateTime const& time)
{
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(time.toMSecsSinceEpoch()));
}

} // namespace readout::test
