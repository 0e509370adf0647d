// The result controller's document actions: export as CSV or as a result file, import of a
// result file, deletion of the current result.

#include "data/assay/base_assay.h"
#include "data/assay/view/csv_export.h"
#include "data/assay/assay_kinds.h"
#include "data/persistence/persistence_manager.h"
#include "data/settings/application_settings.h"
#include "controllers/document_files.h"
#include "controllers/local_file.h"
#include "controllers/result/detail/result_controller_p.h"
#include "log/log_categories.h"
#include "controllers/result/result_controller.h"

#include "foundation/data/persistence/persistor.h"
#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/logging/logger.h"

#include <algorithm>
#include <expected>
#include <filesystem>
#include <utility>

namespace controllers::result {

using osr::foundation::data::Removal;

// The format picks one of the two writers in ResultControllerPrivate, and their true or false
// becomes Succeeded or Failed. Clearing last_file_error first means that a text found there after
// the call belongs to this export; SkippedEvaluating leaves it empty.
ResultController::ExportResult ResultController::export_current_assay(QUrl const& filename, ExportFormat format)
{
    d_->last_file_error.clear();
    auto const& assay = d_->current_assay;
    if (!assay)
        return Failed;
    // The tables may be half rewritten until the evaluation has been applied.
    if (assay->evaluation_running())
        return SkippedEvaluating;
    switch (format) {
    case CSV: return d_->export_csv(*assay, filename) ? Succeeded : Failed;
    case OSRX: return d_->export_result_file(*assay, filename) ? Succeeded : Failed;
    }
    // Reached only with a format value that is neither CSV nor OSRX.
    return Failed;
}

namespace detail {

// Builds the whole document in memory before write_file is called, so an exception while the CSV
// is made ends the export with nothing handed to the writer.
bool ResultControllerPrivate::export_csv(data::assay::BaseAssay const& assay, QUrl const& url)
{
    auto const target =
        controllers::detail::local_file(url, controllers::detail::FileUse::Write, QStringLiteral(".csv"));
    if (!target) {
        last_file_error = target.error();
        return false;
    }
    QByteArray bytes;
    try {
        auto const csv_format = data::assay::view::csv_export_format(settings ? settings->csv_options_raw() : nullptr);
        // The heat map's block holds the readings the page shows.
        auto const heatmap_column = static_cast<std::size_t>(std::max(plate_result_model.current_measurement(), 0));
        // A current_measurement() of -1 arrives here as column 0; cast without the clamp it would
        // become the largest std::size_t.
        bytes = data::assay::view::csv_export_document(assay, csv_format, heatmap_column).toUtf8();
    } catch (std::exception const& error) {
        // The exception's own text goes to the log only; the user gets the translated sentence.
        app_log()->error("The result {} could not be written as CSV: {}", assay, error.what());
        //% "The result could not be written as CSV."
        last_file_error = qtTrId("result-export-error-csv");
        return false;
    }
    osr::foundation::data::persistence::Persistor writer;
    // The view carries the byte count, so the writer does not depend on a terminating zero.
    if (writer.write_file(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), *target))
        return true;
    last_file_error = writer.error();
    return false;
}

bool ResultControllerPrivate::export_result_file(data::assay::BaseAssay const& assay, QUrl const& url)
{
    if (!assay_files) {
        app_log()->error("Result files cannot be written: there is no persistence manager.");
        return false;
    }
    // assay_file_extension() is joined to a dot here: an extension of "abc" is passed on as
    // ".abc".
    auto const written = controllers::detail::export_document_file(*assay_files, assay, url,
                                                                   QLatin1Char('.') + q->assay_file_extension());
    if (!written)
        last_file_error = written.error();
    return written.has_value();
}

} // namespace detail

void ResultController::import_assay(QUrl const& filename)
{
    // Turns the callback of the other overload into a signal. Success needs nothing here, because
    // that overload has already emitted assay_imported.
    import_assay(filename, [this, filename](std::optional<QString> const& failure) {
        if (failure)
            Q_EMIT assay_import_failed(filename, *failure);
    });
}

// Reports through `told`: std::nullopt after success, otherwise a text. Without a persistence
// manager `told` runs before this method returns, with an empty text that still counts as a
// failure because the optional holds a value. In the other case it runs from the import's
// completion callback, so callers must not expect the new result on return.
void ResultController::import_assay(QUrl const& filename, std::function<void(std::optional<QString> const& failure)> told)
{
    d_->last_file_error.clear();
    if (!d_->assay_files) {
        app_log()->error("Result files cannot be read: there is no persistence manager.");
        told(QString());
        return;
    }
    controllers::detail::import_document_file_in_background(
        this, d_->assay_files, filename,
        [this, told = std::move(told)](std::expected<std::shared_ptr<data::assay::BaseAssay>, QString> imported) {
            if (!imported) {
                d_->last_file_error = imported.error();
                told(imported.error());
                return;
            }
            // The result becomes the current one before assay_imported and `told` go out, so
            // whoever reacts to either runs after the switch. A failed import returns above and
            // leaves the current result in place.
            set_current_assay(std::move(*imported));
            Q_EMIT assay_imported();
            told(std::nullopt);
        });
}

// Holds the text of the latest export or import, since both clear it when they start; deleting a
// result does not touch it.
QString ResultController::last_file_error() const
{
    return d_->last_file_error;
}

// The published models let go of the result before its document is removed. A delete that takes
// nothing from the database is told, since the page has closed the result: no result list holds
// it, or another program removed it from the database while it was shown.
void ResultController::delete_current_assay()
{
    // A copy of the shared pointer, not a reference: it keeps the result alive after
    // set_current_assay has replaced the current one, for the removal, the log lines and the name
    // in the signal.
    auto const deleted = d_->current_assay;
    if (!deleted)
        return;
    if (deleted->completeness() == data::assay::BaseAssay::Completeness::InProgress) {
        app_log()->warn("The result {} is not deleted: its readout is still running.", *deleted);
        return;
    }
    set_current_assay(std::shared_ptr<data::assay::BaseAssay>());
    auto const type = static_cast<int>(deleted->type());
    // Looked up by the result's class, not by its protocol. Without a record there is no list to
    // ask, and the removal counts as NotListed.
    auto const* kind = data::assay::assay_kind_of(deleted.get());
    if (kind == nullptr)
        app_log()->warn("Unsupported assay type for deletion: {}", type);
    auto const removal = kind == nullptr ? Removal::NotListed : kind->remove(*deleted, *d_->assays);
    // Any answer but NotListed means a list held the result, even if the database had already lost
    // it, so the assay list is invalidated in both cases.
    if (removal != Removal::NotListed)
        d_->assay_list.invalidate();
    if (removal == Removal::Removed)
        return;
    if (removal == Removal::NotListed)
        app_log()->error("The result {} was not deleted: no list of results of type {} holds it.", *deleted, type);
    else
        app_log()->error("The result {} was not deleted: the database no longer held it; another program removed it.",
                         *deleted);
    // Reached for both failures; the log tells them apart, while the signal carries just the
    // result's name.
    Q_EMIT assay_not_deleted(deleted->q_name());
}

} // namespace controllers::result
