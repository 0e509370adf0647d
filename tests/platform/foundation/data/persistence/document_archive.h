/*
 * Builds zip archives entry by entry with libzip, reads single entries back, and writes and reads
 * plain files, for tests that need exact control over what is on disk. Failures of the archive
 * functions come back as false or nothing, so callers have to check them.
 */
#pragma once

// Test support: hand-made document files, including ones the application would never write.

#include <zip.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace kivo::test {

struct ArchiveEntry {
    std::string name;
    std::string content;
    // File type and permission bits of the entry; when unset, libzip's default attributes stay.
    std::optional<zip_uint32_t> unix_mode = {};
};

inline constexpr zip_uint32_t symbolic_link_mode = S_IFLNK | 0777;

// Writes an archive of exactly these entries; false when libzip fails.
inline bool make_archive(std::filesystem::path const& path, std::vector<ArchiveEntry> const& entries)
{
    int code = 0;
    auto* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    for (auto const& entry : entries) {
        // The last argument 0 leaves the buffer with the caller: libzip reads it only in
        // zip_close, so `entries` must live until then.
        auto* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        auto const index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_RAW);
        if (index < 0) {
            // zip_file_add takes over the source only when it succeeds; after a failure it still
            // belongs to this function.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        // Zip keeps a Unix mode in the upper 16 bits of the external attributes, so the link mode
        // 0120777 (octal) is shifted there.
        if (entry.unix_mode)
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             *entry.unix_mode << 16);
    }
    return zip_close(archive) == 0;
}

// The content of one entry of an archive; nothing when there is no such entry.
inline std::optional<std::string> archive_entry(std::filesystem::path const& path, std::string const& name)
{
    int code = 0;
    auto* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive)
        return std::nullopt;
    std::optional<std::string> content;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name.c_str(), 0, &stat) == 0) {
        if (auto* file = zip_fopen(archive, name.c_str(), 0)) {
            // Sized for the uncompressed content; a read that yields fewer bytes leaves the result
            // empty.
            std::string bytes(stat.size, '\0');
            if (zip_fread(file, bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size()))
                content = std::move(bytes);
            zip_fclose(file);
        }
    }
    zip_discard(archive);
    return content;
}

inline void write_text(std::filesystem::path const& path, std::string const& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

inline std::string read_text(std::filesystem::path const& path)
{
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

} // namespace kivo::test
