#pragma once

// One readout: one protocol, on one connected reader, into one assay. The workflow owns a state
// machine built from the protocol's workflow steps by the device-model subclasses. The base turns
// the reader's signals into posted state-machine events, publishes step, progress, timer and error
// state to QML, offers the user actions retry, next step, confirm and measure, builds the
// device-error state every step has, and writes the run's workflow state into the assay.
//
// A subclass constructor runs the base constructor, makes its own private part and calls
// create_workflow() as its last action. The reader is held through a guarded pointer: a reader that
// goes away (unplugged, closed by its source) ends every call the workflow makes on it.

#include "data/assay/base_assay.h"
#include "foundation/data/module/v1/workflow_steps.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstddef>
#include <list>
#include <functional>
#include <memory>
#include <utility>

class QAbstractState;
class QState;
class QStateMachine;

namespace osr::devices {
class Device;
enum class SlotStatus : int;
}

namespace data::protocol::editing {
class StepsModel;
}

namespace readout {

struct WorkflowBuildContext;

namespace detail {
class BaseSignalHelper;
class BaseWorkflowPrivate;
}

class BaseWorkflow : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("data/protocol/editing/steps_model.h")
    Q_PROPERTY(data::protocol::editing::StepsModel const* stepsModel READ steps_model_ptr CONSTANT FINAL)
    Q_PROPERTY(int step READ step NOTIFY step_changed FINAL)
    Q_PROPERTY(int currentSubStep READ current_sub_step NOTIFY current_sub_step_changed FINAL)
    Q_PROPERTY(QStringList subSteps READ sub_steps NOTIFY sub_steps_changed FINAL)
    Q_PROPERTY(int subStepCount READ sub_step_count NOTIFY sub_step_count_changed FINAL)
    Q_PROPERTY(QString currentSubStepDescription READ current_sub_step_description NOTIFY
                   current_sub_step_description_changed FINAL)
    Q_PROPERTY(bool nextStepAvailable READ next_step_available NOTIFY next_step_available_changed FINAL)
    Q_PROPERTY(float progress READ progress NOTIFY progress_changed FINAL)
    Q_PROPERTY(bool readoutWithProgress READ readout_with_progress NOTIFY readout_with_progress_changed FINAL)
    Q_PROPERTY(bool needsConfirmation READ needs_confirmation NOTIFY needs_confirmation_changed FINAL)
    Q_PROPERTY(data::assay::BaseAssay* assay READ assay_ptr CONSTANT FINAL)
    Q_PROPERTY(QDateTime timerEndTime READ timer_end_time NOTIFY timer_end_time_changed FINAL)
    Q_PROPERTY(QDateTime timerStartTime READ timer_start_time NOTIFY timer_start_time_changed FINAL)
    Q_PROPERTY(qulonglong timerTotalSeconds READ timer_total_seconds NOTIFY timer_total_seconds_changed FINAL)
    Q_PROPERTY(bool isTimerInfinite READ timer_infinite NOTIFY timer_infinite_changed FINAL)
    Q_PROPERTY(QDateTime subTimerEndTime READ sub_timer_end_time NOTIFY sub_timer_end_time_changed FINAL)
    Q_PROPERTY(QDateTime subTimerStartTime READ sub_timer_start_time NOTIFY sub_timer_start_time_changed FINAL)
    Q_PROPERTY(qulonglong subTimerTotalSeconds READ sub_timer_total_seconds NOTIFY sub_timer_total_seconds_changed
                   FINAL)
    Q_PROPERTY(bool isKinetic READ is_kinetic CONSTANT)
    Q_PROPERTY(bool isKineticStartable READ is_kinetic_startable NOTIFY is_kinetic_startable_changed FINAL)
    Q_PROPERTY(bool error READ error NOTIFY error_changed FINAL)
    Q_PROPERTY(QString errorTitle READ error_title NOTIFY error_title_changed)
    Q_PROPERTY(QString errorDescription READ error_description NOTIFY error_description_changed)
    Q_PROPERTY(bool errorRecoverable READ error_recoverable NOTIFY error_recoverable_changed)
    Q_PROPERTY(bool skipMeasurements READ skip_measurements WRITE set_skip_measurements NOTIFY
                   skip_measurements_changed FINAL)

public:
    using Readout = osr::foundation::data::module::v1::WorkflowSteps::Readout;
    using Timer = osr::foundation::data::module::v1::WorkflowSteps::Timer;
    // The state a step is entered at, and the compound state whose `finished` ends it.
    using StepStates = std::pair<QAbstractState*, QState*>;

