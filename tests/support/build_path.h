#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kivo::test {

// The whole path of a file or folder the build names relative to the running executable
// (kivo_path_definitions), so that no compile line carries the checkout's own folder.
inline std::string beside_executable(std::string_view relative)
{
    auto const executable = std::filesystem::read_symlink("/proc/self/exe");
    return (executable.parent_path() / relative).lexically_normal().string();
}

} // namespace kivo::test
