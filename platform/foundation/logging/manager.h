#pragma once

#include "foundation/logging/category.h"

#include <spdlog/logger.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace osr::foundation::logging {

// Sets up logging for one application: a rotating log file directly in `folder` (the application's
// data folder, which the caller knows) with every level, and the standard error stream with info
// and above (or `console_level`); when the file cannot be opened, the standard error stream alone
// (and the reason is logged). Create it first in `main`
// and keep it until `main` returns; messages logged before it exists or after it is gone reach
// no output.
class Manager {
public:
    Manager(std::filesystem::path const& folder, std::string_view app_id,
            spdlog::level::level_enum console_level = spdlog::level::info);
    ~Manager();
    Manager(Manager const&) = delete;
    Manager& operator=(Manager const&) = delete;

    // Makes the category's logger ready. `asynchronous` is accepted for callers that ask for it,
    // but every logger writes synchronously so that nothing is lost when the process crashes.
    std::shared_ptr<spdlog::logger> create_logger(CategoryFunction category, bool asynchronous = false);

    // The path of the current log file, as UTF-8 text; the folder is `folder` also when the file
    // could not be opened.
    [[nodiscard]] std::string log_filename() const;

    // Writes everything buffered to the log file.
    void flush();

private:
    struct Sinks;
    std::unique_ptr<Sinks> sinks_;
    std::string log_filename_;
};

} // namespace osr::foundation::logging
