#include "foundation/data/database/detail/database_file_pages.h"

#include "foundation/data/database/detail/btree_page.h"
#include "foundation/data/database/detail/write_ahead_log_check.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace osr::foundation::data::detail {

namespace {

constexpr std::string_view file_magic{"SQLite format 3\0", 16};
constexpr std::size_t smallest_page = 512;
constexpr std::size_t largest_page = 65536;
// What the page size is told by: all of a file up to this, the same bytes for every size. Reading
// it costs a moment once, when a damaged file is carried.
constexpr std::uint64_t bytes_to_tell_page_size = std::uint64_t{256} << 20;
// Read a piece at a time: a multiple of every page size, so each page lies within one piece.
constexpr std::size_t piece_size = 16 * largest_page;

std::size_t stored_page_size(std::uint32_t stored)
{
    return stored == 1 ? largest_page : stored;
}

bool is_page_size(std::uint64_t size)
{
    return size >= smallest_page && size <= largest_page && (size & (size - 1)) == 0;
}

// The bytes of every candidate size that are counted: all of them up to the bound, less what the
// largest page size would leave half read at the end.
std::uint64_t bytes_counted(std::uint64_t file_size)
{
    auto const bytes = std::min(file_size, bytes_to_tell_page_size);
    return bytes >= 2 * largest_page ? bytes / largest_page * largest_page : bytes;
}

// Adds the pages of each size that begin at `offset` within the piece and look like b-tree pages.
void count_page_starts(std::span<unsigned char const> piece, std::size_t offset, std::uint64_t position,
                       std::map<std::size_t, std::uint64_t>& shown)
{
    for (auto size = smallest_page; size <= largest_page && position % size == 0; size *= 2)
        if (offset + size <= piece.size() && looks_like_btree_page(piece.subspan(offset, size), 0))
            ++shown[size];
}

// The page size a sound log header names.
std::optional<std::size_t> log_header_page_size(std::span<unsigned char const> header)
{
    if (!is_sound_log_header(header))
        return std::nullopt;
    return big_endian_at(header, 8, 4);
}

// The page size at which the log's first two frames are of one round and the second checks out
// against the first: only the true size puts the second frame's header where it is.
std::optional<std::size_t> log_frames_page_size(FileBytes& log)
{
    for (auto size = smallest_page; size <= largest_page; size *= 2) {
        auto const frames = log.read(log_header_size, 2 * (frame_header_size + size));
        if (frames.size() < 2 * (frame_header_size + size))
            return std::nullopt;
        std::span<unsigned char const> const first(frames.data(), frame_header_size + size);
        auto const second = std::span<unsigned char const>(frames).subspan(frame_header_size + size);
        if (!std::equal(first.begin() + 8, first.begin() + 16, second.begin() + 8))
            continue;
        for (bool const order : {true, false})
            if (frame_checks_out(first.subspan(16, 8), second, order))
                return size;
    }
    return std::nullopt;
}

// The page size of a log whose file's header is damaged: the log's header's, else its frames'.
std::optional<std::size_t> log_page_size(std::filesystem::path const& file)
{
    std::error_code error;
    if (std::filesystem::file_size(file, error) < log_header_size || error)
        return std::nullopt;
    FileBytes log(file);
    if (auto const size = log_header_page_size(log.read(0, log_header_size)))
        return size;
    return log_frames_page_size(log);
}

} // namespace

std::uint32_t big_endian_at(std::span<unsigned char const> bytes, std::size_t at, std::size_t size)
{
    std::uint32_t number = 0;
    for (std::size_t index = 0; index < size; ++index)
        number = (number << 8) | bytes[at + index];
    return number;
}

FileBytes::FileBytes(std::filesystem::path const& file) : in_(file, std::ios::binary)
{
    if (!in_)
        throw std::runtime_error("'" + file.string() + "' cannot be read");
    in_.seekg(0, std::ios::end);
    auto const end = in_.tellg();
    if (end < 0)
        throw std::runtime_error("'" + file.string() + "' cannot be read");
    size_ = static_cast<std::uint64_t>(end);
}

