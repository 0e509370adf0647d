/*
 * Sorts an exception into a DatabaseFailure by its dynamic type: a DatabaseError carries its own
 * kind, a system_error is judged by its code, and the rest is Other.
 */
#include "foundation/data/database/database_error.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace osr::foundation::data {

DatabaseFailure failure_of(std::exception const& error)
{
    if (auto const* database = dynamic_cast<DatabaseError const*>(&error))
        return database->failure();
    // The folder's own work: making it, listing it.
    if (auto const* system = dynamic_cast<std::system_error const*>(&error)) {
        auto const code = system->code();
        // EDQUOT is compared by its raw value because std::errc has no name for a used-up disk
        // quota.
        if (code == std::errc::no_space_on_device || code == std::errc::file_too_large || code.value() == EDQUOT)
            return DatabaseFailure::DiskFull;
        if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted
            || code == std::errc::read_only_file_system)
            return DatabaseFailure::NoPermission;
    }
    return DatabaseFailure::Other;
}

} // namespace osr::foundation::data
