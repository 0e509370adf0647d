/*
 * Holds the parts of importing and exporting that do not depend on the document class: finding a
 * file's type id, logging, and wording errors for the user. The type is peeked at first because it
 * chooses the importer that then reads the file. Nothing is stored here; the manager keeps the
 * returned texts as its last error.
 */
#include "data/persistence/persistence_manager.h"

#include "log/log_categories.h"

#include "foundation/data/persistence/persistor.h"
#include "foundation/data/persistence/zip_base_persistor.h"
#include "foundation/logging/logger.h"

namespace data::persistence::detail {

namespace {

auto log()
{
    return osr::foundation::logging::detail::logger(log_c_app());
}

} // namespace

std::expected<std::string, QString> peek_document_type(std::filesystem::path const& file, std::uint64_t content_limit)
{
    using osr::foundation::data::persistence::ZipBasePersistor;
    auto meta = ZipBasePersistor::peek(file, content_limit);
    if (!meta) {
        log()->warn("Peeking at document meta data failed.");
        return std::unexpected(ZipBasePersistor::failure_text(meta.error(), content_limit));
    }
    return std::move(meta->type);
}

void log_unsupported_import(std::string const& type)
{
    log()->error("Unsupported document type for import: {}", type);
}

QString unsupported_type_error()
{
    return qtTrId(osr::foundation::data::persistence::error_id::unsupported_type);
}

void log_failed_import(QString const& error)
{
    log()->warn("Importing document failed with: {}", error.toStdString());
}

void log_failed_export(QString const& error)
{
    log()->warn("Exporting document failed with: {}", error.toStdString());
}

void log_unsupported_export()
{
    log()->warn("Unsupported document type for export.");
}

// Logs on each call, so it is called only once the limits are exceeded. Each arg() fills the
// lowest marker left, so the total has to come before the custom steps.
QString too_many_steps_error()
{
    log()->error("The file's workflow holds more than {} steps or more than {} custom steps.",
                 protocol::max_workflow_steps, protocol::max_custom_workflow_steps);
    //% "The file holds more workflow steps than a protocol may hold (%1 in all, %2 of them custom steps)."
    return qtTrId("persistence-error-too-many-steps").arg(protocol::max_workflow_steps).arg(protocol::max_custom_workflow_steps);
}

// Reached at adoption, after the file was read, so the import returns an empty pointer while the
// last error stays empty.
void log_missing_data_manager(std::string const& type)
{
    log()->error("No data manager holds the documents of type {}", type);
}

} // namespace data::persistence::detail
