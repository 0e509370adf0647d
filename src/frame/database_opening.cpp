#include "frame/database_opening.h"

#include "utility/unix_signal_handler.h"

#include <QEventLoop>
#include <QScopeGuard>

#include <chrono>
#include <utility>

namespace frame {

DatabaseOpeningAside::DatabaseOpeningAside(std::function<DatabaseOpening()> open)
{
    opening_ = std::async(std::launch::async, [this, open = std::move(open)] {
        auto const told = qScopeGuard([this] { Q_EMIT opened(); });
        return open();
    });
}

std::optional<DatabaseOpening> DatabaseOpeningAside::wait(utility::UnixSignalHandler const& handler)
{
    QEventLoop loop;
    bool terminated = false;
    connect(this, &DatabaseOpeningAside::opened, &loop, &QEventLoop::quit);
    connect(&handler, &utility::UnixSignalHandler::terminate_requested, &loop, [&loop, &terminated] {
        terminated = true;
        loop.quit();
    });
    // The thread may have told before the connections were there.
    if (opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        loop.exec();
    if (terminated)
        return std::nullopt;
    return opening_.get();
}

DatabaseOpening DatabaseOpeningAside::get()
{
    return opening_.get();
}

} // namespace frame
