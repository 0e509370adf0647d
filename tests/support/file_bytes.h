#pragma once

// A file's bytes as they are, and damage to them in place: for tests of what the application
// makes of files that changed under it.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kivo::test {

inline std::string file_bytes(std::filesystem::path const& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes `bytes` over the file's bytes from `offset` on.
inline void overwrite_bytes(std::filesystem::path const& file, std::uintmax_t offset, std::string const& bytes)
{
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace kivo::test
