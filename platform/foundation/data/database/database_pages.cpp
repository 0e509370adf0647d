#include "foundation/data/database/database_pages.h"

#include "foundation/data/database/database.h"
#include "foundation/data/database/database_layout.h"
#include "foundation/data/database/database_sql.h"
#include "foundation/data/database/detail/btree_page.h"
#include "foundation/data/database/detail/database_file_pages.h"
#include "foundation/data/database/detail/database_schema.h"
#include "foundation/data/database/detail/page_sizes.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <ranges>
#include <set>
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
    Lost,     // its newest copy lies in a log frame that cannot be proven
};

// The b-trees whose pages tell every document: the documents' table and the index of the lists'
// order. Pages of other trees, and table interior pages whose children do not tell, are Other.
enum class Tree : unsigned char { Unknown, Documents, Order, Other };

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
    // Its page or a page of its chain may be older than a frame whose page nothing tells.
    bool in_doubt = false;
    // Its page is one the trees' roots lead to, whose chains were followed first: of two rows of one
    // version, a page and a copy of it, this one took the chain they share.
    bool reached = false;

    [[nodiscard]] auto recency() const { return std::tie(mark, version, reached); }
};

// A document's entry in the index of the lists' order: its mark, and the number of its row.
struct OrderEntry {
    StoredDocumentName name;
    std::optional<std::string> mark;
    std::optional<std::int64_t> row;
};

// A b-tree page with the documents it names: by their rows, or by their entries in the index of
// the lists' order.
struct TreePage {
    Tree tree = Tree::Unknown;
    BtreePage page;
    std::vector<PageRow> rows;
    std::vector<OrderEntry> entries;
    // Of each cell: whether its overflow chain is whole and no other cell's, and whether pages of
    // it are in doubt, and whether others are not.
    std::vector<bool> chain_whole;
    std::vector<bool> chain_in_doubt;
    std::vector<bool> chain_current;
    // Of each cell: whether a page of its chain in doubt lies before the transaction of an
    // undecided frame after it, which may have written it anew.
    std::vector<bool> chain_unsettled;
    // Of each cell: whether a page of its chain in doubt lies in the transaction of every undecided
    // frame after it, which wrote it anew.
    std::vector<bool> chain_settled;
    // Of each cell: whether a page of its overflow chain lies in a frame that cannot be proven.
    std::vector<bool> chain_unproven;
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
            read.entries.push_back({.name = {text_of_column(local, (*columns)[0]), text_of_column(local, (*columns)[1]),
                                             text_of_column(local, (*columns)[3])},
                                    .mark = optional_text_of_column(local, (*columns)[2]),
                                    .row = integer_of(local, (*columns)[4])});
    }
    read.tree = tree.value_or(Tree::Unknown);
    read.chain_whole.assign(read.page.cells.size(), true);
    read.chain_in_doubt.assign(read.page.cells.size(), false);
    read.chain_current.assign(read.page.cells.size(), false);
    read.chain_unsettled.assign(read.page.cells.size(), false);
    read.chain_settled.assign(read.page.cells.size(), false);
    read.chain_unproven.assign(read.page.cells.size(), false);
    return read;
}

// The pages of the file at one page size. Every page is read once, in an order that leaves no
// page's role to a guess where the file tells it: the free list before any row is taken (a page
// SQLite freed may keep its rows), the overflow chains of the pages in use, each page on one chain
// at most, then the documents. Time and memory follow the bytes on disk: no page number is trusted
// beyond the pages the file and the log hold.
class PagesAtSize {
public:
    PagesAtSize(std::filesystem::path const& file, std::size_t page_size)
        : pages_(file, page_size), doubt_(pages_.undecided_frames() > 0)
    {
        auto const last = pages_.last_page();
        roles_.assign(last + 1, PageRole::Unknown);
        next_.assign(last + 1, 0);
        for (std::uint64_t number = 1; number <= last; ++number)
            read_page(number);
        read_schema();
        follow_free_list(last);
        follow_overflow_chains(last);
        name_table_interiors();
        find_unnamed_roots();
        take_documents(tree_from_root(Tree::Documents));
        read_older_rows_of_held_documents();
        read_two_versions_before_doubt();
        bool const table_whole = whole(Tree::Documents);
        every_named_ = !pages_.log_may_have_lost_commits() && !names_guessed_
                    && (table_whole || whole(Tree::Order) || (!doubt_ && all_pages_known(last)));
        // Where the table is whole, every document of the newest state is on it; else the documents
        // of the pages whose newest copy is lost or in doubt may be among those their older copies
        // name, which that state may have removed.
        if (table_whole)
            possibly_named_.clear();
        for (auto const& name : named_)
            possibly_named_.erase(name);
    }

    std::optional<std::string> text_of(StoredDocumentName const& name)
    {
        if (auto const before = before_doubt_.find(name); before != before_doubt_.end())
            return before->second.second;
        auto const place = rows_.find(name);
        if (place == rows_.end() || !place->second.chain_whole)
            return std::nullopt;
        auto const record = record_of(place->second);
        if (!record.whole)
            return std::nullopt;
        auto const columns = record_columns(record.bytes, place->second.payload.size);
        if (!columns || !is_document_row(*columns))
            return std::nullopt;
        return text_of_column(record.bytes, (*columns)[4]);
    }

    // The newest row decides: its mark, and its text read whole. A same-size edit rewrites only the
    // overflow pages whose bytes changed, so an older text matches the newest on every page but
    // those: a chain that runs through a page not intact tells nothing of it.
    bool holds(StoredDocumentName const& name, std::optional<std::string> const& mark, std::string_view text)
    {
        auto const place = rows_.find(name);
        if (place == rows_.end() || place->second.mark != mark)
            return false;
        auto const newest = text_of(name);
        return newest && *newest == text;
    }

    [[nodiscard]] bool read_whole_by_sqlite() const { return pages_.replayed_whole_by_sqlite(); }

    DatabaseFilePages pages_;
    std::vector<PageRole> roles_;
    // The first four bytes of each page: the next page of an overflow chain's page.
    std::vector<std::uint32_t> next_;
    std::map<std::uint64_t, TreePage> trees_;
    std::map<StoredDocumentName, RowPlace> rows_;
    std::set<StoredDocumentName> named_;
    // Named only where the newest committed state may no longer hold them: by the older copies of
    // pages whose newest copy is lost, by pages in doubt.
    std::set<StoredDocumentName> possibly_named_;
    // Named by a row whose pages may join two versions (RowDoubt::TwoVersions), with its page: not
    // read as they lie.
    std::map<StoredDocumentName, std::uint64_t> two_versions_;
    // Of those, the documents a committed state before an undecided frame's transaction holds whole
    // (the newest that does): their mark and text then.
    std::map<StoredDocumentName, std::pair<std::optional<std::string>, std::string>> before_doubt_;
    std::uint64_t highest_pointed_to_ = 0;
    bool every_named_ = false;

private:
    // A record as far as its pages hold it.
    struct Record {
        PageBytes bytes;
        bool whole = false;
    };

    // Whether the page's copy may be older than a frame whose page nothing tells: what it holds
    // counts only where pages of the newest committed state confirm it.
    [[nodiscard]] bool in_doubt(std::uint64_t number) const { return doubt_ && pages_.in_doubt(number); }
    // Whether the page tells the newest committed state for sure: not in doubt, and not read from a
    // frame that cannot be proven. Only such pages tell the trees' shape and confirm rows.
    [[nodiscard]] bool sure(std::uint64_t number) const { return !in_doubt(number) && !pages_.unproven(number); }