PageBytes FileBytes::read(std::uint64_t at, std::size_t count)
{
    PageBytes bytes(at < size_ ? std::min<std::uint64_t>(count, size_ - at) : 0);
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(at));
    in_.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in_.gcount(), 0)));
    return bytes;
}

bool is_sound_file_header(std::span<unsigned char const> header)
{
    if (header.size() < file_header_size || !std::equal(file_magic.begin(), file_magic.end(), header.begin()))
        return false;
    return is_page_size(stored_page_size(big_endian_at(header, 16, 2))) && header[21] == 64 && header[22] == 32
        && header[23] == 32;
}

// A larger size than the true one finds a true page at each of its starts, but has fewer starts in
// the same bytes: half as many at twice the size. A smaller size finds few, as a true page's cells
// reach past its end. So the size that finds the most wins; of sizes that find nearly as many, the
// largest, which is the true one where pages of the other kinds (overflow, free) lie between.
std::optional<std::size_t> page_size_shown(FileBytes& file)
{
    std::map<std::size_t, std::uint64_t> shown;
    for (auto size = smallest_page; size <= largest_page; size *= 2)
        shown[size] = 0;
    auto const counted = bytes_counted(file.size());
    for (std::uint64_t start = 0; start < counted; start += piece_size) {
        auto const piece = file.read(start, static_cast<std::size_t>(std::min<std::uint64_t>(piece_size, counted - start)));
        // The first page holds the file's header before its b-tree page.
        for (std::size_t offset = start == 0 ? smallest_page : 0; offset < piece.size(); offset += smallest_page)
            count_page_starts(piece, offset, start + offset, shown);
    }
    auto const most = std::ranges::max(shown | std::views::values);
    if (most == 0)
        return std::nullopt;
    std::optional<std::size_t> chosen;
    for (auto const& [size, count] : shown)
        if (4 * count >= 3 * most)
            chosen = size;
    return chosen;
}

DatabaseFilePages::DatabaseFilePages(std::filesystem::path const& file) : file_(file)
{
    auto const header = file_.read(0, file_header_size);
    auto log = file;
    log += "-wal";
    if (is_sound_file_header(header)) {
        page_size_ = stored_page_size(big_endian_at(header, 16, 2));
        usable_size_ = *page_size_ - header[20];
        // The count is the header's own only while the header says it is current.
        if (big_endian_at(header, 92, 4) == big_endian_at(header, 24, 4) && big_endian_at(header, 28, 4) != 0)
            committed_pages_ = big_endian_at(header, 28, 4);
    } else {
        page_size_ = log_page_size(log);
        if (!page_size_)
            page_size_ = page_size_shown(file_);
        usable_size_ = page_size_.value_or(0);
    }
    read_log(log);
}

namespace {

// Where the frames of a log's current round begin, and how they check out.
struct LogRound {
    std::uint64_t first = 0;
    PageBytes salt;
    // The sum the first frame checks out against; none where no sound header gives it.
    std::optional<PageBytes> sum_before;
    // The byte order of the checksums' words; none where nothing tells it.
    std::optional<bool> big_endian_words;
};

// A sound header names its round: its salt, the sum its first frame chains from, its byte order.
LogRound round_of_header(std::span<unsigned char const> header)
{
    return {.salt = PageBytes(header.begin() + 16, header.begin() + 24),
            .sum_before = PageBytes(header.begin() + 24, header.end()),
            .big_endian_words = (header[3] & 1) != 0};
}

// Without a sound header, the round begins at the first frame that the next one chains from, of one
// salt: a round writes its frames from the log's start, so a damaged frame before it is one of the
// round that cannot be told any more. A log of frames that chain nowhere is its first frame alone.
template <class ReadFrame>
LogRound round_found_in_frames(ReadFrame const& frame, std::uint64_t frame_count)
{
    auto const salt_of = [](PageBytes const& bytes) { return PageBytes(bytes.begin() + 8, bytes.begin() + 16); };
    auto next = frame(0);
    for (std::uint64_t index = 0; index + 1 < frame_count; ++index) {
        auto const current = std::exchange(next, frame(index + 1));
        if (salt_of(current) != salt_of(next))
            continue;
        std::span<unsigned char const> const sum(current.data() + 16, 8);
        for (bool const order : {true, false})
            if (frame_checks_out(sum, next, order))
                return {.first = index, .salt = salt_of(current), .big_endian_words = order};
    }
    return {.salt = salt_of(frame(0))};
}

} // namespace

