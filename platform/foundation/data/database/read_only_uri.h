#pragma once

#include <filesystem>
#include <string>

namespace osr::foundation::data::detail {

// The SQLite URI that reads the database file `file` and writes nothing beside it. Without a
// write-ahead log holding anything there is nothing to replay, so the file is opened as immutable:
// SQLite then makes no "-shm" or "-wal" beside it (on read-only media it could not), and the file
// stays as it was found. With a log (its writer still runs, or did not close) the file is read
// read-only through the log.
[[nodiscard]] std::string read_only_uri(std::filesystem::path const& file);

} // namespace osr::foundation::data::detail
