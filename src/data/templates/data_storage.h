#pragma once

#include "data/templates/serializer.h"
#include "data/templates/store_retry.h"

#include "foundation/util/queue_worker.h"

#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>
#include <map>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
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
// Stores the stored text in the collection as it is.
void store_text(Database& database, std::string const& stored_text, CollectionName const& collection);
void remove_text(Database& database, std::string const& id, CollectionName const& collection);
[[nodiscard]] bool contains_text(Database const& database, std::string const& id, CollectionName const& collection);
[[nodiscard]] std::vector<std::string> load_texts(Database const& database, std::vector<std::string> const& ids,
                                                  CollectionName const& collection);
// Hands every stored text of the collection to `take` as it is read, a bounded batch at a time.
void load_all_texts(Database const& database, CollectionName const& collection,
                    std::function<void(std::vector<std::string>& texts)> const& take);
std::uint64_t add_listener(Database& database, CollectionName const& collection,
                           std::function<void(std::vector<std::string> const&)> listener);
void remove_listener(Database& database, std::uint64_t listener_id);

enum class StorageFailure { Store, Remove, StoreMigrated, Load };
// Logs the failure with the text of the exception, error level, category "foundation".
void log_failure(StorageFailure failure, std::exception const& error);
// Calls `job` with every index below `count`, spread over the cores; returns when all are done.
// `job` must not throw.
void for_each_index_in_parallel(std::size_t count, std::function<void(std::size_t index)> const& job);
// Logs the writes that failed at their last chance, as the storage goes.
void log_unstored(std::size_t count);

} // namespace detail

