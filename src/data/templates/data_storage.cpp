#include "data/templates/data_storage.h"

#include "foundation/data/database/database.h"
#include "foundation/logging/category.h"
#include "foundation/logging/logger.h"

#include <boost/uuid/uuid_io.hpp>

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace osr::foundation::data::detail {

std::string id_text(boost::uuids::uuid const& id)
{
    return boost::uuids::to_string(id);
}

void store_text(Database& database, std::string const& stored_text, CollectionName const& collection)
{
    // The writer's text goes in as it is: serialising it was the last time it was built.
    database.store_text(stored_text, collection.scope, collection.type);
}

void remove_text(Database& database, std::string const& id, CollectionName const& collection)
{
    database.remove(id, collection.scope, collection.type);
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

std::uint64_t add_listener(Database& database, CollectionName const& collection,
                           std::function<void(std::vector<std::string> const&)> listener)
{
    return database.add_documents_changed_listener(collection.scope, collection.type, std::move(listener));
}

void remove_listener(Database& database, std::uint64_t listener_id)
{
    database.remove_documents_changed_listener(listener_id);
}

void log_failure(StorageFailure failure, std::exception const& error)
{
    auto const log = logging::detail::logger(log_c_foundation());
    switch (failure) {
    case StorageFailure::Store:
        log->error("Storing entry failed because of: {}", error.what());
        return;
    case StorageFailure::Remove:
        log->error("Removing entry failed because of: {}", error.what());
        return;
    case StorageFailure::StoreMigrated:
        log->error("Storing migrated entry failed because of: {}", error.what());
        return;
    case StorageFailure::Load:
        log->error("Loading storage entry failed (probably because of too new data): {}", error.what());
        return;
    }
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
                (*job)(index);
            finished_last = done.fetch_add(end - first) + (end - first) == count;
        }
        return finished_last;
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
}

void log_unstored(std::size_t count)
{
    logging::detail::logger(log_c_foundation())
        ->error("{} document changes could not be stored before the storage closed", count);
}

} // namespace osr::foundation::data::detail
