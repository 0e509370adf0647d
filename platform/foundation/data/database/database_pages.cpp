#include "foundation/data/database/database_pages.h"

#include "foundation/data/database/detail/btree_page.h"
#include "foundation/data/database/detail/database_file_pages.h"
#include "foundation/data/database/database_layout.h"
#include "foundation/data/database/database_sql.h"
#include "foundation/data/database/detail/write_ahead_log_check.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <ranges>
#include <tuple>
#include <utility>

namespace osr::foundation::data {

namespace detail {

namespace {

// What a page of the file is, as far as its bytes and the intact pages tell.
enum class PageRole : unsigned char {
    Unknown,  // damaged, missing, or a page nothing intact leads to
    Empty,    // all zeros: freed (SQLite clears what it frees) or never written
    Btree,    // an intact b-tree page
    Overflow, // on the overflow chain of an intact page's cell
    Free,     // on the file's list of free pages
};

// The b-trees whose pages tell every document: the documents' table and the index of the lists'
// order. Pages of other trees, and table interior pages whose children do not tell, are Other.
enum class Tree : unsigned char { Unknown, Documents, Order, Other };

// The documents' table: scope, type, id, mark (or none), text. The index of the lists' order:
// scope, type, mark (or none), id, row. No other table or index of the layout has either shape.
bool is_document_row(std::vector<RecordColumn> const& columns)
{
    return columns.size() == 5 && columns[0].is_text() && columns[1].is_text() && columns[2].is_text()
        && (columns[3].is_null() || columns[3].is_text()) && columns[4].is_text();
}

bool is_order_entry(std::vector<RecordColumn> const& columns)
{
    return columns.size() == 5 && columns[0].is_text() && columns[1].is_text()
        && (columns[2].is_null() || columns[2].is_text()) && columns[3].is_text() && columns[4].is_integer();
}

std::string text_of_column(std::span<unsigned char const> record, RecordColumn const& column)
{
    return {reinterpret_cast<char const*>(record.data() + column.at), static_cast<std::size_t>(column.size)};
}

std::optional<std::string> optional_text_of_column(std::span<unsigned char const> record, RecordColumn const& column)
{
    return column.is_null() ? std::nullopt : std::optional(text_of_column(record, column));
}

// Whether the page's own part of the record holds the columns up to `count`.
bool holds_columns(std::vector<RecordColumn> const& columns, std::size_t count, std::size_t local)
{
    return std::ranges::all_of(columns | std::views::take(count),
                               [local](RecordColumn const& column) { return column.at + column.size <= local; });
}

bool all_zero(std::span<unsigned char const> bytes)
{
    return std::ranges::all_of(bytes, [](unsigned char byte) { return byte == 0; });
}

// A document's row on a page: which document, its mark, and where its record lies.
struct PageRow {
    StoredDocumentName name;
    std::optional<std::string> mark;
    CellPayload payload;
    // The cell's place on its page, to find whether its overflow chain is its own and whole.
    std::size_t cell = 0;
};

// Where a document's row lies, and which of its versions it is.
struct RowPlace {
    std::uint64_t page = 0;
    CellPayload payload;
    std::optional<std::string> mark;
    std::uint64_t version = 0;
    bool chain_whole = true;

