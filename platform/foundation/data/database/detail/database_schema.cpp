/*
 * Finds where the tree of each table and index begins by walking the schema's tree from page 1,
 * and tells rows of the documents' table and of the order's index by the shape of their columns
 * alone. The walk gets its pages through the caller's function, so the caller decides which state
 * of the file it sees. A single page or row that does not fit discards the roots gathered so far,
 * so a caller never gets a partial map.
 */
#include "foundation/data/database/detail/database_schema.h"

#include "foundation/data/database/detail/btree_page.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

namespace osr::foundation::data::detail {

namespace {

// A schema of our layout fits a page or a few: a tree of more is none of it.
constexpr std::size_t most_schema_pages = 64;

// A row of the schema: type, name, table, root page, SQL; the first four on the cell's page.
bool add_root(std::span<unsigned char const> page, CellPayload const& payload, std::map<std::string, SchemaRoot>& roots)
{
    auto const local = page.subspan(payload.at, payload.local);
    auto const columns = record_columns(local, payload.size);
    // Columns lie one after another, so the third ending within the cell's local bytes puts the
    // type and name there too; the SQL may run on to overflow pages.
    if (!columns || columns->size() != 5 || !(*columns)[0].is_text() || !(*columns)[1].is_text()
        || !(*columns)[2].is_text() || (*columns)[2].at + (*columns)[2].size > local.size())
        return false;
    auto const root = integer_of(local, (*columns)[3]);
    if (!root)
        return false;
    auto const type = text_of_column(local, (*columns)[0]);
    // A row of another type, or with root 0, adds nothing but does not fail the walk. Of two rows
    // with one name, the one read later stays.
    if ((type == "table" || type == "index") && *root > 0)
        roots[text_of_column(local, (*columns)[1])] = {.page = static_cast<std::uint64_t>(*root), .table = type == "table"};
    return true;
}

} // namespace

bool is_document_row(std::vector<RecordColumn> const& columns)
{
    // Where the third and fourth columns are both text, only the fifth tells a document from an
    // order entry: text here, an integer there.
    return columns.size() == 5 && columns[0].is_text() && columns[1].is_text() && columns[2].is_text()
        && (columns[3].is_null() || columns[3].is_text()) && columns[4].is_text();
}

bool is_order_entry(std::vector<RecordColumn> const& columns)
{
    return columns.size() == 5 && columns[0].is_text() && columns[1].is_text()
        && (columns[2].is_null() || columns[2].is_text()) && columns[3].is_text() && columns[4].is_integer();
}

bool holds_document_rows(std::span<unsigned char const> bytes, BtreePage const& page)
{
    return page.kind != BtreePageKind::IndexLeaf && page.kind != BtreePageKind::IndexInterior
        && std::ranges::all_of(page.cells, [&](BtreeCell const& cell) {
               if (!cell.payload)
                   return true;
               auto const columns = record_columns(bytes.subspan(cell.payload->at, cell.payload->local), cell.payload->size);
               return columns && is_document_row(*columns);
           });
}

std::optional<std::map<std::string, SchemaRoot>> schema_roots(std::function<PageBytes(std::uint64_t)> const& page,
                                                              std::size_t usable)
{
    std::map<std::string, SchemaRoot> roots;
    std::set<std::uint64_t> seen;
    std::vector<std::uint64_t> to_read{1};
    while (!to_read.empty()) {
        auto const number = to_read.back();
        to_read.pop_back();
        // A page met twice means a loop or a shared child, which no sound tree has. Refusing it,
        // and the 65th distinct page, ends the walk even where child pointers are damaged.
        if (!seen.insert(number).second || seen.size() > most_schema_pages)
            return std::nullopt;
        auto const bytes = page(number);
        auto const read = read_btree_page(bytes, number, usable);
        if (!read || !read->of_table())
            return std::nullopt;
        for (auto const child : read->children())
            to_read.push_back(child);
        for (auto const& cell : read->cells)
            if (cell.payload && !add_root(bytes, *cell.payload, roots))
                return std::nullopt;
    }
    return roots;
}

} // namespace osr::foundation::data::detail
