/*
 * Unpacks zip archives into an existing folder, reads a single entry into memory, and packs a
 * folder's regular files, all through libzip. Reading has two stages: open_checked opens the
 * archive and judges its entry list, and only then do bytes flow through read_entry_bytes, to an
 * Extraction on disk or to a string. The Entry list links the stages, and its indexes mean
 * something only with the archive they came from. Failures are logged where they are found and
 * passed up as an UnpackFailure, or as false when packing.
 */
#include "foundation/util/zip_helper.h"

#include "foundation/util/file_descriptor.h"

#include "foundation/logging/category.h"
#include "foundation/logging/logger.h"

#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <ranges>
#include <set>
#include <string_view>
#include <utility>

namespace osr::foundation::util {

namespace fs = std::filesystem;

namespace {

auto log()
{
    return logging::detail::logger(log_c_foundation());
}

struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveDiscard>;

struct EntryClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using EntryReader = std::unique_ptr<zip_file_t, EntryClose>;

// For a failed zip_open, which leaves a code but no handle. The text belongs to the error object,
// so it is copied before zip_error_fini.
std::string error_text(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

bool is_existing_directory(fs::path const& directory)
{
    std::error_code error;
    if (!directory.empty() && fs::is_directory(directory, error))
        return true;
    log()->error("Not an existing directory: '{}'", directory.string());
    return false;
}

// `relative` has no trailing slash even for a folder, and `size` is what the archive declares,
// which read_entry_bytes later holds the content to.
struct Entry {
    zip_uint64_t index;
    fs::path relative;
    zip_uint64_t size;
    bool directory;
};

// The entry's name without a directory entry's trailing slash, or why the name is refused.
std::optional<std::string_view> name_problem(std::string_view name)
{
    // One slash is dropped so that the folder name "a/b/" is not taken to end in an empty
    // component. "a//" still leaves "a/" and is refused below, and "/" becomes the empty name.
    if (name.ends_with('/'))
        name.remove_suffix(1);
    if (name.empty())
        return "empty name";
    if (name.front() == '/')
        return "absolute path";
    if (name.find('\\') != std::string_view::npos)
        return "backslash in name";
    // Judged by component, so "a/../b" is refused while "a..b" passes. Without this a name could
    // lead out of the target folder.
    for (auto const part : std::views::split(name, '/')) {
        auto const component = std::string_view(part.begin(), part.end());
        if (component.empty() || component == "." || component == "..")
            return "empty, '.' or '..' path component";
    }
    return std::nullopt;
}

// Only regular files and directories; an unknown file type (no unix mode) counts as a file.
bool is_link_or_special(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return true;
    if (system != ZIP_OPSYS_UNIX)
        return false;
    // For unix entries the upper 16 bits hold the file mode. A symbolic link with mode 0120777
    // masks to 0120000 and is refused; a mode of 0 carries no type and passes.
    auto const type = (attributes >> 16) & S_IFMT;
    return type != 0 && type != S_IFREG && type != S_IFDIR;
}

// The failure of an archive libzip cannot open: the file's (missing, unreadable) or its content's.
UnpackFailure open_failure(int code)
{
    switch (code) {
    case ZIP_ER_NOENT:
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
    case ZIP_ER_MEMORY:
        return UnpackFailure::Unreadable;
    default:
        return UnpackFailure::Invalid;
    }
}

// Judges the entries before a byte is unpacked and returns them in archive order; the first bad
// one refuses the archive. A null `allowed` permits any name, and allowed names the archive lacks
// are not reported.
std::expected<std::vector<Entry>, UnpackFailure> checked_entries(zip_t* archive, fs::path const& path,
                                                                 std::vector<std::string> const* allowed,
                                                                 std::uint64_t content_limit)
{
    auto const count = zip_get_num_entries(archive, 0);
    std::vector<Entry> entries;
    std::set<std::string, std::less<>> seen;
    zip_uint64_t total = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)
            || !(stat.valid & ZIP_STAT_SIZE)) {
            log()->error("Refusing archive '{}': entry {} cannot be read", path.string(), index);
            return std::unexpected(UnpackFailure::Invalid);
        }
        std::string_view const name = stat.name;
        auto const refuse = [&](std::string_view reason, UnpackFailure failure = UnpackFailure::Invalid) {
            log()->error("Refusing archive '{}': entry '{}': {}", path.string(), name, reason);
            return std::unexpected(failure);
        };
        if (auto const problem = name_problem(name))
            return refuse(*problem);
        // Compared with the name as stored, so a folder must be listed with its trailing slash.
        if (allowed && std::ranges::find(*allowed, name) == allowed->end())
            return refuse("not an expected entry");
        if (is_link_or_special(archive, index))
            return refuse("link or special file");
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            return refuse("encrypted");
        auto const directory = name.ends_with('/');
        auto const relative = directory ? name.substr(0, name.size() - 1) : name;
        // The slash is already gone here, so a file "a" and a folder "a/" count as the same name.
        if (!seen.emplace(relative).second)
            return refuse("duplicate name");
        // `total` never exceeds the limit, so the subtraction cannot wrap, whereas total + size
        // could for a huge declared size. With a limit of 100 and 60 taken, a size of 40 passes
        // and 41 is refused.
        if (stat.size > content_limit - total)
            return refuse("declared content exceeds the size limit", UnpackFailure::TooLarge);
        total += stat.size;
        entries.push_back({index, fs::path(relative), stat.size, directory});
    }
    return entries;
}

