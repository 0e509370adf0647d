/*
 * Makes a folder per XDG variable below a root and then points the process's environment at them,
 * the second function applying the pairs the first returns.
 */
#include "private_folders.h"

#include <QDir>
#include <QFile>

namespace kivo::test {

std::vector<std::pair<QString, QString>> make_private_folders(QString const& root)
{
    std::vector<std::pair<QString, QString>> folders;
    for (auto const* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
        auto const name = QString::fromLatin1(variable);
        // XDG_DATA_HOME, for one, gets `xdg_data_home` below the root.
        auto const path = QDir(root).filePath(name.toLower());
        QDir().mkpath(path);
        folders.emplace_back(name, path);
    }
    // The literal must stay the lower-case name the loop made, or the mode is set on nothing.
    QFile::setPermissions(QDir(root).filePath(QStringLiteral("xdg_runtime_dir")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folders;
}

void use_private_folders(QString const& root)
{
    for (auto const& [variable, path] : make_private_folders(root))
        qputenv(variable.toLatin1().constData(), path.toUtf8());
}

} // namespace kivo::test
