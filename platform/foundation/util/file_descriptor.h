#pragma once

#include <unistd.h>

#include <utility>

namespace osr::foundation::util {

// A file descriptor that is closed when it goes; -1 (a failed open) holds nothing.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(FileDescriptor const&) = delete;
    FileDescriptor& operator=(FileDescriptor const&) = delete;

    [[nodiscard]] int get() const { return fd_; }
    // Closes it now, for a caller that must know whether the close kept what was written.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

} // namespace osr::foundation::util
