#pragma once

#include "data/persistence/import_mode.h"
#include "data/persistence/persistence_manager.h"
#include "detail/local_file.h"

#include <QString>
#include <QUrl>

#include <expected>
#include <memory>

namespace detail {

// Reads the document file a URL names as a new document of the family; the user's reason when
// nothing was read (empty when the family's manager gave none).
template<class T>
std::expected<std::shared_ptr<T>, QString> import_document_file(data::persistence::PersistenceManager<T>& files,
                                                                QUrl const& url)
{
    auto const source = local_file(url, FileUse::Read);
    if (!source)
        return std::unexpected(source.error());
    auto imported = files.import(*source, data::persistence::ImportMode::NewId);
    if (!imported)
        return std::unexpected(files.last_error());
    return imported;
}

// Writes the document to the file a URL names, `extension` (".kvp") appended unless the name ends
// in it; the user's reason when nothing was written.
template<class T>
std::expected<void, QString> export_document_file(data::persistence::PersistenceManager<T>& files, T const& document,
                                                  QUrl const& url, QString const& extension)
{
    auto const target = local_file(url, FileUse::Write, extension);
    if (!target)
        return std::unexpected(target.error());
    if (!files.export_entity(document, *target))
        return std::unexpected(files.last_error());
    return {};
}

} // namespace detail
