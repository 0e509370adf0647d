#pragma once

#include <QObject>

namespace readout::detail {

// The kinetic sequence's own decisions, apart from the user's actions: a measure or next step of
// the user can never stand in for them.
class KineticSignals : public QObject {
    Q_OBJECT

Q_SIGNALS:
    // The interval is over: the status is checked again.
    void interval_elapsed();
    // A cycle is due now.
    void measure_cycle();
    // The duration is over.
    void sequence_over();
};

} // namespace readout::detail
