#pragma once

// A disk that takes no file beyond `bytes` while this lives, as a writer of this process feels a
// full disk: a write past it fails (EFBIG) instead of ending the process. Files already larger
// stay as they are; shrinking and renaming still work.

#include <csignal>
#include <cstddef>

#include <sys/resource.h>

namespace kivo::test {

class FullFileDisk {
public:
    explicit FullFileDisk(std::size_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        signal_before_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullFileDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_before_);
    }
    FullFileDisk(FullFileDisk const&) = delete;
    FullFileDisk& operator=(FullFileDisk const&) = delete;

private:
    rlimit before_{};
    void (*signal_before_)(int) = SIG_DFL;
};

} // namespace kivo::test
