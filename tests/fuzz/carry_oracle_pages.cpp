/*
 * Finds which copies of which pages hold each row of the documents' table in one committed state.
 * The constructor goes through the log's current round once and keeps each frame's page number and
 * the frames that end a transaction. documents() then maps every page to its newest frame up to
 * the chosen commit, or else to the file, walks the schema's tree from page 1 to the table's root,
 * and walks that tree for the rows. A broken tree gives nothing rather than the part that could be
 * read. File and log are held as views, so the caller's buffers must outlive the object and stay
 * unchanged.
 */
#include "carry_oracle_pages.h"

#include "log_rounds.h"

#include <cstdint>
#include <set>
#include <span>
#include <unordered_map>

namespace kivo::test::carry_oracle {

namespace {

using Bytes = std::span<unsigned char const>;

// The first byte is the highest: 0x01 0x02 gives 258. The caller sees to it that all `count` bytes
// lie within `bytes`, and `count` is at most 8.
std::uint64_t big_endian(Bytes bytes, std::size_t at, std::size_t count)
{
    std::uint64_t value = 0;
    for (std::size_t index = 0; index < count; ++index)
        value = (value << 8) | bytes[at + index];
    return value;
}

// SQLite's variable-length integer at `at`, and where it ends.
std::pair<std::uint64_t, std::size_t> varint_at(Bytes bytes, std::size_t at)
{
    // Seven bits a byte, the high bit telling that more follow: 0x81 0x00 gives 128 and ends two
    // bytes on.
    std::uint64_t value = 0;
    for (std::size_t index = 0; index < 8; ++index) {
        auto const byte = bytes[at + index];
        value = (value << 7) | (byte & 0x7f);
        if ((byte & 0x80) == 0)
            return {value, at + index + 1};
    }
    // A ninth byte gives all its eight bits, which fills the 64: 8 * 7 + 8.
    return {(value << 8) | bytes[at + 8], at + 9};
}

// The columns of a record, each where it lies in the record and its serial type.
struct Column {
    std::size_t at = 0;
    std::size_t size = 0;
    std::uint64_t type = 0;
};

std::size_t size_of_serial_type(std::uint64_t type)
{
    // Types 8 and 9 stand for the numbers 0 and 1 themselves and take no bytes in the body. From
    // 12 up the length is in the type: a text of 1000 bytes has type 2013, and (2013 - 12) / 2 is
    // 1000.
    constexpr std::size_t sizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0, 0, 0};
    return type < 12 ? sizes[type] : static_cast<std::size_t>((type - 12) / 2);
}

std::vector<Column> columns_of(Bytes record)
{
    auto [header, at] = varint_at(record, 0);
    std::vector<Column> columns;
    // The header's size counts its own varint too, so it is both where the types end and where the
    // first column's bytes begin.
    auto body = static_cast<std::size_t>(header);
    while (at < header) {
        auto const [type, next] = varint_at(record, at);
        at = next;
        columns.push_back({body, size_of_serial_type(type), type});
        body += columns.back().size;
    }
    return columns;
}

std::string text_of(Bytes record, Column const& column)
{
    return {reinterpret_cast<char const*>(record.data()) + column.at, column.size};
}

// A row of a table's tree: its record whole, and the pages it lies on.
struct Row {
    std::vector<unsigned char> record;
    std::vector<std::uint32_t> pages;
};

// The pages of one committed state: each page's copy on disk and its bytes.
class StatePages {
public:
    StatePages(std::string_view file, std::string_view log, std::size_t page_size,
               std::vector<std::uint32_t> const& frame_pages, std::optional<std::size_t> commit)
        : file_(file), log_(log), page_size_(page_size)
    {
        // A later frame of the same page replaces the earlier: frames of pages 3, 5, 3 with commit
        // 2 leave page 3 at frame 2 and page 5 at frame 1. Without a commit the map stays empty
        // and every page is the file's.
        if (commit)
            for (std::size_t frame = 0; frame <= *commit; ++frame)
                newest_frame_[frame_pages[frame]] = frame;
    }

