/*
 * Keeps one protocol current and brings the lists and models that depend on it into line when it
 * changes. The public class forwards to ProtocolControllerPrivate, where a new protocol goes from
 * request_switch through the event loop to run_requested_switches and switch_to. There the filters
 * and models are set up for it, the protocol is stored, and the change signals follow last. In
 * between switches, the connections made by follow keep the lists up to date with the protocol's
 * own changes. The switching flags are plain values without a lock, so calls belong on one thread.
 */
#include "controllers/protocol/protocol_controller.h"

#include "data/persistence/persistence_manager.h"
#include "data/protocol/base_protocol.h"
#include "data/protocol/plate/plate_protocol.h"
#include "data/protocol/protocol_kinds.h"
#include "controllers/document_sorting.h"
#include "controllers/protocol/detail/protocol_controller_p.h"
#include "log/log_categories.h"
#include "controllers/protocol/protocol_components.h"
#include "controllers/protocol/protocol_filters.h"
#include "utility/language_change.h"

#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/device/device_manager.h"
#include "foundation/device/device_model.h"
#include "foundation/logging/logger.h"

#include <fmt/format.h>

namespace controllers::protocol {

namespace detail {

namespace {

using data::protocol::BaseProtocol;
using data::protocol::formula::Formula;
using data::protocol::plate::PlateProtocol;
using VariableTable = data::protocol::formula::editing::FormulaVariableTableModel;

// Null is an ordinary value here, as either side of a switch can be without a protocol.
std::string log_text(BaseProtocol const* protocol)
{
    return protocol == nullptr ? std::string("(none)") : fmt::format("{}", *protocol);
}

// The fitting parameters the user gives: the base and limit parameters.
bool is_user_parameter(QModelIndex const& index)
{
    auto const type = index.data(data::fitting::FittingParameterModel::TypeRole).toInt();
    return type == data::fitting::FittingParameterModel::Base || type == data::fitting::FittingParameterModel::Limit;
}

// What a validation criterion's formula may use: the blank and the standards of each readout.
std::shared_ptr<QAbstractItemModel> validation_variables(std::shared_ptr<BaseProtocol const> const& protocol,
                                                         std::shared_ptr<Formula> const& formula)
{
    return std::make_shared<VariableTable>(VariableTable::ValidationCriterion, protocol, formula);
}

} // namespace

// The parameters hide members of the same name and are moved from early in the list. Hence
// `this->` wherever a service is used after that: the plain name would reach the emptied
// parameter.
ProtocolControllerPrivate::ProtocolControllerPrivate(
    ProtocolController* controller, std::shared_ptr<osr::foundation::device::DeviceManager> device_manager,
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocol_registry,
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> assay_registry, ReadoutJobs readout_jobs,
    std::shared_ptr<ProtocolController::ProtocolFiles> protocol_files, data::settings::ApplicationSettings* settings)
    : controller(controller)
    , device_manager(std::move(device_manager))
    , protocol_registry(std::move(protocol_registry))
    , assay_registry(std::move(assay_registry))
    , readout_jobs(std::move(readout_jobs))
    , protocol_files(std::move(protocol_files))
    , typed_devices(&this->device_manager->device_model())
    , compatible_devices(&filtered_devices, this->readout_jobs.busy)
    , similar_assays(controllers::detail::assay_sorting(), &assay_filter_function)
    , protocols(controllers::detail::protocol_sorting(), &protocol_filter_function)
    , protocol_type_model(settings)
    , settings(settings)
{
    all_assays.setSourceModel(this->assay_registry->model());
    similar_assays.setSourceModel(&all_assays);
    protocols.setSourceModel(this->protocol_registry->model());
    QObject::connect(this->protocol_registry.get(), &osr::foundation::data::DataManagerRegistry::loading_changed, controller,
                     &ProtocolController::loading_changed);
    // The filter can be set before there is a source; switch_to attaches fitting_parameter_model
    // when it creates it on the first switch.
    fitting_parameter_rows.set_filter_function(&is_user_parameter);
    filtered_devices.set_filter_function(without_protocol_device_filter());
    filtered_devices.setSourceModel(&typed_devices);
    QObject::connect(&protocol_error, &data::protocol::errors::ProtocolError::error_updated, controller,
                     &ProtocolController::protocol_error_changed);
    protocol_method_model.setSourceModel(&protocol_type_model);
    protocol_container_model.setSourceModel(&protocol_type_model);
    // The method is read from the current protocol at the time of the language change and set
    // again; without a protocol, or with an undecided one, the containers are left alone.
    utility::on_language_change(controller, [this] {
        if (current_protocol && !data::protocol::is_undecided(current_protocol.get()))
            protocol_container_model.set_method(current_protocol->q_protocol_method());
    });
}

// The protocol is shared and may outlive this object. Its connections run lambdas that use members
// of this object, so they are cut first.
ProtocolControllerPrivate::~ProtocolControllerPrivate()
{
    if (current_protocol)
        QObject::disconnect(current_protocol.get(), nullptr, controller, nullptr);
    // standards_model is declared after protocol_error and so destroyed before it; this takes back
    // the raw pointer that switch_to handed over.
    protocol_error.set_standards_model(nullptr);
    // These models are otherwise released in a later turn; `now` is set because their last release
    // follows right after this destructor's body.
    validation_model.get_deleter().now = true;
    standards_model.get_deleter().now = true;
    // The result is null when there is no variable model, so a protocol without the cuvette
    // evaluation needs no case of its own.
    if (auto* deleter = std::get_deleter<controllers::detail::ReleaseLater>(evaluation_variable_model))
        deleter->now = true;
}

// Emits only when the value changes, so several requests during one switch give the page a single
// signal at the start and one at the end.
void ProtocolControllerPrivate::set_ui_updating(bool updating)
{
    if (updating == ui_updating)
        return;
    ui_updating = updating;
    Q_EMIT controller->protocol_ui_updating_changed();
}

// The page learns at once that a switch comes, and may draw its updating state before the
// switch is carried out in a later turn; requests until then replace the requested protocol.
void ProtocolControllerPrivate::request_switch(std::shared_ptr<BaseProtocol> protocol)
{
    // This test must come before the comparison with current_protocol. With A current and B
    // requested, a new request for A has to replace B; the run then finds A already current and
    // switches nothing. Comparing first would drop the request for A and still switch to B.
    if (switching) {
        requested = std::move(protocol);
        return;
    }
    if (protocol == current_protocol)
        return;
    // Flag and request are in place before set_ui_updating emits, so a slot that requests another
    // protocol takes the branch above and does not queue a second run.
    switching = true;
    requested = std::move(protocol);
    set_ui_updating(true);
    // The controller is the context object: if it is destroyed first, the queued call is dropped
    // and `this` is not used.
    QMetaObject::invokeMethod(controller, [this] { run_requested_switches(); }, Qt::QueuedConnection);
}

// Carries out the requested switch, and those requested while it runs. Also called directly by
// the actions that need the switch done before they go on.
void ProtocolControllerPrivate::run_requested_switches()
{
    // The first test lets the queued call end at once when a direct call has already done the
    // switch. The second stops a slot that calls this during switch_to; its request waits for the
    // loop below.
    if (!switching || running_switches)
        return;
    running_switches = true;
    try {
        while (requested) {
            // The request is taken out before the switch starts. One that arrives during switch_to
            // is therefore kept and gives the loop another round.
            auto const target = std::move(*requested);
            requested.reset();
            if (target != current_protocol)
                switch_to(target);
        }
    } catch (std::exception const& error) {
        // A request made during the failed switch is dropped as well. The flags are then cleared
        // as after a success, so that later requests are accepted; with `switching` left set they
        // would only be stored and not run.
        requested.reset();
        app_log()->error("Switching the current protocol failed: {}", error.what());
    }
    // Both flags are down before the last signal goes out, so a slot that requests a switch in
    // answer to it starts a new one.
    running_switches = false;
    switching = false;
    set_ui_updating(false);
}

// `protocol` may be null, which leaves the variable, validation and standards models null. Until
// the assignment near the end, current_protocol still names the old protocol, and the steps before
// it rely on that.
void ProtocolControllerPrivate::switch_to(std::shared_ptr<BaseProtocol> const& protocol)
{
    all_assays.set_filter_function(similar_fitting_filter(protocol));
    if (current_protocol) {
        // The null arguments match each signal and slot between the two objects, so this also
        // removes what follow connected. Without it the old protocol's changes would go on
        // refreshing the lists.
        QObject::disconnect(current_protocol.get(), nullptr, controller, nullptr);
        current_protocol->q_set_new(false);
    }
    follow(protocol);
    filtered_devices.set_filter_function(device_class_filter(protocol.get()));

    // The steps and fitting models are created once and given the new protocol after that, unlike
    // the three models further down, which are replaced.
    if (workflow_steps_model)
        workflow_steps_model->set_protocol(protocol);
    else
        workflow_steps_model = std::make_unique<data::protocol::editing::StepsModel>(protocol);
    // The model gets a weak pointer and so does not keep the parameters alive; an empty one stands
    // for no protocol.
    auto accessor = protocol ? std::weak_ptr(protocol->fitting_parameters_ptr()) : std::weak_ptr<data::fitting::FittingsParametersAccessor>();
    if (fitting_parameter_model) {
        fitting_parameter_model->set_fitting_parameters(std::move(accessor));
    } else {
        fitting_parameter_model = std::make_unique<data::fitting::FittingParameterModel>(std::move(accessor));
        fitting_parameter_rows.setSourceModel(fitting_parameter_model.get());
    }
    protocol_error.set_protocol(protocol);
    set_compatible_device_function(protocol.get());

    // The replaced models go after the change signals, later.
    auto const* cuvette = data::protocol::capability_of<data::protocol::CuvetteEvaluation>(protocol.get());
    // Moving the old model into a local keeps it alive until this method ends; a plain assignment
    // would release it here, while its users have not yet heard of the change. The deleter has to
    // be given along with the new object, which make_shared does not allow.
    auto const retired_variables = std::exchange(
        evaluation_variable_model,
        cuvette != nullptr
            ? std::shared_ptr<data::protocol::formula::editing::FormulaVariableTableModel>(
                  new data::protocol::formula::editing::FormulaVariableTableModel(
                      data::protocol::formula::editing::FormulaVariableTableModel::EvaluationFormula, protocol,
                      cuvette->formula(*protocol)),
                  controllers::detail::ReleaseLater{})
            : nullptr);
    // A protocol of whatever kind gets a validation model, while the variables and the standards
    // depend on the cuvette evaluation.
    auto const retired_validation = std::exchange(
        validation_model,
        controllers::detail::QmlModel<data::protocol::editing::ValidationModel>(
            protocol ? new data::protocol::editing::ValidationModel(protocol, &validation_variables) : nullptr));
    // Cleared before the exchange and set after it, so protocol_error holds no pointer to the
    // model being retired.
    protocol_error.set_standards_model(nullptr);
    auto const retired_standards = std::exchange(
        standards_model,
        controllers::detail::QmlModel<QAbstractItemModel>(
            cuvette != nullptr ? cuvette->make_standards_model(protocol) : nullptr));
    protocol_error.set_standards_model(standards_model.get());

    // Logged before the assignment, while current_protocol still gives the old name. The count
    // already belongs to the new protocol, whose filter was set at the top.
    app_log()->info("Currently active protocol changed: {} -> {} (Assays with similar fitting: {})",
                log_text(current_protocol.get()), log_text(protocol.get()), all_assays.rowCount());
    current_protocol = protocol;

    // Models and current_protocol are all in place by now, so a slot of the first signal can
    // already call the getters of the others and get the new state.
    Q_EMIT controller->workflow_steps_model_changed();
    Q_EMIT controller->fitting_parameter_model_changed();
    Q_EMIT controller->evaluation_variable_model_changed();
    Q_EMIT controller->current_protocol_changed();
    Q_EMIT controller->validation_model_changed();
    Q_EMIT controller->standards_model_changed();
}

// The current protocol's changes that its lists depend on. The regression's standard series is
// added on a change of the analysis or of the predefined curve, never on the switch itself: making
// a protocol current changes nothing in it.
void ProtocolControllerPrivate::follow(std::shared_ptr<BaseProtocol> const& protocol)
{
    if (!protocol)
        return;
    // The lambdas keep a plain pointer to a member. That holds because switch_to and the
    // destructor cut these connections before the member goes.
    auto* proxy = &all_assays;
    QObject::connect(protocol.get(), &BaseProtocol::fitting_mode_changed, controller, [proxy] { proxy->invalidate(); });
    // Weak, because the connection belongs to the protocol: a shared pointer in its lambda would
    // keep the protocol alive through itself. For another kind of protocol the cast gives null,
    // lock() gives null too, and sync_regression_components does nothing.
    auto const plate = std::weak_ptr(std::dynamic_pointer_cast<PlateProtocol>(protocol));
    QObject::connect(protocol.get(), &BaseProtocol::analysis_changed, controller, [proxy, plate] {
        proxy->invalidate();
        sync_regression_components(plate.lock());
    });
    if (auto const* plate_protocol = qobject_cast<PlateProtocol*>(protocol.get()))
        QObject::connect(plate_protocol, &PlateProtocol::predefined_parameters_changed, controller,
                         [plate] { sync_regression_components(plate.lock()); });

    // Builds the compatibility function again from the same protocol when its reader needs change.
    auto const reinstall = [this, raw = protocol.get()] { set_compatible_device_function(raw); };
    if (auto const* model = data::protocol::capability_of<data::protocol::ReaderModel>(protocol.get()))
        model->watch_reader_needs(*protocol, controller, reinstall);
}

// Sets the compatibility test and the run blocker together, both made from one protocol, so the
// device list does not mix the rules of two.
void ProtocolControllerPrivate::set_compatible_device_function(BaseProtocol const* protocol)
{
    compatible_devices.set_compatibility_function(compatibility_function(protocol), run_blocker(protocol));
}

} // namespace detail

ProtocolController::ProtocolController(std::shared_ptr<osr::foundation::device::DeviceManager> device_manager,
                                       std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocols,
                                       std::shared_ptr<osr::foundation::data::DataManagerRegistry> assays,
                                       ReadoutJobs readout_jobs, std::shared_ptr<ProtocolFiles> protocol_files,
                                       data::settings::ApplicationSettings* settings)
    : d_(std::make_unique<detail::ProtocolControllerPrivate>(this, std::move(device_manager), std::move(protocols),
                                                             std::move(assays), std::move(readout_jobs),
                                                             std::move(protocol_files), settings))
{
}

// Defaulted here, where ProtocolControllerPrivate is a complete type, as deleting it requires.
ProtocolController::~ProtocolController() = default;

QAbstractItemModel* ProtocolController::filtered_devices() const
{
    return &d_->filtered_devices;
}

data::document_list::DocumentSortFilterModel* ProtocolController::protocols() const
{
    return &d_->protocols;
}

// Gives the old protocol until a requested switch has been carried out. The raw pointer does not
// keep the protocol alive; current_protocol_ptr is for callers that need it beyond a switch.
data::protocol::BaseProtocol* ProtocolController::current_protocol() const
{
    return d_->current_protocol.get();
}

std::shared_ptr<data::protocol::BaseProtocol> ProtocolController::current_protocol_ptr() const
{
    return d_->current_protocol;
}

device::CompatibleDeviceModel* ProtocolController::current_compatible_devices() const
{
    return &d_->compatible_devices;
}

data::document_list::DocumentSortFilterModel* ProtocolController::assays_similar_to_current_protocol() const
{
    return &d_->similar_assays;
}

// Null until the first switch has run.
data::protocol::editing::StepsModel* ProtocolController::workflow_steps_model_ptr() const
{
    return d_->workflow_steps_model.get();
}

// Returns the filtered rows rather than the full model, so the pointer is valid from the start and
// stays the same across switches.
QAbstractItemModel* ProtocolController::fitting_parameter_model_ptr() const
{
    return &d_->fitting_parameter_rows;
}

data::protocol::errors::ProtocolError* ProtocolController::protocol_error_ptr() const
{
    return &d_->protocol_error;
}

// Null without the cuvette evaluation, and another object after each switch, so read it again on
// evaluation_variable_model_changed.
data::protocol::formula::editing::FormulaVariableTableModel* ProtocolController::evaluation_variable_model_ptr() const
{
    return d_->evaluation_variable_model.get();
}

// Null without a current protocol and replaced by each switch.
QAbstractListModel* ProtocolController::validation_model_ptr() const
{
    return d_->validation_model.get();
}

QAbstractItemModel* ProtocolController::standards_model_ptr() const
{
    return d_->standards_model.get();
}

QAbstractItemModel* ProtocolController::protocol_method_model() const
{
    return &d_->protocol_method_model;
}

QAbstractItemModel* ProtocolController::protocol_container_model() const
{
    return &d_->protocol_container_model;
}

QString ProtocolController::protocol_file_extension() const
{
    // Given without the dot, while local_file appends its `extension` as it is and so needs one
    // with the dot.
    return QStringLiteral("kvp");
}

bool ProtocolController::protocol_ui_updating() const
{
    return d_->ui_updating;
}

// Tells only of the protocols; assays that are still loading do not count.
bool ProtocolController::loading() const
{
    return d_->protocol_registry->loading();
}

// Returns before the switch is done, as it runs in a later turn of the event loop.
void ProtocolController::set_current_protocol(std::shared_ptr<data::protocol::BaseProtocol> protocol)
{
    d_->request_switch(std::move(protocol));
}

void ProtocolController::set_current_protocol(data::protocol::BaseProtocol* protocol)
{
    if (protocol == nullptr) {
        // The typed empty pointer selects the overload for shared pointers.
        set_current_protocol(std::shared_ptr<data::protocol::BaseProtocol>());
        return;
    }
    // Ownership has to come from the protocol itself, since a new shared pointer around the raw
    // one would delete it a second time. A protocol that yields none is refused and the current
    // one stays.
    auto shared = protocol->shared_ptr();
    if (!shared) {
        app_log()->warn("Protocol {} is no stored document and cannot become current.", *protocol);
        return;
    }
    set_current_protocol(std::move(shared));
}

void ProtocolController::on_readout_jobs_changed()
{
    // The list was given the `busy` member of the readout jobs when it was built, so only the news
    // of a change is passed on.
    d_->compatible_devices.on_busy_changed();
}

} // namespace controllers::protocol
