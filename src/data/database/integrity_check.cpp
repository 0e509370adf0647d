#include "data/database/integrity_check.h"

#include "data/database/application_database.h"
#include "log/log_categories.h"

#include "foundation/logging/logger.h"

#include <QMetaObject>
#include <QObject>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <exception>
#include <stop_token>

namespace data::database {

namespace {

auto integrity_log()
{
    return osr::foundation::logging::detail::logger(log_c_app());
}

// The check yields the cores to the application's own work: it only reads what the user waits for
// nothing of.
void lower_this_threads_priority()
{
    constexpr int background_niceness = 10;
    static_cast<void>(::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), background_niceness));
}

// A check that fails on its own account tells as one that could not read the file: the thread
// never ends the process.
osr::foundation::data::DatabaseCheckResult checked_pages(DataFolder const& folder, std::stop_token const& stop)
{
    try {
        return osr::foundation::data::check_database_pages(folder.database_name(), folder.directory(), stop);
    } catch (std::exception const& error) {
        return {osr::foundation::data::DatabaseCheck::Unknown, error.what()};
    }
}

} // namespace

IntegrityCheck::IntegrityCheck(DataFolder folder, Done done)
    : folder_(std::move(folder))
    , done_(std::move(done))
{
}

IntegrityCheck::~IntegrityCheck() = default;

void IntegrityCheck::stop()
{
    stopped_ = true;
    thread_.request_stop();
}

void IntegrityCheck::start()
{
    if (thread_.joinable() || stopped_)
        return;
    thread_ = std::jthread([this](std::stop_token const& stop) {
        lower_this_threads_priority();
        auto const started = std::chrono::steady_clock::now();
        auto result = checked_pages(folder_, stop);
        auto const took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        switch (result.state) {
        case osr::foundation::data::DatabaseCheck::Damaged:
            note_damage_found(folder_, result.reason);
            break;
        case osr::foundation::data::DatabaseCheck::Sound:
            integrity_log()->info("The check of every page of the database '{}' found it sound in {:.1f} s", folder_.database_name(), took);
            break;
        case osr::foundation::data::DatabaseCheck::Absent:
        case osr::foundation::data::DatabaseCheck::Unknown:
            if (!stop.stop_requested())
                integrity_log()->warn("The pages of the database '{}' could not be checked: {}",
                                      folder_.database_name(), result.reason);
            break;
        }
        if (stop.stop_requested())
            return;
        // The thread is joined before the object goes, and a call still queued goes with it.
        QMetaObject::invokeMethod(this, [this, result = std::move(result)] { done_(result); }, Qt::QueuedConnection);
    });
}

} // namespace data::database
