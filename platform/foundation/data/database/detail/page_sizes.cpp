#include "foundation/data/database/detail/page_sizes.h"

#include "foundation/data/database/detail/btree_page.h"
#include "foundation/data/database/detail/database_file_pages.h"
#include "foundation/data/database/detail/database_schema.h"
#include "foundation/data/database/detail/write_ahead_log_check.h"

#include <algorithm>
#include <span>

namespace osr::foundation::data::detail {

namespace {

// The page size a sound log header names.
std::optional<std::size_t> log_header_page_size(std::span<unsigned char const> header)
{
    if (!is_sound_log_header(header))
        return std::nullopt;
    return big_endian_at(header, 8, 4);
}

// How far into a log whose header is damaged its frames are looked at for the size that proves
// itself.
constexpr std::uint64_t frames_to_prove_a_size = 256;

// Whether a frame of the log checks out at `size`: the first against the sum its header stored, or
// one after it against the sum of the frame before. Only the true size puts the frames' headers
// and sums where they are; bytes all zero add up to the zero they store at any size, and no frame
// names page 0.
bool log_frames_prove(FileBytes& log, std::size_t size)
{
    auto const frame_size = frame_header_size + size;
    auto sum_before = log.read(24, 8);
    for (std::uint64_t index = 0; index < frames_to_prove_a_size; ++index) {
        auto const frame = log.read(log_header_size + index * frame_size, frame_size);
        if (frame.size() < frame_size || sum_before.size() < 8)
            return false;
        for (bool const order : {true, false})
            if (big_endian_at(frame, 0, 4) != 0 && frame_checks_out(sum_before, frame, order))
                return true;
        sum_before.assign(frame.begin() + 16, frame.begin() + frame_header_size);
    }
    return false;
}

// The page size the log proves: its header's, else its frames'.
std::optional<std::size_t> log_page_size(std::filesystem::path const& file)
{
    std::error_code error;
    if (std::filesystem::file_size(file, error) < log_header_size || error)
        return std::nullopt;
    FileBytes log(file);
    if (auto const size = log_header_page_size(log.read(0, log_header_size)))
        return size;
    for (auto size = smallest_page_size; size <= largest_page_size; size *= 2)
        if (log_frames_prove(log, size))
            return size;
    return std::nullopt;
}

// Whether the schema's tree and the roots it names read as the pages they are at `size`: every
// root within the file, a table's a table's page and an index's an index's, the documents' table's
// a page of its rows where it holds any. At a larger size than the file's, the first page still
// holds the schema's tree, but the roots it names fall on other pages of the file, or past its end.
bool schema_proves(FileBytes& file, std::size_t size, std::size_t usable)
{
    auto const page = [&](std::uint64_t number) { return file.read((number - 1) * size, size); };
    auto const roots = schema_roots(page, usable);
    if (!roots || !roots->contains("documents"))
        return false;
    auto const pages_in_file = file.size() / size;
    auto const reads_as_its_page = [&](auto const& named) {
        auto const& [name, root] = named;
        if (root.page > pages_in_file)
            return false;
        auto const bytes = page(root.page);
        auto const read = read_btree_page(bytes, root.page, usable);
        return read && read->of_table() == root.table && (name != "documents" || holds_document_rows(bytes, *read));
    };
    return std::ranges::all_of(*roots, reads_as_its_page);
}

} // namespace

PageSizes page_sizes_of(std::filesystem::path const& file)
{
    FileBytes bytes(file);
    auto const header = bytes.read(0, file_header_size);
    auto const header_size = is_sound_file_header(header) ? std::optional(stored_page_size(big_endian_at(header, 16, 2)))
                                                          : std::nullopt;
    auto log = file;
    log += "-wal";
    auto const log_size = log_page_size(log);
    if (bytes.size() == 0 && !log_size)
        return {};
    std::vector<std::size_t> candidates;
    for (auto const size : {header_size, log_size})
        if (size)
            candidates.push_back(*size);
    for (auto size = smallest_page_size; size <= largest_page_size; size *= 2)
        if (std::ranges::find(candidates, size) == candidates.end())
            candidates.push_back(size);
    for (auto const size : candidates) {
        auto const usable = usable_size_of(bytes, header, size);
        bool const whole = bytes.size() % size == 0 || size == header_size;
        if (size == log_size || (whole && schema_proves(bytes, size, usable)))
            return {size, {size}};
    }
    if (header_size && bytes.size() % *header_size == 0)
        return {header_size, {*header_size}};
    return {std::nullopt, candidates};
}

} // namespace osr::foundation::data::detail
