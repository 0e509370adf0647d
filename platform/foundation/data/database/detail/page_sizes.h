#pragma once

// The page size to read a database file at, for a file SQLite refuses or reads only in part.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

namespace osr::foundation::data::detail {

struct PageSizes {
    // The file's page size, where it is proven: by its log (a sound header, or frames whose sums
    // chain at that size alone), or by the file (a whole number of pages, and under that size the
    // schema's tree on the first page and the root of every table and index it names read as the
    // pages they are), or by the file's own header where nothing disproves it (its file a whole
    // number of its pages).
    std::optional<std::size_t> proven;
    // The sizes to read the pages at: the proven one, else every size a page may have, the
    // header's and the log's first.
    std::vector<std::size_t> to_read;
};

// Raises when the file cannot be read.
[[nodiscard]] PageSizes page_sizes_of(std::filesystem::path const& file);

} // namespace osr::foundation::data::detail
