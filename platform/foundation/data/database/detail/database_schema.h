#pragma once

// The schema of a database file, read from its pages without SQLite: where the tree of each table
// and index begins, and the shapes of the rows of our layout's documents, for a file SQLite refuses
// or reads only in part.

#include "foundation/data/database/detail/btree_page.h"
#include "foundation/data/database/detail/database_file_pages.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace osr::foundation::data::detail {

// The first page of a table's or an index's tree.
struct SchemaRoot {
    std::uint64_t page = 0;
    bool table = false;
};

// The root of each table and index the schema names, by name, read from the schema's tree, which
// begins on the first page after the file's header; `page` gives the bytes of a page by its number,
// records using `usable` bytes of each. Nothing where a page of that tree is none of a table's, or
// a row of it no row of the schema.
[[nodiscard]] std::optional<std::map<std::string, SchemaRoot>>
schema_roots(std::function<PageBytes(std::uint64_t)> const& page, std::size_t usable);

// The documents' table: scope, type, id, mark (or none), text. The index of the lists' order:
// scope, type, mark (or none), id, row. No other table or index of the layout has either shape.
[[nodiscard]] bool is_document_row(std::vector<RecordColumn> const& columns);
[[nodiscard]] bool is_order_entry(std::vector<RecordColumn> const& columns);

// Whether the page, a table's, holds rows of the documents' table alone: an interior page holds
// none, a leaf may hold none.
[[nodiscard]] bool holds_document_rows(std::span<unsigned char const> bytes, BtreePage const& page);

} // namespace osr::foundation::data::detail
