#pragma once

// One Kivo per data folder. A second start over the same data folder must not touch the database,
// its notes or the folders beside it while another holds them: it would take a running carry's
// scratch copy for one a kill left, and its mark for a carry to begin again. The lock is the
// system's, held on the data folder itself: it goes with the process that holds it, however that
// ends, so a killed Kivo never keeps the next start out, and of two starts at the same instant
// exactly one takes it. No file of its own stands for it, which could be removed by hand while
// Kivo runs, be left read-only or another user's by a run under sudo, or have a folder or a link
// put in its place: the folder goes only with the database in it. Locking needs no right to
// write. On a network folder the lock holds between the starts of one computer.

#include <filesystem>
#include <optional>

namespace data::database {

class DatabaseLock {
public:
    // The lock of the data folder `directory`, which is made when missing; nothing while another
    // process holds it. Raises std::system_error when the folder cannot be made, opened or locked.
    [[nodiscard]] static std::optional<DatabaseLock> take(std::filesystem::path const& directory);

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
