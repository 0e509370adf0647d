#include "foundation/logging/manager.h"

#include "foundation/logging/logger.h"
#include "foundation/logging/sinks.h"

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/ansicolor_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace osr::foundation::logging {

namespace {

constexpr std::size_t max_file_size = 5 * 1024 * 1024;
constexpr std::size_t max_files = 5;
constexpr char const* pattern = "[%Y-%m-%d %H:%M:%S.%e] [%t] [%n] [%l] %v";

// "Ostrel/Kivo" keeps its log in "<data>/Ostrel/Kivo/Kivo.log".
std::string file_name_for(std::string_view app_id)
{
    auto const slash = app_id.rfind('/');
    auto const name = slash == std::string_view::npos ? app_id : app_id.substr(slash + 1);
    return std::string(name.empty() ? std::string_view("application") : name) + ".log";
}

void install(std::shared_ptr<spdlog::sinks::sink> const& sink)
{
    sink->set_pattern(pattern);
    detail::add_sink(sink);
}

} // namespace

struct Manager::Sinks {
    std::shared_ptr<spdlog::sinks::sink> file;
    std::shared_ptr<spdlog::sinks::sink> console;
};

Manager::Manager(std::filesystem::path const& folder, std::string_view app_id,
                 spdlog::level::level_enum console_level)
    : sinks_(std::make_unique<Sinks>())
{
    auto const path = folder / file_name_for(app_id);
    log_filename_ = path.string();
    sinks_->console = std::make_shared<spdlog::sinks::ansicolor_stderr_sink_mt>();
    // The console is for whoever started the application: what happens, not how. Every level
    // still reaches the log file, which the log export hands on.
    sinks_->console->set_level(console_level);
    install(sinks_->console);
    // Without its file the application still starts: a log file it cannot open (one left behind
    // by a run under another user, say) is no reason to refuse the user.
    try {
        sinks_->file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(log_filename_, max_file_size, max_files);
        install(sinks_->file);
    } catch (std::exception const& error) {
        detail::logger(log_c_foundation())
            ->error("Cannot write the log file '{}', logging to the standard error stream only: {}", log_filename_,
                    error.what());
    }
    create_logger(&log_c_foundation);
}

Manager::~Manager()
{
    flush();
    if (sinks_->file)
        detail::remove_sink(sinks_->file);
    detail::remove_sink(sinks_->console);
}

std::shared_ptr<spdlog::logger> Manager::create_logger(CategoryFunction category, bool /*asynchronous*/)
{
    return detail::logger(category());
}

std::string Manager::log_filename() const
{
    return log_filename_;
}

void Manager::flush()
{
    if (sinks_->file)
        sinks_->file->flush();
    sinks_->console->flush();
}

} // namespace osr::foundation::logging
