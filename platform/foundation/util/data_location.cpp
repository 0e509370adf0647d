/*
 * Appends the name to Qt's generic data location and creates the folder; an error in creating it
 * is dropped, and the path is returned either way.
 */
#include "foundation/util/data_location.h"

#include <QStandardPaths>

namespace osr::foundation::util {

std::filesystem::path data_location(std::string_view relative)
{
    auto const base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    auto path = std::filesystem::path(base);
    if (!relative.empty())
        path /= std::filesystem::path(relative);
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return path;
}

} // namespace osr::foundation::util
