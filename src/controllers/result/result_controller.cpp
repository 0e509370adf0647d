/*
 * Keeps the models and plots of a result page bound to one current result and turns edits into
 * re-evaluation requests. A switch enters through set_current_assay, goes through a read on a
 * worker and take_whole if the result is not whole yet, then a posted rebind fills the models and
 * a zero timer runs replot. open_request tells overtaken reads apart, refresh_generation overtaken
 * rebinds, and refresh_scheduled with plots_timer decides when updating ends. Plots are replaced
 * in a fixed order: retire, build, signal, delete later. Edits check editable(), change the assay,
 * then request an evaluation, whose end returns to on_evaluation_finished.
 */
#include "controllers/result/result_controller.h"

#include "data/assay/evaluation/assay_evaluation_coordinator.h"
#include "data/assay/base_assay.h"
#include "data/assay/fit_failure.h"
#include "data/assay/plate_assay.h"
#include "data/assay/view/kinetic_plot.h"
#include "data/assay/view/regression_plot.h"
#include "data/protocol/base_protocol.h"
#include "data/protocol/fitting_conversions.h"
#include "data/protocol/formula/editing/formula_variable_table_model.h"
#include "data/protocol/protocol_kinds.h"
#include "controllers/document_sorting.h"
#include "controllers/qml_model.h"
#include "controllers/result/detail/result_controller_p.h"
#include "log/log_categories.h"
#include "controllers/protocol/protocol_filters.h"
#include "utility/language_change.h"

#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/logging/logger.h"

#include <QFuture>
#include <QPromise>
#include <QTimer>

#include <cmath>
#include <exception>
#include <memory>
#include <utility>

