#include "foundation/data/templates/data_manager.h"

#include "foundation/logging/category.h"
#include "foundation/logging/logger.h"

#include <boost/uuid/string_generator.hpp>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QTimer>

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace osr::foundation::data::detail {

std::string describe(std::exception_ptr const& error)
{
    try {
        std::rethrow_exception(error);
    } catch (std::exception const& standard) {
        return standard.what();
    } catch (...) {
        return "an exception outside the standard family";
    }
}

void log_load_failure(std::string const& scope, std::string const& type, std::string const& reason)
{
    logging::detail::logger(log_c_foundation())
        ->error("Loading the documents of collection {}/{} failed: {}", scope, type, reason);
}

void log_listed(std::string const& scope, std::string const& type, std::size_t count)
{
    logging::detail::logger(log_c_foundation())->debug("The list of collection {}/{} holds {} documents", scope, type, count);
}

void log_contains_failure(char const* reason)
{
    logging::detail::logger(log_c_foundation())
        ->error("Could not tell whether an inserted document is stored, storing it: {}", reason);
}

void log_removal_check_failure(char const* reason)
{
    logging::detail::logger(log_c_foundation())
        ->error("Could not tell whether a removed document was stored, taking it as removed: {}", reason);
}

void log_gone_check_failure(char const* reason)
{
    logging::detail::logger(log_c_foundation())
        ->error("Could not tell whether a changed document was removed, keeping it listed: {}", reason);
}

std::optional<boost::uuids::uuid> parse_id(std::string const& text)
{
    try {
        return boost::uuids::string_generator()(text);
    } catch (std::runtime_error const&) {
        return std::nullopt;
    }
}

void log_whole_load_failure(std::string const& id, std::string const& reason)
{
    logging::detail::logger(log_c_foundation())
        ->error("The whole stored document {} could not be read, its summary stays in use: {}", id, reason);
}

void log_summary_not_stored(boost::uuids::uuid const& id)
{
    logging::detail::logger(log_c_foundation())
        ->error("A change of the document {} waits: it is held as its summary, and its whole stored record could not "
                "be read to store it with",
                id_text(id));
}

void release_freed_memory()
{
    // Under AddressSanitizer its own allocator holds the heap: glibc's trim would walk arenas that
    // never served an allocation, and crashes there.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    malloc_trim(0);
#endif
}

void log_build_failure(std::string const& reason)
{
    logging::detail::logger(log_c_foundation())->error("A loaded document could not be built, leaving it out: {}", reason);
}

std::size_t next_insertion_size(std::size_t rows, std::chrono::nanoseconds took, std::size_t previous,
                                std::chrono::nanoseconds slice)
{
    if (rows == 0)
        return previous;
    auto const per_row = std::max<std::chrono::nanoseconds::rep>(took.count() / static_cast<std::chrono::nanoseconds::rep>(rows), 1);
    auto const fitting = static_cast<std::size_t>(slice.count() / per_row);
    return std::clamp(fitting, least_rows_at_once, std::min(2 * previous, most_rows_at_once));
}

std::size_t rows_fitting(std::chrono::nanoseconds left, std::chrono::nanoseconds row_cost, std::size_t most)
{
    if (row_cost.count() <= 0)
        return most;
    auto const fitting = static_cast<std::size_t>(std::max<std::chrono::nanoseconds::rep>(left.count(), 0) / row_cost.count());
    return std::clamp(fitting, std::min(least_rows_at_once, most), most);
}

std::size_t growth_in_one_turn(std::size_t rows)
{
    return std::max<std::size_t>(rows / 2, 2);
}

namespace {

struct QueuedSlice {
    std::weak_ptr<void const> owner;
    FillTurns::Slice slice;
};

// The slices waiting on one thread, and whether their turn is queued.
struct Turns {
    std::deque<QueuedSlice> waiting;
    bool queued = false;
};

thread_local Turns turns;

void run_turn();

void queue_turn()
{
    if (std::exchange(turns.queued, true))
        return;
    QTimer::singleShot(0, [] { run_turn(); });
}

// Every slice waiting when the turn began gets its go in order while the share lasts; one with
// more to do waits at the back, so that the next turn begins with the lists that had none.
void run_turn()
{
    turns.queued = false;
    auto const deadline = FillTurns::Clock::now() + FillTurns::share();
    for (auto left = turns.waiting.size(); left > 0 && !turns.waiting.empty() && FillTurns::Clock::now() < deadline; --left) {
        auto next = std::move(turns.waiting.front());
        turns.waiting.pop_front();
        if (next.owner.expired())
            continue;
        if (next.slice(deadline))
            turns.waiting.push_back(std::move(next));
    }
    if (!turns.waiting.empty())
        queue_turn();
}

} // namespace

// A quarter of a frame at 60 Hz. Where the window renders on the GUI thread (Qt's basic render
// loop), a frame's polish and rendering often come in the same turn as the slices: a larger share
// then made that turn a stall.
std::chrono::nanoseconds FillTurns::share()
{
    return std::chrono::milliseconds{4};
}

void FillTurns::queue(std::weak_ptr<void const> owner, Slice slice)
{
    turns.waiting.push_back({.owner = std::move(owner), .slice = std::move(slice)});
    queue_turn();
}

} // namespace osr::foundation::data::detail
