#include "data/templates/data_storage.h"

#include "foundation/data/database/database.h"
#include "foundation/logging/category.h"
#include "foundation/logging/logger.h"

#include <boost/uuid/uuid_io.hpp>
#include <nlohmann/json.hpp>

#include <limits>

namespace osr::foundation::data::detail {

std::string id_text(boost::uuids::uuid const& id)
{
    return boost::uuids::to_string(id);
}

void store_text(Database& database, std::string const& stored_text, CollectionName const& collection)
{
    // Standard JSON only: a text the database could not give back unchanged is refused here.
    auto document = nlohmann::ordered_json::parse(stored_text, nullptr, true, false);
    database.store(std::move(document), collection.scope, collection.type, StoreConfig{});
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

std::vector<std::string> load_all_texts(Database const& database, CollectionName const& collection)
{
    return database.load(std::numeric_limits<std::uint64_t>::max(), collection.scope, collection.type,
                         "last_user_modified");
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

} // namespace osr::foundation::data::detail
