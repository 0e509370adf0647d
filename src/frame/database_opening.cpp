/*
 * Runs the opening on a `std::async` thread and brings its news to the window's thread by signals.
 * `wait` turns a local event loop until the opening is told, SIGTERM comes or the repair window is
 * closed, while queued progress creates and feeds that window. The result sits in one future: once
 * `wait` or `get` has taken it, neither may be called again.
 */
#include "frame/database_opening.h"

#include "frame/repair_window.h"
#include "log/log_categories.h"
#include "utility/unix_signal_handler.h"

#include "foundation/logging/logger.h"

#include <QEventLoop>
#include <QScopeGuard>

#include <chrono>
#include <utility>

namespace frame {

DatabaseOpeningAside::DatabaseOpeningAside(Open open)
{
    // Queued to the window's thread, so that what the carry tells before `wait` shows once it waits.
    connect(this, &DatabaseOpeningAside::carried, this, &DatabaseOpeningAside::show_carried);
    // The guard emits `opened` even when `open` throws, so the loop still ends; the future keeps
    // the exception for whoever takes the result.
    opening_ = std::async(std::launch::async, [this, open = std::move(open)] {
        auto const told = qScopeGuard([this] { Q_EMIT opened(); });
        return open([this](std::size_t documents) { Q_EMIT carried(documents); });
    });
}

// A future from `std::async` blocks here until its thread ends, so a run that must not wait for a
// carry has to end without destroying this object.
DatabaseOpeningAside::~DatabaseOpeningAside() = default;

std::optional<DatabaseOpening> DatabaseOpeningAside::wait(utility::UnixSignalHandler const& handler)
{
    QEventLoop loop;
    bool ended = false;
    auto const end = [&loop, &ended] {
        ended = true;
        loop.quit();
    };
    connect(this, &DatabaseOpeningAside::opened, &loop, &QEventLoop::quit);
    connect(this, &DatabaseOpeningAside::repair_closed, &loop, end);
    connect(&handler, &utility::UnixSignalHandler::terminate_requested, &loop, end);
    // The thread may have told before the connections were there.
    if (opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        loop.exec();
    // Set before the window goes: a `carried` still queued would otherwise build a new one.
    waited_ = true;
    repair_window_.reset();
    if (ended)
        return std::nullopt;
    return opening_.get();
}

DatabaseOpening DatabaseOpeningAside::get()
{
    return opening_.get();
}

void DatabaseOpeningAside::bring_to_front()
{
    if (!repair_window_)
        return;
    repair_window_->raise();
    repair_window_->activateWindow();
}

void DatabaseOpeningAside::show_carried(std::size_t documents)
{
    if (waited_)
        return;
    // Created at the first progress only, so an opening that carries nothing shows no window.
    if (!repair_window_) {
        app_log()->info("Kivo shows that it repairs its database while it carries the documents of the damaged one");
        repair_window_ = std::make_unique<RepairWindow>();
        connect(repair_window_.get(), &RepairWindow::quit_requested, this, [this] {
            app_log()->info("The repair window was closed; Kivo leaves, and the next start goes on with the repair.");
            Q_EMIT repair_closed();
        });
        repair_window_->show();
    }
    repair_window_->show_carried(documents);
}

} // namespace frame
