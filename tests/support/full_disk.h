#pragma once

// A disk that is full for the stored documents, as the storages' writes feel it, and room again:
// SQL for a connection of its own on the database's file.

namespace kivo::test {

inline constexpr char const* fill_the_disk = R"(
    CREATE TRIGGER full_on_insert BEFORE INSERT ON documents BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;
    CREATE TRIGGER full_on_update BEFORE UPDATE ON documents BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;)";
inline constexpr char const* free_the_disk = "DROP TRIGGER full_on_insert; DROP TRIGGER full_on_update;";

} // namespace kivo::test
