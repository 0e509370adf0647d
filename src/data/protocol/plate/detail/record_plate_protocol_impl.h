/*
 * Answers what a plate protocol is asked from a single record, reached through record(). Whether
 * that record has an evaluation decides both the analysis and the evaluation method, so the two
 * cannot disagree. A change of analysis goes into the record first, then into the workflow steps,
 * is announced and at last stamped and stored. Replacing the whole record takes another path,
 * which resets the component models and emits record_replaced.
 */
#pragma once

// The definitions of RecordPlateProtocol, for the .cpp of a Derived that instantiates it.

#include "data/protocol/detail/base_protocol_p.h"
#include "data/protocol/enum_text.h"
#include "data/protocol/plate/plate_workflow_steps.h"
#include "data/protocol/plate/record_plate_protocol.h"
#include "foundation/data/common/detail/record_defaults.h"

#include <utility>

namespace data::protocol::plate {

namespace detail {

// With 8 rows of 12 columns a plate has 96 wells. The layout model numbers them row by row from 0,
// so well 13 is in row 1, column 1.
inline constexpr int plate_rows = 8;
inline constexpr int plate_columns = 12;

} // namespace detail

// Hands out the record's own part, not a copy: writing through it changes the record at once, but
// neither stamps nor stores it.
template<class Derived, class Data, auto default_regression>
osr::foundation::data::common::v1::CommonProtocolData& RecordPlateProtocol<Derived, Data, default_regression>::common_data()
{
    return record().common;
}

template<class Derived, class Data, auto default_regression>
osr::foundation::data::common::v1::CommonProtocolData const& RecordPlateProtocol<Derived, Data, default_regression>::common_data() const
{
    return record().common;
}

template<class Derived, class Data, auto default_regression>
std::shared_ptr<BaseProtocol> RecordPlateProtocol<Derived, Data, default_regression>::clone() const
{
    // The new protocol gets a copy of the record, as deep as the copy constructor of Data makes
    // it.
    return std::make_shared<Derived>(Data(record()));
}

template<class Derived, class Data, auto default_regression>
Evaluation RecordPlateProtocol<Derived, Data, default_regression>::evaluation() const
{
    return analysis() == Analysis::Regression ? Evaluation::Quantitative : Evaluation::NoEvaluation;
}

// Leaves the lock to set_analysis, which asks for it before it changes the record. A value other
// than the two that evaluation() returns passes the test below even when a regression exists;
// set_analysis then finds nothing to change.
template<class Derived, class Data, auto default_regression>
void RecordPlateProtocol<Derived, Data, default_regression>::set_evaluation(Evaluation evaluation)
{
    if (evaluation == this->evaluation())
        return;
    protocol::detail::app_log()->debug("Setting evaluation method of protocol {} to {}.", *this, enum_text(evaluation));
    set_analysis(evaluation == Evaluation::NoEvaluation ? Analysis::NoAnalysis : Analysis::Regression);
}

template<class Derived, class Data, auto default_regression>
Analysis RecordPlateProtocol<Derived, Data, default_regression>::analysis() const
{
    // The optional is the only place where the choice is kept: filled means regression, empty
    // means no analysis.
    return record().evaluation ? Analysis::Regression : Analysis::NoAnalysis;
}

template<class Derived, class Data, auto default_regression>
void RecordPlateProtocol<Derived, Data, default_regression>::set_analysis(Analysis analysis)
{
    // A plate protocol knows no direct analysis: asking for one means the regression.
    auto const wanted = analysis == Analysis::NoAnalysis ? Analysis::NoAnalysis : Analysis::Regression;
    // Compares the mapped value, so asking for a direct analysis while a regression exists keeps
    // that regression and its settings. The lock is asked only when something would change.
    if (wanted == this->analysis() || this->refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    protocol::detail::app_log()->debug("Setting analysis method of protocol {} to {}.", *this, enum_text(analysis));
    // Switching the analysis off discards the regression's settings; switching it on again starts
    // from the defaults, not from what was set before.
    if (wanted == Analysis::Regression)
        record().evaluation = default_regression();
    else
        record().evaluation.reset();
    // The record is already changed here, so whatever the steps, the listeners and the store read
    // from it is the new analysis.
    set_base_workflow_steps(plate_workflow_steps());
    // Passes on the mapped value rather than the one asked for, so listeners hear what analysis()
    // returns.
    this->announce_analysis(wanted);
    touch_and_store();
}

// The text comes from a static function of Derived, so it can also be had without a protocol
// object.
template<class Derived, class Data, auto default_regression>
QString RecordPlateProtocol<Derived, Data, default_regression>::q_protocol_method() const
{
    return Derived::q_protocol_method_static();
}

template<class Derived, class Data, auto default_regression>
QString RecordPlateProtocol<Derived, Data, default_regression>::q_protocol_container() const
{
    return Derived::q_protocol_container_static();
}

// Returns the optional itself, so a caller can create or drop the configuration as well as change
// it.
template<class Derived, class Data, auto default_regression>
std::optional<BaseProtocol::KineticConfig>& RecordPlateProtocol<Derived, Data, default_regression>::kinetic_config_data()
{
    return record().kinetic_config;
}

template<class Derived, class Data, auto default_regression>
std::optional<BaseProtocol::KineticConfig> const& RecordPlateProtocol<Derived, Data, default_regression>::kinetic_config_data() const
{
    return record().kinetic_config;
}

template<class Derived, class Data, auto default_regression>
PlateProtocol::Components const& RecordPlateProtocol<Derived, Data, default_regression>::known_components() const
{
    return record().known_components;
}

template<class Derived, class Data, auto default_regression>
PlateProtocol::Components const& RecordPlateProtocol<Derived, Data, default_regression>::unknown_components() const
{
    return record().unknown_components;
}

template<class Derived, class Data, auto default_regression>
PlateProtocol::Components const& RecordPlateProtocol<Derived, Data, default_regression>::control_components() const
{
    return record().control_components;
}

template<class Derived, class Data, auto default_regression>
int RecordPlateProtocol<Derived, Data, default_regression>::plate_layout_row_count() const
{
    return detail::plate_rows;
}

template<class Derived, class Data, auto default_regression>
int RecordPlateProtocol<Derived, Data, default_regression>::plate_layout_column_count() const
{
    return detail::plate_columns;
}

// The reference leads into the record's optional. It must not be kept across set_analysis or
// replace_record, which can destroy the configuration it refers to.
template<class Derived, class Data, auto default_regression>
std::optional<std::reference_wrapper<PlateProtocol::RegressionConfig>> RecordPlateProtocol<Derived, Data, default_regression>::regression_config()
{
    if (!record().evaluation)
        return std::nullopt;
    return std::ref(*record().evaluation);
}

template<class Derived, class Data, auto default_regression>
std::optional<std::reference_wrapper<PlateProtocol::RegressionConfig const>> RecordPlateProtocol<Derived, Data, default_regression>::regression_config() const
{
    if (!record().evaluation)
        return std::nullopt;
    return std::cref(*record().evaluation);
}

template<class Derived, class Data, auto default_regression>
PlateProtocol::LayoutTable const& RecordPlateProtocol<Derived, Data, default_regression>::plate_layout() const
{
    return record().plate_layout;
}

// The quantities depend on the kind of record, so Derived works them out from it.
template<class Derived, class Data, auto default_regression>
std::vector<std::string> RecordPlateProtocol<Derived, Data, default_regression>::plate_quantities() const
{
    return Derived::plate_quantities_of(record());
}

template<class Derived, class Data, auto default_regression>
bool& RecordPlateProtocol<Derived, Data, default_regression>::starred_data()
{
    return record().starred;
}

template<class Derived, class Data, auto default_regression>
bool const& RecordPlateProtocol<Derived, Data, default_regression>::starred_data() const
{
    return record().starred;
}

// Starts without steps. The id is asked for anew at each call, so two results are not to be taken
// for the same module.
template<class Derived, class Data, auto default_regression>
BaseProtocol::WorkflowStepsModule RecordPlateProtocol<Derived, Data, default_regression>::default_workflow_steps_module() const
{
    return WorkflowStepsModule{
        .id = osr::foundation::data::common::detail::new_document_id(), .urn = workflow_steps_urn(), .steps = {}};
}

template<class Derived, class Data, auto default_regression>
bool RecordPlateProtocol<Derived, Data, default_regression>::q_is_new_impl() const
{
    return record().fresh;
}

// Sets the flag only: no modification stamp and no signal.
template<class Derived, class Data, auto default_regression>
void RecordPlateProtocol<Derived, Data, default_regression>::q_set_new_impl(bool is_new)
{
    record().fresh = is_new;
}

// Hands out the record's own list for editing in place. The edit itself sends no signal and stores
// nothing; that is left to the caller, as with the other mutable accessors below.
template<class Derived, class Data, auto default_regression>
PlateProtocol::Components& RecordPlateProtocol<Derived, Data, default_regression>::mutable_known_components()
{
    return record().known_components;
}

template<class Derived, class Data, auto default_regression>
PlateProtocol::Components& RecordPlateProtocol<Derived, Data, default_regression>::mutable_unknown_components()
{
    return record().unknown_components;
}

template<class Derived, class Data, auto default_regression>
PlateProtocol::Components& RecordPlateProtocol<Derived, Data, default_regression>::mutable_control_components()
{
    return record().control_components;
}

template<class Derived, class Data, auto default_regression>
PlateProtocol::LayoutTable& RecordPlateProtocol<Derived, Data, default_regression>::mutable_plate_layout()
{
    return record().plate_layout;
}

template<class Derived, class Data, auto default_regression>
void RecordPlateProtocol<Derived, Data, default_regression>::touch_and_store()
{
    // The stamp comes first, so a listener that stores the record on the signal writes the new
    // modification time.
    touch_last_modified();
    Q_EMIT storable_data_changed();
}

template<class Derived, class Data, auto default_regression>
void RecordPlateProtocol<Derived, Data, default_regression>::replace_record(Data record)
{
    // The new record must be in place before anyone is told, because listeners that read back
    // through the accessors above would otherwise get the old data. The component models are told
    // before record_replaced goes out.
    this->record() = std::move(record);
    notify_component_models_reset();
    Q_EMIT record_replaced();
}

} // namespace data::protocol::plate
