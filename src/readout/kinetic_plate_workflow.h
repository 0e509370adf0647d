#pragma once

// The base of the kinetic plate workflows. It builds the kinetic sequence: one measurement of the
// plate, started by the reader's plate or by the user, then one per interval on a grid anchored at
// the moment the sequence began, until the protocol's duration is over or the user ends it (an
// infinite protocol only then). Every measurement of a cycle is stamped with the start of its
// interval. The model workflow supplies the measuring as a chain factory.
//
// A cycle is read whole: a cycle that a device error broke off is read again from its first plate
// once the user retries within its interval (the plates of the broken attempt go, so that none is
// recorded twice); a retry after its interval, and the user's next step or an abort, leave it with
// the plates it read and fill it up with unread plates, and a late retry goes on with the cycle
// due then. Every kinetic record thus holds the same plates in the same order, which the
// evaluation relies on, each plate at the time it was read. No cycle is stamped after the end.

#include "readout/plate_workflow.h"

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace data::assay {
class PlateAssay;
}

namespace data::protocol {
class BaseProtocol;
}

namespace readout {

namespace detail {
class KineticPlateWorkflowPrivate;
}

class KineticPlateWorkflow : public PlateWorkflow {
    Q_OBJECT

public:
    using TimePoint = std::chrono::system_clock::time_point;
    // Builds the measuring states inside the container state, ending in the target state, and
    // returns the first of them.
    using ChainFactory = std::function<QState*(QState* container, QAbstractState* target)>;

    ~KineticPlateWorkflow() override;

    // The clock the interval grid is read from (UTC); tests step it instead of waiting intervals.
    void set_clock(std::function<QDateTime()> clock);

protected:
    KineticPlateWorkflow(osr::devices::Device& device, std::shared_ptr<data::assay::PlateAssay> assay,
                         std::shared_ptr<readout::PlateWarningService> service);

    // True when the first measurement starts without the user.
    [[nodiscard]] virtual bool automatic_measurement() const = 0;

    // The kinetic sequence inside `parent`, leaving for `next`; returns its first state, which the
    // caller makes the initial state of `parent`. Throws std::bad_function_call without a factory.
    QState* make_kinetic_states(QState* parent, QAbstractState* next, ChainFactory const& make_chain);
    // Fills the step state "kinetic-measurement": the kinetic sequence, ending in its final child
    // "kinetic-finished"; the step's end clears the sub steps, the readout's end (`final_state`)
    // stops the interval timer. `cycle_quantities` names the plates a cycle reads, in reading
    // order: a cycle that the user's next step or an abort cuts short keeps the plates it read and
    // gets the others without values, so every cycle holds one plate per quantity.
    void make_kinetic_measurement(QState* kinetic, QAbstractState* final_state, ChainFactory const& make_chain,
                                  std::vector<std::string> cycle_quantities);
    // Sets the start of the sequence when it is still missing.
    void ensure_kinetic_start_time();
    // The interval start the measurement being taken belongs to.
    [[nodiscard]] TimePoint current_kinetic_scheduled_start() const;
    // Stops the interval timer and clears the sub-timer times.
    void reset_kinetic_interval_timer();
    [[nodiscard]] data::protocol::BaseProtocol const* base_protocol() const;
    // The protocol's kinetic plan shown before the sequence starts: no progress, the interval, the
    // duration (0 when infinite) and no times yet.
    void show_kinetic_plan();
    // The kinetic "await-plate": asks for the user's confirm unless the run is automatic, offers the
    // start, and goes on at once when an automatic run finds the plate already in. Connect the
    // state's own entry actions first.
    void make_kinetic_await_plate(QState* await_plate);

private:
    friend class detail::KineticPlateWorkflowPrivate;
    std::unique_ptr<detail::KineticPlateWorkflowPrivate> d;
};

} // namespace readout