// Of a log whose header is sound, the frames of its current round are those with its salt; of
// one whose header is damaged, those of the round its frames show. Frames of older rounds after
// them hold pages older than the file's. A frame counts only where its checksum chains from the
// frame before it (the first of a round without a sound header, which nothing can check, only
// where its page could be one of the database's), and the frames of a round count only once a
// later frame commits them, as SQLite counts them. A frame adds at most one page to those before,
// so no page number beyond the file's pages and one for each frame is taken, however a frame's
// header names it.
void DatabaseFilePages::read_log(std::filesystem::path const& file)
{
    std::error_code error;
    auto const size = std::filesystem::file_size(file, error);
    if (error || size < log_header_size + frame_header_size || !page_size_)
        return;
    auto& log = log_.emplace(file);
    auto const header = log.read(0, log_header_size);
    bool const sound = is_sound_log_header(header);
    if (sound && big_endian_at(header, 8, 4) != *page_size_)
        return;
    auto const frame_size = frame_header_size + *page_size_;
    auto const frame_count = (size - log_header_size) / frame_size;
    if (frame_count == 0)
        return;
    auto const frame = [&](std::uint64_t index) { return log.read(log_header_size + index * frame_size, frame_size); };
    auto const most_pages = pages_in_file() + frame_count;
    auto round = sound ? round_of_header(header) : round_found_in_frames(frame, frame_count);
    std::map<std::uint64_t, std::uint64_t> uncommitted;
    for (auto index = round.first; index < frame_count; ++index) {
        auto const bytes = frame(index);
        if (bytes.size() < frame_size)
            break;
        auto const page = big_endian_at(bytes, 0, 4);
        auto const pages_after_commit = big_endian_at(bytes, 4, 4);
        bool const checked = round.sum_before && round.big_endian_words
                               ? frame_checks_out(*round.sum_before, bytes, *round.big_endian_words)
                               : index == round.first;
        bool const current = std::equal(round.salt.begin(), round.salt.end(), bytes.begin() + 8);
        round.sum_before = PageBytes(bytes.begin() + 16, bytes.begin() + frame_header_size);
        if (!current || !checked || page == 0 || page > most_pages || pages_after_commit > most_pages)
            continue;
        uncommitted[page] = index;
        if (pages_after_commit != 0) {
            for (auto const& [number, at] : uncommitted)
                frames_[number] = at;
            uncommitted.clear();
            committed_pages_ = pages_after_commit;
        }
    }
}

std::uint64_t DatabaseFilePages::pages_in_file() const
{
    return page_size_ ? (file_.size() + *page_size_ - 1) / *page_size_ : 0;
}

std::uint64_t DatabaseFilePages::last_page() const
{
    // A page the file holds only in part counts: it is missing, not absent.
    auto const in_file = pages_in_file();
    return frames_.empty() ? in_file : std::max(in_file, frames_.rbegin()->first);
}

PageBytes DatabaseFilePages::page(std::uint64_t number)
{
    if (!page_size_ || number == 0)
        return {};
    if (auto const frame = frames_.find(number); frame != frames_.end())
        return log_->read(log_header_size + frame->second * (frame_header_size + *page_size_) + frame_header_size,
                          *page_size_);
    return file_page(number);
}

PageBytes DatabaseFilePages::file_page(std::uint64_t number)
{
    if (!page_size_ || number == 0)
        return {};
    return file_.read((number - 1) * *page_size_, *page_size_);
}

std::vector<std::uint64_t> DatabaseFilePages::logged_pages() const
{
    std::vector<std::uint64_t> pages;
    pages.reserve(frames_.size());
    for (auto const& [number, frame] : frames_)
        pages.push_back(number);
    return pages;
}

std::uint64_t DatabaseFilePages::version(std::uint64_t number) const
{
    auto const frame = frames_.find(number);
    return frame == frames_.end() ? 0 : frame->second + 1;
}

} // namespace osr::foundation::data::detail
