#pragma once

// The database opens beside the steps of the start that need none: the open counts the documents,
// which reads the whole index of them, and a damaged database's carry reads every page of it, which
// the repair window shows while it goes on (repair_window.h). A SIGTERM meanwhile (a log-out), or
// the user who closes that window, must not wait for either: the carry is marked on the disk and
// finished by the next start, so the run may end at once.

#include "data/database/application_database.h"
#include "frame/database_damage.h"

#include <QObject>

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace utility {
class UnixSignalHandler;
}

namespace frame {

class RepairWindow;

class DatabaseOpeningAside : public QObject {
    Q_OBJECT

public:
    using Open = std::function<DatabaseOpening(data::database::CarryProgress const& progress)>;

    // Runs `open` on a thread of its own, handing it the progress of a carry; what it raises comes
    // out of `wait`.
    explicit DatabaseOpeningAside(Open open);
    ~DatabaseOpeningAside() override;

    // The opening, once the thread gave it; nothing when SIGTERM came first or the user closed the
    // repair window. The window's thread answers events meanwhile, and shows the repair window
    // while a carry goes on.
    std::optional<DatabaseOpening> wait(utility::UnixSignalHandler const& handler);
    // The opening, however long it takes.
    DatabaseOpening get();

    // Brings the repair window to the front, when it is shown.
    void bring_to_front();

Q_SIGNALS:
    // From the opening's thread.
    void opened();
    // From the opening's thread: the new database holds `documents` of the damaged one's so far.
    void carried(std::size_t documents);
    // The user closed the repair window.
    void repair_closed();

private:
    void show_carried(std::size_t documents);

    std::future<DatabaseOpening> opening_;
    std::unique_ptr<RepairWindow> repair_window_;
    // Told on the window's thread once `wait` returned, a carry's progress is no longer shown.
    bool waited_ = false;
};

} // namespace frame