    void read_page(std::uint64_t number)
    {
        auto const bytes = pages_.page(number);
        if (pages_.lost(number)) {
            roles_[number] = PageRole::Lost;
            if (auto const older = read_tree_page(bytes, number, pages_.usable_size())) {
                note_names(*older, possibly_named_);
                note_rows_rewritten(*older, number, *pages_.lost_version(number));
            }
            return;
        }
        if (bytes.size() < pages_.page_size())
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

    // The roots of the documents' table and of the index of the lists' order. Roots never move in
    // our layout, so an older copy of the first page tells them as well as its newest.
    void read_schema()
    {
        auto const roots = schema_roots([this](std::uint64_t number) { return pages_.page(number); }, pages_.usable_size());
        if (!roots)
            return;
        schema_root_pages_.emplace();
        for (auto const& [name, root] : *roots)
            schema_root_pages_->push_back(root.page);
        auto const root_of = [&](char const* name, bool table) -> std::optional<std::uint64_t> {
            auto const found = roots->find(name);
            if (found == roots->end() || found->second.table != table)
                return std::nullopt;
            return found->second.page;
        };
        roots_[Tree::Documents] = root_of("documents", true);
        roots_[Tree::Order] = root_of("documents_by_last_user_modified", false);
    }

    void point_to(std::uint64_t number) { highest_pointed_to_ = std::max(highest_pointed_to_, number); }

    // The list of free pages begins at the first page's header, as the newest committed state
    // leaves it. Its pages are free whatever their bytes still show: SQLite may leave a freed page
    // as it was. A trunk that is a b-tree page itself, or lists more leaves than it can hold, is
    // damaged: the list ends there.
    void follow_free_list(std::uint64_t last)
    {
        if (last == 0 || roles_[1] == PageRole::Lost)
            return;
        auto const first = pages_.page(1);
        if (!is_sound_file_header(first))
            return;
        auto const most_leaves = pages_.usable_size() / 4 - 2;
        std::set<std::uint64_t> seen;
        std::uint64_t listed_by = 1;
        for (std::uint64_t trunk = big_endian_at(first, 32, 4); trunk != 0 && trunk <= last && seen.insert(trunk).second;) {
            auto const bytes = pages_.page(trunk);
            auto const leaves = bytes.size() < 8 ? 0 : big_endian_at(bytes, 4, 4);
            if (bytes.size() < pages_.usable_size() || roles_[trunk] == PageRole::Btree
                || roles_[trunk] == PageRole::Lost || leaves > most_leaves)
                return;
            free_page(trunk, listed_by);
            for (std::uint64_t index = 0; index < leaves; ++index)
                if (auto const leaf = big_endian_at(bytes, 8 + 4 * index, 4); leaf > 1 && leaf <= last)
                    free_page(leaf, trunk);
            listed_by = std::exchange(trunk, big_endian_at(bytes, 0, 4));
        }
    }

    // A freed page's rows are of documents that were removed or written elsewhere since. A page
    // written after the copy of the first page, or of the page of the list that names it, was taken
    // from the list since: taking a page rewrites both, and freeing one writes it as zeros, as our
    // files are written. A transaction larger than the cache writes its pages in any order: where the
    // list's page is read from an older copy, its newest lying in a frame nothing tells, a page the
    // transaction took may lie before the first page's copy, and only the list's copy tells it.
    void free_page(std::uint64_t number, std::uint64_t listed_by)
    {
        auto const version = pages_.version(number);
        if (roles_[number] == PageRole::Lost || version > pages_.version(1) || version > pages_.version(listed_by))
            return;
        roles_[number] = PageRole::Free;
        trees_.erase(number);
    }

    [[nodiscard]] bool on_chain(std::uint64_t number, std::uint64_t last) const
    {
        return number != 0 && number <= last && roles_[number] == PageRole::Unknown;
    }

    // What a cell's overflow chain is: whole, and whether pages of it are in doubt, whether others
    // are not, and whether one lies in a frame that cannot be proven.
    struct Chain {
        bool whole = false;
        bool in_doubt = false;
        bool current = false;
        bool unsettled = false;
        bool settled = false;
        bool unproven = false;
    };

    // Each page is on one chain at most: a chain that runs into a page of another, or into itself,
    // or does not end where its last page says so, is broken, and no chain is followed further than
    // the pages it can have. A page damaged into a copy of another chain's page leads its chain into
    // the rest of that one: a broken chain takes its pages only once every whole chain has its own.
    void follow_overflow_chains(std::uint64_t last)
    {
        std::vector<CellAt> broken;
        for (auto const number : in_chain_order()) {
            auto const& tree_page = trees_.at(number);
            for (std::size_t index = 0; index < tree_page.page.cells.size(); ++index) {
                auto const& payload = tree_page.page.cells[index].payload;
                if (payload && payload->first_overflow != 0 && !follow_cell_chain({number, index}, last))
                    broken.push_back({number, index});
            }
            for (auto const child : tree_page.page.children())
                point_to(child);
        }
        std::erase_if(broken, [&](CellAt const& cell) { return shares_chain(cell, last); });
        for (auto& cell : broken)
            if (auto const gave_way = chain_given_way(cell, last))
                cell = *gave_way;
        for (auto const cell : broken)
            take_chain(payload_of(cell), last);
    }

    // A cell of a b-tree page: its page and its place on it.
    struct CellAt {
        std::uint64_t page = 0;
        std::size_t index = 0;

        bool operator==(CellAt const&) const = default;
    };

    [[nodiscard]] CellPayload const& payload_of(CellAt cell) const { return *trees_.at(cell.page).page.cells[cell.index].payload; }

    // Notes what the cell's chain is; a whole one owns its pages. True where it is whole.
    bool follow_cell_chain(CellAt cell, std::uint64_t last)
    {
        auto const chain = follow_chain(payload_of(cell), last);
        note_chain(cell, chain);
        if (chain.whole)
            for (auto const page : pages_of_chain(payload_of(cell)).value_or(std::vector<std::uint64_t>{}))
                chain_owners_.insert_or_assign(page, cell);
        return chain.whole;
    }

    // The pages a chain runs through by their next pages, as many as its record needs, up to one
    // past the file's pages or met before; `ends` where it ends where its last page says so.
    struct WalkedChain {
        std::vector<std::uint64_t> pages;
        bool ends = false;
    };

    [[nodiscard]] WalkedChain walk_chain(CellPayload const& payload) const
    {
        WalkedChain walked;
        std::set<std::uint64_t> seen;
        auto number = std::uint64_t{payload.first_overflow};
        for (auto left = overflow_pages_of(payload, pages_.usable_size()); left > 0; --left) {
            if (number == 0 || number >= roles_.size() || !seen.insert(number).second)
                return walked;
            walked.pages.push_back(number);
            number = next_[number];
        }
        walked.ends = number == 0;
        return walked;
    }

    // The pages of a chain that ends where its last page says so (walk_chain); nothing for another.
    [[nodiscard]] std::optional<std::vector<std::uint64_t>> pages_of_chain(CellPayload const& payload) const
    {
        auto walked = walk_chain(payload);
        return walked.ends ? std::optional(std::move(walked.pages)) : std::nullopt;
    }

    // The whole chain a broken one runs into, where it would be whole through that one's pages: the
    // pages it runs through are free or that chain's, and it ends where its last page says so.
    std::optional<CellAt> chain_met(CellAt broken, std::uint64_t last)
    {
        auto const pages = pages_of_chain(payload_of(broken));
        if (!pages)
            return std::nullopt;
        std::optional<CellAt> met;
        for (auto const page : *pages) {
            if (on_chain(page, last))
                continue;
            auto const owner = chain_owners_.find(page);
            if (roles_[page] != PageRole::Overflow || owner == chain_owners_.end() || (met && *met != owner->second))
                return std::nullopt;
            met = owner->second;
        }
        return met;
    }

    // A row and a copy of it on another page (a page damaged into a copy of the one it is on, or an
    // older copy left off the tree) hold one record: the chain the one took is the other's as well.
    bool shares_chain(CellAt broken, std::uint64_t last)
    {
        auto const met = chain_met(broken, last);
        auto const head = row_head(broken);
        if (!met || !head || head != row_head(*met))
            return false;
        note_chain(broken, chain_of(*met));
        return true;
    }

    [[nodiscard]] Chain chain_of(CellAt cell) const
    {
        auto const& tree_page = trees_.at(cell.page);
        return {.whole = tree_page.chain_whole[cell.index],
                .in_doubt = tree_page.chain_in_doubt[cell.index],
                .current = tree_page.chain_current[cell.index],
                .unsettled = tree_page.chain_unsettled[cell.index],
                .settled = tree_page.chain_settled[cell.index],
                .unproven = tree_page.chain_unproven[cell.index]};
    }

    void note_chain(CellAt cell, Chain const& chain)
    {
        auto& tree_page = trees_.at(cell.page);
        tree_page.chain_whole[cell.index] = chain.whole;
        tree_page.chain_in_doubt[cell.index] = chain.in_doubt;
        tree_page.chain_current[cell.index] = chain.current;
        tree_page.chain_unsettled[cell.index] = chain.unsettled;
        tree_page.chain_settled[cell.index] = chain.settled;
        tree_page.chain_unproven[cell.index] = chain.unproven;
    }

    // The cell's record as its own page holds it, with the first page of its chain and its size.
    std::optional<PageBytes> row_head(CellAt cell)
    {
        auto const& payload = payload_of(cell);
        auto const page = pages_.page(cell.page);
        if (page.size() < payload.at + payload.local + 4)
            return std::nullopt;
        return row_bytes(page, payload);
    }

    // Two chains that meet run through two pages that name one next page: one of those is not the
    // page the database wrote there, but a copy of another page or damaged, and the pages alone do
    // not tell which. Every body the database stored is one JSON text that names its row's document
    // and mark: where the chain that took the pages they share reads none, it is the one that runs
    // through a page not its own, and the broken chain that reads one through them is whole. Gives
    // the cell whose chain is broken now; nothing where the broken chain stays so.
    std::optional<CellAt> chain_given_way(CellAt broken, std::uint64_t last)
    {
        auto const met = chain_met(broken, last);
        auto const pages = pages_of_chain(payload_of(broken));
        if (!met || !pages || holds_stored_body(*met) != false || holds_stored_body(broken, *pages) != true)
            return std::nullopt;
        give_back(*met);
        follow_cell_chain(broken, last);
        follow_cell_chain(*met, last);
        return met;
    }

    // The pages a whole chain owns go back to no chain.
    void give_back(CellAt cell)
    {
        for (auto const page : pages_of_chain(payload_of(cell)).value_or(std::vector<std::uint64_t>{})) {
            roles_[page] = PageRole::Unknown;
            chain_owners_.erase(page);
        }
    }

    [[nodiscard]] std::optional<bool> holds_stored_body(CellAt cell)
    {
        auto const pages = pages_of_chain(payload_of(cell));
        return pages ? holds_stored_body(cell, *pages) : std::nullopt;
    }

    // Whether the document row's record, read through `chain`, holds a body the database may have
    // stored: one JSON text that names the row's document and mark. Nothing for a cell of no
    // document row, or pages that do not hold it whole.
    [[nodiscard]] std::optional<bool> holds_stored_body(CellAt cell, std::vector<std::uint64_t> const& chain)
    {
        auto const& payload = payload_of(cell);
        auto const page = pages_.page(cell.page);
        if (page.size() < payload.at + payload.local)
            return std::nullopt;
        PageBytes record(page.begin() + static_cast<std::ptrdiff_t>(payload.at),
                         page.begin() + static_cast<std::ptrdiff_t>(payload.at + payload.local));
        for (auto const number : chain) {
            auto const bytes = pages_.page(number);
            if (bytes.size() < pages_.usable_size())
                return std::nullopt;
            auto const take = std::min<std::uint64_t>(payload.size - record.size(), pages_.usable_size() - 4);
            record.insert(record.end(), bytes.begin() + 4, bytes.begin() + 4 + static_cast<std::ptrdiff_t>(take));
        }
        auto const columns = record_columns(record, payload.size);
        if (!columns || !is_document_row(*columns) || record.size() != payload.size)
            return std::nullopt;
        try {
            auto const keyed = Database::keyed(text_of_column(record, (*columns)[4]));
            return keyed.id == text_of_column(record, (*columns)[2])
                && keyed.last_user_modified == optional_text_of_column(record, (*columns)[3]);
        } catch (std::exception const&) {
            return false;
        }
    }

    // The b-tree pages in the order their cells' chains are followed: those the trees' roots lead to
    // through intact pages first, whether or not a damaged or missing page cuts off other branches.
    // A page damaged into an older copy of another, or left off its tree, may hold a row whose chain
    // runs into the chain the row's newest copy has. Notes the pages the roots lead to.
    std::vector<std::uint64_t> in_chain_order()
    {
        for (auto const tree : {Tree::Documents, Tree::Order})
            if (auto const reached = reached_from_root(tree))
                reached_.insert(reached->pages.begin(), reached->pages.end());
        std::vector<std::uint64_t> order;
        for (auto const& [number, tree_page] : trees_)
            order.push_back(number);
        std::ranges::stable_partition(order, [&](std::uint64_t number) { return reached_.contains(number); });
        return order;
    }

    // The last page of a chain goes on to no page. A chain that breaks gives back the pages it took.
    Chain follow_chain(CellPayload const& payload, std::uint64_t last)
    {
        Chain chain;
        std::vector<std::uint64_t> taken;
        auto number = std::uint64_t{payload.first_overflow};
        point_to(number);
        for (auto left = overflow_pages_of(payload, pages_.usable_size()); left > 0; --left) {
            if (!on_chain(number, last))
                break;
            roles_[number] = PageRole::Overflow;
            taken.push_back(number);
            (in_doubt(number) ? chain.in_doubt : chain.current) = true;
            chain.unsettled = chain.unsettled || (in_doubt(number) && !pages_.settled(number));
            chain.settled = chain.settled || (in_doubt(number) && pages_.settled(number));
            chain.unproven = chain.unproven || pages_.unproven(number);
            number = next_[number];
            if (left > 1)
                point_to(number);
            else
                chain.whole = number == 0;
        }
        if (!chain.whole)
            for (auto const page : taken)
                roles_[page] = PageRole::Unknown;
        return chain;
    }

    // The pages of a broken chain that no whole chain took, as far as it goes: most likely its own.
    void take_chain(CellPayload const& payload, std::uint64_t last)
    {
        auto number = std::uint64_t{payload.first_overflow};
        for (auto left = overflow_pages_of(payload, pages_.usable_size()); left > 0 && on_chain(number, last); --left) {
            roles_[number] = PageRole::Overflow;
            number = next_[number];
        }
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

    // The pages of the tree from its root, as pages_from_root finds them. The table and the index of
    // the lists' order are written in the same transactions, so that where the index, whole from its
    // root, names a row the table's tree does not hold, one of them is not of the newest committed
    // state: a leaf of the table damaged onto its root reads as a whole tree of that leaf's rows
    // alone. The table's tree then tells nothing, and the index confirms each row.
    // Likewise, an empty leaf of the index damaged onto its root reads as a whole index that names
    // no document: where the table's intact pages prove more rows than the index holds entries, the
    // index tells nothing.
    std::optional<std::set<std::uint64_t>> tree_from_root(Tree tree) const
    {
        auto pages = pages_from_root(tree);
        if (tree == Tree::Documents && pages && index_names_rows_off(*pages))
            return std::nullopt;
        if (tree == Tree::Order && pages && cells_on(*pages) < rows_proven())
            return std::nullopt;
        return pages;
    }

    // Each cell of an index's page is an entry: of its interior pages as well as its leaves.
    std::size_t cells_on(std::set<std::uint64_t> const& pages) const
    {
        std::size_t cells = 0;
        for (auto const number : pages)
            cells += trees_.at(number).page.cells.size();
        return cells;
    }

    // The fewest rows the table's pages that its root leads to prove: those on its leaves, and one
    // for each branch a damaged or missing page cuts off, as SQLite leaves no page but a root empty.
    std::size_t rows_proven() const
    {
        auto const reached = reached_from_root(Tree::Documents);
        if (!reached)
            return 0;
        std::size_t rows = reached->cut_off;
        for (auto const number : reached->pages)
            if (auto const& page = trees_.at(number).page; !page.interior())
                rows += page.cells.size();
        return rows;
    }

    // Whether an entry of the index of the lists' order, whole from its root, names a row that no
    // leaf of the table's pages holds.
    bool index_names_rows_off(std::set<std::uint64_t> const& table) const
    {
        auto const index = pages_from_root(Tree::Order);
        if (!index)
            return false;
        std::set<std::uint64_t> rows;
        for (auto const number : table)
            if (auto const& page = trees_.at(number).page; !page.interior())
                for (auto const& cell : page.cells)
                    rows.insert(cell.row);
        return std::ranges::any_of(*index, [&](std::uint64_t number) {
            return std::ranges::any_of(trees_.at(number).entries, [&](OrderEntry const& entry) {
                return entry.row && (*entry.row < 0 || !rows.contains(static_cast<std::uint64_t>(*entry.row)));
            });
        });
    }

    // The pages of the tree from its root, where every page it leads to is an intact page of it,
    // each reached once and none in doubt; nothing where no root is known (find_unnamed_roots).
    std::optional<std::set<std::uint64_t>> pages_from_root(Tree tree) const
    {
        auto const reached = reached_from_root(tree);
        if (!reached || !reached->whole)
            return std::nullopt;
        return reached->pages;
    }

    // A page reached in a tree, with the row numbers its place in a table's tree leaves it: above
    // `low`, up to `high`.
    struct TreeStep {
        std::uint64_t page = 0;
        std::optional<std::uint64_t> low;
        std::optional<std::uint64_t> high;
    };

    // The pages of a tree reached from its root, and whether every page they lead to was.
    struct ReachedTree {
        std::set<std::uint64_t> pages;
        bool whole = true;
        // The branches below its intact pages that end on a page not of it, each once.
        std::size_t cut_off = 0;
        // Where its branches end: on a leaf of it, or on the page that cuts the branch off.
        std::vector<TreeStep> ends;
    };

    // The intact pages of the tree that its root leads to through intact pages of it, each reached
    // once and none in doubt: a page damaged, missing or in doubt ends its branch, not the others.
    // Nothing where no root is known.
    std::optional<ReachedTree> reached_from_root(Tree tree) const
    {
        auto const root = roots_.find(tree);
        if (root == roots_.end() || !root->second)
            return std::nullopt;
        ReachedTree reached;
        std::set<std::uint64_t> met;
        std::vector<TreeStep> to_read{{*root->second}};
        while (!to_read.empty()) {
            auto const step = to_read.back();
            to_read.pop_back();
            auto const found = trees_.find(step.page);
            if (!met.insert(step.page).second) {
                reached.whole = false;
                continue;
            }
            if (found == trees_.end() || !sure(step.page) || found->second.page.of_table() != (tree == Tree::Documents)
                || (found->second.tree != tree && found->second.tree != Tree::Unknown)
                || !within(found->second.page, step)) {
                reached.whole = false;
                reached.cut_off += step.page != *root->second ? 1 : 0;
                reached.ends.push_back(step);
                continue;
            }
            reached.pages.insert(step.page);
            auto const& page = found->second.page;
            if (!page.interior()) {
                reached.ends.push_back(step);
                continue;
            }
            // A table's interior cell holds the highest row number of its left child.
            auto low = step.low;
            for (auto const& cell : page.cells) {
                to_read.push_back({cell.left_child, low, page.of_table() ? std::optional(cell.row) : step.high});
                low = page.of_table() ? std::optional(cell.row) : step.low;
            }
            to_read.push_back({page.right_child, low, step.high});
        }
        return reached;
    }

    // Whether a table's page holds only row numbers its place leaves it: a page damaged into a copy
    // of another holds others.
    static bool within(BtreePage const& page, TreeStep const& step)
    {
        return !page.of_table() || std::ranges::all_of(page.cells, [&](BtreeCell const& cell) {
            return (!step.low || cell.row > *step.low) && (!step.high || cell.row <= *step.high);
        });
    }

    // The documents the newest committed state holds, each by its latest version: the newest mark,
    // then the newest page. A page freed is zeroed as our files are written, so a leaf of the table
    // off its tree holds rows of that state that a damaged page hides; where the tree is whole, no
    // row off it is. A row on a page in doubt counts where the index of the lists' order confirms it
    // (confirmation_of); else it only names its document, as an entry on a page in doubt does. Where the
    // index is whole, it confirms every row off a whole tree: a page of the file damaged into an
    // older copy of another holds rows no longer of that state.
    void take_documents(std::optional<std::set<std::uint64_t>> const& table)
    {
        // A count of pages that pages of the trees point past is damaged: it bounds nothing.
        auto committed = pages_.committed_pages();
        if (committed && highest_pointed_to_ > *committed)
            committed.reset();
        bool const index_whole = !table && whole(Tree::Order);
        auto const index = tree_from_root(Tree::Order);
        index_whole_without_doubt_ = index.has_value();
        auto const entries = doubt_ || index_whole ? order_entries() : OrderEntries{};
        auto const places = table ? std::nullopt : reached_from_root(Tree::Documents);
        std::set<StoredDocumentName> misnamed;
        for (auto const& [number, tree_page] : trees_) {
            if (committed && number > *committed)
                continue;
            bool const doubted = in_doubt(number);
            // Where the index is whole from its root, an entry off it lies on a page freed since.
            bool const on_index = sure(number) && (!index || index->contains(number));
            for (auto const& entry : tree_page.entries) {
                (on_index ? named_ : possibly_named_).insert(entry.name);
                if (!on_index && !doubted && pages_.unproven(number))
                    named_unproven_.emplace(entry.name, entry.mark);
            }
            if (table && !table->contains(number))
                continue;
            for (auto const& row : tree_page.rows) {
                bool const placed = places && places->pages.contains(number);
                auto const confirmation =
                    doubted || index_whole ? confirmation_of(row, number, entries, placed) : Confirmation::Confirmed;
                if (confirmation == Confirmation::Not) {
                    possibly_named_.insert(row.name);
                    if (doubted)
                        contradicted_in_doubt_.try_emplace(row.name, number);
                    continue;
                }
                (confirmation == Confirmation::Uncontradicted ? possibly_named_ : named_).insert(row.name);
                if (confirmation == Confirmation::EntryDamaged && !entries.contains(row.name))
                    if (auto const entry = entry_damaged_in_name(tree_page.page.cells[row.cell].row, row.mark))
                        misnamed.insert(entry->name);
                auto const doubt = doubt_of(number, row);
                if (doubt == RowDoubt::TwoVersions || chain_meets_lost_page(tree_page, row)) {
                    two_versions_.emplace(row.name, number);
                    continue;
                }
                bool const unproven = pages_.unproven(number) || tree_page.chain_unproven[row.cell];
                bool const off_place = places && off_its_place(*places, number, tree_page.page.cells[row.cell].row);
                add_row(number, row, tree_page.chain_whole[row.cell],
                        doubt == RowDoubt::PossiblyOlder || unproven || off_place
                            || confirmation == Confirmation::EntryDamaged || confirmation == Confirmation::EntryOlder);
            }
        }
        forget_damaged_names(misnamed);
    }

    // The names the damage left on the entries of rows taken by them (entry_damaged_in_name) name no
    // document: counted as not read, they would count those rows' documents twice. An entry matched
    // by its mark alone may have been another document's, so the count is then one of least.
    void forget_damaged_names(std::set<StoredDocumentName> const& misnamed)
    {
        for (auto const& name : misnamed)
            if (!rows_.contains(name)) {
                named_.erase(name);
                possibly_named_.erase(name);
                names_guessed_ = true;
            }
    }

    // Whether a row lies off the place the table's tree, from its root through intact pages, leads
    // its number to, where that place tells the newest committed state holds no such row there:
    // an intact leaf of the tree, which holds every row of its numbers, or a page whose newest copy
    // is lost, in a frame newer than the row's page. The row's page, left off the tree or damaged
    // into a copy of another, may then hold a copy of an older state's page: the row may be older
    // than its last save, or of a document removed since.
    bool off_its_place(ReachedTree const& places, std::uint64_t page, std::uint64_t row) const
    {
        auto const place = std::ranges::find_if(places.ends, [&](TreeStep const& step) {
            return (!step.low || row > *step.low) && (!step.high || row <= *step.high);
        });
        if (place == places.ends.end() || place->page == page)
            return false;
        if (places.pages.contains(place->page))
            return true;
        auto const lost = pages_.lost_version(place->page);
        return lost && pages_.version(page) < *lost;
    }

    // Whether the row's overflow chain breaks off on a page whose newest copy lies in a frame that
    // cannot be proven: its older copy read in its place would join the text of the state before that
    // frame to the newer pages of the chain. The state before that frame's transaction holds it
    // whole, as one committed version (read_two_versions_before_doubt).
    bool chain_meets_lost_page(TreePage const& tree_page, PageRow const& row) const
    {
        auto const lost = [&](std::uint64_t number) { return roles_[number] == PageRole::Lost; };
        return !tree_page.chain_whole[row.cell] && std::ranges::any_of(walk_chain(row.payload).pages, lost);
    }

    // How far a document's record lies on pages in doubt: not at all; so that it may not read as its
    // last save, as the frames nothing tells may have held pages of it (it is told as possibly
    // older); or so that it most likely reads as two versions' pages: its row was written again
    // after the pages in doubt, on a page not in doubt or on one in the transaction of every
    // undecided frame after it (settled), while every page of its chain is in doubt, so that
    // whatever the edit changed past the row lay on pages that are lost. An edit writes its
    // row's page in the transaction it writes the rest in: where no transaction of an undecided frame
    // wrote the row's page too (LogFrames::written_beside_undecided), the undecided frames hold no
    // page of an edit of it; where every page of its chain was written in the transaction of the
    // undecided frames after it (settled), they are that edit's own. Where its chain has pages
    // written after the undecided frames beside pages in doubt that are not settled, the edit that
    // wrote those may have changed a page in doubt as well, in an undecided frame: read as they lie,
    // its pages may join two versions. So may those of a row whose page is in doubt but settled, and
    // whose chain is not, where the state before those transactions does not hold it unchanged.
    // A page of its chain written in or after those transactions (settled, or not in doubt) tells an
    // edit there whatever its row shows: beside one in doubt that is not settled, they may join two
    // versions. So may a record whose pages lie on both sides of an undecided frame that may hold
    // one of the older ones (LogFrames::across_undecided): a same-size edit writes only the pages it
    // changes, so that frame may hold the one page an edit changed, and a page after it a later one.
    enum class RowDoubt : unsigned char { None, PossiblyOlder, TwoVersions };

    RowDoubt doubt_of(std::uint64_t page, PageRow const& row)
    {
        auto const& tree_page = trees_.at(page);
        bool const row_doubted = in_doubt(page);
        if (!row_doubted && !tree_page.chain_in_doubt[row.cell])
            return RowDoubt::None;
        bool const unsettled = tree_page.chain_unsettled[row.cell] || (row_doubted && !pages_.settled(page));
        if (unsettled && (tree_page.chain_current[row.cell] || tree_page.chain_settled[row.cell]))
            return RowDoubt::TwoVersions;
        auto record = walk_chain(row.payload).pages;
        record.push_back(page);
        if (pages_.across_undecided(record))
            return RowDoubt::TwoVersions;
        if (tree_page.chain_unsettled[row.cell] && pages_.written_beside_undecided(page)
            && (row_doubted ? pages_.settled(page) && !row_kept_since_doubt(page, row) : !row_as_in_doubt(page, row)))
            return RowDoubt::TwoVersions;
        return RowDoubt::PossiblyOlder;
    }

    // A document the index names on pages that tell the newest committed state, of which no row is
    // read but one on a page in doubt that the index contradicts: its newest row lies in a frame
    // whose page nothing tells, and the one in doubt is an older version's. So it may where no row
    // is read but on an older copy of a page whose newest copy is lost, or none at all. The newest
    // committed state before that frame's transaction that holds it whole gives one committed
    // version of it, told as possibly older, rather than none. A row on an older copy of a lost page is read so too where
    // an entry of its own mark names it on a page read from a frame that cannot be proven, as the
    // frame after a lost one cannot: the two agree on the document as that row left it, and what is
    // read is one committed version, told as possibly older.
    void read_older_rows_of_held_documents()
    {
        auto const read_older = [&](StoredDocumentName const& name, std::uint64_t page) {
            if (!rows_.contains(name))
                two_versions_.try_emplace(name, page);
        };
        for (auto const& [name, page] : contradicted_in_doubt_)
            if (named_.contains(name))
                read_older(name, page);
        for (auto const& [name, lost] : lost_rows_)
            if (named_.contains(name) || named_unproven_.contains({name, lost.mark}))
                read_older(name, lost.page);
        // Rows the transaction of a lost page moved onto it, from other pages: no row of theirs is
        // read, and none lies where the older copy of that page would tell (0).
        for (auto const& name : named_)
            read_older(name, 0);
    }

    // A row's bytes on its page: its record's first part, and where its chain begins.
    static PageBytes row_bytes(std::span<unsigned char const> page, CellPayload const& payload)
    {
        auto const bytes = page.subspan(payload.at, payload.local + (payload.first_overflow != 0 ? 4 : 0));
        return {bytes.begin(), bytes.end()};
    }

    // The documents whose pages may join two versions, as the newest committed state before the
    // transaction of an undecided frame that holds them whole: on the page their row lies on now,
    // else on whichever page of that state holds it, as the edits since may have moved it. A state
    // after an undecided frame counts only where no page of the record may be newer in that frame
    // (LogFrames::copy_in_state), so that what it holds is one committed version, older or not; so
    // does a state that a frame which may commit ends, where damage hid that it did (StateBefore).
    // Each page is read once in each state.
    void read_two_versions_before_doubt()
    {
        std::set<StoredDocumentName> left;
        for (auto const& [name, page] : two_versions_)
            left.insert(name);
        for (auto const& state : pages_.states_before_unread()) {
            for (auto const& [name, page] : two_versions_)
                if (left.contains(name)) {
                    std::set<StoredDocumentName> one{name};
                    read_before_doubt(page, one, state);
                    if (one.empty())
                        left.erase(name);
                }
            for (std::uint64_t number = 1; !left.empty() && number <= pages_.last_page(); ++number)
                read_before_doubt(number, left, state);
        }
    }

    // Of the documents `names`, those whose row lay on page `number` in a committed state before
    // an undecided frame's transaction (`state`), with every page of it readable: their mark and
    // text then, one committed version whole, which may be older than the last save. Those read
    // leave `names`.
    void read_before_doubt(std::uint64_t number, std::set<StoredDocumentName>& names, detail::StateBefore const& state)
    {
        auto const bytes = pages_.page_in_state(number, state);
        if (bytes.size() < pages_.page_size())
            return;
        auto const older = read_tree_page(bytes, number, pages_.usable_size());
        if (!older || older->tree != Tree::Documents)
            return;
        for (auto const& row : older->rows) {
            if (!names.contains(row.name))
                continue;
            auto const& payload = row.payload;
            PageBytes record(bytes.begin() + static_cast<std::ptrdiff_t>(payload.at),
                             bytes.begin() + static_cast<std::ptrdiff_t>(payload.at + payload.local));
            if (!add_overflow_in_state(record, payload, state))
                continue;
            auto const columns = record_columns(record, payload.size);
            if (!columns || !is_document_row(*columns))
                continue;
            before_doubt_.emplace(row.name, std::pair{row.mark, text_of_column(record, (*columns)[4])});
            names.erase(row.name);
        }
    }

    // Appends the rest of the record from its overflow chain as that state left it: each page once,
    // and the last going on to none.
    bool add_overflow_in_state(PageBytes& record, CellPayload const& payload, detail::StateBefore const& state)
    {
        std::set<std::uint64_t> seen;
        auto const after_last = append_chain(record, payload, [&](std::uint64_t number) {
            return seen.insert(number).second ? pages_.page_in_state(number, state) : PageBytes{};
        });
        return after_last == 0;
    }

    // Appends the rest of the record from its overflow chain, each page as `page_of` gives it (no
    // bytes where it may not be read), as far as it goes: the page the last one goes on to, nothing
    // where it breaks off.
    template<typename PageOf>
    std::optional<std::uint64_t> append_chain(PageBytes& record, CellPayload const& payload, PageOf const& page_of)
    {
        auto const per_page = pages_.usable_size() - 4;
        auto number = std::uint64_t{payload.first_overflow};
        for (auto left = payload.size - payload.local; left > 0;) {
            if (number == 0 || number > pages_.last_page())
                return std::nullopt;
            auto const page = page_of(number);
            if (page.size() < pages_.usable_size())
                return std::nullopt;
            auto const take = static_cast<std::size_t>(std::min<std::uint64_t>(left, per_page));
            record.insert(record.end(), page.begin() + 4, page.begin() + 4 + static_cast<std::ptrdiff_t>(take));
            left -= take;
            number = big_endian_at(page, 0, 4);
        }
        return number;
    }

    // Of each document, its row's bytes in a state of the pages.
    using RowsOfState = std::map<StoredDocumentName, PageBytes>;

    // Whether the row is as a state before the undecided frames held it, on whichever page it lay
    // then: the state just before them, the pages written since read as they were then and the
    // others as they are; or the state before the transaction of the first of them, whose frames
    // before it may have moved the row off its page and not yet onto its new one. Where no page of
    // those states read holds it, nothing tells that no edit split its text.
    bool row_as_in_doubt(std::uint64_t page, PageRow const& row)
    {
        auto const bytes = row_bytes(pages_.page(page), row.payload);
        return std::ranges::any_of(rows_in_doubt(), [&](RowsOfState const& rows) {
            auto const was = rows.find(row.name);
            return was != rows.end() && was->second == bytes;
        });
    }

    // Whether the row, on a page in doubt itself, is as the state before the transactions of the
    // undecided frames held it. The state just before them reads its page as it lies, which tells
    // nothing, and one that does not hold the row tells no move from an edit.
    bool row_kept_since_doubt(std::uint64_t page, PageRow const& row)
    {
        auto const& before = rows_in_doubt()[1];
        auto const was = before.find(row.name);
        return was != before.end() && was->second == row_bytes(pages_.page(page), row.payload);
    }

    // Of each document, its row's bytes in the state just before the undecided frames, and in the
    // state before the first of their transactions.
    std::array<RowsOfState, 2> const& rows_in_doubt()
    {
        if (!rows_in_doubt_)
            rows_in_doubt_ = {rows_just_before_doubt(), rows_before_doubt()};
        return *rows_in_doubt_;
    }

    static void take_rows(RowsOfState& rows, std::span<unsigned char const> bytes, TreePage const& tree_page)
    {
        if (tree_page.tree == Tree::Documents)
            for (auto const& was : tree_page.rows)
                rows.emplace(was.name, row_bytes(bytes, was.payload));
    }

    RowsOfState rows_just_before_doubt()
    {
        RowsOfState rows;
        for (auto const& [number, tree_page] : trees_)
            if (pages_.older_than_undecided(number))
                take_rows(rows, pages_.page(number), tree_page);
        for (auto const number : pages_.written_since_doubt()) {
            auto const bytes = pages_.page_in_doubt(number);
            if (auto const older = read_tree_page(bytes, number, pages_.usable_size()))
                take_rows(rows, bytes, *older);
        }
        return rows;
    }

    RowsOfState rows_before_doubt()
    {
        RowsOfState rows;
        auto const states = pages_.states_before_undecided();
        if (states.empty())
            return rows;
        for (std::uint64_t number = 1; number <= pages_.last_page(); ++number) {
            auto const bytes = pages_.page_in_state(number, {.end = states.back()});
            if (auto const older = read_tree_page(bytes, number, pages_.usable_size()))
                take_rows(rows, bytes, *older);
        }
        return rows;
    }

    // Of each document, the entries of the index of the lists' order, with the pages they lie on.
    using OrderEntries = std::map<StoredDocumentName, std::vector<std::pair<OrderEntry const*, std::uint64_t>>>;

    OrderEntries order_entries() const
    {
        OrderEntries entries;
        for (auto const& [number, tree_page] : trees_)
            for (auto const& entry : tree_page.entries)
                entries[entry.name].emplace_back(&entry, number);
        return entries;
    }

    // Whether the row on `page` is taken as of the newest committed state: an entry of the index,
    // with its mark and the number of its row, says so on a page not in doubt. A row on a page in
    // doubt is taken too where nothing not in doubt says otherwise: no entry of the document on such
    // a page has another mark or row, and the index is not whole on pages not in doubt without it.
    // Each frame whose page nothing tells held one page, so that of two pages that agree one at
    // least is of that state where there is one such frame; where there are more, or where no
    // entry agrees, the row's page may be an older copy, and the document is carried as possibly
    // not its last save (which may be its removal): left behind, it would be lost to the user for a
    // doubt alone. Taken for want of an entry that says otherwise, it names its document only
    // possibly: the newest state may have removed it, so that no count of what could not be read
    // holds it.
    // An entry of the row's number whose mark holds a byte no mark has was damaged: it neither
    // confirms the row nor says otherwise, and the row is carried as possibly not its last save. So
    // is one of the row's name and mark naming a number SQLite gives no row, or one no row the pages
    // hold has while no entry names the row's (number_damaged). So is one of the row's
    // number and mark that names no document of the row's name, where none does: the damage reached
    // its name; and one of the row's mark whose name holds a byte no name has, whatever number it
    // names: that damage may have reached its number too (entry_damaged_in_name).
    // A row `placed` on a page the table's root leads to through pages that tell that state, within
    // the numbers its place leaves it, is confirmed by an entry of its mark whatever number that
    // names: damage may reach the number alone, and an older copy of a page damaged into the place of
    // another holds older marks.
    // An entry of a placed row's number on an older copy of its page than the row's, with another
    // mark, is older than the row: the index and the table are written in one transaction, so the
    // entry's page has a newer copy in a frame that holds some other page by what the log tells (a
    // frame copied over its place, with that frame's header). It neither confirms the row nor says
    // otherwise, and the row is carried as possibly not its last save.
    enum class Confirmation : unsigned char { Confirmed, EntryDamaged, EntryOlder, Uncontradicted, Not };

    Confirmation confirmation_of(PageRow const& row, std::uint64_t page, OrderEntries const& entries, bool placed) const
    {
        auto const& cell = trees_.at(page).page.cells[row.cell];
        bool contradicted = false;
        bool damaged = false;
        bool older = false;
        if (auto const found = entries.find(row.name); found != entries.end())
            for (auto const& [entry, entry_page] : found->second) {
                if (!sure(entry_page))
                    continue;
                bool const same_row = entry->row == static_cast<std::int64_t>(cell.row);
                if ((same_row || placed) && entry->mark == row.mark)
                    return Confirmation::Confirmed;
                if ((same_row && garbled(entry->mark)) || (entry->mark == row.mark && number_damaged(*entry, cell.row)))
                    damaged = true;
                else if (same_row && placed && sure(page) && pages_.version(entry_page) < pages_.version(page))
                    older = true;
                else
                    contradicted = true;
            }
        if ((damaged || older) && !contradicted)
            return damaged ? Confirmation::EntryDamaged : Confirmation::EntryOlder;
        if (!entries.contains(row.name) && entry_damaged_in_name(cell.row, row.mark) != nullptr)
            return Confirmation::EntryDamaged;
        return in_doubt(page) && !contradicted && !index_whole_without_doubt_ ? Confirmation::Uncontradicted
                                                                              : Confirmation::Not;
    }

    // An entry on a page that tells the newest state of the row's number and mark, or of its mark
    // under a name holding a byte no name has, which may then name any number: the row's own entry,
    // the damage having reached its name.
    OrderEntry const* entry_damaged_in_name(std::uint64_t row, std::optional<std::string> const& mark) const
    {
        for (auto const& [number, tree_page] : trees_)
            if (sure(number))
                for (auto const& entry : tree_page.entries)
                    if (entry.mark == mark && (entry.row == static_cast<std::int64_t>(row) || garbled(entry.name)))
                        return &entry;
        return nullptr;
    }

    // SQLite numbers the rows it adds from 1 up: an entry naming another number was damaged. So was
    // one of the row's name and mark naming a number no row the pages hold has, where no entry names
    // the row's: were that number's row on a page that cannot be read, the row would be a copy of the
    // same save, which the row's being carried as possibly not its last save covers.
    bool number_damaged(OrderEntry const& entry, std::uint64_t row) const
    {
        return !numbers_a_row(entry.row) || (!holds_row(*entry.row) && !names_row(static_cast<std::int64_t>(row)));
    }

    static bool numbers_a_row(std::optional<std::int64_t> const& row) { return row && *row > 0; }

    // Whether a table's leaf, on any page read, holds a row of the number: another table's too, so
    // that no entry is taken as damaged that a row might have made true.
    bool holds_row(std::int64_t number) const
    {
        return std::ranges::any_of(trees_, [number](auto const& numbered) {
            auto const& page = numbered.second.page;
            return page.of_table() && !page.interior()
                && std::ranges::any_of(page.cells, [number](BtreeCell const& cell) {
                       return static_cast<std::int64_t>(cell.row) == number;
                   });
        });
    }

    // Whether an entry of the index, on any page read, names the row of the number.
    bool names_row(std::int64_t number) const
    {
        return std::ranges::any_of(trees_, [number](auto const& numbered) {
            return std::ranges::any_of(numbered.second.entries,
                                       [number](OrderEntry const& entry) { return entry.row == number; });
        });
    }

    // Names are text as marks are.
    static bool garbled(StoredDocumentName const& name)
    {
        return garbled(name.scope) || garbled(name.type) || garbled(name.id);
    }

    // Whether a mark holds a byte that is no printable character: marks are times written as text.
    static bool garbled(std::optional<std::string> const& mark)
    {
        return mark && std::ranges::any_of(*mark, [](char byte) {
                   auto const code = static_cast<unsigned char>(byte);
                   return code < 0x20 || code > 0x7e;
               });
    }

    void add_row(std::uint64_t page, PageRow const& row, bool chain_whole, bool in_doubt)
    {
        RowPlace place{.page = page,
                       .payload = row.payload,
                       .mark = row.mark,
                       .version = pages_.version(page),
                       .chain_whole = chain_whole,
                       .in_doubt = in_doubt || may_be_rewritten(row.name, page),
                       .reached = reached_.contains(page)};
        auto const [held, added] = rows_.try_emplace(row.name, place);
        if (!added && held->second.recency() < place.recency())
            held->second = std::move(place);
    }

    // The rows an older copy of the page `page` holds whose newest copy is lost, with the version of
    // the frame that may hold it: that frame may have written each of them anew, on that page.
    void note_rows_rewritten(TreePage const& older, std::uint64_t page, std::uint64_t version)
    {
        for (auto const& row : older.rows)
            if (auto& lost = lost_rows_[row.name]; lost.version <= version)
                lost = {.version = version, .page = page, .mark = row.mark};
    }

    // Whether a frame that cannot be proven, newer than the page's copy, may hold a newer copy of the
    // document's row: an older copy of the page that frame may hold holds its row too. Its row on
    // this page may then be older than its last save, or a copy left by damage of that older copy.
    bool may_be_rewritten(StoredDocumentName const& name, std::uint64_t page) const
    {
        auto const lost = lost_rows_.find(name);
        return lost != lost_rows_.end() && pages_.version(page) < lost->second.version;
    }

    static void note_names(TreePage const& page, std::set<StoredDocumentName>& names)
    {
        for (auto const& entry : page.entries)
            names.insert(entry.name);
        for (auto const& row : page.rows)
            names.insert(row.name);
    }

    // Whether the tree is whole on the intact pages, from its root.
    bool whole(Tree tree) const { return tree_from_root(tree).has_value(); }

    // A tree whose root the schema does not name (it cannot be read) is read from the one page of it
    // no page of it points to, as from a root the schema names: where every page a page of it points
    // to is an intact page of it, and no other page is damaged or lost that might be its true root.
    void find_unnamed_roots()
    {
        for (auto const tree : {Tree::Documents, Tree::Order})
            if (auto& root = roots_[tree]; !root)
                root = only_root(tree);
    }

    std::optional<std::uint64_t> only_root(Tree tree) const
    {
        if (!every_page_read(roles_.size() - 1))
            return std::nullopt;
        std::set<std::uint64_t> members;
        std::set<std::uint64_t> pointed_to;
        for (auto const& [number, tree_page] : trees_) {
            if (tree_page.tree != tree)
                continue;
            if (!sure(number))
                return std::nullopt;
            members.insert(number);
            for (auto const child : tree_page.page.children())
                pointed_to.insert(child);
        }
        if (members.empty() || !std::ranges::includes(members, pointed_to) || members.size() - pointed_to.size() != 1)
            return std::nullopt;
        std::vector<std::uint64_t> roots;
        std::ranges::set_difference(members, pointed_to, std::back_inserter(roots));
        return roots.front();
    }

    // Whether every page the database had is intact, free, empty or an overflow page of an intact
    // one: none is missing that its last commit counted or an intact page points to, none is lost,
    // and none an intact page points to is damaged. The first page holds the schema's root, never a
    // document; a database has it at least.
    bool all_pages_known(std::uint64_t last) const
    {
        if (last == 0 || pages_.committed_pages().value_or(0) > last || highest_pointed_to_ > last)
            return false;
        return every_page_read(last) && every_pointer_lands();
    }

    // Whether every page after the first is intact, free, empty or on an overflow chain.
    bool every_page_read(std::uint64_t last) const
    {
        for (std::uint64_t number = 2; number <= last; ++number)
            if (roles_[number] == PageRole::Unknown || roles_[number] == PageRole::Lost || pages_.unproven(number))
                return false;
        return true;
    }

    // Whether every page the schema or an intact page points to is what it points to: a root or a
    // child an intact b-tree page, an overflow chain whole. A page damaged into zeros looks freed,
    // but the page that points to it tells it is not; without the schema, which pages the tables
    // begin on is not known.
    bool every_pointer_lands() const
    {
        auto const lands = [this](std::uint64_t page) { return page < roles_.size() && roles_[page] == PageRole::Btree; };
        if (!schema_root_pages_ || !std::ranges::all_of(*schema_root_pages_, lands))
            return false;
        return std::ranges::all_of(trees_, [&](auto const& numbered) {
            auto const& tree_page = numbered.second;
            return std::ranges::all_of(tree_page.chain_whole, std::identity{})
                && std::ranges::all_of(tree_page.page.children(), lands);
        });
    }

    // The record as far as the row's page and the intact pages of its overflow chain hold it.
    Record record_of(RowPlace const& place)
    {
        auto const& payload = place.payload;
        auto const page = pages_.page(place.page);
        if (page.size() < payload.at + payload.local)
            return {};
        Record record{PageBytes(page.begin() + static_cast<std::ptrdiff_t>(payload.at),
                                page.begin() + static_cast<std::ptrdiff_t>(payload.at + payload.local))};
        record.whole = add_overflow(record.bytes, payload);
        return record;
    }

    // Appends the rest of the record from its overflow chain as far as it goes; false where it
    // breaks off. A chain found whole and its own (follow_overflow_chains) ends within the file.
    bool add_overflow(PageBytes& record, CellPayload const& payload)
    {
        return append_chain(record, payload, [&](std::uint64_t number) {
                   return roles_[number] == PageRole::Overflow ? pages_.page(number) : PageBytes{};
               })
            .has_value();
    }

    std::map<Tree, std::optional<std::uint64_t>> roots_;
    // Of each page a whole overflow chain took, the cell whose chain it is.
    std::map<std::uint64_t, CellAt> chain_owners_;
    // The pages the trees' roots lead to through intact pages (in_chain_order).
    std::set<std::uint64_t> reached_;
    // Of every table and index; none where the schema cannot be read.
    std::optional<std::vector<std::uint64_t>> schema_root_pages_;
    // A frame of the log whose page nothing tells puts pages in doubt.
    bool doubt_ = false;
    // The index of the lists' order is whole on pages not in doubt: it names every document.
    bool index_whole_without_doubt_ = false;
    // A name the damage left on an entry was forgotten (forget_damaged_names): the count of what
    // could not be read is one of least.
    bool names_guessed_ = false;
    // Of each document an older copy of a page whose newest copy is lost holds a row of, the newest
    // version of the frames that may hold those pages, and the page of the newest of them
    // (note_rows_rewritten).
    struct LostRow {
        std::uint64_t version = 0;
        std::uint64_t page = 0;
        std::optional<std::string> mark;
    };
    std::map<StoredDocumentName, LostRow> lost_rows_;
    // Of each document the index contradicts a row of on a page in doubt, that page.
    std::map<StoredDocumentName, std::uint64_t> contradicted_in_doubt_;
    // The documents, with their marks, that entries name on pages read from frames that cannot be
    // proven and are not in doubt.
    std::set<std::pair<StoredDocumentName, std::optional<std::string>>> named_unproven_;
    // Of each document, its row's bytes in the states before the undecided frames (row_as_in_doubt);
    // read once, where needed.
    std::optional<std::array<RowsOfState, 2>> rows_in_doubt_;
};

} // namespace

// The pages read at the proven page size, or at every size a page may have: a document the reads
// at several sizes hold is taken from the first whose text reads whole, else the first.
class DatabasePagesPrivate {
public:
    explicit DatabasePagesPrivate(std::filesystem::path const& file)
    {
        auto const sizes = page_sizes_of(file);
        page_size_ = sizes.proven;
        for (auto const size : sizes.to_read)
            readers_.push_back(std::make_unique<PagesAtSize>(file, size));
        std::map<StoredDocumentName, std::size_t> reader_of;
        for (std::size_t index = 0; index < readers_.size(); ++index) {
            auto const& reader = *readers_[index];
            named_.insert(reader.named_.begin(), reader.named_.end());
            possibly_named_.insert(reader.possibly_named_.begin(), reader.possibly_named_.end());
            for (auto const& [name, page] : reader.two_versions_)
                two_versions_.insert(name);
            for (auto const& [name, place] : reader.rows_) {
                auto const [taken, added] = reader_of.try_emplace(name, index);
                if (!added && !readers_[taken->second]->rows_.at(name).chain_whole && place.chain_whole)
                    taken->second = index;
            }
        }
        for (auto const& [name, index] : reader_of) {
            auto const& place = readers_[index]->rows_.at(name);
            documents_.push_back({name, place.mark});
            reader_of_.emplace(name, readers_[index].get());
            if (place.in_doubt)
                possibly_older_.insert(name);
        }
        // A document whose newest pages may join two versions, as an older state holds it whole.
        for (auto const& reader : readers_)
            for (auto const& [name, read] : reader->before_doubt_)
                if (reader_of_.try_emplace(name, reader.get()).second) {
                    documents_.push_back({name, read.first});
                    possibly_older_.insert(name);
                }
        for (auto const& name : named_)
            possibly_named_.erase(name);
        // A size not proven names nothing for sure, and neither does a file of no page: a database
        // always has its layout's pages, so one that lost them all may have lost documents too.
        every_named_ = page_size_ && readers_.front()->every_named_;
        read_whole_by_sqlite_ = page_size_ && readers_.front()->read_whole_by_sqlite();
    }