// Hands the entry's bytes to `take` a buffer at a time. Fails (logged) as the archive's fault when
// the entry cannot be read or holds other than its declared size, as the folder's when `take`
// refuses a buffer.
template<class Take>
Unpacked read_entry_bytes(zip_t* archive, Entry const& entry, Take&& take)
{
    auto const damaged = std::unexpected(UnpackFailure::Invalid);
    EntryReader reader(zip_fopen_index(archive, entry.index, 0));
    if (!reader) {
        log()->error("Cannot read entry '{}': {}", entry.relative.string(), zip_strerror(archive));
        return damaged;
    }
    std::vector<char> buffer(64 * 1024);
    zip_uint64_t read = 0;
    for (;;) {
        auto const count = zip_fread(reader.get(), buffer.data(), buffer.size());
        if (count < 0) {
            log()->error("Cannot read entry '{}': {}", entry.relative.string(), zip_file_strerror(reader.get()));
            return damaged;
        }
        if (count == 0)
            break;
        auto const size = static_cast<zip_uint64_t>(count);
        // `read` never exceeds the declared size, so this cannot wrap. Checking before `take`
        // makes the limit on declared sizes bound the real bytes too: with 100000 declared and
        // 65536 read, 34464 more pass and 34465 do not.
        if (size > entry.size - read) {
            log()->error("Entry '{}' holds more than its declared {} bytes", entry.relative.string(), entry.size);
            return damaged;
        }
        if (!take(buffer.data(), static_cast<std::size_t>(size)))
            return std::unexpected(UnpackFailure::Unwritable);
        read += size;
    }
    if (read != entry.size) {
        log()->error("Entry '{}' holds fewer than its declared {} bytes", entry.relative.string(), entry.size);
        return damaged;
    }
    return {};
}

// An opened archive whose entries passed every check, or why (logged) it cannot be opened or an
// entry fails.
std::expected<std::pair<Archive, std::vector<Entry>>, UnpackFailure> open_checked(
    fs::path const& archive, std::vector<std::string> const* allowed_entry_names, std::uint64_t content_limit)
{
    // libzip takes a folder for a file that is no archive; it is no file at all.
    std::error_code error;
    if (fs::is_directory(archive, error)) {
        log()->error("Cannot open archive '{}': it is a folder", archive.string());
        return std::unexpected(UnpackFailure::Unreadable);
    }
    int code = 0;
    Archive zip(zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!zip) {
        log()->error("Cannot open archive '{}': {}", archive.string(), error_text(code));
        return std::unexpected(open_failure(code));
    }
    auto entries = checked_entries(zip.get(), archive, allowed_entry_names, content_limit);
    if (!entries)
        return std::unexpected(entries.error());
    return std::pair{std::move(zip), std::move(*entries)};
}

