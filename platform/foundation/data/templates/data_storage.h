#pragma once

#include "foundation/data/templates/migration_tally.h"

#include "foundation/data/database/database.h"
#include "foundation/data/templates/serializer.h"
#include "foundation/data/templates/store_retry.h"

#include "foundation/util/queue_worker.h"

#include <boost/uuid/uuid.hpp>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace osr::foundation::data {

namespace detail {

struct CollectionName {
    std::string scope;
    std::string type;
};

// The parts of a storage that do not depend on the document type.
std::string id_text(boost::uuids::uuid const& id);
[[nodiscard]] bool contains_text(Database const& database, std::string const& id, CollectionName const& collection);
[[nodiscard]] std::vector<std::string> load_texts(Database const& database, std::vector<std::string> const& ids,
                                                  CollectionName const& collection);
// Hands every stored text of the collection to `take` as it is read, a bounded batch at a time.
void load_all_texts(Database const& database, CollectionName const& collection,
                    std::function<void(std::vector<std::string>& texts)> const& take);
// The same as a list reads them: the summaries kept beside the texts where there are some.
void load_all_listed(Database& database, CollectionName const& collection,
                     std::function<void(std::vector<ListedText>& texts)> const& take);
std::uint64_t add_listener(Database& database, CollectionName const& collection,
                           std::function<void(std::vector<std::string> const&)> listener);
void remove_listener(Database& database, std::uint64_t listener_id);

// One document's waiting write as the worker takes it: the id, and its stored text with its keys,
// or nothing to remove it. `written` is set once the database holds it; a write that can never
// succeed (its text could not be made or is refused: `failure` says why) counts as written too.
struct TextWrite {
    std::string id;
    std::optional<KeyedText> text;
    bool written = false;
    std::string failure;
};
class WriteFailureLog;
// Writes a drain's texts and removals in few transactions, each small enough to commit soon, and
// marks what was written; a failing transaction leaves its writes unmarked.
void write_in_transactions(Database& database, std::vector<TextWrite>& writes, CollectionName const& collection,
                           WriteFailureLog& failures);
// The migrated records of a load, written back in one transaction; a failure is logged, the
// records stay in use.
void write_back_migrated(Database& database, std::vector<KeyedText> const& texts, CollectionName const& collection,
                         WriteFailureLog& failures);

enum class StorageFailure { Store, Remove, StoreMigrated, StoreSummaries };
// The storage's write failures for the log: the first of its kind is logged as it comes, the same
// failure again only counted until writes succeed or the storage closes, and then the count is
// logged once. Used by the storage's worker only, and at last by the storage as it goes.
class WriteFailureLog {
public:
    explicit WriteFailureLog(CollectionName collection) : collection_(std::move(collection)) {}
    ~WriteFailureLog() { end(false); }
    WriteFailureLog(WriteFailureLog const&) = delete;
    WriteFailureLog& operator=(WriteFailureLog const&) = delete;

    void failed(StorageFailure failure, std::string const& reason);
    // Writes succeed again (`resumed`), or the storage closes.
    void end(bool resumed);

private:
    CollectionName collection_;
    std::map<std::pair<StorageFailure, std::string>, std::size_t> counts_;
};

// Logs a stored text that cannot be read, with its id and collection and the reason.
void log_unreadable(std::string const& text, CollectionName const& collection, std::exception const& error);
// Calls `job` with every index below `count`, spread over the cores; returns when all are done.
// What a call of `job` raises ends no helper thread: the first of it is raised here, once all
// are done.
void for_each_index_in_parallel(std::size_t count, std::function<void(std::size_t index)> const& job);
// Logs the writes that failed at their last chance, as the storage goes.
void log_unstored(std::size_t count, CollectionName const& collection);

// Keeps the summaries a load cut from whole texts, for the next load; a failure is logged, and the
// next load cuts them again.
void fill_summaries(Database& database, std::vector<FoundSummary> const& summaries, CollectionName const& collection,
                    WriteFailureLog& failures);

// A document whose lists read a summary of its stored text, cut by `Doc::summary_text` (nothing
// for a text it does not cut), which every write of the storage keeps beside the text.
template<class Doc>
concept summarized_text = requires(std::string const& text) {
    { Doc::summary_text(text) } -> std::same_as<std::optional<std::string>>;
};

// Ends a load that the storage was asked to stop; the manager that asked expects it.
struct LoadStopped : std::exception {
    [[nodiscard]] char const* what() const noexcept override { return "the load was stopped"; }
};

} // namespace detail

