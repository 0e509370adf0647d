#pragma once

// The result of a readout on the 96-well absorbance reader: whole-plate readings, once or per
// kinetic cycle, over the Zorvane protocol the run used. Its kinetic and regression plots show the
// optical density.
//
// The readout job makes it from the protocol through the Zorvane assay list; the plate workflows
// record into it through the plate-assay base (add_endpoint_measurement,
// add_kinetic_measurement, set_transient_measurement); the evaluation reads measurements() of a
// clone_for_evaluation() and hands its outputs back through apply_evaluation_outputs().

#include "data/assay/record_plate_assay.h"
#include "data/assay/zorvane/v5/zorvane_assay_data.h"
#include "data/protocol/zorvane/zorvane_protocol.h"

namespace data::assay::zorvane {

class ZorvaneAssay;
using ZorvaneRecordAssay = RecordPlateAssay<ZorvaneAssay, v5::ZorvaneAssayData, protocol::zorvane::ZorvaneProtocol>;

class ZorvaneAssay : public ZorvaneRecordAssay {
    Q_OBJECT

public:
    using Data = v5::ZorvaneAssayData;

    // A stored assay, after reading and migration.
    explicit ZorvaneAssay(Data&& data);
    // A new, empty assay for a run of the protocol: type Zorvane, creator "Early Access Zorvane".
    explicit ZorvaneAssay(protocol::zorvane::ZorvaneProtocol const& protocol);
    ZorvaneAssay(ZorvaneAssay&& other);
    // Takes the other's record; this assay's protocol object and base state stay.
    ZorvaneAssay& operator=(ZorvaneAssay&& other);
    ~ZorvaneAssay() override;

    [[nodiscard]] QString kinetic_plot_y_title() const override;
    [[nodiscard]] QString kinetic_plot_y_unit() const override;
};

} // namespace data::assay::zorvane

extern template class data::assay::RecordPlateAssay<data::assay::zorvane::ZorvaneAssay,
                                                    data::assay::zorvane::v5::ZorvaneAssayData,
                                                    data::protocol::zorvane::ZorvaneProtocol>;
