/*
 * Makes a uniquely named folder and ties its life on disk to a C++ object. The factory checks the
 * system's temporary folder first, then lets QTemporaryDir create the new one, and gives null if
 * either step fails. An object therefore exists only with a valid folder behind it.
 */
#include "foundation/data/persistence/temporary_folder.h"

#include "foundation/logging/logger.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <utility>

namespace osr::foundation::data::persistence {

std::unique_ptr<TemporaryFolder> TemporaryFolder::make()
{
    auto const log = logging::detail::logger(log_c_foundation());
    // QDir::tempPath() is empty when TMPDIR names no folder; a template without a folder would
    // put the new folder at the root.
    auto const base = QDir::tempPath();
    if (base.isEmpty() || !QFileInfo(base).isDir()) {
        log->error("No temporary folder: '{}' is no folder", base.toStdString());
        return nullptr;
    }
    auto directory = std::make_unique<QTemporaryDir>(base + QStringLiteral("/kivo-XXXXXX"));
    if (!directory->isValid()) {
        log->error("Could not make a temporary folder in '{}': {}", base.toStdString(),
                   directory->errorString().toStdString());
        return nullptr;
    }
    auto path = std::filesystem::path(directory->path().toStdString());
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<TemporaryFolder>(new TemporaryFolder(std::move(directory), std::move(path)));
}

TemporaryFolder::TemporaryFolder(std::unique_ptr<QTemporaryDir> directory, std::filesystem::path path)
    : directory_(std::move(directory))
    , path_(std::move(path))
{
}

// Defined where QTemporaryDir is a complete type, as the header only declares it and unique_ptr
// needs the full type to delete it.
TemporaryFolder::~TemporaryFolder() = default;

} // namespace osr::foundation::data::persistence