// Keeps the documents of one class in one collection of the database. Every write and load runs
// on the storage's own worker; store and remove return at once, contains and the loads wait for
// their answer. Documents go to text and back through Serializer<DocData>, DocData being what
// `Doc::data()` returns.
//
// A document with a summary (detail::summarized_text) is written with it, and a load with a
// Summary that cuts texts reads the summaries kept instead of the texts.
//
// Writes wait as the latest state of each document: a burst of edits of one document is one
// write, so what waits is bounded by the number of changed documents. The worker writes all that
// waits in few transactions, so a commit follows an edit within the time one such write takes.
// A write that fails (a full disk) stays waiting and is tried again after a back-off until it
// succeeds or the storage goes; the state callback hears when writes start and stop failing.
// Destroying the storage tries once more what still waits.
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
    // What a load keeps of each document: `text` cuts a stored text to what is kept before it is
    // read (nothing: the text is read whole), and `record` takes the rest out of a record read
    // whole. Empty functions keep all. A `text` that cuts is the document's own summary: the
    // load reads the summaries kept beside the texts, and keeps those it had to cut.
    struct Summary {
        std::function<std::optional<std::string>(std::string const& text)> text;
        std::function<void(DocData& record)> record;
    };

    static_assert(StoredRecord<DocData>, "Doc::data() must return a record with a Serializer and was_migrated()");

    DataStorage(std::shared_ptr<Database> database, Configuration configuration)
        : database_(std::move(database))
        , configuration_(std::move(configuration))
        , failures_(configuration_)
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
        write_last_time();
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
            if (!pending_.contains(text) && !writing_.contains(text))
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
        run_load([&](detail::MigrationTally& tally) {
            auto texts = detail::load_texts(*database_, ids, configuration_);
            records = read_batch(texts, tally, {});
        });
        return records;
    }

    // As load(ids) of a storage of `collection`, read on the calling thread at once: not after the
    // loads and writes a storage queued before (a first load of a long collection is one of them),
    // and also once no storage is left. For what the database holds of a document no write of a
    // storage changes any more. A failure of the database reaches the caller.
    [[nodiscard]] static std::vector<DocData> load_now(Database const& database, Configuration const& collection,
                                                       std::vector<std::string> const& ids)
    {
        auto texts = detail::load_texts(database, ids, collection);
        std::vector<DocData> records;
        records.reserve(texts.size());
        for (auto const& text : texts) {
            try {
                records.push_back(Serializer<DocData>::deserialize(text));
            } catch (std::exception const& error) {
                detail::log_unreadable(text, collection, error);
            }
        }
        return records;
    }

    [[nodiscard]] std::shared_ptr<Database> const& database() const { return database_; }
    [[nodiscard]] Configuration const& configuration() const { return configuration_; }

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
    // database reaches the caller, after the batches read before it; so does detail::LoadStopped
    // when stop_loading() was called, after the batch being read.
    //
    // A `summary` leaves out of each record what its taker does not need, as soon as it is read
    // (a migrated record after it is written back whole): a long collection of large documents
    // then never waits whole in memory.
    void load_in_batches(std::function<void(std::vector<DocData> records)> const& take, Summary const& summary = {})
    {
        run_load([&](detail::MigrationTally& tally) {
            if (summary.text) {
                detail::load_all_listed(*database_, configuration_, [&](std::vector<ListedText>& texts) {
                    throw_if_stopped();
                    take(read_listed_batch(texts, tally, summary));
                });
            } else {
                detail::load_all_texts(*database_, configuration_, [&](std::vector<std::string>& texts) {
                    throw_if_stopped();
                    take(read_batch(texts, tally, summary));
                });
            }
        });
    }

    // Writes what waits a last time and returns once that is done, as destroying the storage
    // would, for a process that leaves without destroying it. Loads end as stop_loading ends them.
    void finish_writes()
    {
        write_last_time();
        auto const answer = std::make_shared<std::promise<void>>();
        auto done = answer->get_future();
        worker_.enqueue([answer] { answer->set_value(); });
        done.wait();
    }

    // Ends every load, now and later, after the batch it reads: for an owner that goes while its
    // first load runs. Documents whose migration was not written back yet are migrated again
    // by the next load.
    void stop_loading() { loading_stopped_ = true; }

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

    // Keeps every write waiting from now on, for a collection that could not be read, or a
    // database found damaged: writing over what could not be read might lose it. The writes
    // waiting count as failing; with none waiting nothing fails until a change comes.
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

    // Whether a write of the document's record, not its removal, was asked for and is not done yet
    // (held, waiting for a retry, or being written).
    [[nodiscard]] bool waits_to_store(boost::uuids::uuid const& id) const
    {
        auto const text = detail::id_text(id);
        std::lock_guard const lock(pending_mutex_);
        for (auto const* writes : {&pending_, &writing_})
            if (auto const found = writes->find(text); found != writes->end() && found->second)
                return true;
        return false;
    }

    // The documents with a write asked for and not done yet (held, waiting for a retry, or being
    // written): what a load reads of them may be older than what was asked.
    [[nodiscard]] std::vector<std::string> unwritten_ids() const
    {
        std::lock_guard const lock(pending_mutex_);
        std::vector<std::string> ids;
        for (auto const* writes : {&pending_, &writing_})
            for (auto const& entry : *writes)
                ids.push_back(entry.first);
        return ids;
    }

