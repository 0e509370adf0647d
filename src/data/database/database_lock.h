#pragma once

// One Kivo per database. A second start over the same data folder must not touch the database,
// its notes or the folders beside it while another holds them: it would take a running carry's
// scratch copy for one a kill left, and its mark for a carry to begin again. The lock is the
// system's: it goes with the process that holds it, however that ends, so a killed Kivo never
// keeps the next start out, and of two starts at the same instant exactly one takes it.

#include <filesystem>
#include <optional>
#include <string>

namespace data::database {

class DatabaseLock {
public:
    // The lock of the database `name` in `directory` ("<name>.lock" beside its folder, made when
    // missing and never removed: a lock file removed while another start waits on it would let two
    // in); nothing while another process holds it. Raises std::system_error when the lock file
    // cannot be made or opened.
    [[nodiscard]] static std::optional<DatabaseLock> take(std::string const& name, std::filesystem::path const& directory);

    ~DatabaseLock();
    DatabaseLock(DatabaseLock&& other) noexcept;
    DatabaseLock& operator=(DatabaseLock&& other) noexcept;
    DatabaseLock(DatabaseLock const&) = delete;
    DatabaseLock& operator=(DatabaseLock const&) = delete;

private:
    explicit DatabaseLock(int descriptor) : descriptor_(descriptor) {}

    int descriptor_ = -1;
};

} // namespace data::database
