#pragma once

// Runs SQL on a database's file through a connection of its own, as a fault in the file system
// would be felt: the storage's own handle sees its writes fail.

#include "full_disk.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace kivo::test {


inline void run_sql(std::filesystem::path const& file, char const* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 10'000);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

} // namespace kivo::test
