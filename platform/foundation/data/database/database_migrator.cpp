/*
 * Copies collections from a source database into a target on a worker thread. For each spec, run
 * builds a CollectionCopy; copy_collection reads the watermark, streams the source rows from one
 * read transaction and writes them to the target in batches, each in its own write transaction.
 * The new watermark is stored only after the last batch, so a stopped or failed collection is read
 * again from the old one. An exception ends its collection, and the first failure's kind is kept.
 * A stop request arrives through the jthread's token and suppresses finished().
 */
#include "foundation/data/database/database_migrator.h"

#include "foundation/data/database/database.h"
#include "foundation/data/database/database_p.h"
#include "foundation/data/database/database_sql.h"
#include "foundation/logging/logger.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <thread>

namespace osr::foundation::data {

namespace detail {

namespace {

// Documents per write transaction: few commits, and readers of the target are never held up long.
constexpr std::size_t batch_size = 200;

struct SourceDocument {
    std::string id;
    std::optional<std::string> last_user_modified;
    std::string body;
};

// Apart from the two counters it holds only references, so it must not outlive the run that made
// it; each collection gets its own.
struct CollectionCopy {
    DatabasePrivate& target;
    DatabasePrivate& source;
    DatabaseMigrationSpec const& spec;
    std::string const& key;
    std::string const& writer;
    std::stop_token const& stop;

    std::size_t read = 0;
    std::size_t written = 0;
};

std::optional<std::string> read_watermark(CollectionCopy const& copy)
{
    // No value makes the copy read every document. The same happens with a key for which no
    // watermark was stored yet.
    if (copy.key.empty())
        return std::nullopt;
    auto connection = copy.target.pool.acquire();
    auto statement = connection->prepare(sql::select_watermark);
    statement.bind(1, copy.key);
    statement.bind(2, copy.spec.scope);
    statement.bind(3, copy.spec.type);
    return statement.step() ? std::optional(statement.text(0)) : std::nullopt;
}

void store_watermark(CollectionCopy const& copy, std::string const& value)
{
    auto connection = copy.target.pool.acquire();
    auto statement = connection->prepare(sql::store_watermark);
    statement.bind(1, copy.key);
    statement.bind(2, copy.spec.scope);
    statement.bind(3, copy.spec.type);
    statement.bind(4, value);
    statement.run();
}

void write_batch(CollectionCopy& copy, std::vector<SourceDocument> const& batch)
{
    auto connection = copy.target.pool.acquire();
    // Declared between the lease and the transaction, so on leaving, the transaction ends first,
    // then the stoppable wait, and only then does the connection go back to the pool.
    StoppableWait const wait(*connection, copy.stop);
    Transaction transaction(*connection, Transaction::Kind::Write);
    for (auto const& document : batch) {
        {
            auto upsert = connection->prepare(sql::upsert_newer_document);
            upsert.bind(1, copy.spec.scope);
            upsert.bind(2, copy.spec.type);
            upsert.bind(3, document.id);
            upsert.bind(4, document.last_user_modified);
            upsert.bind(5, document.body);
            upsert.run();
        }
        // Zero means the target kept its document because the source's is not newer. It is then
        // neither recorded as a change nor counted: a batch of 200 with 3 newer documents gives 3
        // change records.
        if (connection->changes() == 0)
            continue;
        record_change(*connection, copy.spec.scope, copy.spec.type, document.id, copy.writer);
        ++copy.written;
    }
    transaction.commit();
}

// Copies the collection; false when stopped before the end.
bool copy_documents(CollectionCopy& copy, std::optional<std::string> const& watermark,
                    std::optional<std::string>& newest)
{
    auto connection = copy.source.pool.acquire();
    // All rows come from the one state this transaction sees, however long the batches take and
    // whatever others write meanwhile.
    Transaction snapshot(*connection, Transaction::Kind::Read);
    auto statement = connection->prepare(sql::select_documents_newer_than);
    statement.bind(1, copy.spec.scope);
    statement.bind(2, copy.spec.type);
    statement.bind(3, watermark);
    std::vector<SourceDocument> batch;
    while (statement.step()) {
        batch.push_back(SourceDocument{statement.text(0), statement.optional_text(1), statement.text(2)});
        ++copy.read;
        if (batch.back().last_user_modified)
            newest = batch.back().last_user_modified; // rows come in ascending order
        if (batch.size() == batch_size) {
            write_batch(copy, batch);
            batch.clear();
            if (copy.stop.stop_requested())
                return false;
        }
    }
    // Writes the remainder: 450 documents give batches of 200, 200 and 50. After exactly 400 the
    // batch is empty and the transaction commits no rows.
    write_batch(copy, batch);
    return true;
}

// False when stopped before the end.
bool copy_collection(CollectionCopy& copy)
{
    auto const watermark = read_watermark(copy);
    std::optional<std::string> newest;
    if (!copy_documents(copy, watermark, newest))
        return false;
    // Comes after every batch is committed. When a copy stops after 400 of 450 documents, the next
    // run reads all 450 again and the upsert leaves those already copied alone. Where no document
    // read had a mark, newest is empty and the old watermark stays.
    if (!copy.key.empty() && newest)
        store_watermark(copy, *newest);
    logging::detail::logger(log_c_foundation())
        ->info("Migrated {} of {} documents of {}/{} from database '{}' into '{}'", copy.written, copy.read,
               copy.spec.scope, copy.spec.type, copy.source.name, copy.target.name);
    return true;
}

} // namespace

struct DatabaseMigratorPrivate {
    std::shared_ptr<Database> target;
    std::shared_ptr<Database> source;
    std::vector<DatabaseMigrationSpec> specs;
    std::string key;
    bool started = false;
    // Written on the migrator's thread before `finished()` is queued, read after it came.
    std::optional<DatabaseFailure> failure;
    // Declared last: joined first when the migrator goes.
    std::jthread worker;