private:
    // The latest state of a document to write: its record, or nothing to remove it.
    using Write = std::optional<DocData>;
    using Writes = std::map<std::string, Write>;

    void wait_write(std::string id, Write write)
    {
        bool held_fails = false;
        {
            std::lock_guard const lock(pending_mutex_);
            pending_.insert_or_assign(std::move(id), std::move(write));
            queue_drain();
            held_fails = held_ && !std::exchange(failing_, true);
        }
        if (held_fails)
            call_failing_callback(true);
    }

    // Queues the last try of what waits, and after it the log of what it could not store: a
    // change left is lost, not tried again. The count is logged once, whichever drains of the
    // storage's last moments failed.
    void write_last_time()
    {
        stop_loading();
        retry_.stop();
        std::lock_guard const lock(pending_mutex_);
        queue_drain();
        worker_.enqueue([this] {
            std::lock_guard const lock(pending_mutex_);
            if (!pending_.empty() && !std::exchange(unstored_logged_, true))
                detail::log_unstored(pending_.size(), configuration_);
        });
    }

    // Under the lock.
    void queue_drain()
    {
        if (held_ || drain_queued_ || pending_.empty())
            return;
        drain_queued_ = true;
        worker_.enqueue([this] { drain(); });
    }

    // Writes what waits, each document once: the texts made on every core, then written in few
    // transactions. A failed write waits again unless a newer one came.
    void drain()
    {
        {
            std::lock_guard const lock(pending_mutex_);
            drain_queued_ = false;
            writing_ = std::exchange(pending_, {});
        }
        // Only this job changes writing_, and only under the lock; contains reads it under the lock.
        std::vector<detail::TextWrite> writes(writing_.size());
        std::vector<Write const*> records;
        for (auto const& [id, write] : writing_) {
            writes[records.size()].id = id;
            records.push_back(&write);
        }
        detail::for_each_index_in_parallel(writes.size(), [&](std::size_t index) {
            if (!*records[index])
                return;
            try {
                writes[index].text = keyed(Serializer<DocData>::serialize(**records[index]));
            } catch (std::exception const& error) {
                writes[index].written = true;
                writes[index].failure = error.what();
            }
        });
        detail::write_in_transactions(*database_, writes, configuration_, failures_);
        std::size_t failed = 0;
        bool changed = false;
        {
            std::lock_guard const lock(pending_mutex_);
            for (auto& write : writes) {
                if (write.written)
                    continue;
                ++failed;
                pending_.try_emplace(write.id, std::move(writing_.at(write.id)));
            }
            writing_.clear();
            bool const failing = failed > 0 || ((failing_ || held_) && !pending_.empty());
            changed = failing != failing_;
            failing_ = failing;
        }
        settle(failed, changed);
    }

    // After a drain: a retry while writes fail, the callback when the state changed.
    void settle(std::size_t failed, bool changed)
    {
        if (failed > 0) {
            retry_.failed();
        } else {
            retry_.succeeded();
            if (changed)
                failures_.end(true);
        }
        if (changed)
            call_failing_callback(failed > 0);
    }

    void settle_held()
    {
        {
            std::lock_guard const lock(pending_mutex_);
            if (failing_ || pending_.empty())
                return;
            failing_ = true;
        }
        call_failing_callback(true);
    }

    void call_failing_callback(bool failing)
    {
        FailingCallback callback;
        {
            std::lock_guard const lock(callback_mutex_);
            callback = failing_callback_;
        }
        if (callback)
            callback(failing);
    }

    void retry()
    {
        std::lock_guard const lock(pending_mutex_);
        queue_drain();
    }

    // The text with its keys and its summary, for write.
    static KeyedText keyed(std::string text)
    {
        auto keyed = Database::keyed(std::move(text));
        keyed.summary = summary_of(keyed.text);
        return keyed;
    }

    static std::optional<std::string> summary_of([[maybe_unused]] std::string const& text)
    {
        if constexpr (detail::summarized_text<Doc>) {
            try {
                return Doc::summary_text(text);
            } catch (std::exception const&) {
                // A text that is not cut is listed whole.
            }
        }
        return std::nullopt;
    }

    void throw_if_stopped() const
    {
        if (loading_stopped_)
            throw detail::LoadStopped();
    }

    // Runs `read` on the worker with the load's tally and waits for it. The migration steps of the
    // records read are logged once for the whole load.
    template<class Read>
    void run_load(Read const& read)
    {
        auto const answer = std::make_shared<std::promise<void>>();
        auto done = answer->get_future();
        // The caller waits for the job, so what it references outlives the job.
        worker_.enqueue([this, answer, &read] {
            detail::MigrationTally tally;
            try {
                read(tally);
                tally.log(configuration_.scope, configuration_.type);
                hold_writes_after_damage();
                answer->set_value();
            } catch (...) {
                tally.log(configuration_.scope, configuration_.type);
                answer->set_exception(std::current_exception());
            }
        });
        done.get();
    }

    // A load that met a damaged page of the collection holds the writes: one might go over what
    // could not be read.
    void hold_writes_after_damage()
    {
        for (auto const& met : database_->damage_met())
            if (met.scope == configuration_.scope && met.type == configuration_.type) {
                hold_writes();
                return;
            }
    }

    // Reads the texts on every core, each text released once read; migrated records are written
    // back at once, in their latest version, in one transaction.
    std::vector<DocData> read_batch(std::vector<std::string>& texts, detail::MigrationTally& tally,
                                    Summary const& summary)
    {
        std::vector<std::optional<DocData>> read(texts.size());
        detail::for_each_index_in_parallel(texts.size(), [&](std::size_t index) {
            detail::MigrationTally::Counting const counting(tally);
            try {
                read[index] = read_kept(texts[index], summary);
            } catch (std::exception const& error) {
                detail::log_unreadable(texts[index], configuration_, error);
            }
            std::string().swap(texts[index]);
        });
        return take_read(read, tally, summary);
    }

    // As read_batch, for the texts of a list: a summary kept is read as it is, a whole text as
    // read_batch reads it, and the summaries cut from whole texts are kept for the next load.
    std::vector<DocData> read_listed_batch(std::vector<ListedText>& texts, detail::MigrationTally& tally,
                                           Summary const& summary)
    {
        std::vector<std::optional<DocData>> read(texts.size());
        std::vector<std::optional<std::string>> cut(texts.size());
        detail::for_each_index_in_parallel(texts.size(), [&](std::size_t index) {
            detail::MigrationTally::Counting const counting(tally);
            auto& listed = texts[index];
            try {
                read[index] = listed.summary ? read_summary(listed, summary) : read_kept(listed.text, summary, &cut[index]);
            } catch (std::exception const& error) {
                detail::log_unreadable(listed.text, configuration_, error);
            }
            std::string().swap(listed.text);
        });
        std::vector<FoundSummary> found;
        for (std::size_t index = 0; index < texts.size(); ++index)
            if (cut[index])
                found.push_back({std::move(texts[index].id), std::move(*cut[index])});
        detail::fill_summaries(*database_, found, configuration_, failures_);
        return take_read(read, tally, summary);
    }

    // A summary kept as the record it is. One that does not read as an unmigrated record (one of
    // another version's) gives way to the whole text, read as read_batch reads it.
    DocData read_summary(ListedText const& listed, Summary const& summary) const
    {
        try {
            auto record = Serializer<DocData>::deserialize(listed.text);
            if (!record.was_migrated())
                return record;
        } catch (std::exception const&) {
            // Read whole below.
        }
        auto texts = detail::load_texts(*database_, {listed.id}, configuration_);
        if (texts.empty())
            throw std::runtime_error("the document went while it was read");
        return read_kept(texts.front(), summary);
    }

    // The records read, in order; the migrated ones written back whole first.
    std::vector<DocData> take_read(std::vector<std::optional<DocData>>& read, detail::MigrationTally& tally,
                                   Summary const& summary)
    {
        std::vector<DocData> records;
        records.reserve(read.size());
        std::vector<std::size_t> migrated;
        for (auto& record : read) {
            if (!record)
                continue;
            if (record->was_migrated())
                migrated.push_back(records.size());
            records.push_back(std::move(*record));
        }
        tally.add_documents(migrated.size());
        write_back(records, migrated);
        if (summary.record)
            for (auto const index : migrated)
                summary.record(records[index]);
        return records;
    }

    // A text the summary cuts is read cut, the cut kept in `kept` when asked for; one it does not
    // cut, or whose cut does not read as it is, is read whole (a text that does not read at all
    // says why then). A cut read as a migrated record is never written back in place of the
    // whole text: the text is read whole to be migrated.
    static DocData read_kept(std::string const& text, Summary const& summary,
                             std::optional<std::string>* kept = nullptr)
    {
        if (summary.text) {
            try {
                if (auto cut = summary.text(text)) {
                    auto record = Serializer<DocData>::deserialize(*cut);
                    if (!record.was_migrated()) {
                        if (kept != nullptr)
                            *kept = std::move(cut);
                        return record;
                    }
                }
            } catch (std::exception const&) {
                // Read whole below.
            }
        }
        auto record = Serializer<DocData>::deserialize(text);
        if (summary.record && !record.was_migrated())
            summary.record(record);
        return record;
    }

    void write_back(std::vector<DocData> const& records, std::vector<std::size_t> const& migrated)
    {
        std::vector<KeyedText> texts(migrated.size());
        std::vector<std::string> reasons(migrated.size());
        detail::for_each_index_in_parallel(migrated.size(), [&](std::size_t index) {
            try {
                texts[index] = keyed(Serializer<DocData>::serialize(records[migrated[index]]));
            } catch (std::exception const& error) {
                reasons[index] = error.what();
            }
        });
        // A record that cannot be written is used all the same.
        for (auto const& reason : reasons)
            if (!reason.empty())
                failures_.failed(detail::StorageFailure::StoreMigrated, reason);
        std::erase_if(texts, [](KeyedText const& text) { return text.text.empty(); });
        detail::write_back_migrated(*database_, texts, configuration_, failures_);
    }

    std::shared_ptr<Database> database_;
    Configuration configuration_;
    mutable std::mutex pending_mutex_;
    // Waiting for the next drain, and taken by the drain that runs.
    Writes pending_;
    Writes writing_;
    bool drain_queued_ = false;
    bool failing_ = false;
    bool held_ = false;
    bool unstored_logged_ = false;
    std::atomic<bool> loading_stopped_ = false;
    std::mutex callback_mutex_;
    ChangedCallback changed_callback_;
    FailingCallback failing_callback_;
    std::uint64_t listener_id_ = 0;
    // The worker's own, and the storage's as it goes, once the worker is gone.
    detail::WriteFailureLog failures_;
    detail::StoreRetry retry_{[this] { retry(); }};
    util::QueueWorker worker_;
};

} // namespace osr::foundation::data
