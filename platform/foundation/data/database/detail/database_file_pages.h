#pragma once

// The pages of a database file as its write-ahead log leaves them, read byte for byte without
// SQLite, for a file SQLite refuses or reads only in part. The file's layout is SQLite's: a
// 100-byte header on the first page, numbers big-endian; a log is a 32-byte header, then frames of
// a 24-byte header and one page each.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace osr::foundation::data::detail {

using PageBytes = std::vector<unsigned char>;

inline constexpr std::size_t file_header_size = 100;

// The big-endian number of `size` bytes at `at`.
[[nodiscard]] std::uint32_t big_endian_at(std::span<unsigned char const> bytes, std::size_t at, std::size_t size);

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

// The page size that the pages of a file whose header is damaged show: the size at which the most
// pages begin as b-tree pages do, counted over the same bytes for every size, so that a larger
// file tells it as a smaller one does. Nothing when no page shows one.
[[nodiscard]] std::optional<std::size_t> page_size_shown(FileBytes& file);

// The database file's pages with the committed frames of its log's current round over them.
class DatabaseFilePages {
public:
    // Raises when the file cannot be read.
    explicit DatabaseFilePages(std::filesystem::path const& file);

    // Its header's, else the log's header's, else the one its pages show; nothing when no page tells.
    [[nodiscard]] std::optional<std::size_t> page_size() const { return page_size_; }
    // The bytes of a page that records may use: the page less the space the header reserves.
    [[nodiscard]] std::size_t usable_size() const { return usable_size_; }
    // The highest page number the file or the log holds.
    [[nodiscard]] std::uint64_t last_page() const;
    // How many pages the database had at its last commit, as the log or the file's header tells it;
    // nothing where neither can.
    [[nodiscard]] std::optional<std::uint64_t> committed_pages() const { return committed_pages_; }
    // The page as the log leaves it; shorter than a page when neither holds it whole.
    PageBytes page(std::uint64_t number);
    // The page as the file alone holds it, under what the log holds of it; empty past the file's end.
    PageBytes file_page(std::uint64_t number);
    // The pages the log's committed frames hold, each once.
    [[nodiscard]] std::vector<std::uint64_t> logged_pages() const;
    // The page's version among those read: 0 for the file's, else its frame's place in the log from 1.
    [[nodiscard]] std::uint64_t version(std::uint64_t number) const;

private:
    void read_log(std::filesystem::path const& file);
    // The pages the file holds, a page it holds in part counted.
    [[nodiscard]] std::uint64_t pages_in_file() const;

    FileBytes file_;
    std::optional<FileBytes> log_;
    std::optional<std::size_t> page_size_;
    std::size_t usable_size_ = 0;
    std::optional<std::uint64_t> committed_pages_;
    // The frame each logged page is read from, counted from 0.
    std::map<std::uint64_t, std::uint64_t> frames_;
};

} // namespace osr::foundation::data::detail
