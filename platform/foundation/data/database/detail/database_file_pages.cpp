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

std::size_t usable_size_of(FileBytes& file, std::span<unsigned char const> header, std::size_t size)
{
    // Our layout reserves no bytes at a page's end. A reserve the header tells is taken only where
    // the schema's tree reads at it: damage to that one byte would have every page read short.
    if (!is_sound_file_header(header) || stored_page_size(big_endian_at(header, 16, 2)) != size || header[20] == 0)
        return size;
    auto const usable = size - header[20];
    auto const roots = schema_roots([&](std::uint64_t number) { return file.read((number - 1) * size, size); }, usable);
    return roots && roots->contains("documents") ? usable : size;
}

DatabaseFilePages::DatabaseFilePages(std::filesystem::path const& file, std::size_t page_size)
    : file_(file), page_size_(page_size), usable_size_(page_size)
{
    auto const header = file_.read(0, file_header_size);
    if (is_sound_file_header(header) && stored_page_size(big_endian_at(header, 16, 2)) == page_size) {
        usable_size_ = usable_size_of(file_, header, page_size);
        // The count is the header's own only while the header says it is current.
        if (big_endian_at(header, 92, 4) == big_endian_at(header, 24, 4) && big_endian_at(header, 28, 4) != 0)
            committed_pages_ = big_endian_at(header, 28, 4);
    }
    auto log = file;
    log += "-wal";
    log_ = std::make_unique<LogFrames>(log, page_size, pages_in_file(), committed_pages_);
    if (auto const pages = log_->committed_pages())
        committed_pages_ = pages;
    note_pages_of_lost_frames();
}

namespace {

// What ties a b-tree page to its newer copies: the rows of a table's leaf, of the documents' table or
// of another, the entries of an index's page, and the children of an interior page.
struct PageKeys {
    std::set<std::pair<bool, std::uint64_t>> rows;
    std::set<PageBytes> entries;
    std::set<std::uint64_t> children;
};

std::optional<PageKeys> keys_of(std::span<unsigned char const> bytes, std::uint64_t number, std::size_t usable)
{
    auto const page = read_btree_page(bytes, number, usable);
    if (!page)
        return std::nullopt;
    PageKeys keys;
    auto const children = page->children();
    keys.children.insert(children.begin(), children.end());
    if (!page->of_table()) {
        for (auto const& cell : page->cells)
            if (cell.payload)
                keys.entries.emplace(bytes.begin() + static_cast<std::ptrdiff_t>(cell.payload->at),
                                     bytes.begin() + static_cast<std::ptrdiff_t>(cell.payload->at + cell.payload->local));
        return keys;
    }
    if (page->interior())
        return keys;
    bool const documents = holds_document_rows(bytes, *page);
    for (auto const& cell : page->cells)
        keys.rows.emplace(documents, cell.row);
    return keys;
}

template<typename Keys>
bool intersect(Keys const& one, Keys const& other)
{
    return std::ranges::any_of(one, [&](auto const& key) { return other.contains(key); });
}

// Whether a frame's page, read as page `number`, is a newer copy of `older`: it shares its rows,
// entries or children, or, a page of no tree, goes on to the same page.
bool continues(std::span<unsigned char const> frame_page, std::span<unsigned char const> older, std::uint64_t number,
               std::size_t usable)
{
    auto const keys = keys_of(frame_page, number, usable);
    auto const older_keys = keys_of(older, number, usable);
    if (keys && older_keys)
        return intersect(keys->rows, older_keys->rows) || intersect(keys->entries, older_keys->entries)
            || intersect(keys->children, older_keys->children);
    if (keys || older_keys || frame_page.size() < 4 || older.size() < 4)
        return false;
    auto const next = big_endian_at(frame_page, 0, 4);
    return next != 0 && next == big_endian_at(older, 0, 4);
}

} // namespace

// A lost frame that its bytes and header leave a few pages holds, of those its page may be, the one
// whose older copy its page continues, where a single one does: it was written anew from it; or the
// only one it may be. Else it holds one of them, and nothing tells which: it is undecided, so that
// the older copies of the others are not lost for a doubt alone but read where the pages of the
// newer state confirm them. Only those pages are in doubt: it holds no other.
void DatabaseFilePages::note_pages_of_told_frames()
{
    for (auto const& [frame, told] : log_->candidates()) {
        auto const bytes = log_->page_of(frame);
        auto const pages = pages_bytes_may_be(frame, bytes, told);
        if (pages.empty()) {
            log_->undecide(frame);
            continue;
        }
        std::vector<std::uint64_t> continued;
        for (auto const page : pages)
            if (continues(bytes, this->page(page), page, usable_size_))
                continued.push_back(page);
        if (log_->told_by_next(frame)) {
            if (log_->told_borne_out(frame) && std::ranges::find(pages, told.front()) != pages.end())
                log_->read_unproven(frame, told.front());
            else if (continued.size() == 1)
                log_->read_unproven(frame, continued.front());
            else
                log_->undecide(frame);
        } else if (continued.size() != 1 && pages.size() > 1)
            log_->undecide(frame, pages);
        else
            log_->may_hold(frame, continued.size() == 1 ? continued.front() : pages.front());
    }
}