    [[nodiscard]] auto recency() const { return std::tie(mark, version); }
};

// A b-tree page with the documents it names: by their rows, or by their entries in the index of
// the lists' order.
struct TreePage {
    Tree tree = Tree::Unknown;
    BtreePage page;
    std::vector<PageRow> rows;
    std::vector<StoredDocumentName> entries;
    // Of each cell: whether its overflow chain is whole and no other cell's.
    std::vector<bool> chain_whole;
};

// The page's cells as one tree's, with the documents they name; nothing for no b-tree page, or one
// whose cells are of several trees, which is no page SQLite wrote. A table's interior page holds
// no records: its children tell (name_table_interiors).
std::optional<TreePage> read_tree_page(std::span<unsigned char const> bytes, std::uint64_t number, std::size_t usable)
{
    auto page = read_btree_page(bytes, number, usable);
    if (!page)
        return std::nullopt;
    TreePage read{.page = std::move(*page)};
    std::optional<Tree> tree;
    for (std::size_t index = 0; index < read.page.cells.size(); ++index) {
        auto const& cell = read.page.cells[index];
        if (!cell.payload)
            continue;
        auto const& payload = *cell.payload;
        auto const local = bytes.subspan(payload.at, payload.local);
        auto const columns = record_columns(local, payload.size);
        auto const of_cell = !columns                                                                    ? Tree::Other
                           : read.page.kind == BtreePageKind::TableLeaf && is_document_row(*columns) ? Tree::Documents
                           : !read.page.of_table() && is_order_entry(*columns)                        ? Tree::Order
                                                                                                      : Tree::Other;
        if (tree && *tree != of_cell)
            return std::nullopt;
        tree = of_cell;
        if (of_cell == Tree::Documents && holds_columns(*columns, 4, payload.local))
            read.rows.push_back({.name = {text_of_column(local, (*columns)[0]), text_of_column(local, (*columns)[1]),
                                          text_of_column(local, (*columns)[2])},
                                 .mark = optional_text_of_column(local, (*columns)[3]),
                                 .payload = payload,
                                 .cell = index});
        if (of_cell == Tree::Order && holds_columns(*columns, 4, payload.local))
            read.entries.push_back({text_of_column(local, (*columns)[0]), text_of_column(local, (*columns)[1]),
                                    text_of_column(local, (*columns)[3])});
    }
    read.tree = tree.value_or(Tree::Unknown);
    read.chain_whole.assign(read.page.cells.size(), true);
    return read;
}

} // namespace

// Reads every page once, in an order that leaves no page's role to a guess where the file tells
// it: the free list before any row is taken (a page SQLite freed may keep its rows), the overflow
// chains of the pages in use, each page on one chain at most, then the documents. Time and memory
// follow the bytes on disk: no page number is trusted beyond the pages the file and the log hold.
class DatabasePagesPrivate {
public:
    explicit DatabasePagesPrivate(std::filesystem::path const& file) : pages_(file), log_(file)
    {
        log_ += "-wal";
        auto const size = pages_.page_size();
        auto const last = pages_.last_page();
        if (!size) {
            // Nothing to tell a page by: either there is no page, or none is whole.
            every_named_ = std::filesystem::file_size(file) == 0;
            return;
        }
        roles_.assign(last + 1, PageRole::Unknown);
        next_.assign(last + 1, 0);
        for (std::uint64_t number = 1; number <= last; ++number)
            read_page(number, *size);
        follow_free_list(last);
        follow_overflow_chains(last);
        name_table_interiors();
        take_documents();
        every_named_ = whole(Tree::Documents) || whole(Tree::Order) || all_pages_known(last);
        find_removed();
        list_documents();
    }

    std::optional<std::string> text_of(StoredDocumentName const& name)
    {
        auto const place = rows_.find(name);
        if (place == rows_.end() || !place->second.chain_whole)
            return std::nullopt;
        auto const& payload = place->second.payload;
        auto const page = pages_.page(place->second.page);
        if (page.size() < payload.at + payload.local)
            return std::nullopt;
        PageBytes record(page.begin() + static_cast<std::ptrdiff_t>(payload.at),
                         page.begin() + static_cast<std::ptrdiff_t>(payload.at + payload.local));
        if (!add_overflow(record, payload))
            return std::nullopt;
        auto const columns = record_columns(record, payload.size);
        if (!columns || !is_document_row(*columns))
            return std::nullopt;
        return text_of_column(record, (*columns)[4]);
    }

