#pragma once

// What the Zorvane endpoint and kinetic workflows share, over either plate workflow base: the
// reader's configuration texts and error rules, the chain that calibrates or reads once per
// signal wavelength, and the preparation of a readout step: make sure the slot is empty,
// calibrate at every wavelength, wait for the plate.

#include "readout/kinetic_plate_workflow.h"
#include "readout/plate_workflow.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace data::assay::zorvane {
class ZorvaneAssay;
}

namespace data::protocol::zorvane {
class ZorvaneProtocol;
}

namespace readout::zorvane {

template<class Base>
class ZorvaneWorkflow : public Base {
public:
    ~ZorvaneWorkflow() override;

protected:
    using Feature = osr::devices::Device::DeviceFeature;
    using OnReading = std::function<void(int wavelength, QVariant const& value)>;

    // The states of one readout step.
    struct ZorvaneStates {
        QState* ensure_empty_slot = nullptr;
        QState* calibration = nullptr;
        QState* await_plate = nullptr;
        QState* measuring = nullptr;
    };

    ZorvaneWorkflow(osr::devices::Device& device, std::shared_ptr<data::assay::zorvane::ZorvaneAssay> assay,
                    std::shared_ptr<readout::PlateWarningService> service);

    void reset_device_configuration() override;
    void set_initial_device_configuration() override;
    [[nodiscard]] QString meta_device_configuration() const override;
    // The reader is initialised and can calibrate and read.
    [[nodiscard]] bool error_is_retryable() const override;
    void update_error_message() override;

    [[nodiscard]] data::protocol::zorvane::ZorvaneProtocol const& protocol() const;
    [[nodiscard]] QList<QString> const& sub_step_names() const;
    // Shows sub step `index` with its description.
    void show_sub_step(int index);

    // One state per signal wavelength inside `parent`, configuring the reader and executing
    // `feature` on entry, going on with each result; the last goes to `target`.
    QState* make_measurement_chain(Feature feature, QState* parent, QAbstractState* target, OnReading on_result,
                                   OnReading on_transient);
    // The four states of a readout step, the last named `measuring_name`, with their error states.
    ZorvaneStates make_zorvane_step_states(WorkflowBuildContext const& context, char const* measuring_name);
    // Ensure-empty-slot asks the reader and goes on once the slot is empty; calibration runs its
    // chain (each result to `on_calibrated`) into await-plate, which goes on to measuring with the
    // plate (automatic) or the user's confirm. Connect the states' own entry actions first.
    void wire_preparation(ZorvaneStates const& states, bool automatic, OnReading on_calibrated);

private:
    QList<QString> sub_step_names_;
    QList<QString> sub_step_descriptions_;
};

extern template class ZorvaneWorkflow<PlateWorkflow>;
extern template class ZorvaneWorkflow<KineticPlateWorkflow>;

} // namespace readout::zorvane
