#pragma once

#include <filesystem>
#include <memory>

class QTemporaryDir;

namespace osr::foundation::data::persistence {

// A fresh private folder below the system's temporary folder, removed with all it holds when the
// object goes. Documents are packed and unpacked in one.
class TemporaryFolder {
public:
    // Nothing (logged) when no folder can be made. Unlike a plain QTemporaryDir this never falls
    // back to another place, such as the root folder when the system's temporary folder is missing.
    static std::unique_ptr<TemporaryFolder> make();
    ~TemporaryFolder();
    TemporaryFolder(TemporaryFolder const&) = delete;
    TemporaryFolder& operator=(TemporaryFolder const&) = delete;

    [[nodiscard]] std::filesystem::path const& path() const { return path_; }

private:
    TemporaryFolder(std::unique_ptr<QTemporaryDir> directory, std::filesystem::path path);

    std::unique_ptr<QTemporaryDir> directory_;
    std::filesystem::path path_;
};

} // namespace osr::foundation::data::persistence
