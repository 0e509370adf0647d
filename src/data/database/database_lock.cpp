/*
 * Holds a folder by an exclusive flock that lasts as long as one open descriptor. The lock is
 * tried without waiting, and the object then owns the descriptor until it closes it or is moved
 * from; -1 marks one that owns none.
 */
#include "data/database/database_lock.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace data::database {

std::optional<DatabaseLock> DatabaseLock::take(std::filesystem::path const& directory)
{
    std::filesystem::create_directories(directory);
    // Without O_CLOEXEC a program started by exec would inherit the descriptor and could keep the
    // lock after this process ends.
    int const descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "the folder '" + directory.string() + "' cannot be opened");
    int locked = 0;
    do
        locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked == 0)
        return DatabaseLock(descriptor);
    // Saved first, since close may overwrite errno.
    auto const error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK)
        return std::nullopt;
    throw std::system_error(error, std::generic_category(), "the folder '" + directory.string() + "' cannot be locked");
}

DatabaseLock::~DatabaseLock()
{
    // Closing the only descriptor of the open folder lets go of the lock.
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

DatabaseLock::DatabaseLock(DatabaseLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

DatabaseLock& DatabaseLock::operator=(DatabaseLock&& other) noexcept
{
    if (this != &other) {
        // The lock held so far is let go before the other's is taken over.
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

} // namespace data::database
