#pragma once

// The database opens beside the steps of the start that need none: the open counts the documents,
// which reads the whole index of them, and a damaged database's carry reads every page of it. A
// SIGTERM meanwhile (a log-out) must not wait for either: the carry is marked on the disk and
// finished by the next start, so the run may end at once.

#include "data/database/application_database.h"
#include "frame/database_damage.h"

#include <QObject>

#include <functional>
#include <future>
#include <optional>

namespace utility {
class UnixSignalHandler;
}

namespace frame {

class DatabaseOpeningAside : public QObject {
    Q_OBJECT

public:
    // Runs `open` on a thread of its own; what it raises comes out of `wait`.
    explicit DatabaseOpeningAside(std::function<DatabaseOpening()> open);

    // The opening, once the thread gave it; nothing when SIGTERM came first. The window's thread
    // answers events meanwhile.
    std::optional<DatabaseOpening> wait(utility::UnixSignalHandler const& handler);
    // The opening, however long it takes.
    DatabaseOpening get();

Q_SIGNALS:
    // From the opening's thread.
    void opened();

private:
    std::future<DatabaseOpening> opening_;
};

} // namespace frame