// A write may take only part of the data, so the rest is offered again; a call interrupted by a
// signal is repeated.
bool write_all(int fd, char const* data, std::size_t size)
{
    while (size > 0) {
        auto const written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Writes checked entries below the root and remembers every file and folder it made, so a failure
// can take all of them back. Existing links are never followed: a folder on the way that is a link
// (or not a folder) fails, and files are made exclusively with O_NOFOLLOW.
class Extraction {
public:
    explicit Extraction(fs::path root) : root_(std::move(root)) {}

    // A folder the archive names where the archive itself already put a file is the archive's
    // fault; any other failure the folder's.
    Unpacked make_directories(fs::path const& relative)
    {
        // Goes down one component at a time: for "a/b", root/a and then root/a/b. An empty path,
        // the parent of a top-level file, succeeds at once.
        auto current = root_;
        for (auto const& component : relative) {
            current /= component;
            std::error_code error;
            // Looks at the item itself, not at what a link points to. A folder already there is
            // used but not remembered, so undo leaves it alone.
            if (fs::symlink_status(current, error).type() == fs::file_type::directory)
                continue;
            if (!fs::create_directory(current, error)) {
                log()->error("Cannot create directory '{}': {}", current.string(),
                             error ? error.message() : "a file of that name exists");
                return std::unexpected(error ? UnpackFailure::Unwritable : UnpackFailure::Invalid);
            }
            made_.push_back(current);
        }
        return {};
    }

    Unpacked write_file(zip_t* archive, Entry const& entry)
    {
        if (auto const folder = make_directories(entry.relative.parent_path()); !folder)
            return folder;
        auto const target = root_ / entry.relative;
        FileDescriptor file(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (file.get() < 0) {
            log()->error("Cannot create file '{}': {}", target.string(), std::strerror(errno));
            return std::unexpected(UnpackFailure::Unwritable);
        }
        // Remembered only once O_EXCL has proved the file new, so undo cannot remove one that was
        // there before, and ahead of the first write, so a half-written file is taken back too.
        made_.push_back(target);
        auto const written = read_entry_bytes(archive, entry, [&](char const* data, std::size_t size) {
            if (write_all(file.get(), data, size))
                return true;
            log()->error("Cannot write file '{}': {}", target.string(), std::strerror(errno));
            return false;
        });
        if (!written)
            return written;
        // Some file systems report a failed write only at close, and the destructor would drop
        // that result.
        if (!file.close()) {
            log()->error("Cannot write file '{}': {}", target.string(), std::strerror(errno));
            return std::unexpected(UnpackFailure::Unwritable);
        }
        return {};
    }

    void undo()
    {
        // Newest first, so a folder's contents go before the folder. fs::remove deletes a folder
        // only when it is empty, so one that has gained other files stays; after an error the rest
        // is still tried.
        for (auto const& path : std::views::reverse(made_)) {
            std::error_code ignored;
            fs::remove(path, ignored);
        }
        made_.clear();
    }

private:
    fs::path root_;
    std::vector<fs::path> made_;
};

// Lists regular files at any depth, relative to the folder. Links and folders as such are left
// out, so an empty folder leaves no trace in the archive. No value means the listing failed.
std::optional<std::vector<fs::path>> files_below(fs::path const& directory)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        if (it->symlink_status(error).type() == fs::file_type::regular)
            files.push_back(it->path().lexically_relative(directory));
    }
    if (error) {
        log()->error("Cannot list directory '{}': {}", directory.string(), error.message());
        return std::nullopt;
    }
    // Directory order is unspecified; sorting makes the order of entries in the archive
    // repeatable.
    std::ranges::sort(files);
    return files;
}

} // namespace

// A caller can lower the limit but not raise it above max_content_size.
ZipHelper::ZipHelper(fs::path directory, std::uint64_t content_limit)
    : directory_(std::move(directory))
    , content_limit_(std::min(content_limit, max_content_size))
{
}

