/*
 * Implements the absorbance protocol for cuvettes on top of one stored record. Which workflow
 * module the record holds decides the analysis, and from that follow the evaluation, the generated
 * steps and the signals sent after a change. Setters first ask whether a restriction refuses the
 * edit, then change the record, emit their signal and ask for storage. A formula object for the
 * editor mirrors the formula settings of a direct analysis and writes its changes back through the
 * protocol's setters. Every constructor ends with finish_construction, which creates and links
 * that object.
 */
#include "data/protocol/pelquin/pelquin_protocol.h"

#include "data/fitting/fitting_parameters_accessor.h"
#include "data/meta/meta_row.h"
#include "data/protocol/enum_text.h"
#include "data/protocol/pelquin/default_modules.h"
#include "data/protocol/pelquin/detail/pelquin_protocol_p.h"
#include "data/protocol/pelquin/direct_workflow_steps.h"
#include "data/protocol/pelquin/single_readout_steps.h"
#include "foundation/data/common/detail/record_defaults.h"
#include "foundation/math/parameter_template.h"
#include "log/identity.h"

#include <fmt/format.h>

#include <QJSEngine>

#include <algorithm>

namespace data::protocol::pelquin {

namespace detail {

// Only stores the pointer to the owner. The formula object cannot be made here, because linking
// and syncing it go through the owner, whose pointer to this private part is not set yet.
PelquinProtocolPrivate::PelquinProtocolPrivate(PelquinProtocol* owner, PelquinProtocol::Data data)
    : owner(owner), data(std::move(data))
{
}

void PelquinProtocolPrivate::invalid_access(std::string_view operation) const
{
    app_log()->error("Invalid access for workflow of protocol {}: {}.", *owner, operation);
}

void PelquinProtocolPrivate::missing_module()
{
    app_log()->error("Missing workflow module.");
}

void PelquinProtocolPrivate::touch_and_store() const
{
    // The time is set before the signal, so a listener that stores the record at once writes the
    // new time.
    owner->touch_last_modified();
    Q_EMIT owner->storable_data_changed();
}

} // namespace detail

namespace {

using Steps = osr::foundation::data::module::v1::WorkflowSteps;

std::vector<Steps::Step> no_analysis_steps()
{
    return {Steps::Readout{.name = qtTrId("workflow-readout-step").toStdString()}};
}

// The two-way link of the formula object with the stored formula settings. The echo of a change
// finds the value stored.
void link_formula(PelquinProtocol* protocol, formula::Formula* formula)
{
    QObject::connect(formula, &formula::Formula::text_changed, protocol,
                     [protocol](QString const& text) { protocol->set_evaluation_formula(text.toStdString()); });
    QObject::connect(formula, &formula::Formula::blank_auto_processing_changed, protocol, [protocol, formula] {
        protocol->set_evaluation_formula_with_auto_blank(formula->blank_auto_processing());
    });
    // The formula object keeps the manual flag while the record keeps the automatic one, so the
    // value is inverted here and again in sync_formula.
    QObject::connect(formula, &formula::Formula::dilution_manual_processing_changed, protocol, [protocol, formula] {
        protocol->set_evaluation_formula_with_auto_dilution(!formula->dilution_manual_processing());
    });
    QObject::connect(formula, &formula::Formula::unit_changed, protocol,
                     [protocol, formula] { protocol->q_set_evaluation_unit(formula->unit()); });
}

} // namespace

// Creates the object on the first call and returns the same one afterwards. The member is assigned
// before sync_formula runs, since that function does nothing while it is null.
std::shared_ptr<formula::Formula> const& detail::PelquinProtocolPrivate::formula_object()
{
    if (!formula) {
        formula = std::make_shared<formula::Formula>();
        // QML reads the formula through a property; its shared owners, never the engine, end it.
        QJSEngine::setObjectOwnership(formula.get(), QJSEngine::CppOwnership);
        // Linked before the first sync, so that text the object alters on the way in is reported
        // back and stored.
        link_formula(owner, formula.get());
        owner->sync_formula();
    }
    return formula;
}

// A new protocol starts with the simple workflow module, which means no analysis, and one readout
// step. It is marked fresh, a flag the constructors from data take over from the record instead.
PelquinProtocol::PelquinProtocol()
    : BaseProtocol(pelquin_type_id), d(std::make_unique<detail::PelquinProtocolPrivate>(this, Data{}))
{
    auto& common = d->data.common;
    common.type = static_cast<std::int32_t>(Type::Pelquin);
    common.creator_name = "Pelquin";
    common.creator_version = std::string(identity::version);
    d->data.simple_workflow = default_modules().simple_workflow;
    d->data.fresh = true;
    set_base_workflow_steps(no_analysis_steps());
    finish_construction();
}

PelquinProtocol::PelquinProtocol(Data const& data)
    : BaseProtocol(pelquin_type_id), d(std::make_unique<detail::PelquinProtocolPrivate>(this, data))
{
    finish_construction();
}

PelquinProtocol::PelquinProtocol(Data&& data)
    : BaseProtocol(pelquin_type_id), d(std::make_unique<detail::PelquinProtocolPrivate>(this, std::move(data)))
{
    finish_construction();
}

// Only the record is copied into the private part. The copy makes its own formula object, because
// the other one is connected to the other protocol.
PelquinProtocol::PelquinProtocol(PelquinProtocol const& other)
    : BaseProtocol(other), d(std::make_unique<detail::PelquinProtocolPrivate>(this, other.d->data))
{
    finish_construction();
}

// The formula object stays behind with the source, since its connections lead there; this protocol
// creates and links its own.
PelquinProtocol::PelquinProtocol(PelquinProtocol&& other)
    : BaseProtocol(std::move(other)),
      d(std::make_unique<detail::PelquinProtocolPrivate>(this, std::move(other.d->data)))
{
    finish_construction();
}

// The formula editor edits the formula object: it must show the formula now stored, or the
// next keystroke would write the replaced formula back over it.
PelquinProtocol& PelquinProtocol::operator=(PelquinProtocol const& other)
{
    if (this != &other) {
        // Replaces the record but keeps the private part and its formula object, so existing
        // connections to that object stay valid.
        d->data = other.d->data;
        sync_formula();
        Q_EMIT record_replaced();
    }
    return *this;
}

PelquinProtocol& PelquinProtocol::operator=(PelquinProtocol&& other) noexcept
{
    if (this != &other) {
        BaseProtocol::operator=(std::move(other));
        d->data = std::move(other.d->data);
        sync_formula();
        Q_EMIT record_replaced();
    }
    return *this;
}

PelquinProtocol::~PelquinProtocol() = default;

void PelquinProtocol::finish_construction()
{
    // The formula object strips what it is given, and its echo stores the stripped text.
    static_cast<void>(d->formula_object());
}

// The formula object has no QObject parent, so moving the protocol to another thread would not
// take it along.
void PelquinProtocol::move_own_objects_to_thread(QThread* thread)
{
    if (d->formula)
        d->formula->moveToThread(thread);
}

// The clone is built from the record alone, the fresh flag included. It has its own formula object
// and none of the signal connections made to this protocol.
std::shared_ptr<BaseProtocol> PelquinProtocol::clone() const
{
    return std::make_shared<PelquinProtocol>(data());
}

PelquinProtocol::Data PelquinProtocol::data() const
{
    return d->data;
}

std::shared_ptr<PelquinProtocol> PelquinProtocol::shared_ptr()
{
    return std::static_pointer_cast<PelquinProtocol>(BaseProtocol::shared_ptr());
}

std::weak_ptr<PelquinProtocol> PelquinProtocol::weak_ptr()
{
    return shared_ptr();
}

osr::foundation::data::common::v1::CommonProtocolData& PelquinProtocol::common_data()
{
    return d->data.common;
}

osr::foundation::data::common::v1::CommonProtocolData const& PelquinProtocol::common_data() const
{
    return d->data.common;
}

// Reads the default when the protocol has no readout configuration, without adding one to the
// record.
int PelquinProtocol::wavelength() const
{
    return d->data.readout_config.value_or(default_modules().readout_config).wavelength;
}

void PelquinProtocol::set_wavelength(int wavelength)
{
    if (refuses_edit(RestrictionKey::Wavelength))
        return;
    // The first edit gives the protocol its own copy of the default configuration, so changing one
    // setting leaves the other at its default. Setting 0 on a protocol without one adds the copy,
    // then returns below without a signal, as 0 is already its value.
    auto& config = d->data.readout_config;
    if (!config) {
        config = default_modules().readout_config;
        detail::app_log()->debug("Adding initial readout config to protocol {}", *this);
    }
    if (config->wavelength == wavelength)
        return;
    config->wavelength = wavelength;
    detail::app_log()->debug("Setting readout wavelength of protocol {} to {}nm.", *this, wavelength);
    Q_EMIT wavelength_changed(wavelength);
    d->touch_and_store();
}

bool PelquinProtocol::automatic_measurement() const
{
    return d->data.readout_config.value_or(default_modules().readout_config).autostart;
}

void PelquinProtocol::set_automatic_measurement(bool autostart)
{
    if (refuses_edit(RestrictionKey::AutomaticMeasurement))
        return;
    // Same pattern as for the wavelength: the default copy, with autostart on, is put in place
    // before the comparison.
    auto& config = d->data.readout_config;
    if (!config) {
        config = default_modules().readout_config;
        detail::app_log()->debug("Adding initial readout config to protocol {}", *this);
    }
    if (config->autostart == autostart)
        return;
    config->autostart = autostart;
    detail::app_log()->debug("Setting readout autostart of protocol {} to {}.", *this, autostart);
    Q_EMIT automatic_measurement_changed(autostart);
    d->touch_and_store();
}

void PelquinProtocol::set_measurement_method(MeasurementMethod method)
{
    // The blank measurement is part of the method's setup: it goes with a real change only, so
    // choosing the current method again leaves the user's blank setting alone.
    if (method == measurement_method())
        return;
    // The base class may leave the method as it was, so it is read again below. Steps and blank
    // setting change only when the new method has really been taken.
    BaseProtocol::set_measurement_method(method);
    if (method != measurement_method())
        return;
    // The generated steps follow the method: a direct analysis chosen while kinetic has the one
    // kinetic readout, and back at endpoint it needs a readout for each of its readouts again.
    set_base_workflow_steps(default_steps());
    set_with_blank(false);
}

// Derived from the analysis and not stored, so the two cannot disagree.
Evaluation PelquinProtocol::evaluation() const
{
    auto const analysis = this->analysis();
    return analysis == Analysis::Direct || analysis == Analysis::Regression ? Evaluation::Quantitative
                                                                            : Evaluation::NoEvaluation;
}

// Switching evaluation on always installs the direct analysis. A regression analysis already
// counts as quantitative, so asking for Quantitative then returns early and keeps its module.
void PelquinProtocol::set_evaluation(Evaluation evaluation)
{
    if (evaluation == this->evaluation())
        return;
    detail::app_log()->debug("Setting evaluation method of protocol {} to {}.", *this, enum_text(evaluation));
    set_analysis(evaluation == Evaluation::NoEvaluation ? Analysis::NoAnalysis : Analysis::Direct);
}

// Tests the modules in the same order as visit_workflow. Both must agree, or the analysis reported
// would differ from the module that the settings use.
Analysis PelquinProtocol::analysis() const
{
    if (d->data.cuvette_multi_readout_workflow)
        return Analysis::Direct;
    if (d->data.cuvette_regression_workflow)
        return Analysis::Regression;
    return Analysis::NoAnalysis;
}

// Swaps the workflow module for a default one, which drops all settings held in the old module.
// Choosing the current analysis again changes nothing and so keeps them.
void PelquinProtocol::set_analysis(Analysis analysis)
{
    if (analysis == this->analysis() || refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    detail::app_log()->debug("Setting analysis method of protocol {} to {}.", *this, enum_text(analysis));
    auto& data = d->data;
    // All three are cleared before one is installed, so that the record holds exactly one workflow
    // module after a change of analysis.
    data.simple_workflow.reset();
    data.cuvette_multi_readout_workflow.reset();
    data.cuvette_regression_workflow.reset();
    switch (analysis) {
    case Analysis::Regression:
        data.cuvette_regression_workflow = default_modules().regression_workflow;
        // Runs after the regression module is in place, so the parameters are set up for the
        // algorithm of the new analysis.
        fitting_parameters()->set_parameters(osr::foundation::math::parameter_template(fitting_algorithm()));
        break;
    case Analysis::Direct:
        data.cuvette_multi_readout_workflow = default_modules().multi_readout_workflow;
        // Must follow the line that installs the module: sync_formula returns early unless the
        // analysis is already direct.
        sync_formula();
        break;
    case Analysis::NoAnalysis: data.simple_workflow = default_modules().simple_workflow; break;
    }
    // The steps are generated from the module just installed, and the change is announced only
    // afterwards, so listeners find module and steps in agreement.
    set_base_workflow_steps(default_steps());
    announce_analysis(analysis);
    d->touch_and_store();
}

// A kinetic measurement has its own steps whatever the analysis; otherwise the workflow module
// decides. The overload for the simple module never reads its pointer, so a record without any
// workflow module still gets the single readout.
std::vector<PelquinProtocol::Step> PelquinProtocol::default_steps() const
{
    if (is_kinetic())
        return kinetic_workflow_steps();
    using Private = detail::PelquinProtocolPrivate;
    return d->visit_workflow(detail::Overloaded{
        [](Private::MultiModule* module) {
            // The clamp comes before the cast because a negative count would turn into a huge
            // unsigned number. A stored count of -3 becomes 0, for which direct_workflow_steps
            // still gives one readout.
            return direct_workflow_steps(
                static_cast<std::size_t>(std::clamp(module->readout_count, 0, max_readout_count)),
                detail::direct_readout_wait);
        },
        [](Private::RegressionModule*) { return regression_workflow_steps(); },
        [](Private::SimpleModule*) { return no_analysis_steps(); }});
}

// Pushes the stored formula settings into the formula object. Without a direct analysis it leaves
// the object as it is. Each setter may echo through link_formula, which ends there because the
// record already holds the value.
void PelquinProtocol::sync_formula()
{
    if (!d->formula || evaluation() != Evaluation::Quantitative || analysis() != Analysis::Direct)
        return;
    auto& formula = *d->formula;
    formula.set_text(QString::fromStdString(evaluation_formula()));
    formula.set_blank_auto_processing(evaluation_formula_with_auto_blank());
    formula.set_dilution_manual_processing(!evaluation_formula_with_auto_dilution());
    formula.set_unit(q_evaluation_unit());
}

QString PelquinProtocol::q_protocol_method() const
{
    return q_protocol_method_static();
}

QString PelquinProtocol::q_protocol_container() const
{
    return q_protocol_container_static();
}

QString PelquinProtocol::q_protocol_method_static()
{
    return qtTrId("protocol-type-absorbance");
}

QString PelquinProtocol::q_protocol_container_static()
{
    return qtTrId("container-type-cuvette");
}

std::string PelquinProtocol::measurement_unit() const
{
    return "OD";
}

std::optional<BaseProtocol::KineticConfig>& PelquinProtocol::kinetic_config_data()
{
    return d->data.kinetic_config;
}

std::optional<BaseProtocol::KineticConfig> const& PelquinProtocol::kinetic_config_data() const
{
    return d->data.kinetic_config;
}

// Criterion and formula each draw an id of their own. The formula takes the blank correction
// setting as it is now; a later change of that setting does not reach it from here.
BaseProtocol::Criterion PelquinProtocol::default_validation_criterion() const
{
    using osr::foundation::data::common::detail::new_document_id;
    return Criterion{.enabled = true,
                     .name = {},
                     .id = new_document_id(),
                     .formula = {.id = new_document_id(), .use_blank_correction = use_blank_correction()},
                     .variables = {}};
}

void PelquinProtocol::append_parameter_meta(std::vector<data::meta::MetaRow>& rows) const
{
    auto const section = std::string(data::meta::META_SECTION_PARAMETERS);
    rows.push_back(data::meta::MetaRow{section, "wavelength", fmt::format("{} nm", wavelength()), data::meta::MetaKind::Text});
    append_measurement_method_meta(rows);
    // The row has no value text and appears only while automatic measurement is on.
    if (automatic_measurement())
        rows.push_back(data::meta::MetaRow{section, "auto-measure", {}, data::meta::MetaKind::Check});
}

bool PelquinProtocol::meta_with_blank() const
{
    return with_blank();
}

bool PelquinProtocol::meta_with_dilution() const
{
    return with_dilution();
}

bool PelquinProtocol::meta_with_standard() const
{
    return with_standard();
}

bool PelquinProtocol::meta_standard_predefined() const
{
    return !with_standard();
}

bool& PelquinProtocol::starred_data()
{
    return d->data.starred;
}

bool const& PelquinProtocol::starred_data() const
{
    return d->data.starred;
}

// Every call draws a new id, so two modules made here are never the same document.
BaseProtocol::WorkflowStepsModule PelquinProtocol::default_workflow_steps_module() const
{
    return WorkflowStepsModule{
        .id = osr::foundation::data::common::detail::new_document_id(), .urn = workflow_steps_urn(), .steps = {}};
}

bool PelquinProtocol::q_is_new_impl() const
{
    return d->data.fresh;
}

void PelquinProtocol::q_set_new_impl(bool is_new)
{
    d->data.fresh = is_new;
}

// Sends the signals for settings whose values may differ under the new analysis. The blank signals
// go out in every case, the readout count only for Direct and the reset of the standards only for
// Regression.
void PelquinProtocol::analysis_follow_ups()
{
    Q_EMIT with_blank_changed(with_blank());
    Q_EMIT use_blank_correction_changed(use_blank_correction());
    auto const analysis = this->analysis();
    if (analysis == Analysis::Direct) {
        Q_EMIT with_standard_changed(with_standard());
        Q_EMIT readout_count_changed(readout_count());
        Q_EMIT with_dilution_changed(with_dilution());
        Q_EMIT evaluation_unit_changed(q_evaluation_unit());
    } else if (analysis == Analysis::Regression) {
        Q_EMIT with_standard_changed(with_standard());
        Q_EMIT with_dilution_changed(with_dilution());
        Q_EMIT evaluation_unit_changed(q_evaluation_unit());
        Q_EMIT standards_reset();
    }
}

// A part has content when it differs from the default readout configuration: a wavelength other
// than 0, or automatic measurement switched off.
bool PelquinProtocol::restricted_part_has_content(RestrictionKey key) const
{
    switch (key) {
    case RestrictionKey::Wavelength: return wavelength() != 0;
    case RestrictionKey::AutomaticMeasurement: return !automatic_measurement();
    default: return BaseProtocol::restricted_part_has_content(key);
    }
}

// Sets the values that restricted_part_has_content counts as empty. It uses the public setters, so
// signals and storage follow as for a user's edit, and a refused edit leaves the value unchanged.
void PelquinProtocol::clear_restricted_part(RestrictionKey key)
{
    switch (key) {
    case RestrictionKey::Wavelength: set_wavelength(0); return;
    case RestrictionKey::AutomaticMeasurement: set_automatic_measurement(true); return;
    default: BaseProtocol::clear_restricted_part(key); return;
    }
}

// Found by fmt through the argument's namespace, which lets the log calls above take the protocol
// itself; the text is the base class's.
std::string format_as(PelquinProtocol const& protocol)
{
    return data::protocol::format_as(static_cast<BaseProtocol const&>(protocol));
}

} // namespace data::protocol::pelquin
