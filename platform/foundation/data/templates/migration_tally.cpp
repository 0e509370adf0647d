/*
 * Gathers migration steps into a tally that a live Counting makes current for its thread, then
 * logs them as one summary line. The pointer to the current tally is per thread, while the counts
 * sit behind a mutex, so several threads may feed one tally.
 */
#include "foundation/data/templates/migration_tally.h"

#include "foundation/logging/category.h"
#include "foundation/logging/logger.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <vector>

namespace osr::foundation::data::detail {

namespace {

thread_local MigrationTally* counting_tally = nullptr;

} // namespace

// The tally it displaces is kept and put back at the end, so nested Countings work if they end in
// reverse order on their own thread.
MigrationTally::Counting::Counting(MigrationTally& tally)
    : previous_(std::exchange(counting_tally, &tally))
{
}

MigrationTally::Counting::~Counting()
{
    counting_tally = previous_;
}

MigrationTally* MigrationTally::current()
{
    return counting_tally;
}

void MigrationTally::count_step(std::string_view kind, std::string_view from_version)
{
    // Stays 0 when the text has no leading number or one too large, so such steps are counted
    // under version 0.
    unsigned version = 0;
    std::from_chars(from_version.data(), from_version.data() + from_version.size(), version);
    std::lock_guard const lock(mutex_);
    ++steps_[{std::string(kind), version}];
}

void MigrationTally::add_documents(std::size_t migrated)
{
    std::lock_guard const lock(mutex_);
    documents_ += migrated;
}

void MigrationTally::log(std::string const& scope, std::string const& type)
{
    std::lock_guard const lock(mutex_);
    if (documents_ == 0 && steps_.empty())
        return;
    std::size_t total = 0;
    std::vector<std::string> parts;
    for (auto const& [step, count] : steps_) {
        total += count;
        parts.push_back(fmt::format("{} from version {}: {}", step.first, step.second, count));
    }
    logging::detail::logger(log_c_foundation())
        ->info("Migrated {} stored documents of collection {}/{} to their latest version in {} steps ({})", documents_,
               scope, type, total, fmt::join(parts, ", "));
    // Cleared under the lock that covered the reading, so no step counted meanwhile is lost.
    steps_.clear();
    documents_ = 0;
}

} // namespace osr::foundation::data::detail
