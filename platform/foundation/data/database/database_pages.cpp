#include "foundation/data/database/database_pages.h"

#include "foundation/data/database/database_layout.h"
#include "foundation/data/database/database_sql.h"
#include "foundation/data/database/write_ahead_log_check.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

namespace osr::foundation::data {

namespace {

// The file's layout (SQLite's file format): a 100-byte header on the first page, numbers
// big-endian; every page of a b-tree begins with a header of its own, after the file's header on
// the first page. A write-ahead log is a 32-byte header, then frames of a 24-byte header (the page's
// number first) and one page each.
constexpr std::size_t file_header_size = 100;
constexpr std::string_view file_magic{"SQLite format 3\0", 16};
constexpr std::size_t wal_header_size = 32;
constexpr std::size_t wal_frame_header_size = 24;
constexpr unsigned char table_leaf = 13;
// Pages looked at to find the page size: enough to tell, few enough for any file.
constexpr std::uint64_t pages_to_tell_size = 4096;

using Bytes = std::vector<unsigned char>;

std::uint32_t number_at(std::span<unsigned char const> bytes, std::size_t at, std::size_t size)
{
    std::uint32_t number = 0;
    for (std::size_t index = 0; index < size; ++index)
        number = (number << 8) | bytes[at + index];
    return number;
}

void put_number(Bytes& bytes, std::size_t at, std::size_t size, std::uint32_t number)
{
    for (std::size_t index = size; index-- > 0; number >>= 8)
        bytes[at + index] = static_cast<unsigned char>(number & 0xff);
}

class FileReader {
public:
    explicit FileReader(std::filesystem::path const& file) : in_(file, std::ios::binary)
    {
        if (!in_)
            throw std::runtime_error("'" + file.string() + "' cannot be read");
        in_.seekg(0, std::ios::end);
        size_ = static_cast<std::uint64_t>(in_.tellg());
    }
    [[nodiscard]] std::uint64_t size() const { return size_; }
    // The bytes at `at`; fewer at the file's end.
    Bytes read(std::uint64_t at, std::size_t count)
    {
        Bytes bytes(at < size_ ? std::min<std::uint64_t>(count, size_ - at) : 0);
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(at));
        in_.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }

private:
    std::ifstream in_;
    std::uint64_t size_ = 0;
};

// Whether the bytes at `at` of a page of `page_size` bytes look like a b-tree page's header.
bool is_btree_page_header(std::span<unsigned char const> page, std::size_t at, std::size_t page_size)
{
    if (page.size() < at + 12)
        return false;
    auto const type = page[at];
    bool const leaf = type == 10 || type == 13;
    if (!leaf && type != 2 && type != 5)
        return false;
    auto const header_size = leaf ? 8U : 12U;
    auto const free_block = number_at(page, at + 1, 2);
    auto const cells = number_at(page, at + 3, 2);
    auto content = number_at(page, at + 5, 2);
    if (content == 0)
        content = 65536;
    return (free_block == 0 || (free_block >= at + header_size && free_block < page_size))
        && content <= page_size && content >= at + header_size + 2 * cells && page[at + 7] <= 60;
}

std::size_t header_offset(std::uint64_t page_number)
{
    return page_number == 1 ? file_header_size : 0;
}

// The page size whose pages look most like b-tree pages; of sizes that do nearly as well, the
// largest, since at half the true size every other page still begins where a true one does.
std::optional<std::size_t> page_size_shown(FileReader& file)
{
    std::map<std::size_t, std::uint64_t> shown;
    for (std::size_t size = 512; size <= 65536; size *= 2) {
        auto const pages = std::min(file.size() / size, pages_to_tell_size);
        auto& count = shown[size];
        for (std::uint64_t page = 2; page <= pages; ++page)
            count += is_btree_page_header(file.read((page - 1) * size, 12), 0, size) ? 1 : 0;
    }
    auto const most = std::ranges::max(shown | std::views::values);
    if (most == 0)
        return std::nullopt;
    std::optional<std::size_t> chosen;
    for (auto const& [size, count] : shown)
        if (4 * count >= 3 * most)
            chosen = size;
    return chosen;
}

bool is_sound_header(std::span<unsigned char const> header)
{
    if (header.size() < file_header_size || !std::equal(file_magic.begin(), file_magic.end(), header.begin()))
        return false;
    auto page_size = number_at(header, 16, 2);
    if (page_size == 1)
        page_size = 65536;
    return page_size >= 512 && (page_size & (page_size - 1)) == 0 && header[21] == 64 && header[22] == 32
        && header[23] == 32 && number_at(header, 68, 4) == static_cast<std::uint32_t>(detail::sql::application_id);
}

std::optional<std::size_t> page_size_of(FileReader& file)
{
    auto const header = file.read(0, file_header_size);
    if (is_sound_header(header)) {
        auto const size = number_at(header, 16, 2);
        return size == 1 ? 65536 : size;
    }
    return page_size_shown(file);
}

// Reads the varint at `at` of `bytes` and moves past it; nothing when it runs past their end.
std::optional<std::uint64_t> read_varint(std::span<unsigned char const> bytes, std::size_t& at)
{
    std::uint64_t value = 0;
    for (int index = 0; index < 9; ++index) {
        if (at >= bytes.size())
            return std::nullopt;
        auto const byte = bytes[at++];
        if (index == 8)
            return (value << 8) | byte;
        value = (value << 7) | (byte & 0x7f);
        if ((byte & 0x80) == 0)
            return value;
    }
    return std::nullopt;
}

std::size_t content_size(std::uint64_t serial_type)
{
    static constexpr std::array<std::size_t, 12> fixed{0, 1, 2, 3, 4, 6, 8, 8, 0, 0, 0, 0};
    return serial_type < 12 ? fixed[serial_type] : static_cast<std::size_t>((serial_type - 12) / 2);
}

bool is_text(std::uint64_t serial_type)
{
    return serial_type >= 13 && serial_type % 2 == 1;
}

// The document a record of the documents' table names: its columns are scope, type, id, mark (text
// or none) and text; records of the other tables have other columns.
std::optional<StoredDocumentName> document_of_record(std::span<unsigned char const> record)
{
    std::size_t at = 0;
    auto const header_size = read_varint(record, at);
    if (!header_size || *header_size > record.size())
        return std::nullopt;
    std::vector<std::uint64_t> types;
    while (at < *header_size) {
        auto const type = read_varint(record, at);
        if (!type)
            return std::nullopt;
        types.push_back(*type);
    }
    if (types.size() != 5 || !is_text(types[0]) || !is_text(types[1]) || !is_text(types[2])
        || !(types[3] == 0 || is_text(types[3])) || !is_text(types[4]))
        return std::nullopt;
    std::array<std::string, 3> texts;
    std::size_t body = *header_size;
    for (std::size_t column = 0; column < texts.size(); ++column) {
        auto const size = content_size(types[column]);
        if (body + size > record.size())
            return std::nullopt;
        texts[column].assign(reinterpret_cast<char const*>(record.data() + body), size);
        body += size;
    }
    return StoredDocumentName{std::move(texts[0]), std::move(texts[1]), std::move(texts[2])};
}

// The part of a cell's record kept on its own page.
std::size_t local_payload(std::uint64_t payload, std::size_t usable)
{
    auto const most = usable - 35;
    if (payload <= most)
        return static_cast<std::size_t>(payload);
    auto const least = (usable - 12) * 32 / 255 - 23;
    auto const local = least + static_cast<std::size_t>((payload - least) % (usable - 4));
    return local <= most ? local : least;
}

void add_documents_of_page(std::span<unsigned char const> page, std::uint64_t page_number,
                           std::set<StoredDocumentName>& documents)
{
    auto const at = header_offset(page_number);
    if (!is_btree_page_header(page, at, page.size()) || page[at] != table_leaf)
        return;
    auto const cells = number_at(page, at + 3, 2);
    for (std::size_t cell = 0; cell < cells; ++cell) {
        auto const pointer = at + 8 + 2 * cell;
        if (pointer + 2 > page.size())
            return;
        std::size_t place = number_at(page, pointer, 2);
        auto const payload = read_varint(page, place);
        if (!payload || !read_varint(page, place) || place >= page.size())
            continue;
        auto const local = std::min(local_payload(*payload, page.size()), page.size() - place);
        if (auto document = document_of_record(page.subspan(place, local)))
            documents.insert(std::move(*document));
    }
}

// The page of a frame that begins at `at`, with its number; nothing past the log's end.
std::optional<std::pair<std::uint64_t, Bytes>> frame_at(FileReader& log, std::uint64_t at, std::size_t page_size)
{
    auto frame = log.read(at, wal_frame_header_size + page_size);
    if (frame.size() < wal_frame_header_size + page_size)
        return std::nullopt;
    return std::pair{std::uint64_t{number_at(frame, 0, 4)}, Bytes(frame.begin() + wal_frame_header_size, frame.end())};
}

// The page size of the log: its header's, else the file's, else the one whose frames hold b-tree
// pages.
std::optional<std::size_t> log_page_size(FileReader& log, std::optional<std::size_t> file_page_size)
{
    auto const header = log.read(0, wal_header_size);
    if (detail::is_sound_log_header(header))
        return number_at(header, 8, 4);
    if (file_page_size)
        return file_page_size;
    std::optional<std::size_t> best;
    std::uint64_t most = 0;
    for (std::size_t size = 512; size <= 65536; size *= 2) {
        std::uint64_t count = 0;
        for (std::uint64_t index = 0; index < pages_to_tell_size; ++index) {
            auto const frame = frame_at(log, wal_header_size + index * (wal_frame_header_size + size), size);
            if (!frame)
                break;
            count += is_btree_page_header(frame->second, header_offset(frame->first), size) ? 1 : 0;
        }
        if (count > most) {
            most = count;
            best = size;
        }
    }
    return best;
}

// The page size, and the last frame's page of each page number in the log at `file`, as the log
// would leave the file: of a log whose header is sound, the frames of its current round (those
// with its salt; the others are older than the file), of a damaged one every frame, as the damage
// may be in the header alone.
std::pair<std::optional<std::size_t>, std::map<std::uint64_t, Bytes>>
pages_of_log(std::filesystem::path const& file, std::optional<std::size_t> file_page_size)
{
    std::map<std::uint64_t, Bytes> pages;
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return {file_page_size, pages};
    FileReader log(file);
    auto const page_size = log_page_size(log, file_page_size);
    if (!page_size)
        return {file_page_size, pages};
    auto const header = log.read(0, wal_header_size);
    bool const sound_header = detail::is_sound_log_header(header);
    for (std::uint64_t at = wal_header_size;; at += wal_frame_header_size + *page_size) {
        auto frame = frame_at(log, at, *page_size);
        if (!frame)
            break;
        auto const salt = log.read(at + 8, 8);
        if (frame->first != 0 && (!sound_header || std::ranges::equal(salt, std::span(header).subspan(16, 8))))
            pages[frame->first] = std::move(frame->second);
    }
    return {page_size, pages};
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
Bytes sound_header(std::size_t page_size, std::uint32_t pages, bool logged)
{
    Bytes header(file_header_size, 0);
    std::ranges::copy(file_magic, header.begin());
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

std::set<StoredDocumentName> documents_on_intact_pages(std::string const& name, std::filesystem::path const& directory)
{
    auto const path = detail::database_file_of(name, directory);
    FileReader file(path);
    auto log_path = path;
    log_path += "-wal";
    auto const [page_size, logged] = pages_of_log(log_path, page_size_of(file));
    std::set<StoredDocumentName> documents;
    if (!page_size)
        return documents;
    for (std::uint64_t page = 1; page * *page_size <= file.size(); ++page)
        if (!logged.contains(page))
            add_documents_of_page(file.read((page - 1) * *page_size, *page_size), page, documents);
    for (auto const& [page, bytes] : logged)
        add_documents_of_page(bytes, page, documents);
    return documents;
}

bool rewrite_damaged_header(std::string const& name, std::filesystem::path const& directory)
{
    auto const path = detail::database_file_of(name, directory);
    Bytes header;
    {
        FileReader file(path);
        header = file.read(0, file_header_size);
        auto const page_size = is_sound_header(header) ? page_size_of(file) : page_size_shown(file);
        if (!page_size)
            return false;
        auto const pages = static_cast<std::uint32_t>(file.size() / *page_size);
        if (is_sound_header(header)) {
            // A file cut short: SQLite takes none of its pages while the header counts more.
            if (number_at(header, 28, 4) <= pages)
                return false;
            put_number(header, 28, 4, pages);
            put_number(header, 92, 4, number_at(header, 24, 4));
        } else {
            header = sound_header(*page_size, pages, has_log(path));
        }
    }
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out.write(reinterpret_cast<char const*>(header.data()), static_cast<std::streamsize>(header.size()));
    return static_cast<bool>(out.flush());
}

} // namespace osr::foundation::data