    // A running workflow is aborted by its destruction: the assay becomes Aborted and the reader is
    // told to stop before the connections are dropped.
    ~BaseWorkflow() override;

    [[nodiscard]] data::protocol::editing::StepsModel const* steps_model_ptr() const;
    [[nodiscard]] int step() const;
    [[nodiscard]] int current_sub_step() const;
    [[nodiscard]] QStringList sub_steps() const;
    [[nodiscard]] int sub_step_count() const;
    [[nodiscard]] QString current_sub_step_description() const;
    // False while an error state is active, whatever the stored flag says.
    [[nodiscard]] bool next_step_available() const;
    [[nodiscard]] float progress() const;
    [[nodiscard]] bool readout_with_progress() const;
    [[nodiscard]] bool needs_confirmation() const;
    [[nodiscard]] data::assay::BaseAssay* assay_ptr() const;
    [[nodiscard]] QDateTime timer_end_time() const;
    [[nodiscard]] QDateTime timer_start_time() const;
    [[nodiscard]] qulonglong timer_total_seconds() const;
    [[nodiscard]] bool timer_infinite() const;
    [[nodiscard]] QDateTime sub_timer_end_time() const;
    [[nodiscard]] QDateTime sub_timer_start_time() const;
    [[nodiscard]] qulonglong sub_timer_total_seconds() const;
    [[nodiscard]] bool is_kinetic() const;
    [[nodiscard]] bool is_kinetic_startable() const;
    [[nodiscard]] bool error() const;
    [[nodiscard]] QString error_title() const;
    [[nodiscard]] QString error_description() const;
    [[nodiscard]] bool error_recoverable() const;
    [[nodiscard]] bool skip_measurements() const;

    // The object names of the states the machine is in now, for the view's debugging and tests.
    [[nodiscard]] QStringList active_state_names() const;
    // The machine runs (it was started and has not reached its final state).
    [[nodiscard]] bool is_running() const;

public Q_SLOTS:
    void retry();
    void next_step();
    void confirm();
    void measure();
    void set_skip_measurements(bool enabled);
    void run_infinitly();

Q_SIGNALS:
    void step_changed();
    void current_sub_step_changed();
    void sub_steps_changed();
    void sub_step_count_changed();
    void current_sub_step_description_changed();
    void next_step_available_changed();
    void progress_changed();
    void readout_with_progress_changed();
    void needs_confirmation_changed();
    void timer_end_time_changed();
    void timer_start_time_changed();
    void timer_total_seconds_changed();
    void timer_infinite_changed();
    void sub_timer_end_time_changed();
    void sub_timer_start_time_changed();
    void sub_timer_total_seconds_changed();
    void is_kinetic_startable_changed();
    void error_changed();
    void error_title_changed();
    void error_description_changed();
    void error_recoverable_changed();
    void skip_measurements_changed();

protected:
    // Throws std::runtime_error when the assay has no protocol or one of an unexpected type.
    BaseWorkflow(osr::devices::Device& device, std::shared_ptr<data::assay::BaseAssay> assay);

    // Emits the signal helper's retry.
    virtual void handle_feature_reavailability();
    // Gives the reader back its idle configuration.
    virtual void reset_device_configuration() = 0;
    // Configures the reader for this protocol.
    virtual void set_initial_device_configuration() = 0;
    // One line on the measurement configuration, for the assay's meta data.
    [[nodiscard]] virtual QString meta_device_configuration() const = 0;
    [[nodiscard]] virtual bool error_is_retryable() const;
    // Called first by create_workflow().
    virtual void prepare_workflow_build();
    // The states of one readout step. A builder adds every state it makes to context.machine, gives
    // the step state its error state (make_error_state_for), calls set_step(context.step_index) on
    // entry of the step state and returns the entry and exit states.
    virtual StepStates make_default_readout_step(Readout const& readout, WorkflowBuildContext& context) = 0;
    // Refuses timer steps: logs and throws std::runtime_error.
    virtual StepStates make_default_timer_step(Timer const& timer, WorkflowBuildContext& context);
    // Refreshes the error description and the recoverable flag from the reader.
    virtual void update_error_message();
    // Whether the answer to an execution reaches the machine; a workflow that knows which of its
    // states waits for the answer drops the late answers of executions it abandoned.
    [[nodiscard]] virtual bool takes_execution_answer(int feature, bool ok);

