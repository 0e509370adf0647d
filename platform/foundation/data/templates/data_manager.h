#pragma once

#include "foundation/data/templates/data_model.h"
#include "foundation/data/templates/data_storage.h"
#include "foundation/data/templates/removal.h"

#include "foundation/data/registry/base_data_manager.h"
#include "foundation/data/registry/storable_q_abstract_list_model.h"

#include <boost/uuid/uuid.hpp>

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <concepts>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace osr::foundation::data {

namespace detail {

// Where the database's reports of changed ids go: the list model, until the manager lets go of
// it. The database may still be delivering a report while the manager is destroyed; the lock makes
// that report either reach a live model or nothing.
class ChangedIdsTarget {
public:
    explicit ChangedIdsTarget(QObject* model)
        : model_(model)
    {
    }

    template<class Function>
    void post(Function&& function)
    {
        std::lock_guard const lock(mutex_);
        if (model_ != nullptr)
            QMetaObject::invokeMethod(model_, std::forward<Function>(function), Qt::QueuedConnection);
    }

    void release()
    {
        std::lock_guard const lock(mutex_);
        model_ = nullptr;
    }

private:
    std::mutex mutex_;
    QObject* model_;
};

// The text of a standard exception, or a note that the exception is of another kind.
std::string describe(std::exception_ptr const& error);
void log_load_failure(std::string const& scope, std::string const& type, std::string const& reason);
void log_contains_failure(char const* reason);
void log_removal_check_failure(char const* reason);
void log_gone_check_failure(char const* reason);
// The id a changed-ids report names; nothing for a text that is no uuid.
std::optional<boost::uuids::uuid> parse_id(std::string const& text);
void log_build_failure(std::string const& reason);

// Documents a load inserts together at the least and at the most.
inline constexpr std::size_t least_rows_at_once = 32;
inline constexpr std::size_t most_rows_at_once = 256;

// How many documents the next insertion of a load takes, after one of `rows` took `took`. A sorted
// view of the list goes over all its rows at each insertion, besides each new row's own share:
// with a fixed number of rows per insertion a long list filled in quadratic time. So an insertion
// takes as many rows as fit into `slice` at what a row of the last one cost, at most twice as many
// as the last one (`previous`) and never more than a view that starts sorting them (a page made
// meanwhile) can take within a frame.
[[nodiscard]] std::size_t next_insertion_size(std::size_t rows, std::chrono::nanoseconds took, std::size_t previous,
                                              std::chrono::nanoseconds slice);
// How many rows of `row_cost` each fit into `left`, and at most `most`; never fewer than the least
// rows at once (what a row costs is only known once some are in).
[[nodiscard]] std::size_t rows_fitting(std::chrono::nanoseconds left, std::chrono::nanoseconds row_cost, std::size_t most);

// How many rows a list of `rows` may gain in one turn of the event loop: half as many again, and a
// few while it is short. A view builds the rows that come into its sight in its next frame, out of
// the fill's sight: a list that grew from nothing to a page in one turn had its view build a whole
// page of rows in one frame.
[[nodiscard]] std::size_t growth_in_one_turn(std::size_t rows);

// The time that filling lists may take of a thread's event loop in one turn, shared by every list
// that fills at once (the protocols and results of each type): the lists' slices wait here in
// turn, and a turn runs them one after another until its share is used. Each list queueing its
// own slice made one turn run the slices of all of them back to back, a stall of several shares.
class FillTurns {
public:
    using Clock = std::chrono::steady_clock;
    // Inserts until the deadline; true while it has more to insert.
    using Slice = std::function<bool(Clock::time_point deadline)>;

    // The GUI thread's time for the slices of one turn.
    [[nodiscard]] static std::chrono::nanoseconds share();

    // Runs `slice` in a later turn of the calling thread's event loop, and again in later turns
    // while it answers that it has more, as long as `owner` lives.
    static void queue(std::weak_ptr<void const> owner, Slice slice);
};

// A document that can be built on one thread and handed to another whole (its own objects with
// it), so that a load builds its documents off the GUI thread.
template<class Doc>
concept movable_document = requires(Doc& document, QThread* thread) { document.move_to_thread(thread); };

// A document that a list may hold as a summary of its record: what the row shows, the rest read
// from the database when a part left out is first used (a result's readings and tables are most
// of it, and a list of thousands needs none of them).
template<class Doc, class DocData>
concept summarized_document = requires(DocData& record, Doc& document, std::function<std::optional<DocData>()> whole) {
    Doc::keep_summary(record);
    { Doc::summary_text(std::string()) } -> std::same_as<std::optional<std::string>>;
    document.load_whole_with(std::move(whole));
    { document.read_whole() } -> std::same_as<bool>;
};

void log_whole_load_failure(std::string const& id, std::string const& reason);
// What a load left in the list, for whoever reads the log after a start.
void log_listed(std::string const& scope, std::string const& type, std::size_t count);
// Gives the memory a load freed back to the system: the texts and trees of a long collection,
// freed on the threads that read them, otherwise stay resident in the allocator's arenas.
void release_freed_memory();
void log_summary_not_stored(boost::uuids::uuid const& id);

} // namespace detail

// Keeps the list model of one document type in step with its collection in the database: rows
// that are added are stored unless the database has them, rows whose document reports a storable
// change are stored again, removed rows are removed, and documents that other database handles
// change are loaded again (and their rows removed when those handles removed them). The first
// load starts when the event loop first runs after construction.
//
// Model is the type's list model: a StorableQAbstractListModel and a DataModel<Doc>, default
// constructible. Storage is DataStorage<Doc>.
template<class Model, class Storage>
class DataManager : public BaseDataManager {
public:
    using Doc = typename Storage::Document;
    using DocData = typename Storage::DocData;

    DataManager(std::shared_ptr<Database> database, std::string const& scope, std::string const& type)
        : storage_(std::make_shared<Storage>(std::move(database), typename Storage::Configuration{scope, type}))
        , changed_ids_target_(std::make_shared<detail::ChangedIdsTarget>(list_model_.get()))
        , scope_(scope)
        , type_(type)
    {
        QObject::connect(list_model_.get(), &StorableQAbstractListModel::storable_data_changed, list_model_.get(),
                         [this](int row) { note_change(list_model_->rows().at(row)); });
        QObject::connect(list_model_.get(), &QAbstractItemModel::rowsAboutToBeRemoved, list_model_.get(),
                         [this](QModelIndex const&, int first, int last) {
                             for (int row = first; row <= last; ++row) {
                                 auto const id = list_model_->rows().at(row)->id();
                                 forget_change(id);
                                 if (!removal_not_stored_) {
                                     storage_->remove(id);
                                     written_during_load(id);
                                 }
                             }
                         });
        QObject::connect(list_model_.get(), &QAbstractItemModel::rowsInserted, list_model_.get(),
                         [this](QModelIndex const&, int first, int last) { on_rows_inserted(first, last); });
        list_model_->set_replaced_observer([this](int row) { on_row_replaced(row); });
        storage_->set_changed_callback([target = changed_ids_target_, this](std::vector<std::string> const& ids) {
            if (!ids.empty())
                target->post([this, ids] { on_changed_ids(ids); });
        });
        storage_->set_failing_callback([target = changed_ids_target_, this](bool failing) {
            target->post([this, failing] { list_model_->set_store_failing(failing); });
        });
        // The first load starts once the event loop runs, so that it does not share the cores with
        // the rest of the start-up; the list is loading from now on.
        list_model_->set_loading(true);
        QMetaObject::invokeMethod(
            list_model_.get(), [this] { if (!first_load_deferred_) start_first_load(); }, Qt::QueuedConnection);
    }

    ~DataManager() override
    {
        fill_owner_.reset();
        store_changes();
        storage_->set_changed_callback({});
        storage_->set_failing_callback({});
        changed_ids_target_->release();
        // A running load ends after the batch it reads; what it posted goes with the model.
        storage_->stop_loading();
        load_future_.reset();
        if (leave_documents_to_exit_) {
            // The list and its documents are left to the process exit, which takes their memory
            // back at once: freeing ten thousand documents and their connections one by one takes
            // longer than the rest of the shut-down. Nothing in them reaches the manager any more.
            list_model_->set_replaced_observer({});
            QObject::disconnect(list_model_.get(), nullptr, list_model_.get(), nullptr);
            QCoreApplication::removePostedEvents(list_model_.get());
            static_cast<void>(list_model_.release());
        }
    }

    DataManager(DataManager const&) = delete;
    DataManager& operator=(DataManager const&) = delete;

    [[nodiscard]] StorableQAbstractListModel* model() override { return list_model_.get(); }
    [[nodiscard]] Model& list_model() { return *list_model_; }
    [[nodiscard]] Model const& list_model() const { return *list_model_; }
    [[nodiscard]] bool loading() const override { return list_model_->loading(); }
    void leave_documents_to_exit() override { leave_documents_to_exit_ = true; }
    void finish_writes() override
    {
        store_changes();
        storage_->finish_writes();
    }
    [[nodiscard]] bool changes_noted() const override { return changes_noted_; }
    void finish_queued_writes() override { storage_->finish_writes(); }
    void hold_writes() override { storage_->hold_writes(); }

    // Whether the database holds the document once every write asked for before is done (it
    // waits for them). False, logged, when the database cannot tell.
    [[nodiscard]] bool stored(boost::uuids::uuid const& id)
    {
        store_changes();
        try {
            return storage_->contains(id);
        } catch (std::exception const& error) {
            detail::log_contains_failure(error.what());
            return false;
        }
    }

    // Takes the document's row out of the list, and so the document out of the database, and says
    // what it found. A row whose document the database no longer holds goes too, so that the list
    // shows what is stored. The database is asked once the writes asked for before are done; when
    // it cannot tell, the removal counts as done (it waits like any other write).
    [[nodiscard]] Removal remove(boost::uuids::uuid const& id)
    {
        if (list_model_->row_of(id) < 0)
            return Removal::NotListed;
        bool const held = held_in_store(id);
        list_model_->remove_by_id(id);
        return held ? Removal::Removed : Removal::NotStored;
    }

    void defer_first_load() override { first_load_deferred_ = !load_started_; }

    void start_first_load() override
    {
        first_load_deferred_ = false;
        if (!load_started_)
            DataManager::load();
    }

    // Loads every document of the collection into the list, unless a load runs. The documents go
    // into the list a batch at a time while the rest are read.
    void load() override
    {
        if (load_future_)
            return;
        load_started_ = true;
        list_model_->set_loading(true);
        start_task([this, thread = list_model_->thread()](Storage& storage) {
            storage.load_in_batches(
                [this, thread](std::vector<DocData> records) {
                    Loaded batch{.records = std::move(records), .gone = {}, .documents = {}, .summaries = summarized};
                    build_documents(batch, *list_model_, thread, storage_);
                    QMetaObject::invokeMethod(
                        list_model_.get(), [this, batch = std::move(batch)]() mutable { take_batch(std::move(batch)); },
                        Qt::QueuedConnection);
                },
                summary());
            detail::release_freed_memory();
            return Loaded{};
        });
    }

    // Loads again the documents reported as changed, once nothing else loads.
    void flush_pending_changed_ids()
    {
        if (pending_changed_ids_.empty() || list_model_->loading() || load_future_)
            return;
        std::vector<std::string> ids(pending_changed_ids_.begin(), pending_changed_ids_.end());
        pending_changed_ids_.clear();
        list_model_->set_loading(true);
        start_task([ids = std::move(ids)](Storage& storage) mutable {
            auto records = storage.load(ids);
            return Loaded{.records = std::move(records), .gone = gone_ids(storage, ids), .documents = {}, .summaries = false};
        });
    }

    // Ends the running load: drops the rows of `gone`, documents another handle removed, and puts
    // the last loaded records into the list after those taken before. The load is done once the
    // last slice is in. The manager's own removals, insertions and replacements are not written
    // back.
    void apply_loaded(std::vector<DocData> records, std::vector<boost::uuids::uuid> const& gone = {})
    {
        end_load(Loaded{.records = std::move(records), .gone = gone, .documents = {}, .summaries = false});
    }

private:
    struct Loaded {
        std::vector<DocData> records;
        std::vector<boost::uuids::uuid> gone;
        // The records' documents when the load could build them itself (records is empty then).
        std::vector<std::shared_ptr<Doc>> documents;
        // Whether the records are summaries, read whole when first used.
        bool summaries = false;
    };

    // Only documents the load builds itself get their reader of the whole record.
    static constexpr bool summarized = detail::summarized_document<Doc, DocData> && detail::movable_document<Doc>;

    // What a first load keeps of each document it reads.
    static typename Storage::Summary summary()
    {
        if constexpr (summarized)
            return {.text = [](std::string const& text) { return Doc::summary_text(text); },
                    .record = [](DocData& record) { Doc::keep_summary(record); }};
        else
            return {};
    }

    // Reads the whole stored record of the document at its first use, at once: the storage may be
    // busy with a long load, or gone with its manager while the document lives on. What goes
    // wrong is logged, and the summary stays.
    static std::function<std::optional<DocData>()> whole_reader(Storage const& storage, boost::uuids::uuid const& id)
    {
        return [database = storage.database(), collection = storage.configuration(),
                id = detail::id_text(id)]() -> std::optional<DocData> {
            try {
                auto records = Storage::load_now(*database, collection, {id});
                if (!records.empty())
                    return std::move(records.front());
                detail::log_whole_load_failure(id, "the database holds no readable text of it");
            } catch (std::exception const& error) {
                detail::log_whole_load_failure(id, error.what());
            }
            return std::nullopt;
        };
    }

    // Builds the documents of the loaded records on every core, makes them ready for their rows
    // and hands them to `thread`, where the list lives, leaving the GUI thread only their
    // insertion. A record whose document cannot be built is logged and left out.
    static void build_documents(Loaded& loaded, Model& model, QThread* thread, std::shared_ptr<Storage> const& storage)
    {
        if constexpr (detail::movable_document<Doc>) {
            auto& records = loaded.records;
            std::vector<std::shared_ptr<Doc>> documents(records.size());
            detail::for_each_index_in_parallel(records.size(), [&](std::size_t index) {
                try {
                    auto document = std::make_shared<Doc>(std::move(records[index]));
                    if constexpr (summarized)
                        if (loaded.summaries)
                            document->load_whole_with(whole_reader(*storage, document->id()));
                    model.prepare_row(*document);
                    document->move_to_thread(thread);
                    documents[index] = std::move(document);
                } catch (...) {
                    detail::log_build_failure(detail::describe(std::current_exception()));
                }
            });
            records.clear();
            std::erase(documents, nullptr);
            loaded.documents = std::move(documents);
        }
    }

    // The reported ids the database no longer holds. An id it holds but could not read is not
    // gone: its row stays, and so does the document.
    static std::vector<boost::uuids::uuid> gone_ids(Storage& storage, std::vector<std::string> const& ids)
    {
        std::vector<boost::uuids::uuid> gone;
        for (auto const& text : ids) {
            auto const id = detail::parse_id(text);
            try {
                if (id && !storage.contains(*id))
                    gone.push_back(*id);
            } catch (std::exception const& error) {
                detail::log_gone_check_failure(error.what());
            }
        }
        return gone;
    }

    template<class Load>
    void start_task(Load load)
    {
        load_read_ = false;
        inserted_ = 0;
        remember_unwritten();
        load_future_ = std::make_unique<std::future<void>>(std::async(
            std::launch::async, [this, storage = storage_, load = std::move(load), thread = list_model_->thread()]() mutable {
                try {
                    Loaded loaded = load(*storage);
                    build_documents(loaded, *list_model_, thread, storage);
                    QMetaObject::invokeMethod(
                        list_model_.get(),
                        [this, loaded = std::move(loaded)]() mutable { end_load(std::move(loaded)); },
                        Qt::QueuedConnection);
                } catch (detail::LoadStopped const&) {
                    // The manager goes.
                } catch (...) {
                    QMetaObject::invokeMethod(
                        list_model_.get(), [this, reason = detail::describe(std::current_exception())] { on_load_failed(reason); },
                        Qt::QueuedConnection);
                }
            }));
    }

    // Drops the rows of `gone`, documents another handle removed, and puts the last records or
    // documents of the load into the list after those taken before.
    void end_load(Loaded loaded)
    {
        removal_not_stored_ = true;
        for (auto const& id : loaded.gone)
            list_model_->remove_by_id(id);
        removal_not_stored_ = false;
        load_read_ = true;
        take_batch(std::move(loaded));
    }

    // Loaded records or documents go into the list: known ids replace their row, the others go to
    // the top in load order; a document the manager wrote after the load may have read it stays
    // as the list holds it. A slice at a time, within the share of a turn of the GUI thread that
    // all filling lists have together, so the list fills while the rest is read and the window
    // keeps drawing.
    void take_batch(Loaded batch)
    {
        if (waiting(batch) > 0)
            arriving_.push_back(std::move(batch));
        if (slice_queued_)
            return;
        if (arriving_.empty()) {
            if (load_read_)
                finish_task();
            return;
        }
        slice_queued_ = true;
        detail::FillTurns::queue(fill_owner_, [this](detail::FillTurns::Clock::time_point deadline) { return fill_until(deadline); });
    }

    // How many documents of a batch wait to go into the list: built by the load, or records to
    // build here.
    [[nodiscard]] static std::size_t waiting(Loaded const& batch)
    {
        return batch.documents.empty() ? batch.records.size() : batch.documents.size();
    }

    [[nodiscard]] static std::shared_ptr<Doc> take_document(Loaded& batch, std::size_t index)
    {
        if (!batch.documents.empty())
            return std::move(batch.documents[index]);
        return std::make_shared<Doc>(std::move(batch.records[index]));
    }

    // Inserts a few documents at a time and looks at the clock after each few, until `deadline`:
    // what a row costs the GUI thread (building it here, its insertion) decides how many fit.
    // True while documents wait.
    bool fill_until(detail::FillTurns::Clock::time_point deadline)
    {
        auto const rows_before = list_model_->rows().size();
        auto const growth = detail::growth_in_one_turn(rows_before);
        for (std::size_t grown = 0; !arriving_.empty() && grown < growth && detail::FillTurns::Clock::now() < deadline;
             grown = list_model_->rows().size() - rows_before)
            insert_some(deadline, growth - grown);
        if (!arriving_.empty())
            return true;
        slice_queued_ = false;
        if (load_read_)
            finish_task();
        return false;
    }

    // Up to `rows_per_insertion_` documents of the first batch waiting and at most `most`, fewer
    // when the last rows' cost says no more fit before `deadline` or building them here reaches
    // it, in one insertion.
    void insert_some(detail::FillTurns::Clock::time_point deadline, std::size_t most)
    {
        auto& batch = arriving_.front();
        bool const prepared = !batch.documents.empty();
        auto const fitting = std::min(
            detail::rows_fitting(deadline - detail::FillTurns::Clock::now(), row_cost_, rows_per_insertion_), most);
        std::vector<std::shared_ptr<Doc>> documents;
        std::vector<boost::uuids::uuid> ids;
        while (taken_ < waiting(batch) && documents.size() < fitting) {
            auto document = take_document(batch, taken_++);
            if (!written_since_load_.contains(document->id())) {
                ids.push_back(document->id());
                documents.push_back(std::move(document));
            }
            if (!prepared && detail::FillTurns::Clock::now() >= deadline)
                break;
        }
        if (taken_ == waiting(batch)) {
            arriving_.pop_front();
            taken_ = 0;
        }
        std::ranges::sort(ids);
        inserting_ids_ = std::move(ids);
        auto const rows_before = list_model_->rows().size();
        auto const count = documents.size();
        auto const inserting = detail::FillTurns::Clock::now();
        list_model_->add_shared_items(std::move(documents), inserted_,
                                      prepared ? Model::Preparation::Done : Model::Preparation::Pending);
        auto const took = detail::FillTurns::Clock::now() - inserting;
        rows_per_insertion_ = detail::next_insertion_size(count, took, rows_per_insertion_, detail::FillTurns::share());
        if (count > 0)
            row_cost_ = took / static_cast<long>(count);
        inserted_ += static_cast<int>(list_model_->rows().size() - rows_before);
        inserting_ids_.reset();
    }

    // A list never stays loading: a failed load is logged and the manager goes back to idle. The
    // collection is not written to in this run: its writes wait, and the list shows them failing.
    void on_load_failed(std::string const& reason)
    {
        detail::log_load_failure(scope_, type_, reason);
        storage_->hold_writes();
        apply_loaded({});
    }

    // The task is gone before the flag falls, so whoever hears of the fall may load again.
    void finish_task()
    {
        load_future_.reset();
        written_since_load_.clear();
        detail::log_listed(scope_, type_, list_model_->rows().size());
        list_model_->set_loading(false);
        flush_pending_changed_ids();
    }

    void on_changed_ids(std::vector<std::string> const& ids)
    {
        pending_changed_ids_.insert(ids.begin(), ids.end());
        if (!list_model_->loading() && !load_future_)
            flush_pending_changed_ids();
    }

    // A storable change of a listed document is stored once the event loop turns: the whole
    // record is copied for the storage once for all the edits of one turn (a paste into a table,
    // a script's edits), not once for each.
    void note_change(std::shared_ptr<Doc> const& document)
    {
        changed_.insert_or_assign(document->id(), document);
        written_during_load(document->id());
        changes_noted_ = true;
        if (store_queued_)
            return;
        store_queued_ = true;
        QMetaObject::invokeMethod(list_model_.get(), [this] { store_changes(); }, Qt::QueuedConnection);
    }

    // A document stored otherwise (inserted, replaced, removed) needs no store of its changes.
    void forget_change(boost::uuids::uuid const& id)
    {
        changed_.erase(id);
        changes_noted_ = !changed_.empty();
    }

    // Whether the database holds the document or a write of it waits (a full disk): what its
    // removal takes away. Its changes not yet handed to the storage do not count: stored now, they
    // would bring back a document another program removed.
    [[nodiscard]] bool held_in_store(boost::uuids::uuid const& id)
    {
        try {
            return storage_->contains(id) || storage_->waits_to_store(id);
        } catch (std::exception const& error) {
            detail::log_removal_check_failure(error.what());
            return true;
        }
    }

    // A change that cannot be stored yet waits for the next store.
    void store_changes()
    {
        store_queued_ = false;
        for (auto const& [id, document] : std::exchange(changed_, {}))
            if (auto const listed = document.lock(); listed && !store(*listed))
                changed_.insert_or_assign(id, document);
        changes_noted_ = !changed_.empty();
    }

    // A summary is stored only once it is whole again: written as it is, it would replace the
    // stored result's readings and tables with nothing. False when it could not be read whole.
    bool store(Doc const& document)
    {
        if constexpr (summarized) {
            if (!document.read_whole()) {
                detail::log_summary_not_stored(document.id());
                return false;
            }
        }
        storage_->store(document);
        written_during_load(document.id());
        return true;
    }

    // What the running load reads of a document the manager writes meanwhile may be older than
    // the document: the list keeps what it holds of it.
    void written_during_load(boost::uuids::uuid const& id)
    {
        if (load_future_)
            written_since_load_.insert(id);
    }

    // A load may read the database before the writes that wait now are done: the edits not yet
    // handed to the storage, and those it has not written (held, failed, or being written).
    void remember_unwritten()
    {
        for (auto const& entry : changed_)
            written_since_load_.insert(entry.first);
        for (auto const& text : storage_->unwritten_ids())
            if (auto const id = detail::parse_id(text))
                written_since_load_.insert(*id);
    }

    void on_rows_inserted(int first, int last)
    {
        auto const& rows = list_model_->rows();
        for (int row = first; row <= last; ++row) {
            auto const id = rows.at(row)->id();
            forget_change(id);
            if (is_own_insertion(id))
                continue;
            // When the database cannot tell, the document is stored: a store of what is there
            // already changes nothing, while a document left out would be lost.
            if (!stored(id))
                store(*rows.at(list_model_->row_of(id)));
        }
    }

    // An upsert that replaced a listed document with other content (an import keeping its id).
    void on_row_replaced(int row)
    {
        auto const& document = *list_model_->rows().at(row);
        forget_change(document.id());
        if (!is_own_insertion(document.id()))
            store(document);
    }

    [[nodiscard]] bool is_own_insertion(boost::uuids::uuid const& id) const
    {
        return inserting_ids_ && std::ranges::binary_search(*inserting_ids_, id);
    }

    std::shared_ptr<Storage> storage_;
    // Owned, and let go of when the documents are left to the process exit.
    std::unique_ptr<Model> list_model_ = std::make_unique<Model>();
    std::unique_ptr<std::future<void>> load_future_;
    // Documents the next insertion takes when a whole share is left, and what a row of the last
    // insertion cost.
    std::size_t rows_per_insertion_ = detail::least_rows_at_once;
    std::chrono::nanoseconds row_cost_{0};
    // While it lives, the list's slices queued in the fill turns run.
    std::shared_ptr<int> fill_owner_ = std::make_shared<int>();
    // A load being put into the list: the batches read and waiting for a slice (the documents of
    // the first before `taken_` are in the list; a batch goes once all of it is in, so the GUI
    // thread frees no record one by one), whether a slice is queued, whether the load has read its
    // last record, and the rows it inserted.
    std::deque<Loaded> arriving_;
    std::size_t taken_ = 0;
    bool slice_queued_ = false;
    bool load_read_ = false;
    int inserted_ = 0;
    // Sorted: the ids of the documents the manager is putting into the list itself.
    std::optional<std::vector<boost::uuids::uuid>> inserting_ids_;
    std::set<std::string> pending_changed_ids_;
    // The documents whose copy in the running load may be older than the list's: they were
    // waiting to be written when it began, or the manager wrote or removed them since. The load
    // leaves them as the list holds them.
    std::set<boost::uuids::uuid> written_since_load_;
    // Listed documents with storable changes not yet handed to the storage, and whether their
    // store is queued.
    std::map<boost::uuids::uuid, std::weak_ptr<Doc>> changed_;
    bool store_queued_ = false;
    // Whether changed_ holds documents, for other threads.
    std::atomic<bool> changes_noted_ = false;
    // While rows go that the database keeps (the process ends) or no longer holds (another handle
    // removed them).
    bool removal_not_stored_ = false;
    bool leave_documents_to_exit_ = false;
    bool load_started_ = false;
    bool first_load_deferred_ = false;
    std::shared_ptr<detail::ChangedIdsTarget> changed_ids_target_;
    // The collection, for the log.
    std::string scope_;
    std::string type_;
};

} // namespace osr::foundation::data