Unpacked ZipHelper::inflate(fs::path const& archive) const
{
    return unpack(archive, nullptr);
}

Unpacked ZipHelper::inflate(fs::path const& archive, std::vector<std::string> const& allowed_entry_names) const
{
    return unpack(archive, &allowed_entry_names);
}

// Writing starts only after the archive has passed its checks, so a refused one leaves the folder
// as it was. If the third entry then fails, what the first two made is removed again.
Unpacked ZipHelper::unpack(fs::path const& archive, std::vector<std::string> const* allowed_entry_names) const
{
    if (!is_existing_directory(directory_))
        return std::unexpected(UnpackFailure::Unwritable);
    auto const opened = open_checked(archive, allowed_entry_names, content_limit_);
    if (!opened)
        return std::unexpected(opened.error());
    auto const& [zip, entries] = *opened;
    Extraction extraction(directory_);
    for (auto const& entry : entries) {
        auto const done = entry.directory ? extraction.make_directories(entry.relative)
                                          : extraction.write_file(zip.get(), entry);
        if (!done) {
            extraction.undo();
            return done;
        }
    }
    return {};
}

// The whole archive must pass, not just the wanted entry: one entry outside the allowed names
// refuses it, and the limit applies to the sum of the declared sizes.
std::expected<std::string, UnpackFailure> ZipHelper::read_entry(fs::path const& archive,
                                                                 std::vector<std::string> const& allowed_entry_names,
                                                                 std::string const& name, std::uint64_t content_limit)
{
    auto const opened = open_checked(archive, &allowed_entry_names, std::min(content_limit, max_content_size));
    if (!opened)
        return std::unexpected(opened.error());
    auto const& [zip, entries] = *opened;
    auto const entry =
        std::ranges::find_if(entries, [&name](Entry const& entry) { return !entry.directory && entry.relative == name; });
    if (entry == entries.end()) {
        log()->error("Archive '{}' holds no entry '{}'", archive.string(), name);
        return std::unexpected(UnpackFailure::Invalid);
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(entry->size));
    auto const read = read_entry_bytes(zip.get(), *entry, [&bytes](char const* data, std::size_t size) {
        bytes.append(data, size);
        return true;
    });
    if (!read)
        return std::unexpected(read.error());
    return bytes;
}

bool ZipHelper::deflate(fs::path const& archive) const
{
    if (!is_existing_directory(directory_))
        return false;
    auto const files = files_below(directory_);
    if (!files)
        return false;
    if (files->empty()) {
        log()->error("Nothing to pack in '{}'", directory_.string());
        return false;
    }
    // libzip writes a temporary file beside the target and renames it into place on close; until
    // then the target is untouched, and discarding the handle leaves it as it was.
    int code = 0;
    Archive zip(zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!zip) {
        log()->error("Cannot create archive '{}': {}", archive.string(), error_text(code));
        return false;
    }
    constexpr zip_int64_t whole_file = -1;
    for (auto const& relative : *files) {
        auto const full = directory_ / relative;
        // The source only names the file; libzip reads its content during zip_close, so a file
        // that has become unreadable by then fails there.
        auto* source = zip_source_file(zip.get(), full.c_str(), 0, whole_file);
        if (!source || zip_file_add(zip.get(), relative.generic_string().c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            log()->error("Cannot add '{}' to archive '{}': {}", full.string(), archive.string(), zip_strerror(zip.get()));
            // zip_file_add takes the source over only on success, so after a failure it must be
            // freed here; freeing a null source does nothing.
            zip_source_free(source);
            return false;
        }
    }
    // The packing itself happens here. On failure the handle stays valid, and Archive discards it
    // on return.
    if (zip_close(zip.get()) != 0) {
        log()->error("Cannot write archive '{}': {}", archive.string(), zip_strerror(zip.get()));
        return false;
    }
    // A successful zip_close has freed the handle; without the release Archive would free it a
    // second time.
    zip.release();
    return true;
}

} // namespace osr::foundation::util
