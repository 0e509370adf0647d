#pragma once

// The result of one run of a single-cuvette protocol: every reading of every readout and the label
// of each cuvette (blank, standard or sample), kept as tables of the common record so that they
// are stored with the document.
//
// Readout 0 holds the first reading of every cuvette; readout n > 0 further readings of the same
// cuvettes, row k belonging to the cuvette of row k of readout 0. The readout workflows and the
// readouts model record through add_measurement (a new cuvette in readout 0),
// add_subsequent_measurement (the next cuvette of a later readout), remove_last_measurement and
// update_label; the evaluation reads measurements() of a clone_for_evaluation() and writes the
// kinetic result into the clone with set_kinetic_result, which apply_evaluation_outputs() takes
// over.

#include "data/assay/base_assay.h"
#include "data/assay/pelquin/pelquin_evaluable.h"
#include "data/assay/pelquin/v10/pelquin_assay_data.h"

#include <QMetaType>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace data::protocol::pelquin {
class PelquinProtocol;
}

namespace data::assay::pelquin {

namespace detail {
class PelquinAssayPrivate;
}

class PelquinAssay : public BaseAssay, public PelquinEvaluable {
    Q_OBJECT
    Q_MOC_INCLUDE("data/protocol/pelquin/pelquin_protocol.h")
    Q_PROPERTY(data::protocol::pelquin::PelquinProtocol* pelquinProtocol READ pelquin_protocol_ptr CONSTANT)

public:
    using Data = v10::PelquinAssayData;

    // A stored assay, after reading and migration; its protocol object is made from the record's
    // protocol when first asked for.
    explicit PelquinAssay(Data&& data);
    // A new, empty assay for a run of the protocol (copied): type Pelquin, creator "Pelquin".
    explicit PelquinAssay(protocol::pelquin::PelquinProtocol const& protocol);
    PelquinAssay(PelquinAssay&& other);
    // Takes the other's record; this assay's protocol object and base state stay.
    PelquinAssay& operator=(PelquinAssay&& other);
    ~PelquinAssay() override;

    [[nodiscard]] std::shared_ptr<PelquinAssay> shared_ptr();
    // A copy of the record: what the storage and the file export write.
    [[nodiscard]] Data data() const;
    // The protocol copy, typed; throws std::runtime_error when it is missing or of another family.
    [[nodiscard]] std::shared_ptr<protocol::pelquin::PelquinProtocol> protocol() const override;
    // The same, or null.
    [[nodiscard]] protocol::pelquin::PelquinProtocol* pelquin_protocol_ptr() const;

    // Recording. Each change touches the assay and asks for storage.
    // A new cuvette: its label, then its reading as the next row of readout 0.
    void add_measurement(WellMeasurement const& measurement, well_data::Label const& label);
    // The next row of readout n, labelled like the same row of readout 0; logged and dropped when
    // readout 0 has no such row.
    void add_subsequent_measurement(WellMeasurement const& measurement, std::size_t readout);
    // The last reading of the readout (and, for readout 0, its label); nothing for an empty or
    // unknown readout.
    void remove_last_measurement(std::size_t readout);
    // Writes the name and short name (and a sample's dilution) of the label of row `row` of
    // readout 0 into its label row. A field the row's kind does not have (a dilution for a blank) is
    // refused and logged.
    void update_label(std::size_t row, well_data::Label const& label);
    void set_kinetic_result(std::vector<osr::foundation::math::Point2D> const& points) override;

    // Reading.
    [[nodiscard]] std::size_t current_readout_count() const;
    [[nodiscard]] std::size_t measurement_count(std::size_t readout) const;
    // Readings of the readout whose label is of the category (B0 counts the blanks).
    [[nodiscard]] std::size_t measurement_count(well_data::LabelType type, std::size_t readout) const;
    // Nothing when the readout has no table; a NaN reading at time zero for a row past its end.
    // A value reads back with single precision.
    [[nodiscard]] std::optional<WellMeasurement> measurement(std::size_t row, std::size_t readout) const;
    // The label of row `row` of readout 0, with the user's row name.
    [[nodiscard]] std::optional<well_data::Label> label(std::size_t row) const;
    // One entry per row of readout 0: its label, its readings of every readout in readout order,
    // whether it is excluded. A blank is subtracted as the protocol says.
    [[nodiscard]] std::vector<LabelledMeasurements> measurements() const override;
    [[nodiscard]] std::vector<osr::foundation::math::Point2D> kinetic_result() const;
    [[nodiscard]] bool is_empty() const override;

    [[nodiscard]] osr::foundation::data::common::v1::CommonAssayData& common_data() override;
    [[nodiscard]] osr::foundation::data::common::v1::CommonAssayData const& common_data() const override;
    [[nodiscard]] std::shared_ptr<BaseAssay> clone_for_evaluation() const override;
    // None, and logged, for an endpoint protocol.
    [[nodiscard]] std::optional<KineticPlotSeries> kinetic_plot_series() const override;
    // None, and logged, unless the protocol's analysis is a regression.
    [[nodiscard]] std::optional<RegressionPlotSeries> regression_plot_series() const override;
    [[nodiscard]] std::shared_ptr<protocol::BaseProtocol> protocol_base() const override;
    [[nodiscard]] std::optional<EvaluationOverrides>& evaluation_overrides() override;
    [[nodiscard]] std::optional<EvaluationOverrides> const& evaluation_overrides() const override;
    [[nodiscard]] std::optional<std::reference_wrapper<FittingParametersModule>> assay_fitting_parameters_ref() override;
    [[nodiscard]] std::optional<std::reference_wrapper<FittingParametersModule const>>
    assay_fitting_parameters_ref() const override;
    // Takes the kinetic result of the evaluated clone.
    void apply_type_specific_evaluation_outputs(BaseAssay const& source) override;

Q_SIGNALS:
    void current_readout_count_changed();
    void current_measurement_count_changed(std::size_t readout);
    void label_changed();

protected:
    [[nodiscard]] std::shared_ptr<protocol::BaseProtocol> protocol_from_record() const override;

private:
    friend class detail::PelquinAssayPrivate;
    std::unique_ptr<detail::PelquinAssayPrivate> d;
};

} // namespace data::assay::pelquin
