#pragma once

// Small database files made byte for byte, for the reader of a damaged file's pages: pages of 512
// bytes in SQLite's file format (a header on the first page, table leaves and interiors, overflow
// and free-list pages) and a write-ahead log whose frames chain their checksums, so that each test
// shows one kind of damage exactly.

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kivo::test::pages {

using Bytes = std::vector<unsigned char>;

inline constexpr std::size_t page_size = 512;

// What SQLite keeps of a table leaf's record of `size` bytes on the page itself: all of it up to
// the page's share, else the least share and what the overflow pages leave over, as long as that
// fits.
inline std::uint64_t local_of(std::uint64_t size)
{
    constexpr std::uint64_t most = page_size - 35;
    constexpr std::uint64_t least = (page_size - 12) * 32 / 255 - 23;
    if (size <= most)
        return size;
    auto const local = least + (size - least) % (page_size - 4);
    return local <= most ? local : least;
}

inline void put(Bytes& bytes, std::size_t at, std::size_t size, std::uint64_t number)
{
    for (std::size_t index = size; index-- > 0; number >>= 8)
        bytes[at + index] = static_cast<unsigned char>(number & 0xff);
}

inline void append_varint(Bytes& bytes, std::uint64_t value)
{
    if (value > 0x00ffffffffffffffULL) {
        for (int shift = 57; shift >= 8; shift -= 7)
            bytes.push_back(static_cast<unsigned char>(((value >> shift) & 0x7f) | 0x80));
        bytes.push_back(static_cast<unsigned char>(value & 0xff));
        return;
    }
    Bytes reversed;
    do {
        reversed.push_back(static_cast<unsigned char>((value & 0x7f) | (reversed.empty() ? 0 : 0x80)));
        value >>= 7;
    } while (value != 0);
    bytes.insert(bytes.end(), reversed.rbegin(), reversed.rend());
}

// A document's row: scope, type, id, mark, text; the text's length as declared, which a damaged
// cell may make far longer than the bytes that follow.
struct Row {
    std::string scope = "protocol";
    std::string type = "mvx";
    std::string id;
    std::optional<std::string> mark;
    std::string text = R"({"id":"x"})";
    std::optional<std::uint64_t> declared_text_size;
    // Where the rest of the record goes on; none when the page holds it whole.
    std::uint32_t first_overflow = 0;
};

inline Bytes record_of(Row const& row)
{
    auto const text_size = row.declared_text_size.value_or(row.text.size());
    Bytes types;
    for (auto const* text : {&row.scope, &row.type, &row.id})
        append_varint(types, 13 + 2 * text->size());
    append_varint(types, row.mark ? 13 + 2 * row.mark->size() : 0);
    append_varint(types, 13 + 2 * text_size);
    Bytes record;
    append_varint(record, types.size() + 1);
    record.insert(record.end(), types.begin(), types.end());
    for (auto const* text : {&row.scope, &row.type, &row.id})
        record.insert(record.end(), text->begin(), text->end());
    if (row.mark)
        record.insert(record.end(), row.mark->begin(), row.mark->end());
    record.insert(record.end(), row.text.begin(), row.text.end());
    return record;
}

inline std::uint64_t declared_size(Row const& row)
{
    auto const record = record_of(row);
    return record.size() - row.text.size() + row.declared_text_size.value_or(row.text.size());
}

// The cell of a table leaf: the record's size, the row number, its bytes on the page and, for a
// record that overflows, the first page of its chain.
inline Bytes leaf_cell(Row const& row, std::uint64_t rowid)
{
    auto const record = record_of(row);
    auto const declared = declared_size(row);
    Bytes cell;
    append_varint(cell, declared);
    append_varint(cell, rowid);
    auto const local = static_cast<std::size_t>(local_of(declared));
    cell.insert(cell.end(), record.begin(), record.begin() + static_cast<std::ptrdiff_t>(std::min(local, record.size())));
    cell.resize(cell.size() + (local > record.size() ? local - record.size() : 0));
    if (local < declared) {
        cell.resize(cell.size() + 4);
        put(cell, cell.size() - 4, 4, row.first_overflow);
    }
    return cell;
}

// The overflow pages of the row's record as SQLite writes them, numbered on from its first.
inline std::vector<Bytes> overflow_chain(Row const& row)
{
    auto const record = record_of(row);
    std::vector<Bytes> chain;
    for (auto at = static_cast<std::size_t>(local_of(record.size())); at < record.size(); at += page_size - 4) {
        auto const end = std::min(record.size(), at + page_size - 4);
        Bytes page(page_size, 0);
        put(page, 0, 4, end < record.size() ? row.first_overflow + chain.size() + 1 : 0);
        std::copy(record.begin() + static_cast<std::ptrdiff_t>(at), record.begin() + static_cast<std::ptrdiff_t>(end),
                  page.begin() + 4);
        chain.push_back(std::move(page));
    }
    return chain;
}

// A b-tree page of `kind` (13: table leaf, 5: table interior) whose header is at `at` (100 on the
// first page), with the cells laid from the page's end.
inline Bytes btree_page(unsigned char kind, std::vector<Bytes> const& cells, std::uint32_t right_child = 0,
                        std::size_t at = 0)
{
    Bytes page(page_size, 0);
    page[at] = kind;
    auto const header = kind == 13 ? 8 : 12;
    put(page, at + 3, 2, cells.size());
    auto content = page_size;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        content -= cells[index].size();
        std::copy(cells[index].begin(), cells[index].end(), page.begin() + static_cast<std::ptrdiff_t>(content));
        put(page, at + header + 2 * index, 2, content);
    }
    put(page, at + 5, 2, content);
    if (kind == 5)
        put(page, at + 8, 4, right_child);
    return page;
}

