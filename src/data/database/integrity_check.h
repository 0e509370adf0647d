#pragma once

#include "data/database/data_folder.h"

#include "foundation/data/database/database_check.h"

#include <functional>
#include <thread>

#include <QObject>

namespace data::database {

// Checks every page of the database of a data folder while the application runs, on a thread
// of its own at a low priority: the check reads the whole file, long for a large archive, so it is
// no part of the start (the checks at open are). A damaged database is noted for the next start to
// move aside (note_damage_found) before `done` hears of it; `done` runs on the check's thread (the
// one it was made on), and not after the check is gone. Destroying the check stops a running one
// soon. Connections made with the check as their context go with it.
class IntegrityCheck : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(osr::foundation::data::DatabaseCheckResult const& result)>;

    IntegrityCheck(DataFolder folder, Done done);
    ~IntegrityCheck() override;
    IntegrityCheck(IntegrityCheck const&) = delete;
    IntegrityCheck& operator=(IntegrityCheck const&) = delete;

    // Starts the check; later calls do nothing.
    void start();
    // Asks a running check to end and returns at once, for a process that leaves without waiting
    // for it (SQLite checks a large file's pages in one step that may not heed the request); `done`
    // hears nothing of it. No check starts after.
    void stop();

private:
    DataFolder folder_;
    Done done_;
    bool stopped_ = false;
    // Last: stopped and joined first.
    std::jthread thread_;
};

} // namespace data::database
