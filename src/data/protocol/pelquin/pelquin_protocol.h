#pragma once

// The protocol of the single-cuvette absorbance reader: one readout wavelength, automatic
// measurement, and exactly one workflow module chosen by the analysis: a simple workflow without
// analysis, a multi-readout workflow with an evaluation formula (Direct), or a regression workflow
// with a standards table and curve fitting (Regression). Changing the analysis installs the new
// analysis's default module, so the old settings are lost, and rebuilds the generated steps.
//
// The settings of the workflow modules are reached through accessors that check the analysis:
// asking for a setting the analysis does not have logs "Invalid access for workflow of protocol
// {}: {}." with the operation's name; a module missing from stored data logs "Missing workflow
// module.". Getters then answer a fallback, setters change nothing.
//
// The protocol owns one Formula object that mirrors the direct analysis's formula settings both
// ways: the formula editor edits the object, the protocol stores what it edits.

#include "data/well_data/labels.h"
#include "data/protocol/base_protocol.h"
#include "data/protocol/formula/formula.h"
#include "data/protocol/pelquin/v9/pelquin_protocol_data.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace data::protocol::pelquin {

namespace detail {
class PelquinProtocolPrivate;
}

// The base is named in full: the QML type information finds it only so.
class PelquinProtocol : public data::protocol::BaseProtocol {
    Q_OBJECT
    Q_PROPERTY(int wavelength READ wavelength WRITE set_wavelength NOTIFY wavelength_changed)
    Q_PROPERTY(bool automaticMeasurement READ automatic_measurement WRITE set_automatic_measurement NOTIFY
                   automatic_measurement_changed)
    Q_PROPERTY(bool withBlank READ with_blank WRITE set_with_blank NOTIFY with_blank_changed)
    Q_PROPERTY(bool withStandard READ with_standard WRITE set_with_standard NOTIFY with_standard_changed)
    Q_PROPERTY(bool withDilution READ with_dilution WRITE set_with_dilution NOTIFY with_dilution_changed)
    Q_PROPERTY(int readoutCount READ readout_count WRITE set_readout_count NOTIFY readout_count_changed)
    Q_PROPERTY(data::protocol::formula::Formula* evaluationFormula READ q_evaluation_formula_ptr CONSTANT)
    Q_PROPERTY(QString evaluationUnit READ q_evaluation_unit WRITE q_set_evaluation_unit NOTIFY
                   evaluation_unit_changed)

public:
    using Data = v9::PelquinProtocolData;

    // A new protocol: no analysis, one readout step, wavelength 0 and automatic measurement read
    // from the defaults, marked new.
    PelquinProtocol();
    explicit PelquinProtocol(Data const& data);
    explicit PelquinProtocol(Data&& data);
    PelquinProtocol(PelquinProtocol const& other);
    PelquinProtocol(PelquinProtocol&& other);
    // Replace the stored data; the formula object takes the new direct analysis's formula
    // settings. Of the protocol's signals only record_replaced() is emitted.
    PelquinProtocol& operator=(PelquinProtocol const& other);
    PelquinProtocol& operator=(PelquinProtocol&& other) noexcept;
    ~PelquinProtocol() override;

    [[nodiscard]] std::shared_ptr<BaseProtocol> clone() const override;
    [[nodiscard]] Data data() const;
    // The shared pointer that owns this protocol; empty when none does.
    [[nodiscard]] std::shared_ptr<PelquinProtocol> shared_ptr();
    [[nodiscard]] std::weak_ptr<PelquinProtocol> weak_ptr();

    osr::foundation::data::common::v1::CommonProtocolData& common_data() override;
    osr::foundation::data::common::v1::CommonProtocolData const& common_data() const override;

    // Readout settings; without a readout configuration of its own the protocol reads the
    // defaults, and the first change stores a copy of them.
    [[nodiscard]] int wavelength() const;
    void set_wavelength(int wavelength);
    [[nodiscard]] bool automatic_measurement() const;
    void set_automatic_measurement(bool autostart);

    // Switches the blank measurement off, also when the method stays.
    void set_measurement_method(MeasurementMethod method) override;

    // Quantitative for the direct and the regression analysis, otherwise NoEvaluation.
    [[nodiscard]] Evaluation evaluation() const override;
    // NoEvaluation selects no analysis, every other value the direct analysis.
    void set_evaluation(Evaluation evaluation) override;
    [[nodiscard]] Analysis analysis() const override;
    void set_analysis(Analysis analysis) override;

    [[nodiscard]] QString q_protocol_method() const override;
    [[nodiscard]] QString q_protocol_container() const override;
    [[nodiscard]] static QString q_protocol_method_static();
    [[nodiscard]] static QString q_protocol_container_static();
    // "OD".
    [[nodiscard]] std::string measurement_unit() const override;

    std::optional<KineticConfig>& kinetic_config_data() override;
    std::optional<KineticConfig> const& kinetic_config_data() const override;

