// The result controller's document actions: export as CSV or as a result file, import of a
// result file, deletion of the current result.

#include "data/assay/base_assay.h"
#include "data/assay/csv_export.h"
#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/assay/pelquin/pelquin_assay_manager.h"
#include "data/assay/zorvane/zorvane_assay_manager.h"
#include "data/persistence/persistence_manager.h"
#include "data/settings/application_settings.h"
#include "detail/local_path.h"
#include "detail/result_controller_p.h"
#include "log_categories.h"
#include "result_controller.h"

#include "foundation/data/persistence/persistor.h"
#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/logging/logger.h"

#include <filesystem>

namespace {

using DocumentType = osr::foundation::data::common::v1::CommonBase::Type;


// The file name the CSV export writes: ".csv" is added unless the name ends with it exactly.
QString csv_file_name(QUrl const& url)
{
    auto name = url.toLocalFile();
    if (!name.endsWith(QStringLiteral(".csv")))
        name += QStringLiteral(".csv");
    return name;
}

// Removes the document from its manager's list, which removes it from the database. False when
// no manager of the kind is registered: the stored documents are then left as they are.
template<class Manager>
bool remove_from(osr::foundation::data::DataManagerRegistry const& registry, boost::uuids::uuid const& id)
{
    auto const manager = registry.manager<Manager>();
    if (!manager)
        return false;
    manager->list_model().remove_by_id(id);
    return true;
}

} // namespace

ResultController::ExportResult ResultController::export_current_assay(QUrl const& filename, ExportFormat format)
{
    auto const& assay = d_->current_assay;
    if (!assay)
        return Failed;
    // The tables may be half rewritten until the evaluation has been applied.
    if (assay->evaluation_running())
        return SkippedEvaluating;
    switch (format) {
    case CSV: {
        auto const csv_format =
            data::assay::csv_export_format(d_->settings ? d_->settings->csv_options_raw() : nullptr);
        auto const text = data::assay::csv_export_document(
            *assay,
            {&d_->plate_result_model, &d_->blanks_result_model, &d_->standards_result_model,
             &d_->samples_result_model, &d_->validation_result_model},
            csv_format);
        auto const bytes = text.toUtf8();
        osr::foundation::data::persistence::Persistor writer;
        auto const written = writer.write_file(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                               detail::local_path(QUrl::fromLocalFile(csv_file_name(filename))));
        return written ? Succeeded : Failed;
    }
    case OSRX:
        if (!d_->assay_files) {
            app_log()->error("Result files cannot be written: there is no persistence manager.");
            return Failed;
        }
        return d_->assay_files->export_entity(*assay, detail::local_path(filename)) ? Succeeded : Failed;
    }
    return Failed;
}

bool ResultController::import_assay(QUrl const& filename)
{
    if (!d_->assay_files) {
        app_log()->error("Result files cannot be read: there is no persistence manager.");
        return false;
    }
    auto imported = d_->assay_files->import(detail::local_path(filename), data::persistence::ImportMode::NewId);
    if (!imported)
        return false;
    set_current_assay(std::move(imported));
    Q_EMIT assay_imported();
    return true;
}

// The published models let go of the result before its document is removed.
void ResultController::delete_current_assay()
{
    auto const deleted = d_->current_assay;
    if (!deleted)
        return;
    auto const id = deleted->id();
    auto const type = deleted->type();
    set_current_assay(std::shared_ptr<data::assay::BaseAssay>());
    bool removed = false;
    switch (type) {
    case DocumentType::Pelquin: removed = remove_from<data::assay::pelquin::PelquinAssayManager>(*d_->assays, id); break;
    case DocumentType::Zorvane: removed = remove_from<data::assay::zorvane::ZorvaneAssayManager>(*d_->assays, id); break;
    case DocumentType::Miravex: removed = remove_from<data::assay::miravex::MiravexAssayManager>(*d_->assays, id); break;
    default:
        app_log()->warn("Unsupported assay type for deletion: {}", static_cast<int>(type));
        return;
    }
    if (!removed)
        app_log()->warn("No data manager holds results of type {}: the result {} was not deleted.",
                        static_cast<int>(type), *deleted);
    d_->assay_list.invalidate();
}
