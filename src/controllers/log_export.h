#pragma once

// The application's logs and crash dumps as one ZIP file, for a support request.

#include <QDateTime>
#include <QString>

#include <filesystem>

namespace controllers {

// "Kivo-<version>-<reader>-<time>.zip", or "Kivo-<version>-<time>.zip" without a reader text; the
// time as local ISO 8601 text with every ":" replaced by "_". The reader's text is made safe for
// a file name first (file_name_safe).
[[nodiscard]] QString default_log_export_filename(QString const& version, QString const& reader_text,
                                                  QDateTime const& now);

// `text` without path separators, "..", or control characters: outside text (a reader's name)
// proposed as part of a file name can then neither leave the chosen folder nor hide characters.
[[nodiscard]] QString file_name_safe(QString text);

// Packs every ".log" and ".dmp" file and every "last_crash" file of `log_directory` and its
// subfolders into the archive `target`, flat by file name; files that share a name are each
// prefixed with their folder below `log_directory` ("crash_backup_a.dmp"). A file that cannot
// be read is logged and left out. True when the archive was written.
[[nodiscard]] bool export_logs(std::filesystem::path const& log_directory, std::filesystem::path const& target);

} // namespace controllers
