#pragma once

// The input of a document-file fuzz target as a file. An input starting with 'Z' is the file
// itself, so the archive layer is mutated; any other input is a meta text and a content text
// split at the first NUL, packed into a well-formed file, so the mutations reach the decoding
// behind the archive's checksums.

#include "foundation/data/persistence/temporary_folder.h"
#include "foundation/data/persistence/zip_base_persistor.h"
#include "foundation/util/zip_helper.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace kivo::fuzz {

namespace persistence = osr::foundation::data::persistence;

// The file of each input, in a folder of its own that is removed at exit.
inline std::filesystem::path const& input_file()
{
    static auto const file = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "kivo-fuzz-XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr)
            std::abort();
        return std::filesystem::path(folder) / "input.kvp";
    }();
    return file;
}

inline void write_file(std::filesystem::path const& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline bool write_input(std::string_view input)
{
    std::error_code ignored;
    std::filesystem::remove(input_file(), ignored);
    if (input.starts_with('Z')) {
        write_file(input_file(), input.substr(1));
        return true;
    }
    auto const folder = persistence::TemporaryFolder::make();
    if (!folder)
        std::abort();
    auto const split = std::min(input.find('\0'), input.size());
    write_file(folder->path() / persistence::ZipBasePersistor::META_FILE, input.substr(0, split));
    write_file(folder->path() / persistence::ZipBasePersistor::CONTENT_FILE,
               input.substr(std::min(split + 1, input.size())));
    return osr::foundation::util::ZipHelper(folder->path()).deflate(input_file());
}

inline void remove_input_folder()
{
    std::error_code ignored;
    std::filesystem::remove_all(input_file().parent_path(), ignored);
}

inline void prepare_input_file()
{
    input_file();
    std::atexit(remove_input_folder);
}

} // namespace kivo::fuzz
