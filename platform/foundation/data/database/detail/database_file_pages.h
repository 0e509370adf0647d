#pragma once

// The pages of a database file as its write-ahead log leaves them, read byte for byte without
// SQLite, for a file SQLite refuses or reads only in part. The file's layout is SQLite's: a
// 100-byte header on the first page, numbers big-endian; a log is a 32-byte header, then frames of
// a 24-byte header and one page each.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace osr::foundation::data::detail {

class LogFrames;

using PageBytes = std::vector<unsigned char>;

inline constexpr std::size_t file_header_size = 100;
inline constexpr std::size_t smallest_page_size = 512;
inline constexpr std::size_t largest_page_size = 65536;

// The big-endian number of `size` bytes at `at`.
[[nodiscard]] std::uint32_t big_endian_at(std::span<unsigned char const> bytes, std::size_t at, std::size_t size);

// The page size a header stores: 1 stands for the largest.
[[nodiscard]] std::size_t stored_page_size(std::uint32_t stored);
// Whether a page may have `size` bytes: a power of two from the smallest to the largest.
[[nodiscard]] bool is_page_size(std::uint64_t size);

// Parts of a file, which may be shorter than its reader expects.
class FileBytes {
public:
    // Raises when the file cannot be opened.
    explicit FileBytes(std::filesystem::path const& file);
    [[nodiscard]] std::uint64_t size() const { return size_; }
    // The bytes at `at`; fewer at the file's end.
    PageBytes read(std::uint64_t at, std::size_t count);

private:
    std::ifstream in_;
    std::uint64_t size_ = 0;
};

// Whether `header`, the first bytes of a file, is a header SQLite takes, of any application id: a
// file whose first transaction is still in its log has none yet.
[[nodiscard]] bool is_sound_file_header(std::span<unsigned char const> header);

// The bytes of each page of `size` that hold its content: as many as the sound `header` leaves
// where the schema's tree reads so, else the whole page.
[[nodiscard]] std::size_t usable_size_of(FileBytes& file, std::span<unsigned char const> header, std::size_t size);

// A state made of the frames before `end`. One that a frame which may commit ends, as damage may
// have hidden its commit (LogFrames::may_commit), is read only from copies in the frames from
// `from` (the first frame of that one's transaction, as far as the bytes tell) of pages the next
// commit does not write: where that frame committed, the state is committed; where it did not,
// those are the copies its transaction commits, as a transaction writes each page once but in its
// commit frame, which may write one again.
struct StateBefore {
    std::uint64_t end = 0;
    std::optional<std::uint64_t> from;
    friend bool operator==(StateBefore const&, StateBefore const&) = default;
};

// The database file's pages of one size with the proven committed frames of its log's current
// round over them (LogFrames).
class DatabaseFilePages {
public:
    // Raises when the file cannot be read.
    DatabaseFilePages(std::filesystem::path const& file, std::size_t page_size);
    ~DatabaseFilePages();
    DatabaseFilePages(DatabaseFilePages&&) noexcept;
    DatabaseFilePages& operator=(DatabaseFilePages&&) noexcept;

    [[nodiscard]] std::size_t page_size() const { return page_size_; }
    // The bytes of a page that records may use: the page less the space the header reserves.
    [[nodiscard]] std::size_t usable_size() const { return usable_size_; }
    // The highest page number the file or the log holds.
    [[nodiscard]] std::uint64_t last_page() const;
    // How many pages the database had at its last commit, as the log or the file's header tells it;
    // nothing where neither can.
    [[nodiscard]] std::optional<std::uint64_t> committed_pages() const { return committed_pages_; }
    // The newest proven copy of the page: its newest frame that is proven, else the file's. Of a
    // page whose newest copy is lost (`lost`), the copy before it. Shorter than a page when neither
    // holds it whole.
    PageBytes page(std::uint64_t number);
    // Whether a frame of a committed transaction that cannot be proven may hold the page's newest
    // copy: `page` then gives an older one.
    [[nodiscard]] bool lost(std::uint64_t number) const;
    // Of a page whose newest copy is lost, the version (as `version`) of the frame that may hold it.
    [[nodiscard]] std::optional<std::uint64_t> lost_version(std::uint64_t number) const;
    // Whether the page's newest copy lies in a frame that may be whole but cannot be proven
    // (LogFrames::unproven): what it holds may not be as last saved.
    [[nodiscard]] bool unproven(std::uint64_t number) const;
    // Whether a frame of a committed transaction, whose page nothing tells, may hold a newer copy of
    // the page than `page` gives: its copy is older than such a frame that may hold it (LogFrames).
    [[nodiscard]] bool in_doubt(std::uint64_t number) const;
    // Whether the page's copy is older than such a frame, whichever page that one holds: the state
    // just before those frames holds it.
    [[nodiscard]] bool older_than_undecided(std::uint64_t number) const;
    // Whether a transaction of such a frame also wrote the page (LogFrames).
    [[nodiscard]] bool written_beside_undecided(std::uint64_t number) const;
    // Whether the pages' copies lie on both sides of such a frame that may hold an older one
    // (LogFrames::across_undecided).
    [[nodiscard]] bool across_undecided(std::span<std::uint64_t const> numbers) const;
    // Whether the page's copy lies in the transaction of every such frame after it (LogFrames).
    [[nodiscard]] bool settled(std::uint64_t number) const;
    // How many such frames there are; each holds one page.
    [[nodiscard]] std::size_t undecided_frames() const;
    // The newest copy of the page that is in doubt: as the state before those frames left it.
    PageBytes page_in_doubt(std::uint64_t number);
    // The committed states before the transactions of such frames, newest first (LogFrames).
    [[nodiscard]] std::vector<std::uint64_t> states_before_undecided() const;
    // Those, and the committed states before the transactions of frames that may hold a page's
    // newest copy but cannot be proven (`lost`), and the states a frame that may commit ends before
    // them, newest first (LogFrames).
    [[nodiscard]] std::vector<StateBefore> states_before_unread() const;
    // The page as one of those states left it; nothing where a frame that cannot be proven, or such
    // a frame that may hold a newer copy, lies in that state after its copy (LogFrames::copy_in_state).
    PageBytes page_in_state(std::uint64_t number, StateBefore const& state);
    // The pages whose newest copy is not in doubt but whose older copies are.
    [[nodiscard]] std::vector<std::uint64_t> written_since_doubt() const;
    // The page's version among those read: 0 for the file's, else its frame's place in the log from 1.
    [[nodiscard]] std::uint64_t version(std::uint64_t number) const;
    // Whether SQLite reads the same newest committed state of the file: it replays every proven
    // commit of the log.
    [[nodiscard]] bool replayed_whole_by_sqlite() const;
    // Whether the log may have lost commits after the last one proven (LogFrames).
    [[nodiscard]] bool log_may_have_lost_commits() const;

private:
    // The pages the file holds, a page it holds in part counted.
    [[nodiscard]] std::uint64_t pages_in_file() const;
    void note_pages_of_lost_frames();
    void note_pages_of_told_frames();
    [[nodiscard]] std::vector<std::uint64_t> pages_bytes_may_be(std::uint64_t frame, std::span<unsigned char const> bytes,
                                                                std::vector<std::uint64_t> const& pages);
    PageBytes page_at(std::uint64_t number, std::optional<std::uint64_t> frame);

    FileBytes file_;
    std::size_t page_size_ = 0;
    std::size_t usable_size_ = 0;
    std::optional<std::uint64_t> committed_pages_;
    std::unique_ptr<LogFrames> log_;
};

} // namespace osr::foundation::data::detail
