/*
 * Checks that ZipHelper packs a folder into an archive with deflate and unpacks one into a folder
 * with inflate. Ordinary round trips use ZipHelper for both ways; hostile or odd archives are
 * built with libzip through make_archive, and declare_size then falsifies their sizes. A refused
 * archive must leave the target folder empty, and a failed deflate must leave the earlier file
 * alone. Failures of inflate are told apart by their UnpackFailure value.
 */
#include "foundation/util/zip_helper.h"

#include "full_file_disk.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <zip.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using osr::foundation::util::UnpackFailure;
using osr::foundation::util::ZipHelper;

namespace {

struct Entry {
    std::string name;
    std::string content;
    // When empty, the entry keeps the attributes libzip gives it.
    std::optional<zip_uint32_t> unix_mode = {};
};

fs::path folder_of(QTemporaryDir const& directory)
{
    return fs::path(directory.path().toStdString());
}

void write_text(fs::path const& path, std::string const& text)
{
    // Lets callers name nested files such as sub/deeper/c.bin without making the folders first.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A file that is missing or cannot be opened reads as an empty string, so comparing with non-empty
// text also proves that it exists.
std::string read_text(fs::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Crafts archives the packer itself would never write. Entries are stored uncompressed so their
// sizes can be patched afterwards.
void make_archive(fs::path const& path, std::vector<Entry> const& entries)
{
    int code = 0;
    auto* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    // An ASSERT returns from this helper only; the calling test goes on.
    ASSERT_NE(archive, nullptr);
    for (auto const& entry : entries) {
        // The final 0 leaves the bytes owned by the entry. libzip reads them no earlier than
        // zip_close, so entries must stay alive and unchanged until then.
        auto* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        auto const index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_RAW);
        ASSERT_GE(index, 0) << entry.name;
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        // The upper 16 bits of the external attributes hold the Unix mode, including the file type
        // that marks a symbolic link.
        if (entry.unix_mode)
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             *entry.unix_mode << 16);
    }
    // The archive is written to disk only here.
    ASSERT_EQ(zip_close(archive), 0);
}

// Sets the uncompressed size that the local and the central header of the only entry declare.
void declare_size(fs::path const& path, std::uint32_t size)
{
    auto bytes = read_text(path);
    auto const patch = [&](std::string_view signature, std::size_t offset) {
        auto const at = bytes.find(signature);
        ASSERT_NE(at, std::string::npos);
        std::memcpy(bytes.data() + at + offset, &size, sizeof size); // little-endian, as ZIP
    };
    // The uncompressed size stands at byte 22 of the local header and at byte 24 of the central
    // one. Both are changed so that they agree; the compressed sizes and the stored bytes keep
    // their real length.
    patch(std::string_view("PK\x03\x04", 4), 22);
    patch(std::string_view("PK\x01\x02", 4), 24);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> entry_names(fs::path const& path)
{
    int code = 0;
    auto* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    std::vector<std::string> names;
    // An archive that does not open gives an empty list, which fails the comparison in the test.
    if (!archive)
        return names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index)
        names.emplace_back(zip_get_name(archive, static_cast<zip_uint64_t>(index), 0));
    // Closes the archive without writing. The names libzip returned belong to it, so they are
    // copied into strings before this.
    zip_discard(archive);
    // Makes the comparison independent of the order in which the entries were packed.
    std::ranges::sort(names);
    return names;
}

bool is_empty_folder(fs::path const& path)
{
    // is_empty throws for a path that does not exist, so the folder test comes first and a missing
    // folder gives false.
    return fs::is_directory(path) && fs::is_empty(path);
}

} // namespace

TEST(ZipHelper, DeflateThenInflateRestoresTheFolder)
{
    // The archive goes to a folder of its own, so it cannot become part of what is packed.
    QTemporaryDir source, work, target;
    // The last content starts with a NUL byte; without the explicit length of 10 the string would
    // be empty.
    std::vector<std::pair<std::string, std::string>> const files{
        {"a.txt", "alpha"},
        {"sub/b.json", R"({"b": 1})"},
        {"sub/deeper/c.bin", std::string("\0\x01\xff binary", 10)},
    };
    for (auto const& [name, content] : files)
        write_text(folder_of(source) / name, content);
    auto const archive = folder_of(work) / "packed.zip";

    ASSERT_TRUE(ZipHelper(folder_of(source)).deflate(archive));
    // Names are relative to the source folder and use slashes; the folders sub and sub/deeper get
    // no entries of their own.
    EXPECT_EQ(entry_names(archive), (std::vector<std::string>{"a.txt", "sub/b.json", "sub/deeper/c.bin"}));
    ASSERT_TRUE(ZipHelper(folder_of(target)).inflate(archive));
    for (auto const& [name, content] : files)
        EXPECT_EQ(read_text(folder_of(target) / name), content) << name;
}

TEST(ZipHelper, AllowListAcceptsOnlyTheListedEntries)
{
    QTemporaryDir work, accepted, refused;
    std::vector<std::string> const allowed{"meta", "content.json"};
    auto const exact = folder_of(work) / "exact.zip";
    auto const extra = folder_of(work) / "extra.zip";
    make_archive(exact, {{"meta", "m"}, {"content.json", "{}"}});
    make_archive(extra, {{"meta", "m"}, {"content.json", "{}"}, {"payload.sh", "rm -rf"}});

    EXPECT_TRUE(ZipHelper(folder_of(accepted)).inflate(exact, allowed));
    EXPECT_EQ(read_text(folder_of(accepted) / "content.json"), "{}");
    // One unlisted entry refuses the whole archive: the two listed ones must not be unpacked
    // either.
    EXPECT_FALSE(ZipHelper(folder_of(refused)).inflate(extra, allowed));
    EXPECT_TRUE(is_empty_folder(folder_of(refused)));
}

