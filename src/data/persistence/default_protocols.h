#pragma once

#include "data/persistence/import_mode.h"
#include "data/persistence/persistence_manager.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace data::persistence {

// The "default_protocols" folder of the drop-in directory, holding the protocols shipped with the
// application.
std::filesystem::path bundled_default_protocols_directory();

namespace detail {
// The regular files (links followed) directly in `directory` whose name ends in exactly
// `extension`, in the order the file system lists them. A directory that is missing or no folder
// gives none, silently; file-system errors are logged, and the files found so far are kept.
std::vector<std::filesystem::path> document_files_in(std::filesystem::path const& directory,
                                                     std::string_view extension);
} // namespace detail

// Imports every protocol file (".kvp") directly in `directory`. A file that fails is skipped; the
// paths are only ever read as documents.
template<class T>
void import_protocols_from_directory(std::filesystem::path const& directory, PersistenceManager<T>& manager,
                                     ImportMode mode)
{
    for (auto const& file : detail::document_files_in(directory, ".kvp"))
        manager.import(file, mode);
}

} // namespace data::persistence