    // The reader; null once it went away.
    [[nodiscard]] osr::devices::Device* device() const;
    [[nodiscard]] data::assay::BaseAssay& base_assay();
    [[nodiscard]] data::assay::BaseAssay const& base_assay() const;
    // The sender of the user-action and internal signals (retry, next_step, measure, confirm,
    // need_more_samples, delete_subsequent_sample, delete_first_sample, delete_non_sample).
    [[nodiscard]] QObject* signal_helper() const;
    // The same, typed, for subclasses that emit its signals or connect transitions to them.
    [[nodiscard]] detail::BaseSignalHelper& helper() const;

    void set_step(int step);
    void set_current_sub_step(int sub_step);
    void set_sub_steps(QList<QString> const& sub_steps);
    void clear_sub_steps();
    void set_current_sub_step_description(QString const& description);
    void set_next_step_available(bool available);
    void set_progress(float progress);
    void set_readout_with_progress(bool with_progress);
    void set_needs_confirmation(bool needs);
    void set_timer_end_time(QDateTime const& time);
    void set_timer_start_time(QDateTime const& time);
    void set_timer_total_seconds(qulonglong seconds);
    // Stores without comparing; true also invalidates the end time and always signals.
    void set_timer_infinite(bool infinite);
    void set_sub_timer_end_time(QDateTime const& time);
    void set_sub_timer_start_time(QDateTime const& time);
    void set_sub_timer_total_seconds(qulonglong seconds);
    void set_kinetic_startable(bool startable);
    void set_error(bool error);
    void set_error_title(QString const& title);
    void set_error_description(QString const& description);
    void set_error_recoverable(bool recoverable);

    // The device-error state of a step state, named after it with "-error" appended and titled with
    // the translation of `name`: any failure inside `state` leads there, the user's retry (or the
    // reader's recovery, when `retryable` says so) leads back into `state`, through a shallow
    // history state when `with_history` is set. The caller adds the returned state to the machine.
    QState* make_error_state_for(QState* state, char const* name, bool with_history);
    QState* make_error_state_for(QState* state, char const* name, std::function<bool()> retryable, bool with_history);
    // On every entry of `state`: set_next_step_available(available).
    void add_set_next_available_on_enter(QAbstractState* state, bool available);
    // Builds the machine from the protocol's steps, connects the reader, writes the meta data and
    // starts the machine. Throws std::runtime_error for a step list the workflow cannot run.
    void create_workflow();
    // A state without parent with the child "waiting for timer end", ended by the step timer or the
    // user's next step; resumed after an error, it keeps the end time it had.
    QState* make_timer_step(std::chrono::seconds duration);
    // A reading that cannot be converted: logged, and handed to the machine as a failed execution so
    // the step's error state takes it.
    void fail_reading(QString const& why);
    // Writes the info row "measurements-start-time" once per run, while the reader reports no error.
    void write_start_time_once();
    // Writes the info row "measurements-end-time" while the reader reports no error.
    void write_end_time();
    // Posts the slot's change to `status` to the state's machine when the reader's slot is so
    // already: a transition of the state waiting for that change goes on at once. Tells whether
    // it posted.
    bool post_slot_status_if_current(QState* state, osr::devices::SlotStatus status);

private:
    friend class detail::BaseWorkflowPrivate;
    struct CustomChain {
        QState* first = nullptr;
        QState* last = nullptr;
        std::size_t count = 0;
    };
    using Step = osr::foundation::data::module::v1::WorkflowSteps::Step;

    // Builds the custom steps at the front of `steps`, one state each, chained by `finished`, and
    // removes them from the list.
    CustomChain make_custom_chain_and_take_steps(std::list<Step>& steps, QStateMachine* machine, std::size_t first_index);

    std::unique_ptr<detail::BaseWorkflowPrivate> d;
};

namespace detail {
// The hook for tracing state entries; called on every named state after it is made.
void add_state_debugger(QAbstractState* state);
} // namespace detail

} // namespace readout
