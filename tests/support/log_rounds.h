#pragma once

// The frames of a write-ahead log as SQLite wrote them, for tests that damage a log where they
// choose: a 32-byte header, then frames of a 24-byte header and one page each.

#include <cstddef>
#include <string>

namespace kivo::test {

inline constexpr std::size_t log_header_size = 32;
inline constexpr std::size_t frame_header_size = 24;

// Where frame `index` begins in a log of pages of `page_size` bytes.
inline std::size_t frame_at(std::size_t index, std::size_t page_size)
{
    return log_header_size + index * (frame_header_size + page_size);
}

// How many frames an undamaged log's current round holds: those from its start with its header's
// salt. After a transaction, the last of them is its commit.
inline std::size_t frames_of_current_round(std::string const& log, std::size_t page_size)
{
    std::size_t frames = 0;
    while (frame_at(frames + 1, page_size) <= log.size()
           && log.compare(frame_at(frames, page_size) + 8, 8, log, 16, 8) == 0)
        ++frames;
    return frames;
}

} // namespace kivo::test
