#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace osr::foundation::util {

// Why an archive was not unpacked, for the user's reason: the reading side's fault, the archive's,
// its size, or the folder's.
enum class UnpackFailure {
    Unreadable, // the archive cannot be opened or read: missing, a folder, no permission
    Invalid,    // no ZIP archive, a damaged one, or one with an entry the rules refuse
    TooLarge,   // its entries declare more than the content limit
    Unwritable, // the folder cannot take the content
};
using Unpacked = std::expected<void, UnpackFailure>;

// Packs a folder into a ZIP archive and unpacks an archive into a folder.
//
// Archives come from outside (files the user imports), so unpacking is safe by construction:
// every entry is checked before anything is written, and an archive with one bad entry is refused
// whole. Refused are names that are absolute, empty, contain "." or ".." components or a backslash,
// links and other special files, encrypted entries, duplicates, and archives that declare more
// than the content limit (at most `max_content_size` bytes). An entry that yields more bytes than it declares stops
// the unpacking. Nothing is written through a link or over an existing file. After a failure
// everything this call wrote is removed again.
//
// The folder must exist; a missing folder (for example the empty path of a temporary folder that
// could not be made) is a failure, never the working directory. Failures log their reason through
// `log_c_foundation` and return false, or for an unpacking the kind of failure.
class ZipHelper {
public:
    static constexpr std::uint64_t max_content_size = 256ULL * 1024 * 1024;

    explicit ZipHelper(std::filesystem::path directory, std::uint64_t content_limit = max_content_size);

    // Unpacks `archive` into the folder.
    [[nodiscard]] Unpacked inflate(std::filesystem::path const& archive) const;
    // As above, but refuses the archive when it holds any entry whose name is not listed.
    [[nodiscard]] Unpacked inflate(std::filesystem::path const& archive,
                                   std::vector<std::string> const& allowed_entry_names) const;

    // The bytes of the entry `name` of `archive`, read into memory and written nowhere, once the
    // whole archive passed the checks of inflate(archive, allowed_entry_names) with
    // `content_limit`; the kind of failure (logged) when it does not, or has no file entry of
    // that name.
    [[nodiscard]] static std::expected<std::string, UnpackFailure> read_entry(
        std::filesystem::path const& archive, std::vector<std::string> const& allowed_entry_names,
        std::string const& name, std::uint64_t content_limit = max_content_size);

    // Packs the regular files below the folder (links are left out) into `archive`, named by
    // their paths relative to the folder with forward slashes. The archive is written beside
    // the target and renamed into place, so a failure leaves any earlier file there untouched.
    // An empty folder is a failure: there is nothing to pack.
    [[nodiscard]] bool deflate(std::filesystem::path const& archive) const;

private:
    Unpacked unpack(std::filesystem::path const& archive, std::vector<std::string> const* allowed_entry_names) const;

    std::filesystem::path directory_;
    std::uint64_t content_limit_;
};

} // namespace osr::foundation::util
