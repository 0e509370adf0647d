#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kivo::test {

// A load limit that every test collection stays below: load everything.
constexpr auto max_count = std::numeric_limits<std::uint64_t>::max();

// A stored document in the envelope the storages write: id and last-user-modified mark in "common".
inline nlohmann::ordered_json document(std::string const& id, std::optional<std::string> const& last_user_modified = {},
                                       std::string const& payload = "payload")
{
    nlohmann::ordered_json common{{"id", id}};
    if (last_user_modified)
        common["last_user_modified"] = *last_user_modified;
    return nlohmann::ordered_json{{"derived_version", "1"}, {"common", common}, {"payload", payload}};
}

// Ids a documents-changed listener received, with the threads it ran on. Its waits end as soon as
// the ids come; their caps are for a loaded machine.
class ReceivedIds {
public:
    std::function<void(std::vector<std::string> const&)> callback()
    {
        return [this](std::vector<std::string> const& ids) {
            std::lock_guard lock(mutex_);
            ids_.insert(ids_.end(), ids.begin(), ids.end());
            threads_.push_back(std::this_thread::get_id());
            changed_.notify_all();
        };
    }
    bool wait_for(std::string const& id, std::chrono::milliseconds timeout = std::chrono::seconds(30))
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return std::ranges::find(ids_, id) != ids_.end(); });
    }
    bool wait_for_count(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(30))
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return ids_.size() >= count; });
    }
    std::vector<std::string> ids() const
    {
        std::lock_guard lock(mutex_);
        return ids_;
    }
    std::vector<std::thread::id> threads() const
    {
        std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> ids_;
    std::vector<std::thread::id> threads_;
};

} // namespace kivo::test
