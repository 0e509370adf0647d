/*
 * Derives the folder from the running executable's location, so a QCoreApplication must exist
 * first.
 */
#include "utility/drop_in_directory.h"

#include <QCoreApplication>
#include <QDir>

namespace utility {

std::filesystem::path drop_in_directory()
{
    return detail::drop_in_directory_for(QDir(QCoreApplication::applicationDirPath()).filesystemAbsolutePath());
}

namespace detail {

std::filesystem::path drop_in_directory_for(std::filesystem::path const& application_directory)
{
    // "/opt/app/bin" gives "/opt/app/Resources": "bin/.." is dropped as text, without resolving
    // symbolic links.
    return (application_directory / ".." / "Resources").lexically_normal();
}

} // namespace detail

} // namespace utility
