/*
 * Takes over the QML engine's incubation controller so that objects are built in slices, each
 * ended by a chosen signal. The signal clears the flag that incubateWhile polls, and a zero timer
 * starts the next slice, which gives the event loop a turn in between.
 */
#include "incubation_slices.h"

#include <QMetaMethod>
#include <QQmlEngine>

#include <limits>

namespace kivo::test {

IncubationSlices::IncubationSlices(QQmlEngine& engine)
    : QObject(&engine)
    , engine_(engine)
{
    next_slice_.setInterval(0);
    next_slice_.setSingleShot(true);
    connect(&next_slice_, &QTimer::timeout, this, &IncubationSlices::slice);
}

void IncubationSlices::hold()
{
    disconnect(end_);
    next_slice_.stop();
    take_over();
}

void IncubationSlices::end_slices_at(QObject* sender, QString const& signal)
{
    hold();
    auto const index = sender ? sender->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(qPrintable(signal)))
                              : -1;
    // With no such signal the incubation stays held, since hold() has already run.
    if (index < 0) {
        qWarning("IncubationSlices: no signal %s to end the slices at", qPrintable(signal));
        return;
    }
    end_ = connect(sender, sender->metaObject()->method(index), this,
                   metaObject()->method(metaObject()->indexOfSlot("end_slice()")));
    // Objects already waiting cause no change of count, so the first slice is started by hand.
    incubatingObjectCountChanged(incubatingObjectCount());
}

void IncubationSlices::release()
{
    hold();
    if (engine_.incubationController() != this)
        return;
    // Finishes what is still incubating before the engine's own controller returns.
    incubateFor(std::numeric_limits<int>::max());
    engine_.setIncubationController(own_);
    own_ = nullptr;
}

void IncubationSlices::incubatingObjectCountChanged(int count)
{
    if (count > 0 && end_)
        next_slice_.start();
}

void IncubationSlices::end_slice()
{
    building_ = false;
}

void IncubationSlices::take_over()
{
    if (engine_.incubationController() == this)
        return;
    own_ = engine_.incubationController();
    engine_.setIncubationController(this);
}

void IncubationSlices::slice()
{
    building_ = true;
    incubateWhile(&building_);
    if (incubatingObjectCount() > 0)
        next_slice_.start();
}

} // namespace kivo::test
