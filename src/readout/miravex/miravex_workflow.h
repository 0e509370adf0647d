#pragma once

// What the Miravex endpoint and kinetic workflows share, over either plate workflow base: the
// reader configured for the protocol's filter sets, the configuration text and retry rule, the
// chain that measures the plate once per filter set, the readings of a filter set with the wells
// without label blanked out, and the start of a readout step: wait for the plate, then check that
// the reader reads from the side the protocol asks for.

#include "readout/kinetic_plate_workflow.h"
#include "readout/miravex/miravex_filter_sets.h"
#include "readout/plate_workflow.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace data::assay::miravex {
class MiravexAssay;
}

namespace readout::miravex {

template<class Base>
class MiravexWorkflow : public Base {
public:
    ~MiravexWorkflow() override;

protected:
    using Feature = osr::devices::Device::DeviceFeature;
    using OnReading = std::function<void(FilterSet const& set, std::uint8_t index, QVariant const& value)>;

    // The states of one readout step.
    struct MiravexStates {
        QState* await_plate = nullptr;
        QState* check_orientation = nullptr;
        QState* fix_orientation = nullptr;
        QState* measuring = nullptr;
    };

    MiravexWorkflow(osr::devices::Device& device, std::shared_ptr<data::assay::miravex::MiravexAssay> assay,
                    std::shared_ptr<readout::PlateWarningService> service);

    void reset_device_configuration() override;
    // The reader is configured for the first matched filter set.
    void set_initial_device_configuration() override;
    [[nodiscard]] QString meta_device_configuration() const override;
    // The reader offers fluorescence measurement.
    [[nodiscard]] bool error_is_retryable() const override;

    [[nodiscard]] data::protocol::miravex::MiravexProtocol const& protocol() const;
    [[nodiscard]] std::vector<MatchedFilterSet> matched_filter_sets() const;
    [[nodiscard]] QList<QString> const& sub_step_names() const;
    void show_sub_step(int index);

    // One state per matched filter set inside `parent`, configuring the reader and executing
    // `feature` on entry, going on with each result that holds the set's readings; the last goes
    // to `done`. Null (parent starts at `done`) without a match.
    QState* make_measurement_chain(Feature feature, QState* parent, QAbstractState* done, OnReading on_executed,
                                   OnReading on_transient);
    // The readings of the filter set in a result, a not-a-number for every well without label.
    [[nodiscard]] data::assay::PlateMeasurement well_readings(FilterSet const& set, std::uint8_t index,
                                                              QVariant const& value) const;
    // The readout step of a protocol the reader cannot measure: it says why (no filter set, or
    // none the reader offers) and what to do, asking for nothing the protocol setup cannot give.
    QState* make_unmatched_filter_set_state(WorkflowBuildContext const& context);
    // The four states of a readout step, the last named `measuring_name`, with their error states.
    MiravexStates make_miravex_step_states(WorkflowBuildContext const& context, char const* measuring_name);
    // Await-plate goes on with the plate (automatic) or the user's confirm, to the orientation
    // check when the protocol asks for a side and the reader can tell it, else to measuring.
    // Connect await-plate's own entry actions first.
    void wire_plate_and_orientation(MiravexStates const& states, bool automatic);

private:
    QList<QString> sub_step_names_;
    QList<QString> sub_step_descriptions_;
};

extern template class MiravexWorkflow<PlateWorkflow>;
extern template class MiravexWorkflow<KineticPlateWorkflow>;

} // namespace readout::miravex
