#include "data/templates/data_storage.h"

#include "foundation/data/database/database.h"
#include "foundation/logging/category.h"
#include "foundation/logging/logger.h"

#include <boost/uuid/uuid_io.hpp>

#include <algorithm>
#include <atomic>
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

void for_each_index_in_parallel(std::size_t count, std::function<void(std::size_t index)> const& job)
{
    // Small runs keep the locality of one thread; larger ones go out in slices.
    constexpr std::size_t slice = 32;
    auto const slices = (count + slice - 1) / slice;
    auto const threads = std::min<std::size_t>(std::max(1U, std::thread::hardware_concurrency()), slices);
    std::atomic<std::size_t> next{0};
    auto const work = [&] {
        for (auto first = next.fetch_add(slice); first < count; first = next.fetch_add(slice))
            for (auto index = first; index < std::min(count, first + slice); ++index)
                job(index);
    };
    std::vector<std::jthread> helpers;
    helpers.reserve(threads > 0 ? threads - 1 : 0);
    for (std::size_t i = 1; i < threads; ++i)
        helpers.emplace_back(work);
    work();
}

void log_unstored(std::size_t count)
{
    logging::detail::logger(log_c_foundation())
        ->error("{} document changes could not be stored before the storage closed", count);
}

} // namespace osr::foundation::data::detail