// Keeps the documents of one class in one collection of the database. Every write and load runs
// on the storage's own worker; store and remove return at once, contains and the loads wait for
// their answer. Documents go to text and back through Serializer<DocData>, DocData being what
// `Doc::data()` returns.
//
// Writes wait as the latest state of each document: a burst of edits of one document is one
// write, so what waits is bounded by the number of changed documents. A write that fails (a full
// disk) stays waiting and is tried again after a back-off until it succeeds or the storage goes;
// the state callback hears when writes start and stop failing. Destroying the storage tries once
// more what still waits.
template<class Doc>
class DataStorage {
public:
    using Document = Doc;
    using DocData = std::remove_cvref_t<decltype(std::declval<Doc const&>().data())>;
    using ChangedCallback = std::function<void(std::vector<std::string> const& ids)>;
    // Called with true when a write failed and with false once every write waiting succeeded.
    using FailingCallback = std::function<void(bool failing)>;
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
        retry_.stop();
        {
            std::lock_guard const lock(pending_mutex_);
            stopping_ = true;
            if (held_ && !pending_.empty())
                detail::log_unstored(pending_.size());
            queue_drain();
        }
        // The worker runs what is queued before it goes; it is the last member, so it goes first.
    }

    DataStorage(DataStorage const&) = delete;
    DataStorage& operator=(DataStorage const&) = delete;

    // Writes the document as it is now, later.
    void store(Doc const& document) { wait_write(detail::id_text(document.id()), document.data()); }

    void remove(boost::uuids::uuid const& id) { wait_write(detail::id_text(id), std::nullopt); }

    // Whether the database holds the document once the writes queued before are done; a write
    // waiting for a retry is not stored. A failure of the database reaches the caller.
    [[nodiscard]] bool contains(boost::uuids::uuid const& id)
    {
        auto const text = detail::id_text(id);
        {
            std::lock_guard const lock(pending_mutex_);
            if (latest_write(text) == nullptr)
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
        std::vector<DocData> records;
        run_load(
            [ids = std::move(ids)](Database const& database, Configuration const& collection, TextsTaker const& take) {
                auto texts = detail::load_texts(database, ids, collection);
                take(texts);
            },
            [&records](std::vector<DocData> batch) { records = std::move(batch); });
        return records;
    }

    // Every readable document of the collection, oldest user modification first.
    [[nodiscard]] std::vector<DocData> load()
    {
        std::vector<DocData> records;
        load_in_batches([&records](std::vector<DocData> batch) { std::ranges::move(batch, std::back_inserter(records)); });
        return records;
    }

    // As load(), handed to `take` on the storage's worker a batch at a time, each as soon as it is
    // read: a caller that passes the batches on gets the first documents before the last are
    // read, and the texts of one batch are gone before the next is read. A failure of the
    // database reaches the caller, after the batches read before it.
    void load_in_batches(std::function<void(std::vector<DocData> records)> const& take)
    {
        run_load([](Database const& database, Configuration const& collection,
                    TextsTaker const& take_texts) { detail::load_all_texts(database, collection, take_texts); },
                 take);
    }

    // The receiver of the ids of documents that other database handles changed; called on a
    // thread of the database. An empty function removes it.
    void set_changed_callback(ChangedCallback callback)
    {
        std::lock_guard const lock(callback_mutex_);
        changed_callback_ = std::move(callback);
    }

    // The receiver of the failing state of the writes; called on a thread of the storage. An
    // empty function removes it.
    void set_failing_callback(FailingCallback callback)
    {
        std::lock_guard const lock(callback_mutex_);
        failing_callback_ = std::move(callback);
    }

    // Keeps every write waiting from now on, for a collection that could not be read: writing
    // over what could not be read might lose it. The writes count as failing.
    void hold_writes()
    {
        {
            std::lock_guard const lock(pending_mutex_);
            if (held_)
                return;
            held_ = true;
        }
        retry_.stop();
        settle_held();
    }

    // Whether writes wait for a retry after failing.
    [[nodiscard]] bool failing() const
    {
        std::lock_guard const lock(pending_mutex_);
        return failing_;
    }

private:
    // The latest state of a document to write: its record, or nothing to remove it.
    using Write = std::optional<DocData>;
    using Writes = std::map<std::string, Write>;

    void wait_write(std::string id, Write write)
    {
        std::lock_guard const lock(pending_mutex_);
        pending_.insert_or_assign(std::move(id), std::move(write));
        queue_drain();
    }

    // The write of the document that is not stored yet, if any; under the lock.
    [[nodiscard]] Write const* latest_write(std::string const& id) const
    {
        if (auto const found = pending_.find(id); found != pending_.end())
            return &found->second;
        if (auto const found = writing_.find(id); found != writing_.end())
            return &found->second;
        return nullptr;
    }

    // Under the lock.
    void queue_drain()
    {
        if (held_ || drain_queued_ || pending_.empty())
            return;
        drain_queued_ = true;
        worker_.enqueue([this] { drain(); });
    }

    // Writes what waits, each document once. A failed write waits again unless a newer one came.
    void drain()
    {
        {
            std::lock_guard const lock(pending_mutex_);
            drain_queued_ = false;
            writing_ = std::exchange(pending_, {});
        }
        std::size_t failed = 0;
        // Only this job changes writing_, and only under the lock; contains reads it under the lock.
        for (auto it = writing_.begin(); it != writing_.end();) {
            bool const written = write_one(it->first, it->second);
            std::lock_guard const lock(pending_mutex_);
            if (!written) {
                ++failed;
                pending_.try_emplace(it->first, std::move(it->second));
            }
            it = writing_.erase(it);
        }
        settle(failed);
    }

    // False when the database failed, so the write must wait for a retry. A record that cannot
    // be written at all is logged and dropped: no retry would write it.
    [[nodiscard]] bool write_one(std::string const& id, Write const& write)
    {
        std::string text;
        if (write) {
            try {
                text = Serializer<DocData>::serialize(*write);
            } catch (std::exception const& error) {
                detail::log_failure(detail::StorageFailure::Store, error);
                return true;
            }
        }
        try {
            if (write)
                detail::store_text(*database_, text, configuration_);
            else
                detail::remove_text(*database_, id, configuration_);
            return true;
        } catch (std::exception const& error) {
            detail::log_failure(write ? detail::StorageFailure::Store : detail::StorageFailure::Remove, error);
            return false;
        }
    }

    // After a drain: a retry while writes fail, the callback when the state changes.
    void settle(std::size_t failed)
    {
        bool changed = false;
        {
            std::lock_guard const lock(pending_mutex_);
            bool const failing = failed > 0 || (failing_ && !pending_.empty());
            changed = failing != failing_;
            failing_ = failing;
            if (failed > 0 && stopping_)
                detail::log_unstored(failed);
        }
        if (failed > 0)
            retry_.failed();
        else
            retry_.succeeded();
        if (!changed)
            return;
        FailingCallback callback;
        {
            std::lock_guard const lock(callback_mutex_);
            callback = failing_callback_;
        }
        if (callback)
            callback(failed > 0);
    }

    void settle_held()
    {
        {
            std::lock_guard const lock(pending_mutex_);
            if (failing_)
                return;
            failing_ = true;
        }
        FailingCallback callback;
        {
            std::lock_guard const lock(callback_mutex_);
            callback = failing_callback_;
        }
        if (callback)
            callback(true);
    }

    void retry()
    {
        std::lock_guard const lock(pending_mutex_);
        queue_drain();
    }

    using TextsTaker = std::function<void(std::vector<std::string>& texts)>;

    // Runs `fetch` on the worker and waits for it; `fetch` hands the texts it reads to the taker
    // it gets, which reads them into records for `take`.
    template<class Fetch>
    void run_load(Fetch const& fetch, std::function<void(std::vector<DocData> records)> const& take)
    {
        auto const answer = std::make_shared<std::promise<void>>();
        auto done = answer->get_future();
        // The caller waits for the job, so what it references outlives the job.
        worker_.enqueue([answer, &fetch, &take, database = database_, collection = configuration_] {
            try {
                fetch(*database, collection,
                      [&](std::vector<std::string>& texts) { take(read_batch(*database, texts, collection)); });
                answer->set_value();
            } catch (...) {
                answer->set_exception(std::current_exception());
            }
        });
        done.get();
    }

    // Reads the texts on every core, each text released once read; a migrated record is written
    // back at once, in its latest version.
    static std::vector<DocData> read_batch(Database& database, std::vector<std::string>& texts,
                                           Configuration const& collection)
    {
        std::vector<std::optional<DocData>> read(texts.size());
        detail::for_each_index_in_parallel(texts.size(), [&](std::size_t index) {
            try {
                read[index] = Serializer<DocData>::deserialize(texts[index]);
            } catch (std::exception const& error) {
                detail::log_failure(detail::StorageFailure::Load, error);
            }
            std::string().swap(texts[index]);
        });
        std::vector<DocData> records;
        records.reserve(read.size());
        for (auto& record : read) {
            if (!record)
                continue;
            if (record->was_migrated())
                write_back(database, *record, collection);
            records.push_back(std::move(*record));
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
    mutable std::mutex pending_mutex_;
    // Waiting for the next drain, and taken by the drain that runs.
    Writes pending_;
    Writes writing_;
    bool drain_queued_ = false;
    bool failing_ = false;
    bool stopping_ = false;
    bool held_ = false;
    std::mutex callback_mutex_;
    ChangedCallback changed_callback_;
    FailingCallback failing_callback_;
    std::uint64_t listener_id_ = 0;
    detail::StoreRetry retry_{[this] { retry(); }};
    util::QueueWorker worker_;
};

} // namespace osr::foundation::data
