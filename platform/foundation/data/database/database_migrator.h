#pragma once

#include "foundation/data/database/database_error.h"
#include "foundation/data/database/database_migration_spec.h"

#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace osr::foundation::data {

class Database;

namespace detail {
struct DatabaseMigratorPrivate;
}

// Copies collections of one database into another, on a thread of its own.
//
// A document the target lacks is added; one the target holds is replaced only when the source's
// last-user-modified mark is newer. With a non-empty key, the target keeps, per key and
// collection, the newest mark copied so far (the watermark), and a later run reads only source
// documents newer than it; documents without a mark are then no longer read. With an empty key
// every run reads every document. The target's own listeners hear of the copied documents.
//
// A failure in one collection is logged and ends that collection only; its watermark stays where
// it was, so a later run copies its documents again. Anything else that raises on the migrator's
// thread is logged and ends the copying there. `finished()` comes once, when every listed
// collection is done or the copying ended so, whatever failed, on the thread of this object.
// Destroying the migrator while it copies stops the copying after the current batch, or at once
// while the batch waits for another writer's lock, without `finished()`.
class DatabaseMigrator : public QObject {
    Q_OBJECT

public:
    DatabaseMigrator(std::shared_ptr<Database> target, std::shared_ptr<Database> source,
                     std::vector<DatabaseMigrationSpec> specs, std::string key, QObject* parent = nullptr);
    ~DatabaseMigrator() override;

    // Starts copying and returns at once. A migrator runs once; a second call is a programming error.
    void start();

    // Once `finished()` came: what failed the first collection that failed (or the copying as a
    // whole), nothing when every collection was copied.
    [[nodiscard]] std::optional<DatabaseFailure> failure() const;

Q_SIGNALS:
    void finished();

private:
    std::unique_ptr<detail::DatabaseMigratorPrivate> d_;
};

} // namespace osr::foundation::data
