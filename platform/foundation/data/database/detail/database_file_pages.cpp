#include "foundation/data/database/detail/database_file_pages.h"

#include "foundation/data/database/detail/btree_page.h"
#include "foundation/data/database/detail/database_schema.h"
#include "foundation/data/database/detail/log_frames.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace osr::foundation::data::detail {

namespace {

constexpr std::string_view file_magic{"SQLite format 3\0", 16};

} // namespace

std::uint32_t big_endian_at(std::span<unsigned char const> bytes, std::size_t at, std::size_t size)
{
    std::uint32_t number = 0;
    for (std::size_t index = 0; index < size; ++index)
        number = (number << 8) | bytes[at + index];
    return number;
}

std::size_t stored_page_size(std::uint32_t stored)
{
    return stored == 1 ? largest_page_size : stored;
}

bool is_page_size(std::uint64_t size)
{
    return size >= smallest_page_size && size <= largest_page_size && (size & (size - 1)) == 0;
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

DatabaseFilePages::DatabaseFilePages(std::filesystem::path const& file, std::size_t page_size)
    : file_(file), page_size_(page_size), usable_size_(page_size)
{
    auto const header = file_.read(0, file_header_size);
    if (is_sound_file_header(header) && stored_page_size(big_endian_at(header, 16, 2)) == page_size) {
        usable_size_ = page_size - header[20];
        // The count is the header's own only while the header says it is current.
        if (big_endian_at(header, 92, 4) == big_endian_at(header, 24, 4) && big_endian_at(header, 28, 4) != 0)
            committed_pages_ = big_endian_at(header, 28, 4);
    }
    auto log = file;
    log += "-wal";
    log_ = std::make_unique<LogFrames>(log, page_size, pages_in_file());
    if (auto const pages = log_->committed_pages())
        committed_pages_ = pages;
    note_pages_of_lost_frames();
}

namespace {

// What ties a table's page to its newer copies: the rows of a leaf, of the documents' table or of
// another, and the children of an interior page.
struct PageKeys {
    std::set<std::pair<bool, std::uint64_t>> rows;
    std::set<std::uint64_t> children;
};

std::optional<PageKeys> keys_of(std::span<unsigned char const> bytes, std::uint64_t number, std::size_t usable)
{
    auto const page = read_btree_page(bytes, number, usable);
    if (!page || !page->of_table())
        return std::nullopt;
    PageKeys keys;
    if (page->interior()) {
        auto const children = page->children();
        keys.children.insert(children.begin(), children.end());
        return keys;
    }
    bool const documents = holds_document_rows(bytes, *page);
    for (auto const& cell : page->cells)
        keys.rows.emplace(documents, cell.row);
    return keys;
}

} // namespace

// A lost frame's header may name another page than the one it held, but its bytes, where they are
// whole, tell it too: the page it held was written anew from its older copy, whose rows or children
// it shares. Those pages count among the ones it may hold.
void DatabaseFilePages::note_pages_of_lost_frames()
{
    if (log_->lost_frames().empty())
        return;
    std::map<std::pair<bool, std::uint64_t>, std::vector<std::uint64_t>> pages_of_row;
    std::map<std::uint64_t, std::vector<std::uint64_t>> pages_of_child;
    for (std::uint64_t number = 1; number <= last_page(); ++number)
        if (auto const keys = keys_of(page(number), number, usable_size_)) {
            for (auto const& row : keys->rows)
                pages_of_row[row].push_back(number);
            for (auto const child : keys->children)
                pages_of_child[child].push_back(number);
        }
    for (auto const frame : log_->lost_frames()) {
        auto const bytes = log_->page_of(frame);
        // Read as any page but the first, and as the first, whose b-tree begins after the header.
        for (std::uint64_t const number : {2, 1}) {
            auto const keys = keys_of(bytes, number, usable_size_);
            if (!keys)
                continue;
            auto const may_hold = [&](std::vector<std::uint64_t> const& pages) {
                for (auto const page : pages)
                    if (version(page) <= frame)
                        log_->may_hold(frame, page);
            };
            for (auto const& row : keys->rows)
                if (auto const found = pages_of_row.find(row); found != pages_of_row.end())
                    may_hold(found->second);
            for (auto const child : keys->children)
                if (auto const found = pages_of_child.find(child); found != pages_of_child.end())
                    may_hold(found->second);
        }
    }
}

DatabaseFilePages::~DatabaseFilePages() = default;
DatabaseFilePages::DatabaseFilePages(DatabaseFilePages&&) noexcept = default;
DatabaseFilePages& DatabaseFilePages::operator=(DatabaseFilePages&&) noexcept = default;

std::uint64_t DatabaseFilePages::pages_in_file() const
{
    return (file_.size() + page_size_ - 1) / page_size_;
}

std::uint64_t DatabaseFilePages::last_page() const
{
    // A page the file holds only in part counts: it is missing, not absent.
    auto const& newest = log_->newest();
    return newest.empty() ? pages_in_file() : std::max(pages_in_file(), newest.rbegin()->first);
}

PageBytes DatabaseFilePages::page(std::uint64_t number)
{
    if (number == 0)
        return {};
    if (auto const frame = log_->newest().find(number); frame != log_->newest().end())
        return log_->page_of(frame->second);
    return file_.read((number - 1) * page_size_, page_size_);
}

bool DatabaseFilePages::lost(std::uint64_t number) const
{
    return log_->newest_lost(number);
}

std::uint64_t DatabaseFilePages::version(std::uint64_t number) const
{
    auto const frame = log_->newest().find(number);
    return frame == log_->newest().end() ? 0 : frame->second + 1;
}

bool DatabaseFilePages::replayed_whole_by_sqlite() const
{
    return log_->replayed_whole_by_sqlite();
}

bool DatabaseFilePages::log_may_have_lost_commits() const
{
    return log_->may_have_lost_commits();
}

} // namespace osr::foundation::data::detail
