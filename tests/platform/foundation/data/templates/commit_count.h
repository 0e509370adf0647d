#pragma once

// Counts the commits of every SQLite connection the test process opens (the storages' own among
// them), to tell how many transactions a piece of work took. Connections count from their start,
// so the count is hooked in before any test opens one.

#include <sqlite3.h>

#include <atomic>

namespace kivo::test {

namespace detail {

inline std::atomic<int> commits{0};

inline int count_commit(void* /*context*/)
{
    ++commits;
    return 0;
}

inline int hook_commits(sqlite3* db, char const** /*error*/, sqlite3_api_routines const* /*api*/)
{
    sqlite3_commit_hook(db, &count_commit, nullptr);
    return SQLITE_OK;
}

inline bool const commits_hooked = [] {
    return sqlite3_auto_extension(reinterpret_cast<void (*)()>(&hook_commits)) == SQLITE_OK;
}();

} // namespace detail

// The commits of every connection of the process so far.
inline int commit_count()
{
    return detail::commits.load();
}

} // namespace kivo::test