    // False when stopped before every collection was copied.
    bool run(std::stop_token const& stop, DatabasePrivate& target_d, DatabasePrivate& source_d)
    {
        // The copies are recorded under a name made for this run and not the target handle's,
        // since a notifier skips the changes of its own writer; this way the target's listeners
        // hear of them.
        auto const writer = new_writer_name();
        for (auto const& spec : specs) {
            if (stop.stop_requested())
                return false;
            CollectionCopy copy{target_d, source_d, spec, key, writer, stop};
            try {
                if (!copy_collection(copy))
                    return false;
            } catch (std::exception const& error) {
                // A wait for another writer's lock ends, failing, once the migrator goes.
                if (stop.stop_requested())
                    return false;
                logging::detail::logger(log_c_foundation())
                    ->error("Migrating {}/{} from database '{}' failed: {}", spec.scope, spec.type, source_d.name,
                            error.what());
                if (!failure)
                    failure = failure_of(error);
            }
        }
        // True means the end of the list was reached, not that every collection succeeded;
        // failures show in the failure field.
        return true;
    }

    // As run, on the migrator's own thread, which nothing may end: what the copies do not take
    // themselves (a failure outside them, an exception outside the standard family) is logged,
    // and the migration ends as one whose collections failed.
    bool run_guarded(std::stop_token const& stop, DatabasePrivate& target_d, DatabasePrivate& source_d)
    {
        try {
            return run(stop, target_d, source_d);
        } catch (std::exception const& error) {
            log_failure(source_d, error.what());
            if (!failure)
                failure = failure_of(error);
        } catch (...) {
            log_failure(source_d, "an exception outside the standard family");
            if (!failure)
                failure = DatabaseFailure::Other;
        }
        // A failure without a stop request counts as an end, so finished() still comes; with one
        // it counts as stopped.
        return !stop.stop_requested();
    }

    static void log_failure(DatabasePrivate const& source_d, char const* reason)
    {
        logging::detail::logger(log_c_foundation())
            ->error("Migrating from database '{}' failed: {}", source_d.name, reason);
    }
};

} // namespace detail

DatabaseMigrator::DatabaseMigrator(std::shared_ptr<Database> target, std::shared_ptr<Database> source,
                                   std::vector<DatabaseMigrationSpec> specs, std::string key, QObject* parent)
    : QObject(parent),
      d_(std::make_unique<detail::DatabaseMigratorPrivate>(
          detail::DatabaseMigratorPrivate{std::move(target), std::move(source), std::move(specs), std::move(key)}))
{
    if (!d_->target || !d_->source)
        throw std::invalid_argument("A database migrator needs a target and a source database");
}

// Destroying the private part asks the worker to stop and joins it while the databases it refers
// to are still held. A finished() already queued is dropped by Qt together with this object.
DatabaseMigrator::~DatabaseMigrator() = default;

std::optional<DatabaseFailure> DatabaseMigrator::failure() const
{
    return d_->failure;
}

void DatabaseMigrator::start()
{
    if (d_->started)
        throw std::logic_error("A database migrator runs once");
    d_->started = true;
    d_->worker = std::jthread([this, &target = *d_->target->d_, &source = *d_->source->d_](std::stop_token stop) {
        if (!d_->run_guarded(stop, target, source)) {
            logging::detail::logger(log_c_foundation())
                ->warn("Migrating from database '{}' into '{}' stopped before the end and is incomplete; a later "
                       "run copies the rest",
                       source.name, target.name);
            return;
        }
        // Queued, so the signal is emitted on this object's thread, after the worker's last write
        // to failure.
        if (!stop.stop_requested())
            QMetaObject::invokeMethod(this, [this] { Q_EMIT finished(); }, Qt::QueuedConnection);
    });
}

} // namespace osr::foundation::data
