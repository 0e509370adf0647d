#include "foundation/logging/category.h"
#include "foundation/logging/logger.h"
#include "foundation/logging/sinks.h"

#include <spdlog/sinks/dist_sink.h>

#include <map>
#include <mutex>
#include <string>

namespace osr::foundation::logging {

namespace {

// All category loggers share one fan-out sink, so outputs added later (the log file, a test's
// capture) reach loggers that were made before.
struct Registry {
    std::mutex mutex;
    std::shared_ptr<spdlog::sinks::dist_sink_mt> fan_out = std::make_shared<spdlog::sinks::dist_sink_mt>();
    std::map<std::string, std::shared_ptr<spdlog::logger>, std::less<>> loggers;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

} // namespace

Category const& log_c_default()
{
    static Category const category{"default"};
    return category;
}

namespace detail {

std::shared_ptr<spdlog::logger> logger(Category const& category)
{
    auto& reg = registry();
    std::lock_guard lock(reg.mutex);
    if (auto found = reg.loggers.find(category.name()); found != reg.loggers.end())
        return found->second;
    auto made = std::make_shared<spdlog::logger>(std::string(category.name()), reg.fan_out);
    made->set_level(spdlog::level::trace);
    // Every line reaches the file at once: a run that crashes or is killed must leave its last
    // lines behind, and no flush can run then.
    made->flush_on(spdlog::level::trace);
    reg.loggers.emplace(std::string(category.name()), made);
    return made;
}

void add_sink(std::shared_ptr<spdlog::sinks::sink> sink)
{
    registry().fan_out->add_sink(std::move(sink));
}

void remove_sink(std::shared_ptr<spdlog::sinks::sink> const& sink)
{
    registry().fan_out->remove_sink(sink);
}

} // namespace detail
} // namespace osr::foundation::logging

namespace osr::foundation {

logging::Category const& log_c_foundation()
{
    static logging::Category const category{"foundation"};
    return category;
}

} // namespace osr::foundation
