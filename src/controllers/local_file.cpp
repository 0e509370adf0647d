#include "controllers/local_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace controllers {

namespace detail {

namespace {

// The local path a URL names: a file URL's, or an absolute path given without a scheme. A bare
// path has no query or fragment: a "?" or "#" in it belongs to the file's name.
QString local_path_of(QUrl const& url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    if (!url.scheme().isEmpty() || !QDir::isAbsolutePath(url.path()))
        return {};
    auto path = url.path(QUrl::FullyDecoded);
    if (url.hasQuery())
        path += QLatin1Char('?') + url.query(QUrl::FullyDecoded);
    if (url.hasFragment())
        path += QLatin1Char('#') + url.fragment(QUrl::FullyDecoded);
    return path;
}

std::unexpected<QString> refused_folder(QFileInfo const& folder)
{
    if (!folder.exists())
        //% "The folder '%1' does not exist."
        return std::unexpected(qtTrId("file-error-folder-missing").arg(QDir::toNativeSeparators(folder.filePath())));
    if (!folder.isDir())
        //% "'%1' is not a folder."
        return std::unexpected(qtTrId("file-error-not-a-folder").arg(QDir::toNativeSeparators(folder.filePath())));
    //% "You may not write into the folder '%1'."
    return std::unexpected(qtTrId("file-error-folder-not-writable").arg(QDir::toNativeSeparators(folder.filePath())));
}

std::expected<QString, QString> writable(QString path, QString const& extension)
{
    // A folder's URL ends in a slash: with the extension it would name a hidden file in it.
    if (QFileInfo(path).fileName().isEmpty())
        //% "'%1' is a folder, not a file."
        return std::unexpected(qtTrId("file-error-is-folder").arg(QDir::toNativeSeparators(path)));
    if (!extension.isEmpty() && !path.endsWith(extension))
        path += extension;
    QFileInfo const file(path);
    auto const shown = QDir::toNativeSeparators(path);
    if (file.isDir())
        return std::unexpected(qtTrId("file-error-is-folder").arg(shown));
    QFileInfo const folder(file.absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return refused_folder(folder);
    if (file.exists() && !file.isWritable())
        //% "You may not replace the file '%1'."
        return std::unexpected(qtTrId("file-error-file-not-writable").arg(shown));
    return path;
}

std::expected<QString, QString> readable(QString const& path)
{
    QFileInfo const file(path);
    auto const shown = QDir::toNativeSeparators(path);
    if (!file.exists())
        //% "The file '%1' does not exist."
        return std::unexpected(qtTrId("file-error-file-missing").arg(shown));
    if (file.isDir())
        return std::unexpected(qtTrId("file-error-is-folder").arg(shown));
    if (!file.isReadable())
        //% "You may not read the file '%1'."
        return std::unexpected(qtTrId("file-error-file-not-readable").arg(shown));
    return path;
}

} // namespace

std::expected<std::filesystem::path, QString> local_file(QUrl const& url, FileUse use, QString const& extension)
{
    if (url.isEmpty())
        //% "No file was chosen."
        return std::unexpected(qtTrId("file-error-none-chosen"));
    auto const path = local_path_of(url);
    if (path.isEmpty())
        //% "'%1' is not a file on this computer."
        return std::unexpected(qtTrId("file-error-not-local").arg(url.toDisplayString()));
    auto const checked = use == FileUse::Write ? writable(path, extension) : readable(path);
    if (!checked)
        return std::unexpected(checked.error());
    return std::filesystem::path(QFile::encodeName(*checked).toStdString());
}

QString shown_path(QUrl const& url)
{
    auto const path = local_path_of(url);
    return path.isEmpty() ? url.toDisplayString() : QDir::toNativeSeparators(path);
}

} // namespace detail

} // namespace controllers
