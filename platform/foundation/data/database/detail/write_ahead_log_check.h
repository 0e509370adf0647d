#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace osr::foundation::data::detail {

// A log is a header, then frames of a header and one page each.
inline constexpr std::size_t log_header_size = 32;
inline constexpr std::size_t frame_header_size = 24;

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

// The byte order of the checksums' words that the magic of `header` names, whether big-endian;
// nothing where its first four bytes are no log's magic.
[[nodiscard]] std::optional<bool> big_endian_words_of(std::span<unsigned char const> header);

// The page number and commit count of a frame's header, as its first two words are stored.
struct FrameWords {
    std::uint32_t page = 0;
    std::uint32_t pages_after_commit = 0;
};

// The sum that `frame`, a frame's 24-byte header with its page, checks out against, as the frame
// before it stores it: what the frame's own stored sum gives back once its words are taken off,
// added up in the byte order the log's magic names.
[[nodiscard]] std::array<unsigned char, 8> sum_before_frame(std::span<unsigned char const> frame, bool big_endian_words);

// The page number and commit count that make `frame` check out against `sum_before`, its page and
// stored sum as they are: a frame whose header words alone were damaged is told by them.
[[nodiscard]] FrameWords frame_words_checking_out(std::span<unsigned char const> sum_before,
                                                  std::span<unsigned char const> frame, bool big_endian_words);

// Whether a log header of pages of `page_size` bytes whose salt is `salt` (8 bytes) and whose magic
// names `big_endian_words` stores the sum `sum` (8 bytes) for some checkpoint count, the one word of
// it nothing else tells: a damaged header's sum, as the first frame gives it back.
[[nodiscard]] bool log_header_may_store(std::span<unsigned char const> sum, std::uint32_t page_size,
                                        std::span<unsigned char const> salt, bool big_endian_words);

// The sum `frame`, a frame's 24-byte header with its page, adds up to after `sum_before`: the sum it
// stores where it checks out. Nothing for bytes that are no frame's.
[[nodiscard]] std::optional<std::array<unsigned char, 8>> sum_of_frame(std::span<unsigned char const> sum_before,
                                                                       std::span<unsigned char const> frame,
                                                                       bool big_endian_words);

// The page numbers that make `frame`, the first frame of a log whose header is damaged, check out
// against a header of pages of `page_size` bytes and of the salt `salt` (8 bytes) whose magic names
// `big_endian_words`, where the frame commits nothing: its page and its stored sum whole, its page
// number not. Two at most, or none.
[[nodiscard]] std::vector<std::uint32_t> first_frame_pages(std::span<unsigned char const> frame, std::uint32_t page_size,
                                                           std::span<unsigned char const> salt, bool big_endian_words);

// Whether `frame`, a frame's 24-byte header with its page, checks out against the sum stored before
// it (the 8 bytes at 24 of the log's header for the first frame, at 16 of the frame header before
// it for the others), its words added up in the byte order the log's magic names.
[[nodiscard]] bool frame_checks_out(std::span<unsigned char const> sum_before, std::span<unsigned char const> frame,
                                    bool big_endian_words);

} // namespace osr::foundation::data::detail