TEST(ZipHelper, RefusesUnsafeArchivesWhole)
{
    constexpr zip_uint32_t link_mode = S_IFLNK | 0777;
    struct Case {
        char const* what;
        Entry bad;
    };
    // In a/../../x the first .. only cancels a, and the second one leaves the target. The link
    // entry stores its destination as its content.
    std::vector<Case> const cases{
        {"parent reference", {"../x", "escape"}},
        {"inner parent reference", {"a/../../x", "escape"}},
        {"absolute path", {"/tmp/kivo-zip-absolute", "escape"}},
        {"backslash", {"..\\x", "escape"}},
        {"symbolic link", {"link", "/etc/passwd", link_mode}},
    };
    for (auto const& [what, bad] : cases) {
        QTemporaryDir work, target;
        auto const archive = folder_of(work) / "bad.zip";
        // The harmless entry comes first, so an empty target shows that nothing of it stayed
        // behind when the bad one was refused.
        make_archive(archive, {{"sub/ok.txt", "fine"}, bad});

        EXPECT_EQ(ZipHelper(folder_of(target)).inflate(archive), std::unexpected(UnpackFailure::Invalid)) << what;
        EXPECT_TRUE(is_empty_folder(folder_of(target))) << what;
        EXPECT_FALSE(fs::exists(folder_of(work) / "x")) << what;
    }
    EXPECT_FALSE(fs::exists("/tmp/kivo-zip-absolute"));
}

TEST(ZipHelper, RefusesEntriesBeyondTheirDeclaredOrTheOverallSize)
{
    struct Case {
        char const* what;
        std::uint32_t declared;
        UnpackFailure failure;
    };
    // The first case is refused for its declared size alone, since the entry really holds 100
    // bytes. In the second, those 100 bytes exceed the declared 10.
    std::vector<Case> const cases{
        {"declares more than the limit", static_cast<std::uint32_t>(ZipHelper::max_content_size + 1),
         UnpackFailure::TooLarge},
        {"holds more than it declares", 10, UnpackFailure::Invalid},
    };
    for (auto const& [what, declared, failure] : cases) {
        QTemporaryDir work, target;
        auto const archive = folder_of(work) / "sized.zip";
        make_archive(archive, {{"sub/data.bin", std::string(100, 'x')}});
        declare_size(archive, declared);

        EXPECT_EQ(ZipHelper(folder_of(target)).inflate(archive), std::unexpected(failure)) << what;
        EXPECT_TRUE(is_empty_folder(folder_of(target))) << what;
    }
}

TEST(ZipHelper, AMissingFolderFailsAndIsNeverTheWorkingDirectory)
{
    QTemporaryDir work;
    auto const archive = folder_of(work) / "probe.zip";
    make_archive(archive, {{"kivo-zip-probe.txt", "probe"}});
    auto const missing = folder_of(work) / "missing";

    // An entry name joined to an empty path is relative and would land in the working directory,
    // which is why the probe file is looked for there below.
    for (auto const& folder : {missing, fs::path()}) {
        EXPECT_EQ(ZipHelper(folder).inflate(archive), std::unexpected(UnpackFailure::Unwritable)) << folder;
        EXPECT_FALSE(ZipHelper(folder).deflate(folder_of(work) / "out.zip")) << folder;
    }
    // Neither call may create the missing folder.
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_FALSE(fs::exists(fs::current_path() / "kivo-zip-probe.txt"));
    EXPECT_FALSE(fs::exists(folder_of(work) / "out.zip"));
}

// What could not be unpacked says whose fault it is: the reading side's or the file's.
TEST(ZipHelper, AFileThatIsNoArchiveIsInvalidAndAMissingOneUnreadable)
{
    QTemporaryDir work, target;
    auto const plain = folder_of(work) / "plain.zip";
    write_text(plain, "just text, no archive");

    // The file opens and can be read, so the fault lies in its content.
    EXPECT_EQ(ZipHelper(folder_of(target)).inflate(plain), std::unexpected(UnpackFailure::Invalid));
    EXPECT_EQ(ZipHelper(folder_of(target)).inflate(folder_of(work) / "missing.zip"),
              std::unexpected(UnpackFailure::Unreadable));
    EXPECT_TRUE(is_empty_folder(folder_of(target)));
}

// An archive that cannot be written whole (a full disk) leaves the file it was to replace as it
// was, with nothing half-written beside it.
TEST(ZipHelper, AFailedDeflateLeavesTheEarlierFileAsItWas)
{
    QTemporaryDir source, work;
    // The fixed seed gives the same bytes on every run.
    std::mt19937 noise(53);
    // Random bytes do not compress, so the archive stays near 64 KiB, far above the 4096 passed to
    // FullFileDisk below.
    std::string incompressible(64 * 1024, '\0');
    std::ranges::generate(incompressible, [&noise] { return static_cast<char>(noise()); });
    write_text(folder_of(source) / "readings.bin", incompressible);
    auto const archive = folder_of(work) / "export.zip";
    write_text(archive, "the earlier export");

    {
        // The block ends the lifetime of full before the files are checked.
        kivo::test::FullFileDisk const full(4096);
        EXPECT_FALSE(ZipHelper(folder_of(source)).deflate(archive));
    }

    EXPECT_EQ(read_text(archive), "the earlier export");
    // The earlier export must be the only file in the folder, with no temporary one left beside
    // it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_of(work)), fs::directory_iterator()), 1);
}