    [[nodiscard]] PageCopy copy_of(std::uint32_t page) const
    {
        auto const frame = newest_frame_.find(page);
        return frame != newest_frame_.end() ? PageCopy{true, frame->second} : PageCopy{false, page};
    }

    // Nothing for a page beyond the file that no frame holds.
    [[nodiscard]] std::optional<Bytes> bytes_of(std::uint32_t page) const
    {
        auto const copy = copy_of(page);
        auto const at = copy.in_log ? kivo::test::frame_at(copy.number, page_size_) + kivo::test::frame_header_size
                                    : (copy.number - 1) * page_size_;
        auto const& source = copy.in_log ? log_ : file_;
        // Page 0 needs its own test: its offset wraps round, and adding the page size brings it
        // back to 0, which the size test would let pass.
        if (page == 0 || at + page_size_ > source.size())
            return std::nullopt;
        return Bytes(reinterpret_cast<unsigned char const*>(source.data()) + at, page_size_);
    }

    // Every row of the table's tree whose root is `root`; nothing where the tree is not whole.
    [[nodiscard]] std::optional<std::vector<Row>> rows_of(std::uint32_t root) const
    {
        std::vector<Row> rows;
        // A page met twice is no tree; refusing it also ends a walk whose pages point in a circle.
        std::set<std::uint32_t> seen;
        return walk(root, rows, seen) ? std::optional(std::move(rows)) : std::nullopt;
    }

private:
    // Goes depth first, children from left to right, so rows come in the order of their row
    // numbers. On failure `rows` may hold some already; rows_of drops them.
    bool walk(std::uint32_t page, std::vector<Row>& rows, std::set<std::uint32_t>& seen) const
    {
        auto const bytes = bytes_of(page);
        if (!bytes || !seen.insert(page).second)
            return false;
        // Page 1 starts with the database's 100-byte header. The offsets of its cells still count
        // from the page's start, so only the places of the page header and the cell pointers move.
        auto const header = page == 1 ? std::size_t{100} : 0;
        auto const kind = (*bytes)[header];
        auto const cells = big_endian(*bytes, header + 3, 2);
        bool const leaf = kind == 0x0d;
        if (!leaf && kind != 0x05)
            return false;
        // An interior page's header is four bytes longer: it ends with the rightmost child, which
        // no cell names and which is walked last.
        auto const pointers = header + (leaf ? 8 : 12);
        for (std::size_t cell = 0; cell < cells; ++cell) {
            auto const at = static_cast<std::size_t>(big_endian(*bytes, pointers + 2 * cell, 2));
            if (!leaf) {
                if (!walk(static_cast<std::uint32_t>(big_endian(*bytes, at, 4)), rows, seen))
                    return false;
                continue;
            }
            auto row = row_at(*bytes, at, page);
            if (!row)
                return false;
            rows.push_back(std::move(*row));
        }
        return leaf || walk(static_cast<std::uint32_t>(big_endian(*bytes, header + 8, 4)), rows, seen);
    }

