#pragma once

// The base of the 96-well plate workflows (Zorvane and Miravex, endpoint and kinetic). It ties the
// plate-warning service to the states that measure, builds the chain of states that measures a
// plate once per wavelength or filter set, takes the reader's action requests to the user, and
// lets only the answer of the execution a state is waiting for reach the machine: the late answer
// of an execution abandoned by an error, a retry or the user's next step is dropped.

#include "readout/base_workflow.h"

#include "devices/device.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace data::assay {
class PlateAssay;
}

namespace readout {
class PlateWarningService;
}

namespace readout {

namespace detail {
class PlateWorkflowPrivate;
}

class PlateWorkflow : public BaseWorkflow {
    Q_OBJECT

public:
    ~PlateWorkflow() override;

    [[nodiscard]] std::shared_ptr<readout::PlateWarningService> const& plate_warning_service() const;
    [[nodiscard]] data::assay::PlateAssay* plate_assay();
    [[nodiscard]] data::assay::PlateAssay const* plate_assay() const;

protected:
    using Feature = osr::devices::Device::DeviceFeature;

    // One reading of a measurement chain: the reader is configured, then the feature executed.
    struct ChainLink {
        QString name;
        std::function<void()> configure;
        // Whether an executed value holds this link's reading; another value is a failed reading.
        std::function<bool(QVariant const&)> holds_reading;
        std::function<void(QVariant const&)> on_result;
        // Intermediate values while the link measures; none: they are ignored.
        std::function<void(QVariant const&)> on_transient;
    };

    // The service may be null: the workflow then runs without plate warnings.
    PlateWorkflow(osr::devices::Device& device, std::shared_ptr<data::assay::BaseAssay> assay,
                  std::shared_ptr<readout::PlateWarningService> service);

    // Entering `state` withdraws the reader's plate warning.
    void hook_plate_warning_on_measuring_started(QState* state);
    // `state` reaching a final child arms the reader's plate warning.
    void hook_plate_warning_on_readout_finished(QState* state);
    void hook_plate_warning_on_measuring(QState* state);
    void hook_plate_warning_on_kinetic(QState* kinetic, QState* initial_measuring, QState* repeated_measuring);

    // The chain of `links` inside `parent`: a state named after the feature holding one state per
    // link, each configuring and executing on entry and going on when its answer arrives; the
    // last goes to `done`. Returns the feature state, or null (parent then starts at `done`)
    // without links.
    QState* make_link_chain(Feature feature, QState* parent, QAbstractState* done, std::vector<ChainLink> links);
    // A readout step that cannot run: entering it shows the error, which cannot be retried; the
    // readout stays there.
    QState* make_invalid_configuration_state(WorkflowBuildContext const& context, char const* title_id,
                                             char const* mitigation_id);
    // The states of a readout step, children of the machine in this order, each with its
    // device-error state; `resumed` says which of them a retry resumes through history.
    std::vector<QState*> make_step_states(WorkflowBuildContext const& context,
                                          std::vector<std::pair<char const*, bool>> const& names_and_resumed);
    // The endpoint readings of readout step `readout_index` start again: the readings of earlier
    // steps stay, the step's own (of an attempt a retry ended) go.
    void restart_endpoint_step(std::size_t readout_index);
    // Executes the feature on the reader while it is there; the answer comes as an event.
    void execute(Feature feature);
    // The key text of a feature, for state names.
    [[nodiscard]] static QString feature_key(Feature feature);

    // The reader's action requests wait for the user's confirm; a pending one is aborted when the
    // workflow goes.
    void setup_action_handlers();

    [[nodiscard]] bool takes_execution_answer(int feature, bool ok) override;

private:
    std::unique_ptr<detail::PlateWorkflowPrivate> d;
};

} // namespace readout
