#pragma once

// What the plate protocols of one stored record each (Zorvane, Miravex) answer alike from that
// record: its common part, star, fresh flag, kinetic configuration, components and layout on an
// 8 x 12 plate, and an analysis that is either none or a regression.
//
// Derived keeps the record in its private part and gives it to this template through
//   friend class RecordPlateProtocol<Derived, Data, default_regression>;
//   Data& record();
//   Data const& record() const;
// It also has q_protocol_method_static(), q_protocol_container_static() and the static
// plate_quantities_of(Data const&). Derived's header declares `extern template class
// RecordPlateProtocol<...>;` and its .cpp includes detail/record_plate_protocol_impl.h and
// instantiates the template there.

#include "data/protocol/plate/plate_protocol.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace data::protocol::plate {

// `default_regression`: the function giving the regression settings a new regression starts from.
template<class Derived, class Data, auto default_regression>
class RecordPlateProtocol : public PlateProtocol {
public:
    using PlateProtocol::PlateProtocol;

    osr::foundation::data::common::v1::CommonProtocolData& common_data() override;
    osr::foundation::data::common::v1::CommonProtocolData const& common_data() const override;
    // A protocol of Derived over a copy of the record.
    [[nodiscard]] std::shared_ptr<BaseProtocol> clone() const override;
    // Quantitative with a regression, NoEvaluation without.
    [[nodiscard]] Evaluation evaluation() const override;
    // NoEvaluation drops the analysis; any other value asks for Regression.
    void set_evaluation(Evaluation evaluation) override;
    // Regression while the record has an evaluation, NoAnalysis otherwise.
    [[nodiscard]] Analysis analysis() const override;
    // Direct is taken as Regression: a protocol with a regression keeps its fitting settings; a
    // new regression starts from `default_regression()`.
    void set_analysis(Analysis analysis) override;
    [[nodiscard]] QString q_protocol_method() const override;
    [[nodiscard]] QString q_protocol_container() const override;
    std::optional<KineticConfig>& kinetic_config_data() override;
    std::optional<KineticConfig> const& kinetic_config_data() const override;
    [[nodiscard]] Components const& known_components() const override;
    [[nodiscard]] Components const& unknown_components() const override;
    [[nodiscard]] Components const& control_components() const override;
    // 8 rows of 12 columns.
    [[nodiscard]] int plate_layout_row_count() const override;
    [[nodiscard]] int plate_layout_column_count() const override;
    [[nodiscard]] std::optional<std::reference_wrapper<RegressionConfig>> regression_config() override;
    [[nodiscard]] std::optional<std::reference_wrapper<RegressionConfig const>> regression_config() const override;
    [[nodiscard]] LayoutTable const& plate_layout() const override;
    // Derived::plate_quantities_of(record).
    [[nodiscard]] std::vector<std::string> plate_quantities() const override;

protected:
    bool& starred_data() override;
    bool const& starred_data() const override;
    // A fresh id, the protocol's workflow-steps urn and no steps.
    [[nodiscard]] WorkflowStepsModule default_workflow_steps_module() const override;
    [[nodiscard]] bool q_is_new_impl() const override;
    void q_set_new_impl(bool is_new) override;
    Components& mutable_known_components() override;
    Components& mutable_unknown_components() override;
    Components& mutable_control_components() override;
    LayoutTable& mutable_plate_layout() override;

    // Touches the last-modified time and asks for storage.
    void touch_and_store();
    // Takes in another record in place (the assignments): the editing models are reset and
    // record_replaced() tells the views; nothing is stored.
    void replace_record(Data record);

private:
    Data& record() { return static_cast<Derived&>(*this).record(); }
    Data const& record() const { return static_cast<Derived const&>(*this).record(); }
};

} // namespace data::protocol::plate
