#pragma once

#include "data/persistence/import_mode.h"
#include "data/persistence/persistence_manager.h"
#include "controllers/local_file.h"
#include "log/log_categories.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QThreadPool>
#include <QUrl>

#include <exception>
#include <expected>
#include <filesystem>
#include <memory>

namespace controllers {

namespace detail {

// A read that raised is one that failed without a reason for the user: the worker thread goes on.
template<class T>
auto read_or_log(data::persistence::PersistenceManager<T> const& files, std::filesystem::path const& file) ->
    typename data::persistence::PersistenceManager<T>::Read
{
    try {
        return files.read(file);
    } catch (std::exception const& error) {
        app_log()->error("Reading the document file {} failed: {}", file.string(), error.what());
        return std::unexpected(QString());
    } catch (...) {
        app_log()->error("Reading the document file {} failed: an exception outside the standard family", file.string());
        return std::unexpected(QString());
    }
}

// Reads the document file a URL names on a worker thread, so that the window goes on while a large
// or hostile file is read, then, back on `context`'s thread, puts it into its list as a new
// document. `done` gets the document or the user's reason (empty when the family gave none), in a
// later turn of `context`'s loop (at once when the URL names no readable local file); not at all
// once `context` is gone.
template<class T, class Done>
void import_document_file_in_background(QObject* context,
                                        std::shared_ptr<data::persistence::PersistenceManager<T>> files,
                                        QUrl const& url, Done done)
{
    using Read = typename data::persistence::PersistenceManager<T>::Read;
    auto const source = local_file(url, FileUse::Read);
    if (!source) {
        done(std::unexpected(source.error()));
        return;
    }
    auto const reading = std::make_shared<QPromise<Read>>();
    // The continuation is in place before the read starts: a read that finished first would run
    // it at once, inside this call, instead of in a later turn of `context`'s loop.
    reading->future().then(context, [done = std::move(done)](Read const& read) mutable {
        if (!read) {
            done(std::unexpected(read.error()));
            return;
        }
        if (auto document = (*read)(data::persistence::ImportMode::NewId))
            done(std::move(document));
        else
            done(std::unexpected(QString()));
    });
    QThreadPool::globalInstance()->start([reading, files, file = *source] {
        reading->start();
        reading->addResult(read_or_log(*files, file));
        reading->finish();
    });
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

} // namespace controllers
