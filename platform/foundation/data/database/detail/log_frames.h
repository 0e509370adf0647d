#pragma once

// The frames of a write-ahead log's current round that the newest committed state of its database
// is made of, read byte for byte without SQLite, for a file SQLite refuses or reads only in part.

#include "foundation/data/database/detail/database_file_pages.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace osr::foundation::data::detail {

// The committed frames of a log's current round, each counted only where its checksum proves it,
// and the pages whose newest copy lies in a frame that cannot be proven.
//
// A round is written from the log's start, a transaction's frames one after another, its last one
// naming the pages the database has after it (a commit). A frame checks out where its sum follows
// from the sum the frame before it stored, whatever happened to the frames around it, so the
// transactions committed after a damaged frame still count. A frame that does not check out but
// lies before a commit that does is of a committed transaction whose copy of a page is lost: the
// older copies of that page are no longer its newest. Which page it held is told by its header
// where that header is consistent with the frames beside it (a transaction writes its pages in the
// order of their numbers), by its page where that is the first page (which alone begins with the
// file's header), and otherwise every page it might have held counts as lost; the reader of the
// pages adds those whose older copies share the frame's rows or children (may_hold).
class LogFrames {
public:
    // Reads the log `file` of a database of pages of `page_size` bytes whose file holds
    // `pages_in_file` pages. No log, or none of that page size, gives no frames.
    LogFrames(std::filesystem::path const& file, std::size_t page_size, std::uint64_t pages_in_file);

    // Of each page the committed frames hold, the newest that checks out.
    [[nodiscard]] std::map<std::uint64_t, std::uint64_t> const& newest() const { return newest_; }
    // Whether a committed frame that cannot be proven may hold a newer copy of the page than
    // `newest` gives, or than the file where it gives none.
    [[nodiscard]] bool newest_lost(std::uint64_t page) const;
    // How many pages the database has after the last commit that checks out; nothing without one.
    [[nodiscard]] std::optional<std::uint64_t> committed_pages() const { return committed_pages_; }
    // Whether SQLite, which replays a log only up to its first frame that fails and drops the whole
    // of one whose header fails, replays every commit that checks out: it then reads the same newest
    // committed state.
    [[nodiscard]] bool replayed_whole_by_sqlite() const { return replayed_whole_by_sqlite_; }
    // Whether a frame of the current round after its last proven commit cannot be proven, so that
    // commits after it may be lost with what they wrote.
    [[nodiscard]] bool may_have_lost_commits() const { return tail_damaged_; }
    // The page a frame holds.
    [[nodiscard]] PageBytes page_of(std::uint64_t frame);
    // The frames of committed transactions that cannot be proven.
    [[nodiscard]] std::vector<std::uint64_t> const& lost_frames() const { return lost_frames_; }
    // Counts `page` among those the lost frame `frame` may hold.
    void may_hold(std::uint64_t frame, std::uint64_t page);

private:
    // What the log tells of one frame.
    struct Frame {
        std::uint32_t page = 0;
        std::uint32_t pages_after_commit = 0;
        std::uint64_t salt = 0;
        // It checks out against the sum stored before it.
        bool checks_out = false;
        // Of the current round and checks out.
        bool proven = false;
        // Its page begins as the first page does.
        bool first_page = false;
    };
    // Pages from `first` to `last` whose newest copy may be in frame `frame`, which cannot be proven.
    struct LostPages {
        std::uint64_t frame = 0;
        std::uint64_t first = 0;
        std::uint64_t last = 0;
    };

    void read_frames(std::span<unsigned char const> header);
    [[nodiscard]] std::optional<std::uint64_t> round_salt(std::span<unsigned char const> header) const;
    // The last proven commit, where there is one.
    std::optional<std::uint64_t> prove_frames(std::optional<std::uint64_t> salt);
    [[nodiscard]] std::vector<LostPages> lost_pages_of(std::uint64_t first, std::uint64_t last) const;
    void note_lost(std::vector<LostPages> const& lost);
    [[nodiscard]] std::optional<std::uint64_t> last_commit_sqlite_replays(std::span<unsigned char const> header) const;

    std::optional<FileBytes> log_;
    std::size_t page_size_ = 0;
    // No page number beyond the file's pages and one for each frame is taken.
    std::uint64_t most_pages_ = 0;
    std::vector<Frame> frames_;
    std::map<std::uint64_t, std::uint64_t> newest_;
    // Of each page, one more than the last frame that cannot be proven and may hold it; 0 for none.
    std::vector<std::uint64_t> lost_up_to_;
    std::vector<std::uint64_t> lost_frames_;
    std::optional<std::uint64_t> committed_pages_;
    bool replayed_whole_by_sqlite_ = true;
    bool tail_damaged_ = false;
};

} // namespace osr::foundation::data::detail
