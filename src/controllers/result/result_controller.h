#pragma once

#include "utility/qml_singleton.h"

#include "data/protocol/protocol_enums.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace data::assay {
class BaseAssay;
}
namespace data::assay::evaluation {
class AssayEvaluationCoordinator;
}
namespace data::assay::view {
class PlateResultModel;
class ResultModel;
class ValidationResultModel;
} // namespace data::assay::view
namespace data::document_list {
class DocumentSortFilterModel;
}
namespace data::settings {
class ApplicationSettings;
}
namespace data::persistence {
template<class T>
class PersistenceManager;
}
namespace data::protocol::formula::editing {
class FormulaVariableTableModel;
}
namespace osr::foundation::data {
class DataManagerRegistry;
}
namespace osr::foundation::plot {
class Plot;
}

namespace controllers::result {

namespace detail {
struct ResultControllerPrivate;
}

// The result pages' controller. It holds the result (assay) the user looks at, the current assay,
// and publishes what shows it: the blanks, standards and samples tables, the validation table, the
// plate heat map, the fitting parameters, the kinetic and regression plots and, for a single-cuvette
// result, its formula variables. It lists the stored results and carries out the user's edits of
// the current one (excluded wells, renamed result rows, the fitting of its standard curve), each
// followed by a re-evaluation, and deletes, imports and exports results.
//
// A switch of the current assay is announced at once (resultModelsUpdating turns true) and the
// models are rebound in a later turn of the event loop, once for any number of switches before
// it; clearing the current assay takes effect at once. A result listed as its summary is read
// whole first, off the GUI thread, while resultOpening is true: the page keeps the result it shows
// until then. Evaluations run on the coordinator's
// workers; the models follow the assay's own change signals. Published to QML as the singleton
// "ResultController". GUI thread only.
class ResultController : public QObject, public utility::QmlSingleton<ResultController> {
    Q_OBJECT
    Q_MOC_INCLUDE("data/assay/base_assay.h")
    Q_MOC_INCLUDE("data/assay/view/plate_result_model.h")
    Q_MOC_INCLUDE("data/assay/view/result_model.h")
    Q_MOC_INCLUDE("data/assay/view/validation_result_model.h")
    Q_MOC_INCLUDE("data/document_list/document_sort_filter_model.h")
    Q_MOC_INCLUDE("data/protocol/formula/editing/formula_variable_table_model.h")
    Q_MOC_INCLUDE("foundation/plot/plot.h")
    Q_PROPERTY(data::document_list::DocumentSortFilterModel* assays READ assays CONSTANT FINAL)
    Q_PROPERTY(data::assay::BaseAssay* current_assay READ current_assay WRITE set_current_assay NOTIFY
                   current_assay_changed FINAL)
    Q_PROPERTY(data::assay::view::ResultModel* blanks_result_model READ blanks_result_model NOTIFY result_models_changed FINAL)
    Q_PROPERTY(data::assay::view::ResultModel* standards_result_model READ standards_result_model NOTIFY
                   result_models_changed FINAL)
    Q_PROPERTY(data::assay::view::ResultModel* samples_result_model READ samples_result_model NOTIFY result_models_changed FINAL)
    Q_PROPERTY(data::assay::view::ValidationResultModel* validation_result_model READ validation_result_model NOTIFY
                   result_models_changed FINAL)
    Q_PROPERTY(QAbstractItemModel* fitting_parameter_model READ fitting_parameter_model_ptr NOTIFY
                   result_models_changed FINAL)
    Q_PROPERTY(QAbstractItemModel* overlayFittingParameterModel READ overlay_fitting_parameter_model_ptr NOTIFY
                   overlay_fitting_changed FINAL)
    Q_PROPERTY(QString overlayFittingFormulaSource READ overlay_fitting_formula_source NOTIFY overlay_fitting_changed FINAL)
    Q_PROPERTY(osr::foundation::plot::Plot* kineticPlot READ kinetic_plot NOTIFY result_plots_changed FINAL)
    Q_PROPERTY(osr::foundation::plot::Plot* regressionPlot READ regression_plot NOTIFY result_plots_changed FINAL)
    // Said where the curve would be; renewed with the plots.
    Q_PROPERTY(QString fitFailure READ fit_failure NOTIFY result_plots_changed FINAL)
    Q_PROPERTY(data::assay::view::PlateResultModel* plate_result_model READ plate_result_model NOTIFY result_models_changed FINAL)
    Q_PROPERTY(data::protocol::formula::editing::FormulaVariableTableModel* evaluationVariableModel READ
                   evaluation_variable_model_ptr NOTIFY evaluation_variable_model_changed FINAL)
    Q_PROPERTY(QString assayFileExtension READ assay_file_extension CONSTANT FINAL)
    Q_PROPERTY(bool usesPredefinedCurve READ uses_predefined_curve NOTIFY result_capabilities_changed FINAL)
    Q_PROPERTY(bool canReevaluate READ can_reevaluate NOTIFY result_capabilities_changed FINAL)
    Q_PROPERTY(bool canChangeFittingMethod READ can_change_fitting_method NOTIFY result_capabilities_changed FINAL)
    Q_PROPERTY(bool resultModelsUpdating READ result_models_updating NOTIFY result_models_updating_changed FINAL)
    Q_PROPERTY(bool resultOpening READ result_opening NOTIFY result_opening_changed FINAL)
    Q_PROPERTY(data::protocol::WeightMode overlayFittingWeightMode READ overlay_fitting_weight_mode NOTIFY
                   overlay_fitting_changed FINAL)
    Q_PROPERTY(bool overlayForceZeroIntercept READ overlay_force_zero_intercept NOTIFY overlay_fitting_changed FINAL)
    Q_PROPERTY(data::document_list::DocumentSortFilterModel* assaysSimilarToCurrent READ assays_similar_to_current
                   CONSTANT FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loading_changed FINAL)

public:
    enum ExportFormat { OSRX = 0, CSV = 1 };
    Q_ENUM(ExportFormat)
    enum ExportResult { Failed = 0, Succeeded = 1, SkippedEvaluating = 2 };
    Q_ENUM(ExportResult)

