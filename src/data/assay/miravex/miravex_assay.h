#pragma once

// The result of a readout on the 96-well fluorescence reader: whole-plate readings, once or per
// kinetic cycle, over the Miravex protocol the run used. Its kinetic and regression plots show the
// relative fluorescence.
//
// The readout job makes it from the protocol through the Miravex assay list; the plate workflows
// record into it through the plate-assay base (add_endpoint_measurement,
// add_kinetic_measurement, set_transient_measurement); the evaluation reads measurements() of a
// clone_for_evaluation() and hands its outputs back through apply_evaluation_outputs().

#include "data/assay/record_plate_assay.h"
#include "data/assay/miravex/v4/miravex_assay_data.h"
#include "data/protocol/miravex/miravex_protocol.h"

namespace data::assay::miravex {

class MiravexAssay;
using MiravexRecordAssay = RecordPlateAssay<MiravexAssay, v4::MiravexAssayData, protocol::miravex::MiravexProtocol>;

class MiravexAssay : public MiravexRecordAssay {
    Q_OBJECT

public:
    using Data = v4::MiravexAssayData;

    // A stored assay, after reading and migration.
    explicit MiravexAssay(Data&& data);
    // A new, empty assay for a run of the protocol: type Miravex, creator "Miravex", the heat map
    // in the gradient "Radon".
    explicit MiravexAssay(protocol::miravex::MiravexProtocol const& protocol);
    MiravexAssay(MiravexAssay&& other);
    // Takes the other's record; this assay's protocol object and base state stay.
    MiravexAssay& operator=(MiravexAssay&& other);
    ~MiravexAssay() override;

    // What a list row needs of a stored record and of its text (RecordPlateAssay::keep_summary,
    // summary_text).
    static void keep_summary(Data& record);
    static std::optional<std::string> summary_text(std::string const& stored);

    [[nodiscard]] QString kinetic_plot_y_title() const override;
    [[nodiscard]] QString kinetic_plot_y_unit() const override;
    [[nodiscard]] bool reads_fluorescence() const override;
};

} // namespace data::assay::miravex

extern template class data::assay::RecordPlateAssay<data::assay::miravex::MiravexAssay,
                                                    data::assay::miravex::v4::MiravexAssayData,
                                                    data::protocol::miravex::MiravexProtocol>;
