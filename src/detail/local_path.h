#pragma once

#include <QString>
#include <QUrl>

#include <filesystem>

namespace detail {

// The file a URL from a file dialog names.
inline std::filesystem::path local_path(QUrl const& url)
{
    return std::filesystem::path(url.toLocalFile().toStdString());
}

} // namespace detail
