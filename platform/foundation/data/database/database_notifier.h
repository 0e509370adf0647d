#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace osr::foundation::data::detail {

class Connection;

// Tells listeners of one handle which documents other writers changed. Every store and remove
// logs (collection, id, writer) in the database's change log; a thread of this notifier looks at
// SQLite's data version every `poll_interval`, and when another connection committed, reads the
// log entries after the last one it saw. Entries of our own writer are skipped, so a handle never
// hears of its own writes; entries of other handles, in this process or another, are delivered.
class ChangeNotifier {
public:
    using Callback = std::function<void(std::vector<std::string> const& ids)>;

    ChangeNotifier(std::filesystem::path file, std::string writer);
    ~ChangeNotifier();
    ChangeNotifier(ChangeNotifier const&) = delete;
    ChangeNotifier& operator=(ChangeNotifier const&) = delete;

    // Starts the notifier's thread with the first listener; changes from then on are reported.
    std::uint64_t add(std::string scope, std::string type, Callback callback);
    // No call of the callback follows. A call in progress on another thread is waited for,
    // except when the callback itself removes a listener.
    void remove(std::uint64_t id);
    // Ends the thread and closes its connection: no listener hears anything from then on. A call
    // in progress is waited for, so a listener must not call it.
    void stop();

private:
    struct Listener {
        std::string scope;
        std::string type;
        std::shared_ptr<Callback const> callback;
    };
    struct Collection {
        std::string scope;
        std::string type;
        std::vector<std::string> ids;
    };

    void start();
    void run(std::stop_token const& stop);
    void poll();
    void prune_if_due();
    [[nodiscard]] std::vector<Collection> read_changes();
    void deliver(Collection const& collection);
    void call(std::uint64_t id, std::vector<std::string> const& ids);

    std::filesystem::path file_;
    std::string writer_;

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable call_done_;
    std::map<std::uint64_t, Listener> listeners_;
    std::uint64_t next_id_ = 1;
    std::uint64_t calling_ = 0;
    bool stopped_ = false;

    // Used on the notifier's thread only, once started.
    std::unique_ptr<Connection> connection_;
    std::int64_t last_seq_ = 0;
    std::int64_t data_version_ = 0;
    std::chrono::steady_clock::time_point next_prune_;

    std::jthread thread_;
};

} // namespace osr::foundation::data::detail
