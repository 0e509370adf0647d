/*
 * Turns a database path into a SQLite URI by escaping it character by character, then picks the
 * open mode from the neighbouring "-wal" file.
 */
#include "foundation/data/database/read_only_uri.h"

#include <fmt/format.h>

#include <system_error>

namespace osr::foundation::data::detail {

std::string read_only_uri(std::filesystem::path const& file)
{
    std::string uri = "file:";
    for (char const c : file.string()) {
        // Left raw, these would end the path or start an escape: `a#1.db` becomes `a%231.db`.
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    auto wal = file;
    wal += "-wal";
    std::error_code error;
    bool const has_log = std::filesystem::exists(wal, error) && std::filesystem::file_size(wal, error) > 0;
    return uri + (has_log ? "?mode=ro" : "?immutable=1");
}

} // namespace osr::foundation::data::detail