namespace controllers::result {

namespace detail {

namespace {

using data::assay::BaseAssay;
using data::fitting::FittingParameterModel;

// Takes null, so that a switch from or to no result can be logged as well.
std::string log_text(BaseAssay const* assay)
{
    return assay == nullptr ? std::string("(none)") : fmt::format("{}", *assay);
}

// The result page shows the parameters that make the curve and have a value; the internal and
// limit parameters are the fitter's and the editor's concern.
bool is_shown_parameter(QModelIndex const& index)
{
    auto const type = index.data(FittingParameterModel::TypeRole).toInt();
    if (type != FittingParameterModel::Base && type != FittingParameterModel::Derived)
        return false;
    bool is_number = false;
    auto const value = index.siblingAtColumn(1).data(FittingParameterModel::ValueRole).toDouble(&is_number);
    return is_number && !std::isnan(value);
}

// A plot leaves the controller without being deleted: QML may show it until it has taken in the
// change signal.
void retire(std::unique_ptr<osr::foundation::plot::Plot>& plot, std::vector<QObject*>& retired)
{
    // release() leaves the member null and hands ownership to the list, so from here until the
    // rebuild the controller publishes no plot. An empty member adds nothing, which keeps null out
    // of the list.
    if (plot)
        retired.push_back(plot.release());
}

} // namespace

ResultControllerPrivate::ResultControllerPrivate(ResultController* q,
                                                 std::shared_ptr<osr::foundation::data::DataManagerRegistry> assays,
                                                 std::shared_ptr<data::settings::ApplicationSettings> settings,
                                                 std::shared_ptr<ResultController::AssayFiles> assay_files,
                                                 std::shared_ptr<data::assay::evaluation::AssayEvaluationCoordinator> coordinator)
    : q(q)
    , assays(std::move(assays))
    , settings(std::move(settings))
    , assay_files(std::move(assay_files))
    , coordinator(std::move(coordinator))
    , blanks_result_model(nullptr, data::well_data::LabelType::Blanks)
    , standards_result_model(nullptr, data::well_data::LabelType::Standards)
    , samples_result_model(nullptr, data::well_data::LabelType::Samples)
    , validation_result_model(nullptr)
    , fitting_parameter_model(std::weak_ptr<data::fitting::FittingsParametersAccessor>())
    , plate_result_model(nullptr)
    , assay_list(controllers::detail::assay_sorting(), &controllers::protocol::detail::assay_filter_function)
    , similar_assay_list(controllers::detail::assay_sorting(), &controllers::protocol::detail::assay_filter_function)
{
    // The constructor parameters have been moved from and hide the members of the same name, hence
    // `this->`. The registry is dereferenced here and must not be null; the coordinator may be.
    assay_list.setSourceModel(this->assays->model());
    similar_assay_candidates.setSourceModel(this->assays->model());
    // The similar results pass two stages: the candidates filter the registry's model by
    // is_similar_assay, and this list sorts and filters what is left.
    similar_assay_list.setSourceModel(&similar_assay_candidates);
    QObject::connect(this->assays.get(), &osr::foundation::data::DataManagerRegistry::loading_changed, q,
                     &ResultController::loading_changed);
    // The filter depends on the controller as well as on the row, and the model cannot see the
    // controller change. Whoever changes that state has to call invalidate(), as rebind and
    // on_evaluation_finished do while a fitting is being chosen.
    similar_assay_candidates.set_filter_function([this](QModelIndex const& index) { return is_similar_assay(index); });
    fitting_parameter_proxy.set_filter_function(&is_shown_parameter);
    // Unlike is_shown_parameter, this filter lets limits through, leaves derived parameters out
    // and does not ask whether there is a value.
    overlay_fitting_parameter_proxy.set_filter_function([](QModelIndex const& index) {
        auto const type = index.data(FittingParameterModel::TypeRole).toInt();
        return type == FittingParameterModel::Base || type == FittingParameterModel::Limit;
    });
    fitting_parameter_proxy.setSourceModel(&fitting_parameter_model);
    // Without a coordinator the results can still be shown; request_reevaluation then logs an
    // error instead of evaluating.
    if (this->coordinator)
        QObject::connect(this->coordinator.get(), &data::assay::evaluation::AssayEvaluationCoordinator::evaluation_finished, q,
                         [this](BaseAssay* assay) { on_evaluation_finished(assay); });
    // A timer of its own, not a call posted: the calls posted in one pass of the event loop run
    // together.
    plots_timer.setSingleShot(true);
    plots_timer.setInterval(0);
    QObject::connect(&plots_timer, &QTimer::timeout, q, [this] { replot(); });
    // The current assay stays the same here. The signals are emitted all the same, so that QML
    // reads the properties behind them again, among them the fit failure text, which is renewed
    // with the plots.
    utility::on_language_change(q, [this] {
        rebuild_plots();
        Q_EMIT this->q->result_plots_changed();
        release_retired_plots();
        Q_EMIT this->q->current_assay_changed();
        Q_EMIT this->q->result_capabilities_changed();
    });
}

// No event loop may come after the controller: what waits for a later deletion goes now.
ResultControllerPrivate::~ResultControllerPrivate()
{
    // The list is emptied before the first delete, and the plots are deleted directly because
    // deleteLater would need an event loop. The plots still shown belong to their unique_ptr
    // members and go with those.
    for (auto* plot : std::exchange(retired_plots, {}))
        delete plot;
    // get_deleter yields null when there is no table, so nothing happens then. Otherwise the flag
    // is set in the deleter that the shared pointer already carries, and it counts when the last
    // reference goes, after this body at the earliest.
    if (auto* deleter = std::get_deleter<controllers::detail::ReleaseLater>(evaluation_variable_model))
        deleter->now = true;
}

void ResultControllerPrivate::set_updating(bool updating)
{
    if (updating == result_models_updating)
        return;
    result_models_updating = updating;
    Q_EMIT q->result_models_updating_changed();
}

void ResultControllerPrivate::set_opening(bool opening)
{
    if (opening == result_opening)
        return;
    result_opening = opening;
    Q_EMIT q->result_opening_changed();
}

// A result's plots are made in the turn after its models, each a turn's work of its own for a
// long kinetic run; a result cleared loses them at once.
void ResultControllerPrivate::rebind()
{
    // A change of result ends the choice of a fitting. The flag is already false when the
    // candidates are filtered again.
    if (std::exchange(choosing_fitting, false))
        similar_assay_candidates.invalidate();
    reset_overlay();
    if (current_assay)
        bind_models();
    else
        clear_models();
    // The signals come after the binding, so that a handler reading a model finds the new result
    // in it. The plots are still those of the previous result at this point and follow with
    // result_plots_changed.
    Q_EMIT q->result_models_changed();
    Q_EMIT q->current_assay_changed();
    Q_EMIT q->result_capabilities_changed();
    Q_EMIT q->overlay_fitting_changed();
    if (current_assay) {
        // Starting a running timer restarts it, so two rebinds in quick succession lead to one
        // replot.
        plots_timer.start();
        return;
    }
    // A timeout still due from an earlier result would replot a second time. With the timer
    // stopped, the direct call can also end the updating state.
    plots_timer.stop();
    replot();
}

// The plots are the last to take what the whole read made for the page.
void ResultControllerPrivate::replot()
{
    // The build comes before drop_prepared_views because the plots draw on those views, and the
    // signal comes before the release because QML holds the old pointers until it has read the new
    // ones.
    rebuild_plots();
    if (current_assay)
        current_assay->drop_prepared_views();
    Q_EMIT q->result_plots_changed();
    release_retired_plots();
    updated_unless_waiting();
}

void ResultControllerPrivate::updated_unless_waiting()
{
    // Updating ends only when neither a rebind nor a replot is due. For one switch,
    // refresh_scheduled holds it until rebind starts the timer, and the timer holds it until
    // replot, where the single-shot timer is no longer active. A second switch in between sets
    // refresh_scheduled again, so the first replot leaves updating on.
    set_updating(refresh_scheduled || plots_timer.isActive());
}

void ResultControllerPrivate::bind_models()
{
    blanks_result_model.set_assay(current_assay);
    standards_result_model.set_assay(current_assay);
    samples_result_model.set_assay(current_assay);
    // Needs a current assay: the pointer is dereferenced here, and rebind calls this only when
    // there is one.
    fitting_parameter_model.set_fitting_parameters(current_assay->fitting_parameters_ptr());
    validation_result_model.set_assay(current_assay);
    // The cast gives null for a result that is no plate, which empties the plate model just as
    // clear_models does.
    plate_result_model.set_assay(std::dynamic_pointer_cast<data::assay::PlateAssay>(current_assay));
    bind_evaluation_variables();
}

void ResultControllerPrivate::clear_models()
{
    blanks_result_model.set_assay(nullptr);
    standards_result_model.set_assay(nullptr);
    samples_result_model.set_assay(nullptr);
    validation_result_model.set_assay(nullptr);
    fitting_parameter_model.set_fitting_parameters({});
    plate_result_model.set_assay(nullptr);
    bind_evaluation_variables();
    reset_overlay();
}

// A single-cuvette result offers the variables of its evaluation formula; the replaced table goes
// after its change signal, in a later turn.
void ResultControllerPrivate::bind_evaluation_variables()
{
    std::shared_ptr<data::protocol::formula::editing::FormulaVariableTableModel> variables;
    auto const protocol = current_assay ? current_assay->protocol_base() : nullptr;
    if (auto const* cuvette = data::protocol::capability_of<data::protocol::CuvetteEvaluation>(protocol.get())) {
        // reset() is used because make_shared cannot take a deleter.
        variables.reset(new data::protocol::formula::editing::FormulaVariableTableModel(
                            data::protocol::formula::editing::FormulaVariableTableModel::EvaluationFormula, protocol,
                            cuvette->formula(*protocol)),
                        controllers::detail::ReleaseLater{});
    }
    // A newly made table never equals the one still held, so this holds only when both are empty:
    // going from no table to no table emits nothing.
    if (variables == evaluation_variable_model)
        return;
    // The local keeps the old table alive while the signal's handlers run and gives it up at the
    // end of the function.
    auto const retired = std::exchange(evaluation_variable_model, std::move(variables));
    Q_EMIT q->evaluation_variable_model_changed();
}

void ResultControllerPrivate::rebuild_plots()
{
    // Both plots are retired before the check for a result, so a cleared result leaves both
    // members null, and a result that is not kinetic does not keep the kinetic plot of the one
    // before it.
    retire(kinetic_plot, retired_plots);
    retire(regression_plot, retired_plots);
    if (!current_assay)
        return;
    if (current_assay->is_kinetic())
        kinetic_plot = data::assay::view::make_kinetic_plot(*current_assay);
    auto const protocol = current_assay->protocol_base();
    if (protocol && protocol->analysis() == data::protocol::Analysis::Regression)
        regression_plot = data::assay::view::make_regression_plot(*current_assay);
}

void ResultControllerPrivate::open_when_whole(std::shared_ptr<BaseAssay> const& assay)
{
    set_updating(true);
    set_opening(true);
    using Read = std::shared_ptr<BaseAssay::WholeRecord>;
    // The promise is shared because the reader needs it after this function has returned. The
    // continuation runs in the thread of `q`, carries the request number valid now and holds the
    // result only weakly, so take_whole must expect it to be gone.
    auto const reading = std::make_shared<QPromise<Read>>();
    // The continuation is in place before the read starts, so that it runs in a later turn.
    reading->future().then(q, [this, request = open_request, opening = std::weak_ptr(assay)](Read const& record) {
        take_whole(request, opening, record);
    });
    // whole_reader() is called here, on the calling thread; only the callable it returns runs on
    // the worker.
    whole_readers.start([reading, read = assay->whole_reader()] {
        reading->start();
        // Nothing read: the result stays closed, and the user is told.
        std::shared_ptr<BaseAssay::WholeRecord> record;
        try {
            record = read();
        } catch (std::exception const& error) {
            app_log()->error("Reading a result whole failed: {}", error.what());
        } catch (...) {
            app_log()->error("Reading a result whole failed: an exception outside the standard family");
        }
        // Reached after a failure too, with a null record. Without a result the continuation would
        // not run, and the page would stay in its opening state.
        reading->addResult(record);
        reading->finish();
    });
}

// One that cannot be read stays closed and stored as it is.
void ResultControllerPrivate::take_whole(int request, std::weak_ptr<BaseAssay> const& opening,
                                         std::shared_ptr<BaseAssay::WholeRecord> const& record)
{
    auto assay = opening.lock();
    // The record is handed over before the request number is compared, so a read that was
    // overtaken still fills its result. A result that no longer exists counts as not read.
    bool const read = assay && assay->take_whole(record);
    // Every call of set_current_assay raises open_request. If A is read under request 5 and the
    // user then picks B, the number is 6: A's record arrives with 5, and the flags are left alone
    // because they now belong to the later request.
    if (request != open_request) {
        if (read)
            assay->drop_prepared_views();
        return;
    }
    if (!read) {
        // The previous result stays current. Updating is switched off only if no rebind or replot
        // of that result is still due.
        updated_unless_waiting();
        set_opening(false);
        // With the result gone there is no name left to log or to tell.
        if (!assay)
            return;
        app_log()->error("Result {} could not be read whole from the database and stays closed", *assay);
        Q_EMIT q->current_assay_unreadable(assay->q_name());
        return;
    }
    // Goes through the ordinary switch again, which logs it, ends the opening state and posts the
    // rebind.
    q->set_current_assay(std::move(assay));
}

void ResultControllerPrivate::release_retired_plots()
{
    // Emptying the list first means that neither a later call nor the destructor deletes the same
    // plot twice.
    for (auto* plot : std::exchange(retired_plots, {}))
        plot->deleteLater();
}

void ResultControllerPrivate::on_evaluation_finished(BaseAssay* assay)
{
    // The null check is needed on its own: with no current result, a null argument would compare
    // equal. The pointer is only compared, not dereferenced.
    if (assay == nullptr || assay != current_assay.get())
        return;
    if (choosing_fitting)
        similar_assay_candidates.invalidate();
    // Only the plots are renewed here; the tables follow the assay's own change signals.
    rebuild_plots();
    Q_EMIT q->result_plots_changed();
    release_retired_plots();
}

// A run waiting for the user's retry after a device error is still running: its result stays as
// the readout leaves it.
bool ResultControllerPrivate::editable() const
{
    // A true return also promises a current assay, and the callers dereference it without a
    // further check.
    if (!current_assay || current_assay->is_empty())
        return false;
    auto const state = current_assay->workflow_state();
    return state != BaseAssay::WorkflowState::Running && state != BaseAssay::WorkflowState::Error;
}

void ResultControllerPrivate::request_reevaluation()
{
    if (!editable())
        return;
    // An edit made just before this call stays in the assay even though no evaluation follows.
    if (!coordinator) {
        app_log()->error("The result {} cannot be evaluated: there is no evaluation coordinator.", *current_assay);
        return;
    }
    coordinator->request(current_assay);
}

} // namespace detail

// `d_` is still empty while the private part is constructed. Its constructor may store `this` and
// connect to it, but must not call anything that reaches through `d_`.
ResultController::ResultController(std::shared_ptr<osr::foundation::data::DataManagerRegistry> assays,
                                   std::shared_ptr<data::settings::ApplicationSettings> settings,
                                   std::shared_ptr<AssayFiles> assay_files,
                                   std::shared_ptr<data::assay::evaluation::AssayEvaluationCoordinator> coordinator)
    : d_(std::make_unique<detail::ResultControllerPrivate>(this, std::move(assays), std::move(settings),
                                                           std::move(assay_files), std::move(coordinator)))
{
}

// Defined here, where ResultControllerPrivate is a complete type, as the unique_ptr needs it to be
// for deletion.
ResultController::~ResultController() = default;

data::document_list::DocumentSortFilterModel* ResultController::assays() const
{
    return &d_->assay_list;
}

data::assay::BaseAssay* ResultController::current_assay() const
{
    return d_->current_assay.get();
}

data::assay::view::ResultModel* ResultController::blanks_result_model() const
{
    return &d_->blanks_result_model;
}

data::assay::view::ResultModel* ResultController::standards_result_model() const
{
    return &d_->standards_result_model;
}

data::assay::view::ResultModel* ResultController::samples_result_model() const
{
    return &d_->samples_result_model;
}

data::assay::view::ValidationResultModel* ResultController::validation_result_model() const
{
    return &d_->validation_result_model;
}

QAbstractItemModel* ResultController::fitting_parameter_model_ptr() const
{
    // Hands out the proxy, so QML sees only the rows is_shown_parameter accepts.
    return &d_->fitting_parameter_proxy;
}

osr::foundation::plot::Plot* ResultController::kinetic_plot() const
{
    // Null without a current kinetic result. The controller keeps ownership, and the pointer must
    // be read again after result_plots_changed, since the old plot is then deleted.
    return d_->kinetic_plot.get();
}

osr::foundation::plot::Plot* ResultController::regression_plot() const
{
    return d_->regression_plot.get();
}

QString ResultController::fit_failure() const
{
    return d_->current_assay ? data::assay::fit_failure_text(*d_->current_assay) : QString{};
}

data::assay::view::PlateResultModel* ResultController::plate_result_model() const
{
    return &d_->plate_result_model;
}

data::protocol::formula::editing::FormulaVariableTableModel* ResultController::evaluation_variable_model_ptr() const
{
    return d_->evaluation_variable_model.get();
}

QString ResultController::assay_file_extension() const
{
    return QStringLiteral("kvr");
}

bool ResultController::uses_predefined_curve() const
{
    return d_->current_assay && d_->current_assay->uses_predefined_curve();
}

bool ResultController::can_reevaluate() const
{
    return d_->editable();
}

bool ResultController::can_change_fitting_method() const
{
    // Must come first: it guarantees the current assay dereferenced below.
    if (!d_->editable())
        return false;
    auto const protocol = d_->current_assay->protocol_base();
    using data::protocol::RestrictionKey;
    return protocol && protocol->analysis() == data::protocol::Analysis::Regression
           && !protocol->is_hidden_restriction(RestrictionKey::EvaluationMethod)
           && !protocol->is_read_only_restriction(RestrictionKey::EvaluationMethod);
}

bool ResultController::result_models_updating() const
{
    return d_->result_models_updating;
}

bool ResultController::result_opening() const
{
    return d_->result_opening;
}

data::document_list::DocumentSortFilterModel* ResultController::assays_similar_to_current() const
{
    return &d_->similar_assay_list;
}

bool ResultController::loading() const
{
    return d_->assays->loading();
}

void ResultController::set_current_assay(data::assay::BaseAssay* assay)
{
    if (assay == nullptr) {
        // The typed empty pointer selects the other overload. A bare nullptr would choose this one
        // again and recurse without end.
        set_current_assay(std::shared_ptr<data::assay::BaseAssay>());
        return;
    }
    std::shared_ptr<data::assay::BaseAssay> shared;
    try {
        // Throws bad_weak_ptr for an object that no shared pointer owns; such a result is refused,
        // and the current one stays.
        shared = assay->shared_ptr();
    } catch (std::bad_weak_ptr const&) {
        app_log()->warn("Result {} is no stored document and cannot become current.", *assay);
        return;
    }
    set_current_assay(std::move(shared));
}

// Switches are rebound once, in a later turn, however many come before it; a cleared assay is
// cleared at once, and a rebinding posted before that finds its generation stale. A result listed
// as its summary is read whole first, off the GUI thread.
void ResultController::set_current_assay(std::shared_ptr<data::assay::BaseAssay> assay)
{
    // Raised before any early return, so choosing the result already shown, or clearing it, also
    // overtakes a read still under way.
    ++d_->open_request;
    if (assay == d_->current_assay) {
        d_->updated_unless_waiting();
        d_->set_opening(false);
        return;
    }
    if (assay && !assay->is_whole()) {
        d_->open_when_whole(assay);
        return;
    }
    app_log()->info("Currently active assay changed: {} -> {}", detail::log_text(d_->current_assay.get()),
                    detail::log_text(assay.get()));
    // current_assay() returns the new result from here on, while the models show the old one until
    // rebind. The updating flag covers that gap.
    d_->current_assay = std::move(assay);
    d_->set_updating(true);
    d_->set_opening(false);
    if (!d_->current_assay) {
        // Say a rebind was posted under generation 3. Clearing raises it to 4 and rebinds at once,
        // and the posted call finds 3 and returns. A switch after that posts its own call under 4,
        // which the old call can neither forestall nor repeat.
        ++d_->refresh_generation;
        d_->refresh_scheduled = false;
        d_->rebind();
        return;
    }
    // The posted call reads the current assay when it runs. After switches to A and then B in one
    // turn, a single call binds B.
    if (d_->refresh_scheduled)
        return;
    d_->refresh_scheduled = true;
    QTimer::singleShot(0, Qt::PreciseTimer, this, [this, generation = d_->refresh_generation] {
        if (generation != d_->refresh_generation)
            return;
        // Reset before rebind, whose signals may lead to another switch: that one must be able to
        // post a call of its own.
        d_->refresh_scheduled = false;
        d_->rebind();
    });
}

void ResultController::reevaluate()
{
    d_->request_reevaluation();
}

void ResultController::set_well_excluded(int well_index, bool excluded)
{
    // The sign is checked before the cast, because -1 would become the largest std::size_t.
    if (!d_->editable() || well_index < 0)
        return;
    // The edit comes before the request, so that the evaluation asked for already covers it.
    d_->current_assay->set_well_excluded(static_cast<std::size_t>(well_index), excluded);
    d_->request_reevaluation();
}

namespace {

// The result table of a well type as the readout names it: standards and samples only.
std::optional<data::well_data::LabelType> renamable_table(int well_type)
{
    switch (well_type) {
    case 1: return data::well_data::LabelType::Standards;
    case 2: return data::well_data::LabelType::Samples;
    // An unknown type is no error: the two row name slots see the empty optional and return
    // without an edit or an evaluation.
    default: return std::nullopt;
    }
}

} // namespace

void ResultController::set_result_row_name(int well_type, int row, QString const& name)
{
    auto const table = renamable_table(well_type);
    if (!d_->editable() || !table || row < 0)
        return;
    // toStdString stores the name as UTF-8.
    d_->current_assay->set_result_row_name(*table, static_cast<std::size_t>(row), name.toStdString());
    d_->request_reevaluation();
}

void ResultController::clear_result_row_name(int well_type, int row)
{
    auto const table = renamable_table(well_type);
    if (!d_->editable() || !table || row < 0)
        return;
    d_->current_assay->clear_result_row_name(*table, static_cast<std::size_t>(row));
    d_->request_reevaluation();
}

} // namespace controllers::result
