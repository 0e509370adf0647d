#pragma once

// A disk that really fills: a folder on a file system of a set size, which a test mounts in user
// and mount namespaces of its own, and grows as a user frees space. A test that needs one runs
// itself again inside such namespaces; where the system allows none, it is skipped.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kivo::test {

class OwnDisk {
public:
    // Mounts a file system of `bytes` on `folder`, made if missing.
    OwnDisk(std::filesystem::path folder, std::uintmax_t bytes);
    ~OwnDisk();
    OwnDisk(OwnDisk const&) = delete;
    OwnDisk& operator=(OwnDisk const&) = delete;

    [[nodiscard]] bool mounted() const { return mounted_; }
    // Room again: the file system's size, keeping what it holds.
    bool grow_to(std::uintmax_t bytes);

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

// The value the running test was given by the run of itself that started it in namespaces of its
// own; nothing in the run that starts it.
[[nodiscard]] std::optional<std::string> own_disk_value();

// The running test run again in a process of its own, in user and mount namespaces of its own
// where it may mount an OwnDisk, with `value` for own_disk_value(). Its output, with `passed` set
// once it passed; nothing where the system allows no such namespaces.
struct OwnDiskRun {
    bool passed = false;
    std::string output;
};
[[nodiscard]] std::optional<OwnDiskRun> run_again_with_own_disk(std::string const& value);

} // namespace kivo::test
