/*
 * Gives a workflow state a companion error state and keeps the error details shown to the user up
 * to date. A Failed device event moves the machine from the state to its error state, whose entry
 * publishes title, description and recoverability and starts listening to the reader. The retry
 * signal leads back, either to the start of the state or to the child that was active. Leaving the
 * error state clears the details, drops the reader connections and sets the assay to Running
 * again.
 */
#include "readout/base_workflow.h"

#include "devices/device.h"
#include "readout/detail/base_workflow_p.h"
#include "utility/connection_bundle.h"
#include "utility/device_transition.h"

#include <QHistoryState>
#include <QSignalTransition>
#include <QState>

namespace readout {

// The lambda asks error_is_retryable() at each reader change, not once while the machine is built.
QState* BaseWorkflow::make_error_state_for(QState* state, char const* name, bool with_history)
{
    return make_error_state_for(state, name, [this] { return error_is_retryable(); }, with_history);
}

// The returned state has no parent: the caller must add it to the machine that holds state. name
// is kept as a bare pointer and read on every entry, so it should be a string literal.
QState* BaseWorkflow::make_error_state_for(QState* state, char const* name, std::function<bool()> retryable,
                                           bool with_history)
{
    auto* error_state = new QState;
    error_state->setObjectName(state->objectName() + QStringLiteral("-error"));
    detail::add_state_debugger(error_state);

    auto* failure = new utility::DeviceTransition(utility::DeviceTransitionEvent::Failed, {});
    failure->setTargetState(error_state);
    // Sits on the parent state, so a failure in whichever child is active leads here.
    state->addTransition(failure);

    QAbstractState* retry_target = state;
    if (with_history) {
        // Remembers the direct child that was active when the state was left, so a retry resumes
        // there; the default applies when nothing has been recorded yet. Without history, a retry
        // starts again at the initial child.
        auto* history = new QHistoryState(QHistoryState::ShallowHistory, state);
        history->setDefaultState(state->initialState());
        // A state built inside out gets its initial state after the error state is made.
        connect(state, &QState::entered, this, [state, history] {
            if (!history->defaultState() && state->initialState() && state->initialState() != history)
                history->setDefaultState(state->initialState());
        });
        retry_target = history;
    }
    error_state->addTransition(&d->signal_helper, &detail::BaseSignalHelper::retry, retry_target);

    // Shared by the entered and exited handlers. Without the clear on exit, each further error
    // would add another set of reader connections, and they would act outside the error state.
    auto connections = std::make_shared<utility::ConnectionBundle>();
    connect(error_state, &QState::entered, this, [this, name, retryable, connections] {
        set_error_title(qtTrId(name));
        //% "No further description is available."
        set_error_description(qtTrId("workflow-error-no-description"));
        set_error(true);
        // Runs after the fallback description is set, so that text stays when the reader offers
        // none of its own.
        update_error_message();
        if (auto* reader = d->device.data()) {
            using osr::devices::Device;
            connections->add(connect(reader, &Device::errorChanged, this, [this] { update_error_message(); }));
            connections->add(connect(reader, &Device::featuresChanged, this, [this, retryable](Device::DeviceFeature feature) {
                if (!d->device)
                    return;
                // The signal may also report a feature that went away; these reactions are for
                // present ones. The calibration refresh comes before the recoverable check below,
                // which then sees its result.
                if (d->device->hasFeature(feature)) {
                    if (feature == Device::DF_Calibration)
                        update_error_message();
                    else if (feature == Device::DF_AbsorbanceMeasurement)
                        set_initial_device_configuration();
                }
                if (error_recoverable() && retryable())
                    handle_feature_reavailability();
            }));
            // A cuvette or plate going in or out retries a recoverable error only: an error the
            // reader cannot recover from stays until the user ends the run.
            connections->add(connect(reader, &Device::descriptorChanged, this, [this, retryable] {
                if (error_recoverable() && retryable())
                    handle_feature_reavailability();
            }));
        }
        d->assay->set_workflow_state(data::assay::BaseAssay::WorkflowState::Error);
    });
    connect(error_state, &QState::exited, this, [this, connections] {
        set_error_title({});
        set_error_description({});
        set_error(false);
        connections->clear();
        d->assay->set_workflow_state(data::assay::BaseAssay::WorkflowState::Running);
    });
    return error_state;
}

// Settles whether the error is recoverable and, where there is a text for it, replaces the
// description. A missing reader is never recoverable.
void BaseWorkflow::update_error_message()
{
    auto const* reader = d->device.data();
    if (!reader) {
        //% "The reader is no longer connected."
        set_error_description(qtTrId("workflow-error-device-gone"));
        set_error_recoverable(false);
        return;
    }
    // Without a reader error code the description stays as it is and a retry is allowed.
    if (reader->errorCode() == 0) {
        set_error_recoverable(true);
        return;
    }
    // The more specific text wins over the general one; if both ids are empty, the previous
    // description stays.
    auto id = reader->errorAdditionalInfoTrId();
    if (id.isEmpty())
        id = reader->errorTrId();
    if (!id.isEmpty()) {
        // Device texts may hold markup characters; the view shows the description as rich text.
        //% "Additional Information"
        set_error_description(QStringLiteral("<i>%1</i><br>%2")
                                  .arg(qtTrId("device-error-additional-information").toHtmlEscaped(),
                                       qtTrId(id.toLatin1().constData()).toHtmlEscaped()));
    }
    set_error_recoverable(reader->errorCode() == osr::devices::Device::recoverable_error_code);
}

} // namespace readout
