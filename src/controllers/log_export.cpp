/*
 * Gathers log and crash files in a temporary folder, packs that folder into one archive and
 * proposes a file name for it. In export_logs, exported_files walks the log directory,
 * archive_entries turns the relative paths into flat entry names, copy_into copies each file under
 * its entry name, and the ZIP helper deflates the folder. The temporary folder lives only as long
 * as the call, so the archive has to be written before it returns. The file name functions only
 * build text and touch no files.
 */
#include "controllers/log_export.h"

#include "log/log_categories.h"

#include "foundation/logging/logger.h"
#include "foundation/util/zip_helper.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <vector>

namespace controllers {

namespace {

bool is_exported(QFileInfo const& file)
{
    // The comparison minds letter case, so "a.LOG" is left out; "last_crash" must be the whole
    // name, not just its end.
    auto const name = file.fileName();
    return name.endsWith(QLatin1String(".log")) || name.endsWith(QLatin1String(".dmp"))
           || name == QLatin1String("last_crash");
}

// The exported files by their path below `log_directory`, in path order.
std::vector<QString> exported_files(QDir const& log_directory)
{
    std::vector<QString> files;
    QDirIterator walk(log_directory.path(), QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        walk.next();
        if (walk.fileInfo().isFile() && is_exported(walk.fileInfo()))
            files.push_back(log_directory.relativeFilePath(walk.filePath()));
    }
    // The walk promises no order; sorting gives the same files the same sequence in each export.
    std::ranges::sort(files);
    return files;
}

// The archive's entry of each file: its name, or for a name that several files share, its
// folder's path (with "_" for "/") and "_" in front.
std::vector<std::pair<QString, QString>> archive_entries(std::vector<QString> const& files)
{
    // Names are counted in a pass of their own, since a prefix can only be decided once the names
    // of all files are known.
    std::map<QString, int> uses;
    for (auto const& file : files)
        ++uses[QFileInfo(file).fileName()];
    std::vector<std::pair<QString, QString>> entries;
    for (auto const& file : files) {
        QFileInfo const info(file);
        auto entry = info.fileName();
        // With "a.dmp" and "crash/backup/a.dmp" the name counts 2: the first lies in "." and stays
        // "a.dmp", the second becomes "crash_backup_a.dmp".
        if (uses[entry] > 1 && info.path() != QLatin1String("."))
            entry = info.path().replace(QLatin1Char('/'), QLatin1Char('_')) + QLatin1Char('_') + entry;
        entries.emplace_back(file, entry);
    }
    return entries;
}

// A failed copy is logged and not reported to the caller, so one bad file does not stop the
// export.
void copy_into(QDir const& log_directory, QString const& file, QDir const& folder, QString const& entry)
{
    auto const source = log_directory.absoluteFilePath(file);
    app_log()->info("Adding to log export: {}", source.toStdString());
    QFile copied(source);
    if (copied.copy(folder.filePath(entry)))
        return;
    app_log()->warn("Failed to export log file.");
    if (copied.error() != QFileDevice::NoError)
        app_log()->warn("{} {}", static_cast<int>(copied.error()), copied.errorString().toStdString());
}

} // namespace

QString file_name_safe(QString text)
{
    text.removeIf([](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control
               || c.category() == QChar::Other_Format;
    });
    // Separators are gone by now, so "./." is caught here as "..". One pass can leave a new pair:
    // "...." becomes "..", and the next pass makes it ".".
    while (text.contains(QLatin1String("..")))
        text.replace(QLatin1String(".."), QLatin1String("."));
    return text;
}

QString default_log_export_filename(QString const& version, QString const& reader_text, QDateTime const& now)
{
    auto const time = now.toString(Qt::ISODate).replace(QLatin1Char(':'), QLatin1Char('_'));
    auto const reader = file_name_safe(reader_text);
    // The cleaned text is tested, so a reader text of nothing but removed characters also gives
    // the short form.
    if (reader.isEmpty())
        return QStringLiteral("Kivo-%1-%2.zip").arg(version, time);
    // The arguments are filled in together, so a "%3" within the reader's text stays as it is.
    return QStringLiteral("Kivo-%1-%2-%3.zip").arg(version, reader, time);
}

bool export_logs(std::filesystem::path const& log_directory, std::filesystem::path const& target)
{
    QTemporaryDir const folder;
    if (!folder.isValid()) {
        app_log()->warn("Failed to create the log export folder: {}", folder.errorString().toStdString());
        return false;
    }
    QDir const logs(QString::fromStdString(log_directory.string()));
    for (auto const& [file, entry] : archive_entries(exported_files(logs)))
        copy_into(logs, file, QDir(folder.path()), entry);
    if (!osr::foundation::util::ZipHelper(folder.path().toStdString()).deflate(target)) {
        app_log()->warn("Failed to deflate log file export directory.");
        return false;
    }
    return true;
}

} // namespace controllers
