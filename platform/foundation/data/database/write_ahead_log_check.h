#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace osr::foundation::data::detail {

// Why the write-ahead log at `file` would lose committed transactions when SQLite opens it;
// nothing when it would not (no log, an empty one, or one SQLite replays whole).
//
// SQLite replays a log up to its first frame that fails its checksum and quietly drops the rest,
// and drops the whole log when its header fails. After a crash a log may end in frames of a
// transaction that never committed, or hold frames of an earlier round of the log: both are
// dropped rightly. A log is damaged when its header fails while frames follow, or when a frame
// of the current round fails and a later one commits a transaction that checks out: SQLite would
// drop that committed transaction and everything after it.
[[nodiscard]] std::optional<std::string> write_ahead_log_damage(std::filesystem::path const& file);

// Whether `header`, the first 32 bytes of a log, is a log's header that checks out.
[[nodiscard]] bool is_sound_log_header(std::span<unsigned char const> header);

} // namespace osr::foundation::data::detail
