#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace osr::highlight::qml {

// What a name or path typed into a file dialog chooses.
struct FileChoice {
    enum class Kind {
        File,   // `url`: the file to open or to write (`exists` says whether it is there)
        Folder, // `url`: a folder to show
        Refused // `reason`: why nothing can be chosen, in the user's language
    };
    Kind kind = Kind::Refused;
    QUrl url;
    bool exists = false;
    QString reason;
};

// Resolves `typed` as a user means it in a dialog showing `folder`: a name or a path relative to
// that folder, an absolute path, or "~" for the home folder, leading and trailing blanks left
// out. A path naming an existing folder shows it. Saving, the name gets "." and `suffix` unless it
// ends in exactly those, and its folder must exist. Opening, the file must exist; a name without
// its extension finds the one file that has it among the `globs` ("*.kvp").
[[nodiscard]] FileChoice resolve_typed_file(QUrl const& folder, QString const& typed, bool saving,
                                            QStringList const& globs, QString const& suffix);

// The file-name patterns of dialog name filters: "Images (*.png *.jpg)" gives "*.png" and "*.jpg";
// a filter without parentheses is taken as patterns itself.
[[nodiscard]] QStringList name_filter_globs(QStringList const& filters);

// The file dialog's view of the file system, for QML: typed names resolved, paths shown, and the
// folder where the last file was chosen, where the next dialog of the session opens.
class FilePaths : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl lastFolder READ last_folder NOTIFY last_folder_changed)
    Q_PROPERTY(QUrl home READ home CONSTANT)

public:
    explicit FilePaths(QObject* parent = nullptr);

    // The documents folder when there is one, else the home folder, until a file was chosen.
    [[nodiscard]] QUrl last_folder() const;
    [[nodiscard]] static QUrl home();

    // resolve_typed_file as a map: "kind" ("file", "folder" or "refused"), "url", "exists",
    // "reason". (A plain variant: QML reads its members without a declared type.)
    Q_INVOKABLE QVariant resolve(QUrl const& folder, QString const& typed, bool saving,
                                    QStringList const& name_filters, QString const& suffix) const;
    // The folder holding a chosen file becomes where the next dialog opens.
    Q_INVOKABLE void remember(QUrl const& file);
    // The local path of a URL as the user reads it (native separators).
    Q_INVOKABLE static QString shownPath(QUrl const& url);
    // The folder above, or the folder itself at the root.
    Q_INVOKABLE static QUrl parentFolder(QUrl const& folder);
    Q_INVOKABLE static QStringList globs(QStringList const& name_filters);
    // Why the file holds no picture that can be shown, in the user's language; empty when it does.
    Q_INVOKABLE static QString imageProblem(QUrl const& file);

Q_SIGNALS:
    void last_folder_changed();

private:
    QUrl last_folder_;
};

} // namespace osr::highlight::qml
