#pragma once

// A b-tree page of SQLite's file format and the records of its cells, read from the page's bytes
// alone, for a file SQLite refuses or reads only in part.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace osr::foundation::data::detail {

enum class BtreePageKind : unsigned char { IndexInterior = 2, TableInterior = 5, IndexLeaf = 10, TableLeaf = 13 };

// Where a cell's record lies: its first `local` bytes at `at` on the cell's page, the rest on a
// chain of overflow pages from `first_overflow` (0 when the page holds it whole).
struct CellPayload {
    std::uint64_t size = 0;
    std::size_t at = 0;
    std::size_t local = 0;
    std::uint32_t first_overflow = 0;
};

struct BtreeCell {
    // Of an interior page's cell.
    std::uint32_t left_child = 0;
    // Of a cell that holds a record: those of leaves, and of an index's interior pages.
    std::optional<CellPayload> payload;
    // Of a table's cell: a leaf's row number, an interior page's highest row number of its left child.
    std::uint64_t row = 0;
};

struct BtreePage {
    BtreePageKind kind = BtreePageKind::TableLeaf;
    std::vector<BtreeCell> cells;
    // Of an interior page.
    std::uint32_t right_child = 0;

    [[nodiscard]] bool interior() const;
    [[nodiscard]] bool of_table() const;
    // The pages an interior page points to, in its order.
    [[nodiscard]] std::vector<std::uint32_t> children() const;
};

// Whether the page's bytes, its b-tree header at `at`, look like a b-tree page of their size: a
// header of a known kind that fits, and cell pointers into the page's content.
[[nodiscard]] bool looks_like_btree_page(std::span<unsigned char const> page, std::size_t at);

// The page, numbered `number`, as a b-tree page whose records use `usable` bytes of a page; nothing
// when it is none, or when a cell of it reaches past the page's end.
[[nodiscard]] std::optional<BtreePage> read_btree_page(std::span<unsigned char const> page, std::uint64_t number,
                                                        std::size_t usable);

// How many overflow pages the payload's chain runs over.
[[nodiscard]] std::uint64_t overflow_pages_of(CellPayload const& payload, std::size_t usable);

// A column of a record: its serial type, and where its value lies in the record.
struct RecordColumn {
    std::uint64_t serial_type = 0;
    std::uint64_t at = 0;
    std::uint64_t size = 0;

    [[nodiscard]] bool is_null() const { return serial_type == 0; }
    [[nodiscard]] bool is_integer() const { return (serial_type >= 1 && serial_type <= 6) || serial_type == 8 || serial_type == 9; }
    [[nodiscard]] bool is_text() const { return serial_type >= 13 && serial_type % 2 == 1; }
};

// The columns of the record of `record_size` bytes whose first bytes are `head`, which must hold
// its header; nothing when they do not read as a record's header.
[[nodiscard]] std::optional<std::vector<RecordColumn>> record_columns(std::span<unsigned char const> head,
                                                                      std::uint64_t record_size);

// The text of a text column that `record` holds whole.
[[nodiscard]] std::string text_of_column(std::span<unsigned char const> record, RecordColumn const& column);

// The integer an integer column of `record` holds; nothing where the bytes do not hold it.
[[nodiscard]] std::optional<std::int64_t> integer_of(std::span<unsigned char const> record, RecordColumn const& column);

} // namespace osr::foundation::data::detail
