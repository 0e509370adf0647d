#pragma once

#include <QString>
#include <QUrl>

#include <expected>
#include <filesystem>

namespace controllers {

namespace detail {

// What a chosen file is for: reading one that exists, or writing one (made or replaced).
enum class FileUse { Read, Write };

// The local file a URL from a file dialog, the command line or a page names, or the user's reason
// (translated) why it names none that can be used.
// - A "file:" URL names its local file; a URL without a scheme names its path when that is
//   absolute (what a typed name in some dialogs yields). Anything else names no local file: an
//   empty URL, another scheme, a relative path without a scheme.
// - Write: `extension` (".csv") is appended unless the name ends in exactly it (letter case
//   significant, as document files are named). The name must not be a folder, its folder must
//   exist and take the file.
// - Read: the file must exist, be no folder and be readable.
[[nodiscard]] std::expected<std::filesystem::path, QString> local_file(QUrl const& url, FileUse use,
                                                                       QString const& extension = {});

// The text of a file's path as the user reads it: the local path when the URL names one, else
// the URL itself.
[[nodiscard]] QString shown_path(QUrl const& url);

} // namespace detail

} // namespace controllers