inline Bytes table_leaf(std::vector<Row> const& rows, std::uint64_t first_rowid = 1)
{
    std::vector<Bytes> cells;
    for (std::size_t index = 0; index < rows.size(); ++index)
        cells.push_back(leaf_cell(rows[index], first_rowid + index));
    return btree_page(13, cells);
}

// A table interior page whose children are `children`, the last its right child.
inline Bytes table_interior(std::vector<std::uint32_t> const& children)
{
    std::vector<Bytes> cells;
    for (std::size_t index = 0; index + 1 < children.size(); ++index) {
        Bytes cell(4);
        put(cell, 0, 4, children[index]);
        append_varint(cell, 100 * (index + 1));
        cells.push_back(cell);
    }
    return btree_page(5, cells, children.back());
}

inline Bytes overflow_page(std::uint32_t next, std::string const& text)
{
    Bytes page(page_size, 0);
    put(page, 0, 4, next);
    std::copy(text.begin(), text.end(), page.begin() + 4);
    return page;
}

inline Bytes free_trunk(std::uint32_t next, std::vector<std::uint32_t> const& leaves)
{
    Bytes page(page_size, 0);
    put(page, 0, 4, next);
    put(page, 4, 4, leaves.size());
    for (std::size_t index = 0; index < leaves.size(); ++index)
        put(page, 8 + 4 * index, 4, leaves[index]);
    return page;
}

// The first page: a sound header for `pages` pages (in a log's keeping when `logged`), its free list
// from `free_trunk`, over the schema's empty leaf.
inline Bytes first_page(std::uint32_t pages, std::uint32_t free_trunk = 0, std::uint32_t free_count = 0,
                        bool logged = false)
{
    auto page = btree_page(13, {}, 0, 100);
    std::string const magic("SQLite format 3\0", 16);
    std::copy(magic.begin(), magic.end(), page.begin());
    put(page, 16, 2, page_size);
    page[18] = page[19] = logged ? 2 : 1;
    page[21] = 64;
    page[22] = 32;
    page[23] = 32;
    put(page, 24, 4, 1);
    put(page, 28, 4, pages);
    put(page, 32, 4, free_trunk);
    put(page, 36, 4, free_count);
    put(page, 44, 4, 4);
    put(page, 92, 4, 1);
    return page;
}

// A write-ahead log of checksums over big-endian words (or little-endian ones, as a log written on
// a little-endian machine has them): a header, then frames whose checksums chain from it.
class Log {
public:
    explicit Log(std::uint32_t salt = 0x11223344, bool big_endian_words = true)
        : bytes_(32, 0), big_endian_words_(big_endian_words)
    {
        put(bytes_, 0, 4, big_endian_words ? 0x377f0683 : 0x377f0682);
        put(bytes_, 4, 4, 3007000);
        put(bytes_, 8, 4, page_size);
        put(bytes_, 16, 4, salt);
        put(bytes_, 20, 4, salt ^ 0x5a5a5a5a);
        sum_ = add_up({0, 0}, bytes_.data(), 24);
        put(bytes_, 24, 4, sum_.first);
        put(bytes_, 28, 4, sum_.second);
    }
    // A frame of page `number`; one that commits names the database's pages after it.
    Log& frame(std::uint32_t number, Bytes const& page, std::uint32_t pages_after_commit = 0)
    {
        Bytes frame(24, 0);
        put(frame, 0, 4, number);
        put(frame, 4, 4, pages_after_commit);
        std::copy(bytes_.begin() + 16, bytes_.begin() + 24, frame.begin() + 8);
        sum_ = add_up(sum_, frame.data(), 8);
        sum_ = add_up(sum_, page.data(), page.size());
        put(frame, 16, 4, sum_.first);
        put(frame, 20, 4, sum_.second);
        bytes_.insert(bytes_.end(), frame.begin(), frame.end());
        bytes_.insert(bytes_.end(), page.begin(), page.end());
        return *this;
    }
    [[nodiscard]] Bytes const& bytes() const { return bytes_; }
    // The byte where frame `index`'s header begins.
    static std::size_t frame_at(std::size_t index) { return 32 + index * (24 + page_size); }

private:
    using Sum = std::pair<std::uint32_t, std::uint32_t>;
    Sum add_up(Sum sum, unsigned char const* bytes, std::size_t size) const
    {
        auto const word = [this](unsigned char const* at) {
            return big_endian_words_
                     ? (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3]
                     : (std::uint32_t{at[3]} << 24) | (std::uint32_t{at[2]} << 16) | (std::uint32_t{at[1]} << 8) | at[0];
        };
        for (std::size_t at = 0; at + 8 <= size; at += 8) {
            sum.first += word(bytes + at) + sum.second;
            sum.second += word(bytes + at + 4) + sum.first;
        }
        return sum;
    }

    Bytes bytes_;
    bool big_endian_words_ = true;
    Sum sum_;
};

inline Bytes joined(std::vector<Bytes> const& pages)
{
    Bytes bytes;
    for (auto const& page : pages)
        bytes.insert(bytes.end(), page.begin(), page.end());
    return bytes;
}

inline void write_bytes(std::filesystem::path const& path, Bytes const& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<char const*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
}

// Writes the database's folder "<name>.cblite2" in `directory`: its file, and its log when given.
inline std::filesystem::path write_database(std::filesystem::path const& directory, Bytes const& file,
                                            std::optional<Bytes> const& log = std::nullopt)
{
    auto const folder = directory / "kivo_db.cblite2";
    std::filesystem::create_directories(folder);
    write_bytes(folder / "db.sqlite3", file);
    if (log)
        write_bytes(folder / "db.sqlite3-wal", *log);
    return folder;
}

} // namespace kivo::test::pages
