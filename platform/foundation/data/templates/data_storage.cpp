#include "foundation/data/templates/data_storage.h"

#include "foundation/data/database/database.h"
#include "foundation/data/database/database_document_keys.h"
#include "foundation/json/tree.h"
#include "foundation/logging/category.h"
#include "foundation/logging/logger.h"

#include <boost/uuid/uuid_io.hpp>

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace osr::foundation::data::detail {

std::string id_text(boost::uuids::uuid const& id)
{
    return boost::uuids::to_string(id);
}

bool contains_text(Database const& database, std::string const& id, CollectionName const& collection)
{
    return database.contains(id, collection.scope, collection.type);
}

std::vector<std::string> load_texts(Database const& database, std::vector<std::string> const& ids,
                                    CollectionName const& collection)
{
    return database.load(ids, collection.scope, collection.type);
}

void load_all_texts(Database const& database, CollectionName const& collection,
                    std::function<void(std::vector<std::string>& texts)> const& take)
{
    // A batch keeps every core busy decoding while its texts stay a small part of the collection.
    constexpr std::size_t batch_size = 256;
    database.load_in_batches(collection.scope, collection.type, "last_user_modified", batch_size, take);
}

void load_all_listed(Database& database, CollectionName const& collection,
                     std::function<void(std::vector<ListedText>& texts)> const& take)
{
    // As many as load_all_texts takes: most are summaries, but those read whole are as long.
    constexpr std::size_t batch_size = 256;
    database.load_listed_in_batches(collection.scope, collection.type, batch_size, take);
}

std::uint64_t add_listener(Database& database, CollectionName const& collection,
                           std::function<void(std::vector<std::string> const&)> listener)
{
    return database.add_documents_changed_listener(collection.scope, collection.type, std::move(listener));
}

void remove_listener(Database& database, std::uint64_t listener_id)
{
    database.remove_documents_changed_listener(listener_id);
}

namespace {

auto storage_log()
{
    return logging::detail::logger(log_c_foundation());
}

// The texts a transaction of a drain writes at most before it commits: large enough that the
// commits of a burst are few, small enough that the first edits of a large drain are soon safe.
constexpr std::size_t transaction_bytes = 1024 * 1024 * 1024;

void log_failure(StorageFailure failure, std::string const& reason)
{
    switch (failure) {
    case StorageFailure::Store:
        storage_log()->error("Storing entry failed because of: {}", reason);
        return;
    case StorageFailure::Remove:
        storage_log()->error("Removing entry failed because of: {}", reason);
        return;
    case StorageFailure::StoreMigrated:
        storage_log()->error("Storing migrated entry failed because of: {}", reason);
        return;
    case StorageFailure::StoreSummaries:
        storage_log()->error("Keeping the summaries of entries failed because of: {}", reason);
        return;
    }
}

// The id a stored text gives, for the log; a note when it gives none.
std::string id_for_the_log(std::string const& text)
{
    json::Tree tree;
    try {
        if (tree.parse(text))
            return document_keys(tree.root()).id;
    } catch (std::invalid_argument const&) {
    }
    return "(without a readable id)";
}

} // namespace

void write_in_transactions(Database& database, std::vector<TextWrite>& writes, CollectionName const& collection,
                           WriteFailureLog& failures)
{
    for (auto const& write : writes)
        if (!write.failure.empty())
            failures.failed(StorageFailure::Store, write.failure);
    auto next = writes.begin();
    while (next != writes.end()) {
        std::vector<TextWrite*> members;
        std::vector<KeyedText> texts;
        std::vector<std::string> removed;
        std::size_t bytes = 0;
        for (; next != writes.end() && bytes < transaction_bytes; ++next) {
            if (next->written)
                continue;
            members.push_back(&*next);
            if (next->text) {
                bytes += next->text->text.size();
                texts.push_back(std::move(*next->text));
            } else {
                removed.push_back(next->id);
            }
        }
        try {
            database.write(texts, removed, collection.scope, collection.type);
            for (auto* member : members)
                member->written = true;
        } catch (std::exception const& error) {
            // The database fails (a full disk): what is left waits for the retry with this.
            failures.failed(texts.empty() ? StorageFailure::Remove : StorageFailure::Store, error.what());
            return;
        }
    }
}

void write_back_migrated(Database& database, std::vector<KeyedText> const& texts, CollectionName const& collection,
                         WriteFailureLog& failures)
{
    if (texts.empty())
        return;
    try {
        database.write(texts, {}, collection.scope, collection.type);
    } catch (std::exception const& error) {
        failures.failed(StorageFailure::StoreMigrated, error.what());
    }
}

void fill_summaries(Database& database, std::vector<FoundSummary> const& summaries, CollectionName const& collection,
                    WriteFailureLog& failures)
{
    try {
        database.fill_summaries(summaries, collection.scope, collection.type);
    } catch (std::exception const& error) {
        failures.failed(StorageFailure::StoreSummaries, error.what());
    }
}

void WriteFailureLog::failed(StorageFailure failure, std::string const& reason)
{
    if (counts_[{failure, reason}]++ == 0)
        log_failure(failure, reason);
}

void WriteFailureLog::end(bool resumed)
{
    for (auto const& [failure, count] : counts_)
        if (count > 1)
            storage_log()->error("The failure \"{}\" came {} times in collection {}/{} until {}", failure.second, count,
                                 collection_.scope, collection_.type,
                                 resumed ? "writes succeeded again" : "the storage closed");
    counts_.clear();
}

void log_unreadable(std::string const& text, CollectionName const& collection, std::exception const& error)
{
    std::string_view const reason = error.what();
    // The serialisers' own words for a document of a newer version than they know.
    if (reason.starts_with("Future version "))
        storage_log()->error("Loading storage entry failed (probably because of too new data): {}", reason);
    storage_log()->error("Stored document {} of collection {}/{} cannot be read and is left out: {}",
                         id_for_the_log(text), collection.scope, collection.type, reason);
}

namespace {

// Indices handed out at once: small runs keep the locality of one thread; larger ones go out in
// slices.
constexpr std::size_t parallel_slice = 32;

// One call's indices, shared with the helpers it asks for: a helper that starts after every index
// was taken touches only this, never the caller's job, which may be gone by then.
struct ParallelRun {
    ParallelRun(std::size_t count, std::function<void(std::size_t index)> const& job) : count(count), job(&job) {}

    // Takes slices of indices until none are left; true when this call finished the last index.
    bool work()
    {
        bool finished_last = false;
        for (auto first = next.fetch_add(parallel_slice); first < count; first = next.fetch_add(parallel_slice)) {
            auto const end = std::min(count, first + parallel_slice);
            for (auto index = first; index < end; ++index)
                run_guarded(index);
            finished_last = done.fetch_add(end - first) + (end - first) == count;
        }
        return finished_last;
    }

    // The jobs catch what they expect; whatever else one raises ends no helper thread: the first
    // such failure is the caller's, once every index is done.
    void run_guarded(std::size_t index)
    {
        try {
            (*job)(index);
        } catch (...) {
            std::lock_guard const lock(mutex);
            if (!failure)
                failure = std::current_exception();
        }
    }

    void rethrow_failure()
    {
        std::lock_guard const lock(mutex);
        if (failure)
            std::rethrow_exception(failure);
    }

    void wait()
    {
        std::unique_lock lock(mutex);
        all_done.wait(lock, [this] { return done.load() == count; });
    }

    void notify()
    {
        std::lock_guard const lock(mutex);
        all_done.notify_all();
    }

    std::size_t const count;
    std::function<void(std::size_t index)> const* job;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::mutex mutex;
    std::exception_ptr failure;
    std::condition_variable all_done;
};

// The helper threads every parallel call shares, kept between calls: a thread made per call cost
// its stack, its share of the allocator and its seeding of the id generator each time, more than
// the documents of a batch took to read.
QThreadPool& helper_pool()
{
    static QThreadPool pool;
    static std::once_flag sized;
    std::call_once(sized, [] { pool.setMaxThreadCount(static_cast<int>(std::max(2U, std::thread::hardware_concurrency()) - 1)); });
    return pool;
}

} // namespace

void for_each_index_in_parallel(std::size_t count, std::function<void(std::size_t index)> const& job)
{
    if (count == 0)
        return;
    auto const run = std::make_shared<ParallelRun>(count, job);
    auto& pool = helper_pool();
    auto const helpers = std::min<std::size_t>(static_cast<std::size_t>(pool.maxThreadCount()), (count - 1) / parallel_slice);
    for (std::size_t i = 0; i < helpers; ++i)
        pool.start([run] {
            if (run->work())
                run->notify();
        });
    if (!run->work())
        run->wait();
    run->rethrow_failure();
}

void log_unstored(std::size_t count, CollectionName const& collection)
{
    storage_log()->error("{} document changes in collection {}/{} could not be stored before the storage closed", count,
                         collection.scope, collection.type);
}

} // namespace osr::foundation::data::detail