    using AssayFiles = data::persistence::PersistenceManager<data::assay::BaseAssay>;

    // `settings` and `assay_files` may be null: the CSV export then takes the locale's separators,
    // and result files can be neither imported nor exported.
    ResultController(std::shared_ptr<osr::foundation::data::DataManagerRegistry> assays,
                     std::shared_ptr<data::settings::ApplicationSettings> settings,
                     std::shared_ptr<AssayFiles> assay_files,
                     std::shared_ptr<data::assay::evaluation::AssayEvaluationCoordinator> coordinator);
    ~ResultController() override;

    [[nodiscard]] data::document_list::DocumentSortFilterModel* assays() const;
    [[nodiscard]] data::assay::BaseAssay* current_assay() const;
    [[nodiscard]] data::assay::view::ResultModel* blanks_result_model() const;
    [[nodiscard]] data::assay::view::ResultModel* standards_result_model() const;
    [[nodiscard]] data::assay::view::ResultModel* samples_result_model() const;
    [[nodiscard]] data::assay::view::ValidationResultModel* validation_result_model() const;
    [[nodiscard]] QAbstractItemModel* fitting_parameter_model_ptr() const;
    [[nodiscard]] QAbstractItemModel* overlay_fitting_parameter_model_ptr() const;
    [[nodiscard]] QString overlay_fitting_formula_source() const;
    [[nodiscard]] osr::foundation::plot::Plot* kinetic_plot() const;
    [[nodiscard]] osr::foundation::plot::Plot* regression_plot() const;
    // Why the current result's standard curve could not be fitted and what to try; empty when
    // it was, or when there is no current result.
    [[nodiscard]] QString fit_failure() const;
    [[nodiscard]] data::assay::view::PlateResultModel* plate_result_model() const;
    [[nodiscard]] data::protocol::formula::editing::FormulaVariableTableModel* evaluation_variable_model_ptr() const;
    [[nodiscard]] QString assay_file_extension() const;
    [[nodiscard]] bool uses_predefined_curve() const;
    [[nodiscard]] bool can_reevaluate() const;
    // As can_reevaluate, for a regression whose evaluation method the protocol neither hides nor
    // locks.
    [[nodiscard]] bool can_change_fitting_method() const;
    [[nodiscard]] bool result_models_updating() const;
    // The result last asked for is being read whole; it becomes current once read.
    [[nodiscard]] bool result_opening() const;
    [[nodiscard]] data::protocol::WeightMode overlay_fitting_weight_mode() const;
    [[nodiscard]] bool overlay_force_zero_intercept() const;
    [[nodiscard]] data::document_list::DocumentSortFilterModel* assays_similar_to_current() const;
    [[nodiscard]] bool loading() const;

