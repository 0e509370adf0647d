#pragma once

// The base of the single-cuvette workflows (direct, regression, kinetic). Its main tool is one
// reusable group of states, the measurement group: wait for a cuvette (or the user's measure),
// measure, then wait for the cuvette to be taken out or measured again. The readouts model lists
// the measurements of the running readout and records each result into the assay.

#include "readout/base_workflow.h"
#include "readout/pelquin/readouts_model.h"

#include <functional>
#include <memory>
#include <optional>

namespace data::assay::pelquin {
class PelquinAssay;
}

namespace readout::pelquin {

namespace detail {
class PelquinWorkflowPrivate;
}

class PelquinWorkflow : public BaseWorkflow {
    Q_OBJECT
    Q_PROPERTY(readout::pelquin::ReadoutsModel* measurementModel READ measurement_model_ptr CONSTANT)
    Q_PROPERTY(QString transientMeasurementValue READ transient_measurement_value NOTIFY
                   transient_measurement_value_changed)

public:
    // The states of one measurement group: the group, its waiting state and its removal state (null
    // without automatic measurement).
    struct MeasurementGroup {
        QState* group = nullptr;
        QState* waiting = nullptr;
        QState* removal = nullptr;
    };

    ~PelquinWorkflow() override;

    [[nodiscard]] ReadoutsModel* measurement_model_ptr() const;
    [[nodiscard]] ReadoutsModel& measurement_model() const;
    [[nodiscard]] QString transient_measurement_value() const;
    [[nodiscard]] data::assay::pelquin::PelquinAssay& assay() const;
    // The absorbance a reader's measurement result holds; none for a value that is no number.
    [[nodiscard]] static std::optional<float> absorbance_of(QVariant const& value);

    // Removes the last measurement, as far as the state the workflow is in allows: the signal the
    // subclass's transitions take depends on how many samples the current readout holds.
    Q_INVOKABLE void delete_last_measurement();

Q_SIGNALS:
    void transient_measurement_value_changed();

protected:
    PelquinWorkflow(osr::devices::Device& device, std::shared_ptr<data::assay::pelquin::PelquinAssay> assay);

    void reset_device_configuration() override;
    void set_initial_device_configuration() override;
    [[nodiscard]] QString meta_device_configuration() const override;
    // The reader is initialised and can measure.
    [[nodiscard]] bool error_is_retryable() const override;
    void update_error_message() override;

    void set_transient_value(float value);
    // A measurement result of `state` that is no number fails the step, never passes as a reading.
    void fail_unreadable_readings(QState* state);
    // Called as `waiting` (the wait for a cuvette) is entered: a cuvette that is already in is
    // measured, as one going in now would be.
    void measure_cuvette_already_in(QState* waiting);
    // One measurement group inside `parent`, continuing to `next` (its own waiting state when
    // null); its waiting state opens a model entry for the label type, or for the label.
    MeasurementGroup make_wait_measure_wait_states(ReadoutsModel::WellLabelType type, QState* parent, QState* next,
                                                   bool automatic);
    MeasurementGroup make_wait_measure_wait_states(data::well_data::Label const& label, QState* parent, QState* next,
                                                   bool automatic);
    // A transition of `source` on a deletion signal of the signal helper that removes the last entry
    // from the model and the assay.
    void add_remove_last_entry_transition(QState* source, void (readout::detail::BaseSignalHelper::*signal)(),
                                          QAbstractState* target);

private:
    MeasurementGroup make_group(std::function<void()> open_entry, QState* parent, QState* next, bool automatic);

    std::unique_ptr<detail::PelquinWorkflowPrivate> d;
};

} // namespace readout::pelquin
