#pragma once

#include <QObject>
#include <QQmlIncubationController>
#include <QString>
#include <QTimer>

#include <atomic>

class QQmlEngine;

namespace kivo::test {

// Where a test asks for it, the asynchronous loaders of the tests' QML engine build their parts
// in slices the test ends: the window's own incubation builds for a slice of a frame and goes on
// a turn of the event loop later, so that on a loaded machine a slice ends now and then after an
// item completed and before its parent did, and what comes between (the rows of a view inside
// it) finds the parent not complete. A slice that ends at a signal of the test's choice meets
// that order without load, each time.
class IncubationSlices : public QObject, public QQmlIncubationController {
    Q_OBJECT

public:
    // Goes with the engine.
    explicit IncubationSlices(QQmlEngine& engine);

    // Builds nothing from now on, until the slices are given or the engine's incubation is back.
    Q_INVOKABLE void hold();
    // Builds in slices, a turn of the event loop apart, each ending where `sender` sends the
    // signal of that signature, or where nothing is left to build.
    Q_INVOKABLE void end_slices_at(QObject* sender, QString const& signal);
    // Builds what waits at once and gives the engine its own incubation back.
    Q_INVOKABLE void release();

protected:
    void incubatingObjectCountChanged(int count) override;

private Q_SLOTS:
    void end_slice();

private:
    void take_over();
    void slice();

    QQmlEngine& engine_;
    QQmlIncubationController* own_ = nullptr;
    QMetaObject::Connection end_;
    std::atomic<bool> building_ = false;
    QTimer next_slice_;
};

} // namespace kivo::test