    PagesAtSize* reader_of(StoredDocumentName const& name) const
    {
        auto const found = reader_of_.find(name);
        return found == reader_of_.end() ? nullptr : found->second;
    }

    std::vector<std::unique_ptr<PagesAtSize>> readers_;
    std::map<StoredDocumentName, PagesAtSize*> reader_of_;
    std::vector<DocumentOnPage> documents_;
    std::set<StoredDocumentName> named_;
    std::set<StoredDocumentName> possibly_named_;
    std::set<StoredDocumentName> possibly_older_;
    std::set<StoredDocumentName> two_versions_;
    std::optional<std::size_t> page_size_;
    bool every_named_ = false;
    bool read_whole_by_sqlite_ = false;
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

std::set<StoredDocumentName> const& DatabasePages::possibly_named() const
{
    return d_->possibly_named_;
}

bool DatabasePages::possibly_older(StoredDocumentName const& name) const
{
    return d_->possibly_older_.contains(name);
}

bool DatabasePages::may_join_two_versions(StoredDocumentName const& name) const
{
    return d_->two_versions_.contains(name);
}

bool DatabasePages::names_every_document() const
{
    return d_->every_named_;
}

bool DatabasePages::read_whole_by_sqlite() const
{
    return d_->read_whole_by_sqlite_;
}

std::optional<std::string> DatabasePages::text_of(StoredDocumentName const& name) const
{
    auto* const reader = d_->reader_of(name);
    return reader != nullptr ? reader->text_of(name) : std::nullopt;
}

bool DatabasePages::holds(StoredDocumentName const& name, std::optional<std::string> const& mark,
                          std::string_view text) const
{
    auto* const reader = d_->reader_of(name);
    return reader != nullptr && reader->holds(name, mark, text);
}

std::optional<std::size_t> DatabasePages::page_size() const
{
    return d_->page_size_;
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
    put_number(header, 16, 2, page_size == detail::largest_page_size ? 1 : static_cast<std::uint32_t>(page_size));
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

// SQLite's file formats: 1 of a file written through a rollback journal, 2 of one written through
// a write-ahead log. It refuses a file of any other.
bool is_file_format(unsigned char format)
{
    return format == 1 || format == 2;
}

// Whether SQLite reads the file through the header as one of our layout, with pages of
// `page_size` bytes: the layout's marks are in the header, where damage may reach them too.
bool is_our_sound_header(std::span<unsigned char const> header, std::size_t page_size)
{
    return detail::is_sound_file_header(header)
        && detail::stored_page_size(detail::big_endian_at(header, 16, 2)) == page_size
        && detail::big_endian_at(header, 68, 4) == static_cast<std::uint32_t>(detail::sql::application_id)
        && detail::big_endian_at(header, 60, 4) == static_cast<std::uint32_t>(detail::sql::layout_version)
        && detail::big_endian_at(header, 44, 4) == 4 && detail::big_endian_at(header, 56, 4) == 1
        && is_file_format(header[18]) && is_file_format(header[19]) && header[20] == 0;
}

} // namespace

bool rewrite_damaged_header(std::string const& name, std::filesystem::path const& directory, std::size_t page_size)
{
    auto const path = detail::database_file_of(name, directory);
    detail::PageBytes header;
    {
        detail::FileBytes file(path);
        header = file.read(0, detail::file_header_size);
        auto const pages = static_cast<std::uint32_t>(file.size() / page_size);
        if (is_our_sound_header(header, page_size)) {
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
