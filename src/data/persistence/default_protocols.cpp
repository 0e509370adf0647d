/*
 * Locates the bundled protocols and lists the files of one extension directly inside a directory.
 * The filesystem queries report through error codes, so a failure is logged and what was found
 * until then is still returned.
 */
#include "data/persistence/default_protocols.h"

#include "log/log_categories.h"
#include "utility/drop_in_directory.h"

#include "foundation/logging/logger.h"

#include <system_error>

namespace data::persistence {

namespace fs = std::filesystem;

std::filesystem::path bundled_default_protocols_directory()
{
    return utility::drop_in_directory() / "default_protocols";
}

namespace detail {

namespace {

void log_skipped(fs::path const& path, std::error_code const& error)
{
    osr::foundation::logging::detail::logger(log_c_app())
        ->warn("Skipping default protocols at '{}': {}", path.string(), error.message());
}

} // namespace

// `extension` needs its leading dot, as `path::extension` returns it. The files come in the
// filesystem's order, unsorted.
std::vector<fs::path> document_files_in(fs::path const& directory, std::string_view extension)
{
    std::vector<fs::path> files;
    std::error_code error;
    auto const status = fs::status(directory, error);
    if (!fs::is_directory(status)) {
        // A missing directory can set `error` too, but it is an ordinary case and stays out of the
        // log.
        if (error && status.type() != fs::file_type::not_found)
            log_skipped(directory, error);
        return files;
    }
    fs::directory_iterator entry(directory, error);
    for (fs::directory_iterator const end; !error && entry != end; entry.increment(error)) {
        if (entry->path().extension() != extension)
            continue;
        // A code of its own, because a failure stored in `error` would end the whole walk.
        std::error_code entry_error;
        if (entry->is_regular_file(entry_error))
            files.push_back(entry->path());
        else if (entry_error)
            log_skipped(entry->path(), entry_error);
    }
    if (error)
        log_skipped(directory, error);
    return files;
}

} // namespace detail

} // namespace data::persistence