    DatabaseFilePages pages_;
    std::filesystem::path log_;
    std::vector<PageRole> roles_;
    // The first four bytes of each page: the next page of an overflow chain's page.
    std::vector<std::uint32_t> next_;
    std::map<std::uint64_t, TreePage> trees_;
    std::map<StoredDocumentName, RowPlace> rows_;
    std::set<StoredDocumentName> named_;
    std::set<StoredDocumentName> removed_;
    std::vector<DocumentOnPage> documents_;
    std::uint64_t highest_pointed_to_ = 0;
    bool every_named_ = false;
    bool newer_than_sqlite_reads_ = false;

private:
    void read_page(std::uint64_t number, std::size_t size)
    {
        auto const bytes = pages_.page(number);
        if (bytes.size() < size)
            return;
        next_[number] = big_endian_at(bytes, 0, 4);
        if (all_zero(bytes)) {
            roles_[number] = PageRole::Empty;
            return;
        }
        if (auto page = read_tree_page(bytes, number, pages_.usable_size())) {
            roles_[number] = PageRole::Btree;
            trees_.emplace(number, std::move(*page));
        }
    }

    void point_to(std::uint64_t number) { highest_pointed_to_ = std::max(highest_pointed_to_, number); }

    // The list of free pages begins at the first page's header, as the log leaves it. Its pages are
    // free whatever their bytes still show: SQLite may leave a freed page as it was. A trunk that
    // is a b-tree page itself, or lists more leaves than it can hold, is damaged: the list ends there.
    void follow_free_list(std::uint64_t last)
    {
        auto const first = pages_.page(1);
        if (!is_sound_file_header(first))
            return;
        auto const most_leaves = pages_.usable_size() / 4 - 2;
        std::set<std::uint64_t> seen;
        for (std::uint64_t trunk = big_endian_at(first, 32, 4); trunk != 0 && trunk <= last && seen.insert(trunk).second;) {
            auto const bytes = pages_.page(trunk);
            auto const leaves = bytes.size() < 8 ? 0 : big_endian_at(bytes, 4, 4);
            if (bytes.size() < pages_.usable_size() || roles_[trunk] == PageRole::Btree || leaves > most_leaves)
                return;
            free_page(trunk);
            for (std::uint64_t index = 0; index < leaves; ++index)
                if (auto const leaf = big_endian_at(bytes, 8 + 4 * index, 4); leaf > 1 && leaf <= last)
                    free_page(leaf);
            trunk = big_endian_at(bytes, 0, 4);
        }
    }

    // A freed page's rows are of documents that were removed or written elsewhere since.
    void free_page(std::uint64_t number)
    {
        roles_[number] = PageRole::Free;
        if (auto const tree = trees_.find(number); tree != trees_.end()) {
            note_stale_names(tree->second);
            trees_.erase(tree);
        }
    }

    [[nodiscard]] bool on_chain(std::uint64_t number, std::uint64_t last) const
    {
        return number != 0 && number <= last && roles_[number] == PageRole::Unknown;
    }

    // Each page is on one chain at most: a chain that runs into a page of another, or into itself,
    // is broken, and no chain is followed further than the pages it can have.
    void follow_overflow_chains(std::uint64_t last)
    {
        for (auto& [number, tree_page] : trees_) {
            for (std::size_t index = 0; index < tree_page.page.cells.size(); ++index) {
                auto const& payload = tree_page.page.cells[index].payload;
                if (payload && payload->first_overflow != 0)
                    tree_page.chain_whole[index] = follow_chain(*payload, last);
            }
            for (auto const child : tree_page.page.children())
                point_to(child);
        }
    }

    bool follow_chain(CellPayload const& payload, std::uint64_t last)
    {
        auto number = std::uint64_t{payload.first_overflow};
        point_to(number);
        for (auto left = overflow_pages_of(payload, pages_.usable_size()); left > 0; --left) {
            if (!on_chain(number, last))
                return false;
            roles_[number] = PageRole::Overflow;
            number = next_[number];
            if (left > 1)
                point_to(number);
        }
        return true;
    }

    // A table's interior page is of the tree its children are of: named from the pages whose
    // cells tell, up through their parents, each page once.
    void name_table_interiors()
    {
        std::map<std::uint64_t, std::vector<std::uint64_t>> parents;
        std::vector<std::uint64_t> named;
        for (auto const& [number, tree_page] : trees_) {
            if (tree_page.tree != Tree::Unknown)
                named.push_back(number);
            else if (tree_page.page.kind == BtreePageKind::TableInterior)
                for (auto const child : tree_page.page.children())
                    parents[child].push_back(number);
        }
        while (!named.empty()) {
            auto const child = named.back();
            named.pop_back();
            auto const found = parents.find(child);
            if (found == parents.end())
                continue;
            auto const tree = trees_.at(child).tree;
            for (auto const parent : found->second)
                if (auto& parent_page = trees_.at(parent); parent_page.tree == Tree::Unknown) {
                    parent_page.tree = tree;
                    named.push_back(parent);
                }
            parents.erase(found);
        }
    }