    // Why the last export or import failed, in the user's language; empty after a success and
    // after a skipped export.
    Q_INVOKABLE QString last_file_error() const;
    // As the slot import_assay, with its end told to `told` instead of assay_import_failed: nothing
    // once the result is current, the reason when it was not imported.
    void import_assay(QUrl const& filename, std::function<void(std::optional<QString> const& failure)> told);

public Q_SLOTS:
    // Writes the current assay as CSV or as a result file to the local file the URL names (a URL
    // without a scheme may hold an absolute path), ".csv" or ".kvr" appended unless the name ends
    // in exactly it. Refused while the assay is evaluated; a failure keeps its reason.
    ExportResult export_current_assay(QUrl const& filename, ExportFormat format);
    // Reads a result file as a new result, off the GUI thread, and makes it current: then
    // assay_imported(), or assay_import_failed() with the reason, which is kept as well.
    void import_assay(QUrl const& filename);
    // Clears the current assay, then removes its document. Refused, and logged, while its readout
    // runs, also while it waits for the user's retry after a device error: the run would write it
    // again. One that takes nothing from the database (no result list holds it, or another program
    // removed it) is logged and told: assay_not_deleted.
    void delete_current_assay();
    void set_current_assay(data::assay::BaseAssay* assay);
    void set_current_assay(std::shared_ptr<data::assay::BaseAssay> assay);

    // The fitting editor: prepare_fitting_popup starts a working copy (the overlay) of the
    // current assay's fitting, the setters fill it, apply_fitting_popup writes it into the assay's
    // overrides and asks for a re-evaluation, cancel_fitting_popup drops it and writes nothing.
    // All but the cancel do nothing unless can_change_fitting_method.
    void set_fitting_mode(data::protocol::FittingMode mode);
    void set_overlay_fitting_weight_mode(data::protocol::WeightMode mode);
    void set_overlay_force_zero_intercept(bool enable);

    // Edits of the current assay, each followed by a re-evaluation. Well types as the readout
    // names them: 1 standard, 2 sample; others are ignored.
    void set_well_excluded(int well_index, bool excluded);
    void set_result_row_name(int well_type, int row, QString const& name);
    void clear_result_row_name(int well_type, int row);

    void load_fitting_parameters_from_assay(data::assay::BaseAssay* assay);
    void prepare_fitting_popup();
    void apply_fitting_popup();
    void cancel_fitting_popup();
    void reevaluate();

Q_SIGNALS:
    void current_assay_changed();
    void result_models_changed();
    void result_models_updating_changed();
    void result_opening_changed();
    void result_capabilities_changed();
    void result_plots_changed();
    void overlay_fitting_changed();
    void assay_imported();
    // The result file the URL names was not imported; `reason` in the user's language, empty when
    // the file gave none.
    void assay_import_failed(QUrl const& filename, QString const& reason);
    void evaluation_variable_model_changed();
    // The result named `name` was not made current: its readings and tables could not be read
    // from the database. It stays stored as it is.
    void current_assay_unreadable(QString const& name);
    // The result named `name` the user deleted was not: no result list holds it, or the database
    // no longer did.
    void assay_not_deleted(QString const& name);
    void loading_changed();

private:
    friend struct detail::ResultControllerPrivate;
    std::unique_ptr<detail::ResultControllerPrivate> d_;
};

} // namespace controllers::result
