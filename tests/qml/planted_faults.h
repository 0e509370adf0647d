#pragma once

#include <QObject>

namespace kivo::test {

// Writes through a null pointer: the crash the check of the test mains' stack printing plants.
[[gnu::noipa]] void planted_segfault();

// Waits in an event loop that nothing ends, as code waiting for a signal that never comes: the
// hang the check of the test mains' hang watchdog plants.
[[gnu::noipa, noreturn]] void planted_hang();

// The planted faults, as a QML test reaches them.
class PlantedFaults : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void segfault() const;
    Q_INVOKABLE void hang() const;
};

} // namespace kivo::test