// Of the pages a lost frame may hold, those its bytes may be: never the root of a tree the state
// before it holds, where they read as no b-tree page of it. No table of ours is ever dropped and the
// database is never vacuumed, so a root stays its tree's page from the state that names it on, and
// every copy of it is a b-tree page.
std::vector<std::uint64_t> DatabaseFilePages::pages_bytes_may_be(std::uint64_t frame, std::span<unsigned char const> bytes,
                                                                 std::vector<std::uint64_t> const& pages)
{
    auto const roots = schema_roots([&](std::uint64_t number) { return page_at(number, log_->newest_before(number, frame)); },
                                    usable_size_);
    if (!roots)
        return pages;
    auto const is_root = [&](std::uint64_t page) {
        return std::ranges::any_of(*roots, [page](auto const& root) { return root.second.page == page; });
    };
    std::vector<std::uint64_t> may_be;
    for (auto const page : pages)
        if (!is_root(page) || read_btree_page(bytes, page, usable_size_))
            may_be.push_back(page);
    return may_be;
}

// An undecided frame's page may still be told by its bytes, where they are whole and its own (no
// copy of another place's frame): the page it held was written anew from its older copy, whose
// rows, entries or children it shares. Those pages count among the ones it may hold, and the frame
// is decided.
void DatabaseFilePages::note_pages_of_lost_frames()
{
    note_pages_of_told_frames();
    if (log_->undecided_frames().empty())
        return;
    std::map<std::pair<bool, std::uint64_t>, std::vector<std::uint64_t>> pages_of_row;
    std::map<PageBytes, std::vector<std::uint64_t>> pages_of_entry;
    std::map<std::uint64_t, std::vector<std::uint64_t>> pages_of_child;
    for (std::uint64_t number = 1; number <= last_page(); ++number)
        if (auto const keys = keys_of(page(number), number, usable_size_)) {
            for (auto const& row : keys->rows)
                pages_of_row[row].push_back(number);
            for (auto const& entry : keys->entries)
                pages_of_entry[entry].push_back(number);
            for (auto const child : keys->children)
                pages_of_child[child].push_back(number);
        }
    auto const undecided = log_->undecided_frames();
    for (auto const frame : undecided) {
        if (log_->copied(frame))
            continue;
        auto const bytes = log_->page_of(frame);
        // Read as any page but the first, and as the first, whose b-tree begins after the header.
        for (std::uint64_t const number : {2, 1}) {
            auto const keys = keys_of(bytes, number, usable_size_);
            if (!keys)
                continue;
            auto const may_hold = [&](auto const& pages_of, auto const& key) {
                if (auto const found = pages_of.find(key); found != pages_of.end())
                    for (auto const page : found->second)
                        if (version(page) <= frame)
                            log_->may_hold(frame, page);
            };
            for (auto const& row : keys->rows)
                may_hold(pages_of_row, row);
            for (auto const& entry : keys->entries)
                may_hold(pages_of_entry, entry);
            for (auto const child : keys->children)
                may_hold(pages_of_child, child);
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
    auto const frame = log_->newest().find(number);
    return page_at(number, frame != log_->newest().end() ? std::optional(frame->second) : std::nullopt);
}

bool DatabaseFilePages::lost(std::uint64_t number) const
{
    return log_->newest_lost(number);
}

std::optional<std::uint64_t> DatabaseFilePages::lost_version(std::uint64_t number) const
{
    auto const frame = log_->newest_lost_frame(number);
    return frame ? std::optional(*frame + 1) : std::nullopt;
}

bool DatabaseFilePages::unproven(std::uint64_t number) const
{
    return log_->unproven(number);
}

bool DatabaseFilePages::in_doubt(std::uint64_t number) const
{
    return log_->in_doubt(number, version(number));
}

bool DatabaseFilePages::older_than_undecided(std::uint64_t number) const
{
    return log_->older_than_undecided(version(number));
}

bool DatabaseFilePages::written_beside_undecided(std::uint64_t number) const
{
    return log_->written_beside_undecided(number);
}

bool DatabaseFilePages::across_undecided(std::span<std::uint64_t const> numbers) const
{
    std::vector<std::pair<std::uint64_t, std::uint64_t>> copies;
    for (auto const number : numbers)
        copies.emplace_back(number, version(number));
    return log_->across_undecided(copies);
}

bool DatabaseFilePages::settled(std::uint64_t number) const
{
    return log_->settled(number, version(number));
}

std::size_t DatabaseFilePages::undecided_frames() const
{
    return log_->undecided_count();
}

std::vector<std::uint64_t> DatabaseFilePages::written_since_doubt() const
{
    std::vector<std::uint64_t> pages;
    for (auto const& [page, frame] : log_->newest())
        if (!log_->older_than_undecided(frame + 1))
            pages.push_back(page);
    return pages;
}

PageBytes DatabaseFilePages::page_in_doubt(std::uint64_t number)
{
    return page_at(number, log_->newest_in_doubt(number));
}

// The page's copy in the frame, or the file's where no frame is given.
PageBytes DatabaseFilePages::page_at(std::uint64_t number, std::optional<std::uint64_t> frame)
{
    if (number == 0)
        return {};
    if (frame)
        return log_->page_of(*frame);
    return file_.read((number - 1) * page_size_, page_size_);
}

std::vector<std::uint64_t> DatabaseFilePages::states_before_undecided() const
{
    return log_->states_before_undecided();
}

std::vector<StateBefore> DatabaseFilePages::states_before_unread() const
{
    return log_->states_before_unread();
}

PageBytes DatabaseFilePages::page_in_state(std::uint64_t number, StateBefore const& state)
{
    auto const copy = log_->copy_in_state(number, state);
    return copy.readable ? page_at(number, copy.frame) : PageBytes{};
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