    // Settings of the workflow modules.
    [[nodiscard]] bool with_blank() const;
    void set_with_blank(bool on);
    [[nodiscard]] bool with_standard() const;
    void set_with_standard(bool on);
    // False, without complaint, when there is no analysis.
    [[nodiscard]] bool with_dilution() const;
    void set_with_dilution(bool on);
    // Direct only; 1 elsewhere. Counts outside 0..max_readout_count are refused. At endpoint the
    // generated steps become that many readouts with timers between them; a kinetic protocol
    // keeps its one kinetic readout.
    [[nodiscard]] int readout_count() const;
    void set_readout_count(int count);
    static constexpr int max_readout_count = 1000;
    [[nodiscard]] std::string evaluation_formula() const;
    void set_evaluation_formula(std::string text);
    [[nodiscard]] bool evaluation_formula_with_auto_blank() const;
    void set_evaluation_formula_with_auto_blank(bool on);
    [[nodiscard]] bool evaluation_formula_with_auto_dilution() const;
    void set_evaluation_formula_with_auto_dilution(bool on);
    // The evaluation unit (Direct) or the concentration unit (Regression).
    [[nodiscard]] std::string evaluation_unit() const override;
    void set_evaluation_unit(std::string unit);
    [[nodiscard]] QString q_evaluation_unit() const;
    void q_set_evaluation_unit(QString const& unit);
    [[nodiscard]] std::shared_ptr<formula::Formula> q_evaluation_formula() const;
    [[nodiscard]] formula::Formula* q_evaluation_formula_ptr() const;

    // Fitting settings of the regression analysis.
    [[nodiscard]] bool use_blank_correction() const override;
    [[nodiscard]] osr::foundation::math::FittingAlgorithm fitting_algorithm() const override;
    [[nodiscard]] osr::foundation::math::FittingWeightMode fitting_weight_mode() const override;
    // The regression module's parameters, whatever the analysis; empty without that module.
    std::optional<std::reference_wrapper<FittingParameters>> fitting_parameters_ref() override;
    std::optional<std::reference_wrapper<FittingParameters const>> fitting_parameters_ref() const override;

    // Standards of the regression analysis. A standard's index is its place among the rows that
    // read as standards: a stored row that cannot be read is skipped (and logged by standards()),
    // and no edit or removal ever reaches it or shifts onto another standard.
    [[nodiscard]] std::vector<data::well_data::KnownLabel> standards() const;
    void add_new_standard(data::well_data::KnownLabel const& label);
    void remove_last_standard();
    void remove_standard(std::size_t index);
    void update_standard(std::size_t index, data::well_data::KnownLabel const& label);

    [[nodiscard]] Criterion default_validation_criterion() const override;

    // Synopsis: "wavelength", the measurement method and, when measured automatically, "auto-measure".
    void append_parameter_meta(std::vector<data::meta::MetaRow>& rows) const override;
    [[nodiscard]] bool meta_with_blank() const override;
    [[nodiscard]] bool meta_with_dilution() const override;
    [[nodiscard]] bool meta_with_standard() const override;
    [[nodiscard]] bool meta_standard_predefined() const override;

Q_SIGNALS:
    void wavelength_changed(int wavelength);
    void automatic_measurement_changed(bool autostart);
    void with_blank_changed(bool on);
    void with_standard_changed(bool on);
    void with_dilution_changed(bool on);
    void readout_count_changed(int count);
    void evaluation_unit_changed(QString formula);
    void standards_reset();
    void standard_added(std::size_t index);
    void standard_removed(std::size_t index);
    void evaluation_formula_with_auto_blank_changed();
    void evaluation_formula_with_auto_dilution_changed();

protected:
    bool set_fitting_algorithm_impl(osr::foundation::math::FittingAlgorithm algorithm) override;
    bool set_fitting_weight_mode_impl(osr::foundation::math::FittingWeightMode mode) override;
    bool& starred_data() override;
    bool const& starred_data() const override;
    [[nodiscard]] WorkflowStepsModule default_workflow_steps_module() const override;
    [[nodiscard]] bool q_is_new_impl() const override;
    void q_set_new_impl(bool is_new) override;
    // The workflow properties that follow the analysis.
    void analysis_follow_ups() override;
    [[nodiscard]] bool restricted_part_has_content(RestrictionKey key) const override;
    void clear_restricted_part(RestrictionKey key) override;
    // The formula object, which its shared owners end, goes along.
    void move_own_objects_to_thread(QThread* thread) override;

private:
    friend class detail::PelquinProtocolPrivate;

    // What every constructor does once the data is in place.
    void finish_construction();
    // The generated steps of the current method and analysis.
    [[nodiscard]] std::vector<Step> default_steps() const;
    // Copies the direct analysis's formula settings into the formula object.
    void sync_formula();

    std::unique_ptr<detail::PelquinProtocolPrivate> d;
};

// The log text of a protocol: its name, a blank and its id as a braced uuid.
std::string format_as(PelquinProtocol const& protocol);

} // namespace data::protocol::pelquin