    // A table leaf's cell: its payload's size, its row number, the payload that fits on the page,
    // then the first page of the overflow chain that holds the rest.
    [[nodiscard]] std::optional<Row> row_at(Bytes bytes, std::size_t at, std::uint32_t page) const
    {
        auto const [size, after_size] = varint_at(bytes, at);
        auto const [rowid, payload_at] = varint_at(bytes, after_size);
        static_cast<void>(rowid);
        // Counts on pages without reserved bytes at their end.
        auto const usable = page_size_;
        auto const most_local = usable - 35;
        auto const least_local = (usable - 12) * 32 / 255 - 23;
        auto const whole_size = static_cast<std::size_t>(size);
        auto local = whole_size;
        // With pages of 4096 at most 4061 bytes stay local and at least 489. A payload of 10000
        // keeps 489 + 9511 % 4092 = 1816, so the other 8184 fill two overflow pages exactly. One
        // of 4500 would come to 4500 again, too many, and keeps 489.
        if (whole_size > most_local) {
            auto const spread = least_local + (whole_size - least_local) % (usable - 4);
            local = spread <= most_local ? spread : least_local;
        }
        Row row{.record = {bytes.begin() + static_cast<std::ptrdiff_t>(payload_at),
                           bytes.begin() + static_cast<std::ptrdiff_t>(payload_at + local)},
                .pages = {page}};
        auto next = local < whole_size ? static_cast<std::uint32_t>(big_endian(bytes, payload_at + local, 4)) : 0U;
        while (row.record.size() < whole_size) {
            // A chain that ends too early leads to page 0, which bytes_of refuses, so the row is
            // not whole.
            auto const overflow = bytes_of(next);
            if (!overflow || row.pages.size() > whole_size / (usable - 4) + 2)
                return std::nullopt;
            row.pages.push_back(next);
            auto const take = std::min(usable - 4, whole_size - row.record.size());
            row.record.insert(row.record.end(), overflow->begin() + 4, overflow->begin() + 4 + static_cast<std::ptrdiff_t>(take));
            next = static_cast<std::uint32_t>(big_endian(*overflow, 0, 4));
        }
        return row;
    }

    std::string_view file_;
    std::string_view log_;
    std::size_t page_size_;
    std::unordered_map<std::uint32_t, std::size_t> newest_frame_;
};

// The root page of the documents' table, as the schema's table names it.
std::optional<std::uint32_t> documents_root(StatePages const& pages)
{
    auto const schema = pages.rows_of(1);
    if (!schema)
        return std::nullopt;
    for (auto const& row : *schema) {
        auto const columns = columns_of(row.record);
        // The schema's columns are type, name, table name, root page and SQL. The root is stored
        // in as few bytes as it fits, so the column's own size tells how many to read.
        if (columns.size() >= 4 && text_of(row.record, columns[0]) == "table"
            && text_of(row.record, columns[1]) == "documents")
            return static_cast<std::uint32_t>(big_endian(row.record, columns[3].at, columns[3].size));
    }
    return std::nullopt;
}

} // namespace

UndamagedFiles::UndamagedFiles(std::string_view file, std::string_view log, std::size_t page_size)
    : file_(file), log_(log), page_size_(page_size)
{
    std::string const log_text(log);
    auto const frames = kivo::test::frames_of_current_round(log_text, page_size);
    Bytes const bytes(reinterpret_cast<unsigned char const*>(log.data()), log.size());
    for (std::size_t frame = 0; frame < frames; ++frame) {
        auto const at = kivo::test::frame_at(frame, page_size);
        // A frame's header starts with its page number, then the database's size in pages after a
        // commit, which is zero in a frame that ends no transaction.
        frame_pages_.push_back(static_cast<std::uint32_t>(big_endian(bytes, at, 4)));
        if (big_endian(bytes, at + 4, 4) != 0)
            commits_.push_back(frame);
    }
}

std::optional<Placed> UndamagedFiles::documents(std::optional<std::size_t> commit) const
{
    StatePages const pages(file_, log_, page_size_, frame_pages_, commit);
    auto const root = documents_root(pages);
    auto const rows = root ? pages.rows_of(*root) : std::nullopt;
    if (!rows)
        return std::nullopt;
    Placed placed;
    for (auto const& row : *rows) {
        auto const columns = columns_of(row.record);
        // Three columns make the name and the fifth is the text; a row of another shape means this
        // is not the table expected.
        if (columns.size() != 5)
            return std::nullopt;
        auto& document = placed[{text_of(row.record, columns[0]), text_of(row.record, columns[1]),
                                 text_of(row.record, columns[2])}];
        document.text = text_of(row.record, columns[4]);
        // The same page can be another frame in another state, so the pages are turned into copies
        // by this state's own map.
        for (auto const page : row.pages)
            document.pages.push_back(pages.copy_of(page));
    }
    return placed;
}

} // namespace kivo::test::carry_oracle
