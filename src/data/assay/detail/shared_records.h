#pragma once

// One copy of equal records for the documents that only read them: the results of a long list
// were run with few protocols, and each holds its own copy of the protocol it was run with.

#include <boost/uuid/uuid.hpp>

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace data::assay::detail {

// The shared copy of `record`: an equal one that another caller got and still holds, or `record`
// itself, shared from now on. Only the first few versions of one id are shared (the versions of
// one protocol its results were run with): a list of records that all differ compares each with
// a few others at most.
template<class Record>
std::shared_ptr<Record const> shared_record(Record&& record)
{
    constexpr std::size_t shared_versions = 8;
    static std::mutex mutex;
    static std::map<boost::uuids::uuid, std::vector<std::weak_ptr<Record const>>> shared;
    std::lock_guard const lock(mutex);
    auto& versions = shared[record.common.id];
    std::erase_if(versions, [](auto const& version) { return version.expired(); });
    for (auto const& version : versions)
        if (auto held = version.lock(); held && *held == record)
            return held;
    auto made = std::make_shared<Record const>(std::move(record));
    if (versions.size() < shared_versions)
        versions.push_back(made);
    return made;
}

} // namespace data::assay::detail
