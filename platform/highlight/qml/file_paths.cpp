/*
 * Turns text typed in a file dialog into a file, a folder or a refusal with its reason, and keeps
 * the folder of the last choice. The text is trimmed, made into a clean path and tested for being
 * a folder; only then do the rules for saving and opening part. The disk is looked at during the
 * call and nothing is created or reserved, so an answer can be out of date by the time the file is
 * used.
 */
#include "file_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QStandardPaths>

namespace osr::highlight::qml {

namespace {

FileChoice refused(QString reason)
{
    return {.kind = FileChoice::Kind::Refused, .url = {}, .exists = false, .reason = std::move(reason)};
}

FileChoice chosen(FileChoice::Kind kind, QString const& path, bool exists)
{
    return {.kind = kind, .url = QUrl::fromLocalFile(path), .exists = exists, .reason = {}};
}

QString shown(QString const& path)
{
    return QDir::toNativeSeparators(path);
}

// The absolute path a typed text names from `folder`: "~" is the home folder, a "file:" URL its
// local file, anything else not absolute lies below `folder`.
QString typed_path(QUrl const& folder, QString const& text)
{
    if (text.startsWith(QLatin1String("file:")))
        return QDir::cleanPath(QUrl(text).toLocalFile());
    // mid(1) drops only the tilde: with the home folder /home/u, "~/a.kvp" gives /home/u/a.kvp. A
    // name such as "~old" is not expanded and ends up below `folder`.
    if (text == QLatin1String("~") || text.startsWith(QLatin1String("~/")))
        return QDir::cleanPath(QDir::homePath() + text.mid(1));
    if (QDir::isAbsolutePath(text))
        return QDir::cleanPath(text);
    return QDir::cleanPath(QDir(folder.toLocalFile()).absoluteFilePath(text));
}

FileChoice file_to_save(QString path, QString const& suffix)
{
    // Added before the checks below, so they test the name that will be written. The comparison is
    // case-sensitive: with "kvp", "a.txt" becomes "a.txt.kvp" and "a.KVP" becomes "a.KVP.kvp".
    if (!suffix.isEmpty() && !path.endsWith(QLatin1Char('.') + suffix))
        path += QLatin1Char('.') + suffix;
    QFileInfo const file(path);
    QFileInfo const folder(file.absolutePath());
    if (!folder.isDir())
        return refused(qtTrId("file-error-folder-missing").arg(shown(folder.filePath())));
    // The caller ruled out a folder only for the name as typed; with the suffix added it may still
    // name one.
    if (file.isDir())
        return refused(qtTrId("file-error-is-folder").arg(shown(path)));
    if (!folder.isWritable())
        return refused(qtTrId("file-error-folder-not-writable").arg(shown(folder.filePath())));
    if (file.exists() && !file.isWritable())
        return refused(qtTrId("file-error-file-not-writable").arg(shown(path)));
    return chosen(FileChoice::Kind::File, path, file.exists());
}

FileChoice file_to_open(QString const& path, QStringList const& globs)
{
    if (QFileInfo(path).isFile())
        return chosen(FileChoice::Kind::File, path, true);
    // The first glob whose candidate exists wins, so the order of the filters matters. For "plan"
    // and "*.kvp", dropping the star gives "plan.kvp"; patterns such as "*" hold no extension to
    // add and are skipped.
    for (auto const& glob : globs) {
        if (!glob.startsWith(QLatin1String("*.")))
            continue;
        auto const candidate = path + glob.mid(1);
        if (QFileInfo(candidate).isFile())
            return chosen(FileChoice::Kind::File, candidate, true);
    }
    return refused(qtTrId("file-error-file-missing").arg(shown(path)));
}

QString default_folder()
{
    // The platform may name a documents folder that does not exist, hence the second test.
    auto const documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

FileChoice resolve_typed_file(QUrl const& folder, QString const& typed, bool saving, QStringList const& globs,
                              QString const& suffix)
{
    auto const text = typed.trimmed();
    if (text.isEmpty())
        //% "Type the name of a file."
        return refused(qtTrId("file-dialog-error-no-name"));
    auto const path = typed_path(folder, text);
    // Comes before any suffix is added, so typing an existing folder's name shows it even when
    // saving.
    if (QFileInfo(path).isDir())
        return chosen(FileChoice::Kind::Folder, path, true);
    // Tests the typed text because cleaning has already removed the slash from `path`. Without
    // this, saving "new/" would go on as a file called "new" plus the suffix.
    if (text.endsWith(QLatin1Char('/')))
        return refused(qtTrId("file-error-folder-missing").arg(shown(path)));
    return saving ? file_to_save(path, suffix) : file_to_open(path, globs);
}

QStringList name_filter_globs(QStringList const& filters)
{
    // Captures what stands in the first pair of parentheses; an empty pair adds no globs.
    static QRegularExpression const inner(QStringLiteral("\\(([^)]*)\\)"));
    QStringList globs;
    for (auto const& filter : filters) {
        auto const match = inner.match(filter);
        auto const patterns = match.hasMatch() ? match.captured(1) : filter;
        globs += patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return globs;
}

FilePaths::FilePaths(QObject* parent)
    : QObject(parent)
    , last_folder_(QUrl::fromLocalFile(default_folder()))
{
}

QUrl FilePaths::last_folder() const
{
    return last_folder_;
}

QUrl FilePaths::home()
{
    return QUrl::fromLocalFile(QDir::homePath());
}

QVariant FilePaths::resolve(QUrl const& folder, QString const& typed, bool saving, QStringList const& name_filters,
                               QString const& suffix) const
{
    auto const choice = resolve_typed_file(folder, typed, saving, name_filter_globs(name_filters), suffix);
    // Indexed by the value of FileChoice::Kind, so the order here must follow that enum.
    static constexpr char const* kinds[] = {"file", "folder", "refused"};
    return QVariantMap{{QStringLiteral("kind"), QString::fromLatin1(kinds[static_cast<int>(choice.kind)])},
                       {QStringLiteral("url"), choice.url},
                       {QStringLiteral("exists"), choice.exists},
                       {QStringLiteral("reason"), choice.reason}};
}

void FilePaths::remember(QUrl const& file)
{
    auto const folder = QUrl::fromLocalFile(QFileInfo(file.toLocalFile()).absolutePath());
    // Choosing another file in the same folder leaves the property unchanged and sends no signal.
    if (folder == last_folder_)
        return;
    last_folder_ = folder;
    Q_EMIT last_folder_changed();
}

QString FilePaths::shownPath(QUrl const& url)
{
    return url.isLocalFile() ? shown(url.toLocalFile()) : url.toDisplayString();
}

QUrl FilePaths::parentFolder(QUrl const& folder)
{
    QDir directory(folder.toLocalFile());
    // cdUp also fails when the parent cannot be entered, and the folder given is then returned
    // unchanged.
    return directory.cdUp() ? QUrl::fromLocalFile(directory.absolutePath()) : folder;
}

QStringList FilePaths::globs(QStringList const& name_filters)
{
    return name_filter_globs(name_filters);
}

QString FilePaths::imageProblem(QUrl const& file)
{
    if (QImageReader(file.toLocalFile()).canRead())
        return {};
    //% "'%1' holds no picture that can be shown."
    return qtTrId("file-dialog-error-no-image").arg(shownPath(file));
}

} // namespace osr::highlight::qml
