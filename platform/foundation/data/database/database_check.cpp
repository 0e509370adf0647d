#include "foundation/data/database/database_check.h"

#include "foundation/data/database/database_layout.h"
#include "foundation/data/database/read_only_uri.h"

#include <sqlite3.h>

#include <memory>
#include <string_view>

namespace osr::foundation::data {

namespace {

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

bool is_damage(int code)
{
    auto const primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

} // namespace

DatabaseCheck check_database(std::string const& name, std::filesystem::path const& directory)
{
    auto const file = directory / (name + ".cblite2") / detail::database_file_name;
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return error ? DatabaseCheck::Unknown : DatabaseCheck::Absent;
    if (std::filesystem::is_directory(file, error))
        return DatabaseCheck::Damaged;

    sqlite3* raw = nullptr;
    auto code = sqlite3_open_v2(detail::read_only_uri(file).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::unique_ptr<sqlite3, CloseDatabase> const db(raw);
    if (code != SQLITE_OK)
        return is_damage(sqlite3_extended_errcode(raw)) ? DatabaseCheck::Damaged : DatabaseCheck::Unknown;
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 5'000);

    sqlite3_stmt* statement_raw = nullptr;
    code = sqlite3_prepare_v2(raw, "PRAGMA quick_check(1)", -1, &statement_raw, nullptr);
    std::unique_ptr<sqlite3_stmt, FinalizeStatement> const statement(statement_raw);
    if (code != SQLITE_OK)
        return is_damage(code) ? DatabaseCheck::Damaged : DatabaseCheck::Unknown;
    code = sqlite3_step(statement_raw);
    if (code != SQLITE_ROW)
        return is_damage(code) ? DatabaseCheck::Damaged : DatabaseCheck::Unknown;
    auto const* verdict = reinterpret_cast<char const*>(sqlite3_column_text(statement_raw, 0));
    return verdict != nullptr && std::string_view(verdict) == "ok" ? DatabaseCheck::Sound : DatabaseCheck::Damaged;
}

} // namespace osr::foundation::data
