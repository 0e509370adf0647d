#pragma once

#include "data/templates/serializer.h"

#include "foundation/util/queue_worker.h"

#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace osr::foundation::data {

class Database;

namespace detail {

struct CollectionName {
    std::string scope;
    std::string type;
};

// The parts of a storage that do not depend on the document type.
std::string id_text(boost::uuids::uuid const& id);
// Parses the stored text (nlohmann-json, standard JSON) and stores it in the collection.
void store_text(Database& database, std::string const& stored_text, CollectionName const& collection);
void remove_text(Database& database, std::string const& id, CollectionName const& collection);
[[nodiscard]] bool contains_text(Database const& database, std::string const& id, CollectionName const& collection);
[[nodiscard]] std::vector<std::string> load_texts(Database const& database, std::vector<std::string> const& ids,
                                                  CollectionName const& collection);
[[nodiscard]] std::vector<std::string> load_all_texts(Database const& database, CollectionName const& collection);
std::uint64_t add_listener(Database& database, CollectionName const& collection,
                           std::function<void(std::vector<std::string> const&)> listener);
void remove_listener(Database& database, std::uint64_t listener_id);

enum class StorageFailure { Store, Remove, StoreMigrated, Load };
// Logs the failure with the text of the exception, error level, category "foundation".
void log_failure(StorageFailure failure, std::exception const& error);

} // namespace detail

// Keeps the documents of one class in one collection of the database. Every store, remove and
// load runs on the storage's own worker, one at a time in call order; store and remove return at
// once, contains and the loads wait for their answer. Documents go to text and back through
// Serializer<DocData>, DocData being what `Doc::data()` returns. Destroying the storage runs the
// writes still queued first.
template<class Doc>
class DataStorage {
public:
    using Document = Doc;
    using DocData = std::remove_cvref_t<decltype(std::declval<Doc const&>().data())>;
    using ChangedCallback = std::function<void(std::vector<std::string> const& ids)>;
    // The collection: the document family ("protocol", "assay") and the device model ("plq").
    using Configuration = detail::CollectionName;

    static_assert(StoredRecord<DocData>, "Doc::data() must return a record with a Serializer and was_migrated()");

    DataStorage(std::shared_ptr<Database> database, Configuration configuration)
        : database_(std::move(database))
        , configuration_(std::move(configuration))
    {
        listener_id_ = detail::add_listener(*database_, configuration_, [this](std::vector<std::string> const& ids) {
            ChangedCallback callback;
            {
                std::lock_guard const lock(callback_mutex_);
                callback = changed_callback_;
            }
            if (callback)
                callback(ids);
        });
    }

    ~DataStorage()
    {
        if (database_ && listener_id_ != 0)
            detail::remove_listener(*database_, listener_id_);
        // The worker runs what is queued before it goes; it is the last member, so it goes first.
    }

    DataStorage(DataStorage const&) = delete;
    DataStorage& operator=(DataStorage const&) = delete;

    // Writes the document as it is now, later.
    void store(Doc const& document)
    {
        std::lock_guard const lock(pending_mutex_);
        ++pending_writes_;
        worker_.enqueue([this, database = database_, collection = configuration_, data = document.data()] {
            WriteDone const done{this};
            try {
                detail::store_text(*database, Serializer<DocData>::serialize(data), collection);
            } catch (std::exception const& error) {
                detail::log_failure(detail::StorageFailure::Store, error);
            }
        });
    }

    void remove(boost::uuids::uuid const& id)
    {
        std::lock_guard const lock(pending_mutex_);
        ++pending_writes_;
        worker_.enqueue([this, database = database_, collection = configuration_, id = detail::id_text(id)] {
            WriteDone const done{this};
            try {
                detail::remove_text(*database, id, collection);
            } catch (std::exception const& error) {
                detail::log_failure(detail::StorageFailure::Remove, error);
            }
        });
    }

    // Whether the database holds the document once every write asked for before is done.
    // A failure of the database reaches the caller.
    [[nodiscard]] bool contains(boost::uuids::uuid const& id)
    {
        auto const text = detail::id_text(id);
        {
            std::lock_guard const lock(pending_mutex_);
            if (pending_writes_ == 0)
                return detail::contains_text(*database_, text, configuration_);
        }
        auto const answer = std::make_shared<std::promise<bool>>();
        auto result = answer->get_future();
        worker_.enqueue([answer, database = database_, collection = configuration_, text] {
            try {
                answer->set_value(detail::contains_text(*database, text, collection));
            } catch (...) {
                answer->set_exception(std::current_exception());
            }
        });
        return result.get();
    }

    // The readable documents among `ids`; unreadable ones are logged and left out. A failure of
    // the database reaches the caller.
    [[nodiscard]] std::vector<DocData> load(std::vector<std::string> ids)
    {
        return run_load([ids = std::move(ids)](Database const& database, Configuration const& collection) {
            return detail::load_texts(database, ids, collection);
        });
    }

    // Every readable document of the collection, oldest user modification first.
    [[nodiscard]] std::vector<DocData> load()
    {
        return run_load([](Database const& database, Configuration const& collection) {
            return detail::load_all_texts(database, collection);
        });
    }

    // The receiver of the ids of documents that other database handles changed; called on a
    // thread of the database. An empty function removes it.
    void set_changed_callback(ChangedCallback callback)
    {
        std::lock_guard const lock(callback_mutex_);
        changed_callback_ = std::move(callback);
    }

private:
    // Counts a queued write down when its job ends, however it ends.
    struct WriteDone {
        explicit WriteDone(DataStorage* counted)
            : storage(counted)
        {
        }
        WriteDone(WriteDone const&) = delete;
        WriteDone& operator=(WriteDone const&) = delete;
        ~WriteDone()
        {
            std::lock_guard const lock(storage->pending_mutex_);
            --storage->pending_writes_;
        }
        DataStorage* storage;
    };

    template<class Fetch>
    std::vector<DocData> run_load(Fetch fetch)
    {
        auto const answer = std::make_shared<std::promise<std::vector<DocData>>>();
        auto result = answer->get_future();
        worker_.enqueue([answer, fetch = std::move(fetch), database = database_, collection = configuration_] {
            try {
                answer->set_value(read_all(*database, fetch(*database, collection), collection));
            } catch (...) {
                answer->set_exception(std::current_exception());
            }
        });
        return result.get();
    }

    // Reads each text; a migrated record is written back at once, in its latest version.
    static std::vector<DocData> read_all(Database& database, std::vector<std::string> const& texts,
                                         Configuration const& collection)
    {
        std::vector<DocData> records;
        records.reserve(texts.size());
        for (auto const& text : texts) {
            try {
                auto record = Serializer<DocData>::deserialize(text);
                if (record.was_migrated())
                    write_back(database, record, collection);
                records.push_back(std::move(record));
            } catch (std::exception const& error) {
                detail::log_failure(detail::StorageFailure::Load, error);
            }
        }
        return records;
    }

    static void write_back(Database& database, DocData const& record, Configuration const& collection)
    {
        try {
            detail::store_text(database, Serializer<DocData>::serialize(record), collection);
        } catch (std::exception const& error) {
            detail::log_failure(detail::StorageFailure::StoreMigrated, error);
        }
    }

    std::shared_ptr<Database> database_;
    Configuration configuration_;
    std::mutex pending_mutex_;
    std::mutex callback_mutex_;
    ChangedCallback changed_callback_;
    std::uint64_t listener_id_ = 0;
    int pending_writes_ = 0;
    util::QueueWorker worker_;
};

} // namespace osr::foundation::data
