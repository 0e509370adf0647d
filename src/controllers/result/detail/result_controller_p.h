#pragma once

#include "data/assay/base_assay.h"
#include "data/assay/view/plate_result_model.h"
#include "data/assay/view/result_model.h"
#include "data/assay/view/validation_result_model.h"
#include "data/document_list/document_sort_filter_model.h"
#include "data/fitting/fitting_parameter_model.h"
#include "data/fitting/fitting_parameters_accessor.h"
#include "data/protocol/formula/editing/formula_variable_table_model.h"
#include "controllers/result/result_controller.h"
#include "utility/sort_filter_proxy_model.h"

#include "foundation/math/fitting_algorithm.h"
#include "foundation/math/fitting_weight_mode.h"
#include "foundation/plot/plot.h"

#include <QThreadPool>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

namespace controllers::result {

namespace detail {

struct ResultControllerPrivate {
    using Parameters = data::fitting::FittingsParametersAccessor::Parameters;

    ResultControllerPrivate(ResultController* q, std::shared_ptr<osr::foundation::data::DataManagerRegistry> assays,
                            std::shared_ptr<data::settings::ApplicationSettings> settings,
                            std::shared_ptr<ResultController::AssayFiles> assay_files,
                            std::shared_ptr<data::assay::evaluation::AssayEvaluationCoordinator> coordinator);
    ~ResultControllerPrivate();
    ResultControllerPrivate(ResultControllerPrivate const&) = delete;
    ResultControllerPrivate& operator=(ResultControllerPrivate const&) = delete;

    // The switch of the current assay: its models rebound, its plots rebuilt, the page told.
    void rebind();
    // The plots rebuilt and announced, the page told once no switch waits.
    void replot();
    void bind_models();
    void clear_models();
    void bind_evaluation_variables();
    void rebuild_plots();
    void release_retired_plots();
    void set_updating(bool updating);
    void set_opening(bool opening);
    // Updating ends unless a rebinding or the plots still wait for their turn.
    void updated_unless_waiting();
    void on_evaluation_finished(data::assay::BaseAssay* assay);
    // A summary opens once it is whole: read off the GUI thread, it then becomes current unless
    // another request came meanwhile (each request supersedes those before it) or it went. Its
    // readings join it either way: they were read.
    void open_when_whole(std::shared_ptr<data::assay::BaseAssay> const& assay);
    void take_whole(int request, std::weak_ptr<data::assay::BaseAssay> const& opening,
                    std::shared_ptr<data::assay::BaseAssay::WholeRecord> const& record);

    // The exports of the assay to the file a URL names; false, with the user's reason in
    // last_file_error, when nothing was written.
    bool export_csv(data::assay::BaseAssay const& assay, QUrl const& url);
    bool export_result_file(data::assay::BaseAssay const& assay, QUrl const& url);

    // The current assay exists, holds readings and is not being read out.
    [[nodiscard]] bool editable() const;
    void request_reevaluation();

    // The fitting editor's working copy.
    void reset_overlay();
    void drop_overlay_model();
    void clear_overlay_choices();
    void ensure_overlay_fitting_model(Parameters parameters);
    void finish_overlay_change();
    [[nodiscard]] bool is_similar_assay(QModelIndex const& index) const;

    ResultController* q;
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> assays;
    std::shared_ptr<data::settings::ApplicationSettings> settings;
    std::shared_ptr<ResultController::AssayFiles> assay_files;
    std::shared_ptr<data::assay::evaluation::AssayEvaluationCoordinator> coordinator;
    std::shared_ptr<data::assay::BaseAssay> current_assay;
    // Why the last export or import failed, as the user reads it; empty when it did not fail.
    QString last_file_error;
    data::assay::view::ResultModel blanks_result_model;
    data::assay::view::ResultModel standards_result_model;
    data::assay::view::ResultModel samples_result_model;
    data::assay::view::ValidationResultModel validation_result_model;
    data::fitting::FittingParameterModel fitting_parameter_model;
    std::unique_ptr<data::fitting::FittingParameterModel> overlay_fitting_parameter_model;
    data::assay::view::PlateResultModel plate_result_model;
    std::unique_ptr<osr::foundation::plot::Plot> kinetic_plot;
    std::unique_ptr<osr::foundation::plot::Plot> regression_plot;
    // Plots replaced while QML may still show them; deleted after the change signals.
    std::vector<QObject*> retired_plots;
    utility::SortFilterProxyModel fitting_parameter_proxy;
    utility::SortFilterProxyModel overlay_fitting_parameter_proxy;
    utility::SortFilterProxyModel similar_assay_candidates;
    data::document_list::DocumentSortFilterModel assay_list;
    data::document_list::DocumentSortFilterModel similar_assay_list;
    std::shared_ptr<data::protocol::formula::editing::FormulaVariableTableModel> evaluation_variable_model;

    std::shared_ptr<data::fitting::FittingsParametersAccessor> overlay_accessor;
    Parameters overlay_parameters;
    std::optional<osr::foundation::math::FittingAlgorithm> overlay_algorithm;
    std::optional<osr::foundation::math::FittingWeightMode> overlay_weight_mode;
    std::optional<bool> overlay_force_zero_intercept;
    bool overlay_changed = false;
    // Set while the controller itself replaces the working list: the accessor's signals are then
    // no user edits.
    bool overlay_updating = false;
    bool overlay_loaded_from_assay = false;
    // Set while the fitting popup offers the results whose fit may be copied: only then are the
    // candidates filtered, a test of every listed result.
    bool choosing_fitting = false;

    bool result_models_updating = false;
    bool result_opening = false;
    bool refresh_scheduled = false;
    // Counts the requests to make an assay current; a summary read for an earlier one is not shown.
    int open_request = 0;
    // Counts the immediate rebindings; a deferred rebinding posted before one of them is stale.
    int refresh_generation = 0;
    // Runs the replot after a rebinding.
    QTimer plots_timer;
    // Reads the results that open whole off the GUI thread. Its own pool, not the global one, so
    // that the controller's end waits for a read still under way instead of leaving it to run on
    // while the application's objects go.
    QThreadPool whole_readers;
};

} // namespace detail

} // namespace controllers::result
