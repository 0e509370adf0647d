/*
 * Decodes b-tree pages of SQLite's format, and the records in their cells, from raw bytes, with no
 * state kept between calls. A page is first judged by its header and cell pointers, and only then
 * are its cells read at those pointers, each bounded by the page's end. A cell says where its
 * record lies and where its overflow chain begins, but the chain is not followed here. Once a
 * caller holds the record's bytes, its header gives the columns, and those offsets in turn give
 * the values. Bytes that do not fit the format mostly yield an empty result, not an exception.
 */
#include "foundation/data/database/detail/btree_page.h"

#include "foundation/data/database/detail/database_file_pages.h"

#include <array>

namespace osr::foundation::data::detail {

namespace {

// The database header fills the start of page one, so its b-tree header follows it, while cell
// pointers still count from the start of the page.
constexpr std::size_t file_header_at_page_one = 100;

bool is_kind(unsigned char byte)
{
    return byte == 2 || byte == 5 || byte == 10 || byte == 13;
}

std::size_t btree_header_size(unsigned char kind)
{
    // Interior pages have four bytes more, for the right child's page number.
    return kind == 10 || kind == 13 ? 8 : 12;
}

// Reads the varint at `at` of `bytes` and moves past it; nothing when it runs past their end.
std::optional<std::uint64_t> read_varint(std::span<unsigned char const> bytes, std::size_t& at)
{
    std::uint64_t value = 0;
    for (int index = 0; index < 9; ++index) {
        if (at >= bytes.size())
            return std::nullopt;
        auto const byte = bytes[at++];
        // The ninth byte gives all its eight bits, the eight before it seven each: 56 + 8 = 64.
        if (index == 8)
            return (value << 8) | byte;
        value = (value << 7) | (byte & 0x7f);
        if ((byte & 0x80) == 0)
            return value;
    }
    return std::nullopt;
}

std::uint64_t value_size(std::uint64_t serial_type)
{
    // Types 8 and 9 are the constants 0 and 1 and take no bytes. From 12 on the size is in the
    // type: 19 is a text of (19 - 12) / 2 = 3 bytes.
    static constexpr std::array<std::uint64_t, 12> fixed{0, 1, 2, 3, 4, 6, 8, 8, 0, 0, 0, 0};
    return serial_type < 12 ? fixed[serial_type] : (serial_type - 12) / 2;
}

// The part of a record kept on its own page, as SQLite splits it: a table leaf keeps more than an
// index does.
std::size_t local_size(std::uint64_t payload, std::size_t usable, bool table_leaf)
{
    auto const most = table_leaf ? usable - 35 : (usable - 12) * 64 / 255 - 23;
    if (payload <= most)
        return static_cast<std::size_t>(payload);
    auto const least = (usable - 12) * 32 / 255 - 23;
    // Keeps what fills the overflow pages exactly, if that fits. With 4096 usable bytes, a table
    // record of 5000 keeps 489 + 4511 % 4092 = 908, leaving one full page of 4092.
    auto const local = least + static_cast<std::size_t>((payload - least) % (usable - 4));
    return local <= most ? local : least;
}

// The payload of `size` bytes whose record begins at `at`; nothing when it reaches past the page.
std::optional<CellPayload> payload_at(std::span<unsigned char const> page, std::size_t at, std::uint64_t size,
                                      std::size_t usable, bool table_leaf)
{
    CellPayload payload{.size = size, .at = at, .local = local_size(size, usable, table_leaf)};
    // A record that spills is followed by the four-byte number of its first overflow page, which
    // must fit too.
    auto const end = at + payload.local + (payload.local < payload.size ? 4 : 0);
    if (end > page.size() || end > usable)
        return std::nullopt;
    if (payload.local < payload.size)
        payload.first_overflow = big_endian_at(page, at + payload.local, 4);
    return payload;
}

std::optional<BtreeCell> cell_at(std::span<unsigned char const> page, BtreePageKind kind, std::size_t at,
                                 std::size_t usable)
{
    BtreeCell cell;
    bool const interior = kind == BtreePageKind::IndexInterior || kind == BtreePageKind::TableInterior;
    if (interior) {
        if (at + 4 > page.size())
            return std::nullopt;
        cell.left_child = big_endian_at(page, at, 4);
        at += 4;
    }
    // A table's interior cell holds just a child and a row number, so it ends here without a
    // payload.
    if (kind == BtreePageKind::TableInterior) {
        auto const row = read_varint(page, at);
        cell.row = row.value_or(0);
        return row ? std::optional(cell) : std::nullopt;
    }
    auto const size = read_varint(page, at);
    if (!size)
        return std::nullopt;
    // In a table's leaf the row number stands between the record's size and the record, so it must
    // be read before the payload is placed.
    if (kind == BtreePageKind::TableLeaf) {
        auto const row = read_varint(page, at);
        if (!row)
            return std::nullopt;
        cell.row = *row;
    }
    cell.payload = payload_at(page, at, *size, usable, kind == BtreePageKind::TableLeaf);
    return cell.payload ? std::optional(cell) : std::nullopt;
}

} // namespace

bool BtreePage::interior() const
{
    return kind == BtreePageKind::IndexInterior || kind == BtreePageKind::TableInterior;
}

bool BtreePage::of_table() const
{
    return kind == BtreePageKind::TableInterior || kind == BtreePageKind::TableLeaf;
}

std::vector<std::uint32_t> BtreePage::children() const
{
    std::vector<std::uint32_t> children;
    if (!interior())
        return children;
    for (auto const& cell : cells)
        children.push_back(cell.left_child);
    // The right child covers the keys after the last cell, so it goes last to keep key order.
    children.push_back(right_child);
    return children;
}

bool looks_like_btree_page(std::span<unsigned char const> page, std::size_t at)
{
    if (page.size() < at + 12 || !is_kind(page[at]))
        return false;
    auto const header_size = btree_header_size(page[at]);
    auto const free_block = big_endian_at(page, at + 1, 2);
    auto const cells = big_endian_at(page, at + 3, 2);
    std::size_t content = big_endian_at(page, at + 5, 2);
    // Two bytes cannot hold 65536, so the format stores it as 0.
    if (content == 0)
        content = 65536;
    auto const pointers_end = at + header_size + 2 * std::size_t{cells};
    if ((free_block != 0 && (free_block < pointers_end || free_block >= page.size())) || content > page.size()
        || content < pointers_end || page[at + 7] > 60)
        return false;
    // Pages are numbered from 1, so a right child of 0 points nowhere.
    if (header_size == 12 && big_endian_at(page, at + 8, 4) == 0)
        return false;
    for (std::size_t pointer = at + header_size; pointer < pointers_end; pointer += 2) {
        auto const cell = big_endian_at(page, pointer, 2);
        if (cell < content || cell >= page.size())
            return false;
    }
    return true;
}

std::optional<BtreePage> read_btree_page(std::span<unsigned char const> page, std::uint64_t number, std::size_t usable)
{
    auto const at = number == 1 ? file_header_at_page_one : 0;
    if (!looks_like_btree_page(page, at))
        return std::nullopt;
    BtreePage read{.kind = static_cast<BtreePageKind>(page[at])};
    auto const header_size = btree_header_size(page[at]);
    if (read.interior())
        read.right_child = big_endian_at(page, at + 8, 4);
    auto const cells = big_endian_at(page, at + 3, 2);
    for (std::size_t index = 0; index < cells; ++index) {
        auto cell = cell_at(page, read.kind, big_endian_at(page, at + header_size + 2 * index, 2), usable);
        // One unreadable cell gives up the whole page, so callers never get a partial list of
        // cells.
        if (!cell)
            return std::nullopt;
        read.cells.push_back(*cell);
    }
    return read;
}

std::uint64_t overflow_pages_of(CellPayload const& payload, std::size_t usable)
{
    if (payload.local >= payload.size)
        return 0;
    auto const per_page = usable - 4;
    // Rounds up, as the last page may be partly filled: 4011 bytes left at 4092 a page take one
    // page.
    return (payload.size - payload.local + per_page - 1) / per_page;
}

std::optional<std::vector<RecordColumn>> record_columns(std::span<unsigned char const> head, std::uint64_t record_size)
{
    std::size_t at = 0;
    auto const header_size = read_varint(head, at);
    if (!header_size || *header_size > head.size() || *header_size > record_size)
        return std::nullopt;
    std::vector<RecordColumn> columns;
    // Values follow the header directly. The header bytes 3, 1, 19 put a one-byte integer at 3 and
    // a three-byte text at 4, so the record must be 7 bytes long.
    auto value_at = *header_size;
    while (at < *header_size) {
        auto const type = read_varint(head, at);
        if (!type || *type == 10 || *type == 11)
            return std::nullopt;
        columns.push_back({.serial_type = *type, .at = value_at, .size = value_size(*type)});
        value_at += columns.back().size;
    }
    // The last type must end just where the header does, and the values must add up to the
    // record's size.
    if (at != *header_size || value_at != record_size)
        return std::nullopt;
    return columns;
}

std::string text_of_column(std::span<unsigned char const> record, RecordColumn const& column)
{
    // The bounds are not checked here, so the record must reach the column's end.
    return {reinterpret_cast<char const*>(record.data() + column.at), static_cast<std::size_t>(column.size)};
}

std::optional<std::int64_t> integer_of(std::span<unsigned char const> record, RecordColumn const& column)
{
    if (!column.is_integer() || column.at + column.size > record.size())
        return std::nullopt;
    // Must come before the sign is read: these types store no byte, and their offset may be the
    // record's end.
    if (column.serial_type == 8 || column.serial_type == 9)
        return column.serial_type - 8;
    // Big-endian two's complement of the column's size.
    std::uint64_t value = (record[column.at] & 0x80) != 0 ? ~std::uint64_t{0} : 0;
    // The shifts push the starting fill upwards, which extends the sign: a single byte 0xFE
    // becomes -2.
    for (std::uint64_t index = 0; index < column.size; ++index)
        value = (value << 8) | record[column.at + index];
    return static_cast<std::int64_t>(value);
}

} // namespace osr::foundation::data::detail
