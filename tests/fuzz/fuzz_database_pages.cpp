// A damaged database file and its write-ahead log are outside bytes: the reader of their pages and
// the header it writes over a damaged one must end with what the pages give, never crash, hang or
// take memory beyond what the bytes can hold, whatever the bytes name (page numbers, sizes, chains).
//
// An input is a database file and its log: four bytes (big-endian) give the file's length, the
// file's bytes follow, then the log's. Seeds: tests/fuzz/corpus/database_pages (made by
// make_database_pages_seeds.py).

#include "foundation/data/database/database_pages.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A folder of this process's own, made once: the reader takes its files from a folder.
fs::path const& scratch_folder()
{
    static fs::path const folder = [] {
        auto made = fs::temp_directory_path() / ("kivo_fuzz_database_pages." + std::to_string(::getpid()));
        fs::create_directories(made / "kivo_db.cblite2");
        return made;
    }();
    // Registered once the path is made, so that it runs at exit before the path is gone.
    [[maybe_unused]] static int const removed_at_exit = std::atexit([] {
        std::error_code ignored;
        fs::remove_all(scratch_folder(), ignored);
    });
    return folder;
}

void write_file(fs::path const& path, std::uint8_t const* bytes, std::size_t size)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<char const*>(bytes), static_cast<std::streamsize>(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    if (size < 4)
        return 0;
    std::size_t const declared = (std::size_t{bytes[0]} << 24) | (std::size_t{bytes[1]} << 16)
                               | (std::size_t{bytes[2]} << 8) | bytes[3];
    auto const file_size = std::min(declared, size - 4);
    auto const folder = scratch_folder() / "kivo_db.cblite2";
    write_file(folder / "db.sqlite3", bytes + 4, file_size);
    std::error_code ignored;
    fs::remove(folder / "db.sqlite3-wal", ignored);
    if (auto const log_size = size - 4 - file_size; log_size > 0)
        write_file(folder / "db.sqlite3-wal", bytes + 4 + file_size, log_size);

    std::optional<std::size_t> page_size;
    try {
        osr::foundation::data::DatabasePages const pages(folder);
        for (auto const& document : pages.documents()) {
            auto const text = pages.text_of(document.name);
            static_cast<void>(pages.holds(document.name, document.last_user_modified, text.value_or(std::string(3, 'x'))));
            static_cast<void>(pages.possibly_older(document.name));
        }
        static_cast<void>(pages.named().size() + pages.possibly_named().size());
        static_cast<void>(pages.names_every_document() && pages.read_whole_by_sqlite());
        page_size = pages.page_size();
    } catch (std::exception const&) {
        return 0;
    }
    if (page_size) {
        try {
            static_cast<void>(osr::foundation::data::rewrite_damaged_header("kivo_db", scratch_folder(), *page_size));
        } catch (std::exception const&) {
        }
    }
    return 0;
}
