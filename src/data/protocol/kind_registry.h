#pragma once

// The records a layer keeps of each reader model, keyed by the protocol type id. Each model's
// folder fills its record and registers it once at start-up (tests through the same functions);
// afterwards the records are read from any thread. A record, once registered, stays where it is
// and as it is: registering a type again keeps the first record. The records are listed in the
// order they were registered, which is the order start-up adds the types' data managers in.

#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace data::protocol {

template<class Record>
class KindRegistry {
public:
    void add(Record record)
    {
        std::scoped_lock const lock(mutex_);
        if (records_.contains(record.type_id))
            return;
        auto const& added = order_.emplace_back(std::move(record));
        records_.emplace(added.type_id, &added);
    }

    // Null for a type no reader registered; `unknown` is called the first time each such type is
    // asked for, so that a missing registration is reported once rather than on every lookup.
    template<class Report>
    [[nodiscard]] Record const* find(std::string_view type_id, Report&& unknown) const
    {
        std::scoped_lock const lock(mutex_);
        if (auto const found = records_.find(type_id); found != records_.end())
            return found->second;
        if (reported_.emplace(type_id).second)
            unknown(type_id);
        return nullptr;
    }

    [[nodiscard]] std::vector<Record const*> all() const
    {
        std::scoped_lock const lock(mutex_);
        std::vector<Record const*> records;
        for (auto const& record : order_)
            records.push_back(&record);
        return records;
    }

private:
    mutable std::mutex mutex_;
    // A deque keeps each record where it is while others are added.
    std::deque<Record> order_;
    std::map<std::string, Record const*, std::less<>> records_;
    mutable std::set<std::string, std::less<>> reported_;
};

} // namespace data::protocol
