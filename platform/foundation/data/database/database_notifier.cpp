/*
 * Tells listeners which documents other writers changed, by polling the file from one background
 * thread. The first add opens a connection and starts the thread; each round compares the data
 * version, reads the change log past the last sequence number, groups it by collection and calls
 * the matching listeners. The mutex guards the listeners, the stop flag and the id being called,
 * while the connection and counters belong to the thread as long as it runs. Callbacks run without
 * the mutex, so they may add or remove listeners.
 */
#include "foundation/data/database/database_notifier.h"

#include "foundation/data/database/database_connection.h"
#include "foundation/data/database/database_sql.h"
#include "foundation/logging/logger.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <tuple>

namespace osr::foundation::data::detail {

namespace {

using namespace std::chrono_literals;

constexpr auto poll_interval = 50ms;
constexpr auto prune_interval = 60s;

std::int64_t read_counter(Connection& connection, char const* sql)
{
    auto statement = connection.prepare(sql);
    statement.step();
    return statement.integer(0);
}

void log_error(std::string_view what, std::string_view reason)
{
    logging::detail::logger(log_c_foundation())->error("{}: {}", what, reason);
}

} // namespace

ChangeNotifier::ChangeNotifier(std::filesystem::path file, std::string writer)
    : file_(std::move(file)), writer_(std::move(writer))
{
}

ChangeNotifier::~ChangeNotifier() = default;

std::uint64_t ChangeNotifier::add(std::string scope, std::string type, Callback callback)
{
    if (!callback)
        throw std::invalid_argument("A documents-changed listener needs a callback");
    std::lock_guard lock(mutex_);
    if (!thread_.joinable() && !stopped_)
        start();
    auto const id = next_id_++;
    listeners_.emplace(id, Listener{std::move(scope), std::move(type),
                                    std::make_shared<Callback const>(std::move(callback))});
    return id;
}

void ChangeNotifier::remove(std::uint64_t id)
{
    std::unique_lock lock(mutex_);
    listeners_.erase(id);
    // A callback that removes a listener runs on this very thread, where waiting for its own call
    // to end would never return. Other callers wait, so the callback is no longer running once
    // remove returns; they must hold no lock the callback needs.
    if (std::this_thread::get_id() == thread_.get_id())
        return;
    call_done_.wait(lock, [&] { return calling_ != id; });
}

void ChangeNotifier::stop()
{
    std::jthread thread;
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        // Moved out under the mutex but joined without it, because the thread takes the same mutex
        // to finish its round.
        thread = std::move(thread_);
    }
    // Asked to stop, its wait ends at once.
    if (thread.joinable()) {
        thread.request_stop();
        thread.join();
    }
    connection_.reset();
}

// Called with the mutex held. Starting from the last logged change keeps older ones from being
// reported.
void ChangeNotifier::start()
{
    connection_ = std::make_unique<Connection>(file_);
    last_seq_ = read_counter(*connection_, sql::last_change);
    data_version_ = read_counter(*connection_, sql::data_version);
    next_prune_ = std::chrono::steady_clock::now() + prune_interval;
    thread_ = std::jthread([this](std::stop_token const& stop) { run(stop); });
}

void ChangeNotifier::run(std::stop_token const& stop)
{
    while (true) {
        {
            std::unique_lock lock(mutex_);
            // The predicate is always false, so only the 50 ms timeout or a stop request ends the
            // wait.
            if (wake_.wait_for(lock, stop, poll_interval, [] { return false; }); stop.stop_requested())
                return;
        }
        try {
            poll();
            prune_if_due();
        } catch (std::exception const& error) {
            log_error("Watching the database for changes failed", error.what());
        }
    }
}

void ChangeNotifier::poll()
{
    auto const version = read_counter(*connection_, sql::data_version);
    if (version == data_version_)
        return;
    // Stored before the log is read: a commit during the read moves the version again, and the
    // next poll picks it up.
    data_version_ = version;
    for (auto const& collection : read_changes())
        deliver(collection);
}

void ChangeNotifier::prune_if_due()
{
    if (std::chrono::steady_clock::now() < next_prune_)
        return;
    // Set before pruning, so a failing prune is tried again after 60 seconds and not on every
    // poll.
    next_prune_ = std::chrono::steady_clock::now() + prune_interval;
    auto prune = connection_->prepare(sql::prune_changes);
    prune.bind(1, sql::change_log_seconds);
    prune.run();
}

std::vector<ChangeNotifier::Collection> ChangeNotifier::read_changes()
{
    std::vector<Collection> collections;
    std::set<std::tuple<std::string, std::string, std::string>> seen;
    auto changes = connection_->prepare(sql::select_changes_after);
    changes.bind(1, last_seq_);
    while (changes.step()) {
        // Advances past skipped rows too. Rows 7 (own writer), 8 and 9 (both for document x) leave
        // last_seq_ at 9 and one id, x.
        last_seq_ = changes.integer(0);
        if (changes.text(4) == writer_)
            continue;
        auto scope = changes.text(1);
        auto type = changes.text(2);
        auto id = changes.text(3);
        if (!seen.emplace(scope, type, id).second)
            continue;
        auto collection = std::ranges::find_if(
            collections, [&](Collection const& each) { return each.scope == scope && each.type == type; });
        if (collection == collections.end())
            collection = collections.insert(collections.end(), Collection{std::move(scope), std::move(type), {}});
        collection->ids.push_back(std::move(id));
    }
    return collections;
}

void ChangeNotifier::deliver(Collection const& collection)
{
    std::vector<std::uint64_t> targets;
    {
        std::lock_guard lock(mutex_);
        for (auto const& [id, listener] : listeners_)
            if (listener.scope == collection.scope && listener.type == collection.type)
                targets.push_back(id);
    }
    // Only ids were copied; call looks each one up again, so a listener removed by an earlier
    // callback is skipped.
    for (auto const id : targets)
        call(id, collection.ids);
}

void ChangeNotifier::call(std::uint64_t id, std::vector<std::string> const& ids)
{
    std::shared_ptr<Callback const> callback;
    {
        std::lock_guard lock(mutex_);
        auto const found = listeners_.find(id);
        if (found == listeners_.end())
            return;
        // The shared pointer keeps the callback alive even if it removes itself. Because calling_
        // is set under the same lock as the lookup, remove either erases the listener first or
        // sees the call and waits.
        callback = found->second.callback;
        calling_ = id;
    }
    try {
        (*callback)(ids);
    } catch (std::exception const& error) {
        log_error("A documents-changed listener failed", error.what());
    } catch (...) {
        log_error("A documents-changed listener failed", "unknown exception");
    }
    {
        std::lock_guard lock(mutex_);
        calling_ = 0;
    }
    call_done_.notify_all();
}

} // namespace osr::foundation::data::detail