    // The documents the pages in use name, each by its latest version: the newest mark, then the
    // newest page.
    void take_documents()
    {
        for (auto const& [number, tree_page] : trees_) {
            named_.insert(tree_page.entries.begin(), tree_page.entries.end());
            for (auto const& row : tree_page.rows)
                add_row(number, row, tree_page.chain_whole[row.cell]);
        }
    }

    void add_row(std::uint64_t page, PageRow const& row, bool chain_whole)
    {
        named_.insert(row.name);
        RowPlace place{.page = page,
                       .payload = row.payload,
                       .mark = row.mark,
                       .version = pages_.version(page),
                       .chain_whole = chain_whole};
        auto const [held, added] = rows_.try_emplace(row.name, place);
        if (!added && held->second.recency() < place.recency())
            held->second = std::move(place);
    }

    void note_stale_names(TreePage const& page)
    {
        stale_names_.insert(page.entries.begin(), page.entries.end());
        for (auto const& row : page.rows)
            stale_names_.insert(row.name);
    }

    // What older copies of pages name that the newest committed state does not: the file's own
    // copies of the pages the log holds, which SQLite reads where it drops the log, and the pages
    // the free list holds.
    void find_removed()
    {
        for (auto const number : pages_.logged_pages())
            if (auto const page = read_tree_page(pages_.file_page(number), number, pages_.usable_size()))
                note_stale_names(*page);
        std::ranges::set_difference(stale_names_, named_, std::inserter(removed_, removed_.end()));
        stale_names_.clear();
    }

    // Whether the tree is whole on the intact pages: one root, and every page a page of it points
    // to an intact page of it.
    bool whole(Tree tree) const
    {
        std::set<std::uint64_t> members;
        std::set<std::uint64_t> pointed_to;
        for (auto const& [number, tree_page] : trees_) {
            if (tree_page.tree != tree)
                continue;
            members.insert(number);
            for (auto const child : tree_page.page.children())
                pointed_to.insert(child);
        }
        if (members.empty() || !std::ranges::includes(members, pointed_to))
            return false;
        return members.size() - pointed_to.size() == 1;
    }

    // Whether every page the database had is intact, free, empty or an overflow page of an intact
    // one: none is missing that its last commit counted or an intact page points to. The first
    // page holds the schema's root, never a document.
    bool all_pages_known(std::uint64_t last) const
    {
        if (pages_.committed_pages().value_or(0) > last || highest_pointed_to_ > last)
            return false;
        for (std::uint64_t number = 2; number <= last; ++number)
            if (roles_[number] == PageRole::Unknown)
                return false;
        return true;
    }

    void list_documents()
    {
        bool const log_dropped = write_ahead_log_damage(log_).has_value();
        newer_than_sqlite_reads_ = log_dropped && !pages_.logged_pages().empty();
        for (auto const& [name, place] : rows_)
            documents_.push_back({name, place.mark, log_dropped && place.version > 0});
    }

    // Appends the rest of the record from its overflow chain; false where the chain breaks off. The
    // chain was found whole and its own (follow_overflow_chains), so it ends within the file.
    bool add_overflow(PageBytes& record, CellPayload const& payload)
    {
        auto const per_page = pages_.usable_size() - 4;
        auto number = std::uint64_t{payload.first_overflow};
        for (auto left = payload.size - payload.local; left > 0;) {
            if (number == 0 || number > pages_.last_page() || roles_[number] != PageRole::Overflow)
                return false;
            auto const page = pages_.page(number);
            if (page.size() < pages_.usable_size())
                return false;
            auto const take = static_cast<std::size_t>(std::min<std::uint64_t>(left, per_page));
            record.insert(record.end(), page.begin() + 4, page.begin() + 4 + static_cast<std::ptrdiff_t>(take));
            left -= take;
            number = big_endian_at(page, 0, 4);
        }
        return true;
    }

