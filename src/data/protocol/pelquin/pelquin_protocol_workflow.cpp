// The settings of a Pelquin protocol's workflow modules: blank, standard and dilution flags,
// readout count, evaluation formula and unit, fitting method and weights.

#include "data/protocol/pelquin/detail/pelquin_protocol_p.h"
#include "data/protocol/pelquin/pelquin_protocol.h"

namespace data::protocol::pelquin {

namespace {

namespace module = osr::foundation::data::module;
using detail::Overloaded;
using Simple = detail::PelquinProtocolPrivate::SimpleModule;
using Multi = detail::PelquinProtocolPrivate::MultiModule;
using Regression = detail::PelquinProtocolPrivate::RegressionModule;

// Where each analysis's module keeps a setting.
constexpr Overloaded blank_place{[](Simple& module) { return &module.with_blank; },
                                 [](Multi& module) { return &module.with_blank; },
                                 [](Regression& module) { return &module.with_blank; }};
// The simple module has no overload here, and the member names differ: with_standard in the multi
// module, with_standards in the regression module.
constexpr Overloaded standard_place{[](Multi& module) { return &module.with_standard; },
                                    [](Regression& module) { return &module.with_standards; }};
constexpr Overloaded dilution_place{[](Multi& module) { return &module.with_dilution; },
                                    [](Regression& module) { return &module.with_dilution; }};
// The regression keeps its unit as concentration_unit, so evaluation_unit() and its setter reach
// either module through one pointer type.
constexpr Overloaded unit_place{[](Multi& module) { return &module.evaluation_unit; },
                                [](Regression& module) { return &module.concentration_unit; }};

// The result is only a prefix: the log formats append "abling", so true reads "Enabling" and false
// reads "Disabling".
char const* enabling(bool on)
{
    return on ? "En" : "Dis";
}

// Stores `value` in `field`; false when it was stored already.
template<class T>
bool store(T& field, T value)
{
    // The public setters below stop on false, so setting an equal value emits no signal and does
    // not store the protocol again.
    if (field == value)
        return false;
    field = std::move(value);
    return true;
}

} // namespace

bool PelquinProtocol::with_blank() const
{
    // The result is false in two cases: the flag is off, or setting() found no field for it.
    auto const* field = d->setting(blank_place, "with_blank");
    return field != nullptr && *field;
}

// The setters that check refuses_edit() share one order: refuse a restricted edit before any
// lookup, find the field, store a changed value, then notify, and call touch_and_store() last,
// once the new state is complete.
void PelquinProtocol::set_with_blank(bool on)
{
    if (refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    auto* field = d->setting(blank_place, "set_with_blank");
    if (field == nullptr || !store(*field, on))
        return;
    detail::app_log()->debug("{}abling blank measurement of protocol {}.", enabling(on), *this);
    Q_EMIT with_blank_changed(on);
    // use_blank_correction() returns with_blank(), so both properties change together and each
    // needs its own signal.
    Q_EMIT use_blank_correction_changed(on);
    d->touch_and_store();
}

bool PelquinProtocol::with_standard() const
{
    auto const* field = d->setting(standard_place, "with_standard");
    return field != nullptr && *field;
}

void PelquinProtocol::set_with_standard(bool on)
{
    if (refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    auto* field = d->setting(standard_place, "set_with_standard");
    if (field == nullptr || !store(*field, on))
        return;
    detail::app_log()->debug("{}abling standard measurement of protocol {}.", enabling(on), *this);
    // Switching standards off also clears the fitting curve options. This comes before the two
    // signals below, so their receivers already see the result.
    if (!on)
        clear_fitting_curve_options();
    Q_EMIT with_standard_changed(on);
    // Predefined is the inverse of measured: switching the measurement on announces false here.
    Q_EMIT standard_predefined_changed(!on);
    d->touch_and_store();
}

bool PelquinProtocol::with_dilution() const
{
    // Asked of every protocol for its synopsis: no analysis has no dilution, and says nothing.
    if (analysis() == Analysis::NoAnalysis)
        return false;
    auto const* field = d->setting(dilution_place, "with_dilution");
    return field != nullptr && *field;
}

void PelquinProtocol::set_with_dilution(bool on)
{
    if (refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    auto* field = d->setting(dilution_place, "set_with_dilution");
    if (field == nullptr || !store(*field, on))
        return;
    detail::app_log()->debug("{}abling measurement with dilution of protocol {}.", enabling(on), *this);
    Q_EMIT with_dilution_changed(on);
    // This setter has its own refusal check, change check and touch_and_store(). If the formula
    // flag already equals `on` it returns early, so the call below is still needed to store the
    // dilution flag itself.
    set_evaluation_formula_with_auto_dilution(on);
    d->touch_and_store();
}

int PelquinProtocol::readout_count() const
{
    auto const* module = d->multi_for("readout_count");
    return module != nullptr ? module->readout_count : 1;
}

// Accepts 0 up to and including max_readout_count; a negative or larger count is logged and leaves
// the module and the steps untouched.
void PelquinProtocol::set_readout_count(int count)
{
    if (refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    auto* module = d->multi_for("set_readout_count");
    if (module == nullptr)
        return;
    // Every readout becomes steps of the workflow: a count no readout can run is refused rather
    // than turned into an endless list of steps.
    if (count < 0 || count > max_readout_count) {
        detail::app_log()->error("Readout count {} of protocol {} is out of range.", count, *this);
        return;
    }
    // default_steps() below is given no count, so the new one has to be in the module before the
    // steps are generated.
    if (!store(module->readout_count, count))
        return;
    detail::app_log()->debug("Setting readout count of protocol {} to {}.", *this, count);
    // The readouts become steps at endpoint only: a kinetic readout runs no timer step, so a
    // kinetic protocol keeps its one kinetic readout until it measures at endpoint again.
    set_base_workflow_steps(default_steps());
    Q_EMIT readout_count_changed(count);
    d->touch_and_store();
}

std::string PelquinProtocol::evaluation_formula() const
{
    auto const* module = d->multi_for("evaluation_formula");
    return module != nullptr ? module->evaluation_formula.text : std::string{};
}

void PelquinProtocol::set_evaluation_formula(std::string text)
{
    if (refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    auto* module = d->multi_for("set_evaluation_formula");
    // store() receives a copy of `text`, which therefore stays usable for the log and the formula
    // object below.
    if (module == nullptr || !store(module->evaluation_formula.text, text))
        return;
    detail::app_log()->debug("Setting evaluation formula of protocol {} to {}.", *this, text);
    // The formula object may not exist. The module holds the text either way, and an existing
    // object is kept in step with it.
    if (d->formula)
        d->formula->set_text(QString::fromStdString(text));
    d->touch_and_store();
}

bool PelquinProtocol::evaluation_formula_with_auto_blank() const
{
    auto const* module = d->multi_for("evaluation_formula_with_auto_blank");
    return module != nullptr && module->evaluation_formula.use_blank_correction;
}

void PelquinProtocol::set_evaluation_formula_with_auto_blank(bool on)
{
    if (refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    auto* module = d->multi_for("set_evaluation_formula_with_auto_blank");
    if (module == nullptr || !store(module->evaluation_formula.use_blank_correction, on))
        return;
    detail::app_log()->debug("Setting evaluation formula with auto blank of protocol {} to {}.", *this, on);
    Q_EMIT evaluation_formula_with_auto_blank_changed();
    if (d->formula)
        d->formula->set_blank_auto_processing(on);
    d->touch_and_store();
}

bool PelquinProtocol::evaluation_formula_with_auto_dilution() const
{
    auto const* module = d->multi_for("evaluation_formula_with_auto_dilution");
    return module != nullptr && module->evaluation_formula.use_dilution;
}

void PelquinProtocol::set_evaluation_formula_with_auto_dilution(bool on)
{
    if (refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    auto* module = d->multi_for("set_evaluation_formula_with_auto_dilution");
    if (module == nullptr || !store(module->evaluation_formula.use_dilution, on))
        return;
    detail::app_log()->debug("Setting evaluation formula with auto dilution of protocol {} to {}.", *this, on);
    Q_EMIT evaluation_formula_with_auto_dilution_changed();
    // The object's flag is the opposite of the stored one: automatic dilution on (true) becomes
    // manual processing off (false).
    if (d->formula)
        d->formula->set_dilution_manual_processing(!on);
    d->touch_and_store();
}

std::string PelquinProtocol::evaluation_unit() const
{
    auto const* field = d->setting(unit_place, "evaluation_unit");
    return field != nullptr ? *field : std::string{};
}

void PelquinProtocol::set_evaluation_unit(std::string unit)
{
    if (refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    auto* field = d->setting(unit_place, "set_evaluation_unit");
    if (field == nullptr || !store(*field, unit))
        return;
    detail::app_log()->debug("Setting evaluation unit of protocol {} to {}.", *this, unit);
    if (d->formula)
        d->formula->set_unit(QString::fromStdString(unit));
    // The argument is read back through evaluation_unit(), so the signal must come after store().
    Q_EMIT evaluation_unit_changed(q_evaluation_unit());
    d->touch_and_store();
}

QString PelquinProtocol::q_evaluation_unit() const
{
    return QString::fromStdString(evaluation_unit());
}

void PelquinProtocol::q_set_evaluation_unit(QString const& unit)
{
    set_evaluation_unit(unit.toStdString());
}

std::shared_ptr<formula::Formula> PelquinProtocol::q_evaluation_formula() const
{
    return d->formula_object();
}

formula::Formula* PelquinProtocol::q_evaluation_formula_ptr() const
{
    // The temporary shared_ptr ends with this statement, so the raw pointer carries no ownership
    // and is valid only while another owner keeps the formula alive.
    return d->formula_object().get();
}

bool PelquinProtocol::use_blank_correction() const
{
    return with_blank();
}

osr::foundation::math::FittingAlgorithm PelquinProtocol::fitting_algorithm() const
{
    auto const* module = d->regression_for("fitting_algorithm");
    // The local pointer `module` does not hide the namespace alias in `module::v2`: lookup before
    // `::` considers only namespaces, types and templates. Without a regression module the result
    // is a value-initialised algorithm.
    return module != nullptr ? module::v2::to_math_algorithm(module->fitting_method)
                             : osr::foundation::math::FittingAlgorithm{};
}

osr::foundation::math::FittingWeightMode PelquinProtocol::fitting_weight_mode() const
{
    auto const* module = d->regression_for("fitting_weight_mode");
    return module != nullptr ? module::v1::to_math_weight_mode(module->weight_mode)
                             : osr::foundation::math::FittingWeightMode{};
}

// Reads the record directly instead of through regression_for(), and returns nullopt without a
// regression module. The reference points into that module and must not outlive it; writing
// through it neither emits a signal nor calls touch_and_store().
std::optional<std::reference_wrapper<BaseProtocol::FittingParameters>> PelquinProtocol::fitting_parameters_ref()
{
    auto& module = d->data.cuvette_regression_workflow;
    if (!module)
        return std::nullopt;
    return std::ref(module->fitting_parameters);
}

std::optional<std::reference_wrapper<BaseProtocol::FittingParameters const>>
PelquinProtocol::fitting_parameters_ref() const
{
    auto const& module = d->data.cuvette_regression_workflow;
    if (!module)
        return std::nullopt;
    return std::cref(module->fitting_parameters);
}

// Returns true only when the stored method changed; a missing module and an equal value both give
// false. No restriction check, signal or touch_and_store() happens here, so those are left to the
// caller.
bool PelquinProtocol::set_fitting_algorithm_impl(osr::foundation::math::FittingAlgorithm algorithm)
{
    auto* module = d->regression_for("set_fitting_algorithm_impl");
    return module != nullptr && store(module->fitting_method, module::v2::from_math_algorithm(algorithm));
}

// store() compares the module's own weight mode, after conversion, so two math modes that convert
// to the same stored one count as no change.
bool PelquinProtocol::set_fitting_weight_mode_impl(osr::foundation::math::FittingWeightMode mode)
{
    auto* module = d->regression_for("set_fitting_weight_mode_impl");
    return module != nullptr && store(module->weight_mode, module::v1::from_math_weight_mode(mode));
}

} // namespace data::protocol::pelquin