    std::set<StoredDocumentName> stale_names_;
};

} // namespace detail

DatabasePages::DatabasePages(std::filesystem::path const& folder)
    : d_(std::make_unique<detail::DatabasePagesPrivate>(folder / detail::database_file_name))
{
}

DatabasePages::~DatabasePages() = default;
DatabasePages::DatabasePages(DatabasePages&&) noexcept = default;
DatabasePages& DatabasePages::operator=(DatabasePages&&) noexcept = default;

std::vector<DocumentOnPage> const& DatabasePages::documents() const
{
    return d_->documents_;
}

std::set<StoredDocumentName> const& DatabasePages::named() const
{
    return d_->named_;
}

bool DatabasePages::names_every_document() const
{
    return d_->every_named_;
}

std::optional<std::string> DatabasePages::text_of(StoredDocumentName const& name) const
{
    return d_->text_of(name);
}

std::set<StoredDocumentName> const& DatabasePages::removed() const
{
    return d_->removed_;
}

bool DatabasePages::newer_than_sqlite_reads() const
{
    return d_->newer_than_sqlite_reads_;
}

std::optional<std::size_t> DatabasePages::page_size() const
{
    return d_->pages_.page_size();
}

namespace {

void put_number(detail::PageBytes& bytes, std::size_t at, std::size_t size, std::uint32_t number)
{
    for (std::size_t index = size; index-- > 0; number >>= 8)
        bytes[at + index] = static_cast<unsigned char>(number & 0xff);
}

bool has_log(std::filesystem::path file)
{
    file += "-wal";
    std::error_code error;
    auto const size = std::filesystem::file_size(file, error);
    return !error && size > 0;
}

// A header SQLite takes, of a file of our layout with `pages` pages of `page_size` bytes and no
// free pages, read through its write-ahead log when `logged`.
detail::PageBytes sound_header(std::size_t page_size, std::uint32_t pages, bool logged)
{
    detail::PageBytes header(detail::file_header_size, 0);
    constexpr std::string_view magic{"SQLite format 3\0", 16};
    std::ranges::copy(magic, header.begin());
    put_number(header, 16, 2, page_size == 65536 ? 1 : static_cast<std::uint32_t>(page_size));
    header[18] = header[19] = logged ? 2 : 1;
    header[21] = 64;
    header[22] = 32;
    header[23] = 32;
    put_number(header, 24, 4, 1);
    put_number(header, 28, 4, pages);
    put_number(header, 40, 4, 1);
    put_number(header, 44, 4, 4);
    put_number(header, 56, 4, 1);
    put_number(header, 60, 4, static_cast<std::uint32_t>(detail::sql::layout_version));
    put_number(header, 68, 4, static_cast<std::uint32_t>(detail::sql::application_id));
    put_number(header, 92, 4, 1);
    put_number(header, 96, 4, SQLITE_VERSION_NUMBER);
    return header;
}

} // namespace

bool rewrite_damaged_header(std::string const& name, std::filesystem::path const& directory, std::size_t page_size)
{
    auto const path = detail::database_file_of(name, directory);
    detail::PageBytes header;
    {
        detail::FileBytes file(path);
        header = file.read(0, detail::file_header_size);
        bool const sound = detail::is_sound_file_header(header);
        auto const pages = static_cast<std::uint32_t>(file.size() / page_size);
        if (sound) {
            // A file cut short: SQLite takes none of its pages while the header counts more.
            if (detail::big_endian_at(header, 28, 4) <= pages)
                return false;
            put_number(header, 28, 4, pages);
            put_number(header, 92, 4, detail::big_endian_at(header, 24, 4));
        } else {
            header = sound_header(page_size, pages, has_log(path));
        }
    }
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out.write(reinterpret_cast<char const*>(header.data()), static_cast<std::streamsize>(header.size()));
    return static_cast<bool>(out.flush());
}

} // namespace osr::foundation::data
