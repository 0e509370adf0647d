/*
 * Checks how document files and their meta records are written, read and refused, and how file
 * errors are reported. The archive tests build zip files by hand and pass them to peek, which
 * yields a record or nothing; the Persistor tests write and read single files and compare the
 * error text and the folder's content afterwards. Each test works in its own temporary folder,
 * which disappears with its QTemporaryDir, so that object has to outlive every use of the paths
 * made from it.
 */
#include "foundation/data/persistence/zip_base_persistor.h"

#include "document_archive.h"
#include "file_bytes.h"
#include "full_file_disk.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <filesystem>

#include <sys/stat.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace osr::foundation::data::persistence;
using kivo::test::ArchiveEntry;

namespace {

fs::path folder_of(QTemporaryDir const& directory)
{
    return fs::path(directory.path().toStdString());
}

// A complete record, so that a case using it is refused for its entry names, extra entries or link
// mode and not for the record itself.
std::string const meta_text =
    R"({"format_version":1,"type":"com.ostrel.pelquin","creator_name":"Kivo","creator_version":"2026.9.3"})";

} // namespace

TEST(ZipBasePersistor, WrittenMetaReadsBackWithThisApplicationAsCreator)
{
    QTemporaryDir work;
    ZipBasePersistor persistor("com.ostrel.miravex", 1, ".kvp");
    auto const path = folder_of(work) / ZipBasePersistor::META_FILE;

    ASSERT_TRUE(persistor.write_meta(path));
    auto const meta = ZipBasePersistor::read_meta(path);

    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->type, "com.ostrel.miravex");
    EXPECT_EQ(meta->format_version, 1);
    EXPECT_EQ(meta->creator_name, QCoreApplication::applicationName().toStdString());
    EXPECT_EQ(meta->creator_version, QCoreApplication::applicationVersion().toStdString());
    // Both fields are optional, and a freshly written record has neither.
    EXPECT_FALSE(meta->signature);
    EXPECT_FALSE(meta->verification_color);
}

TEST(ZipBasePersistor, PeekReadsTheMetaRecordOfADocumentFile)
{
    QTemporaryDir work;
    auto const archive = folder_of(work) / "protocol.kvp";
    ASSERT_TRUE(kivo::test::make_archive(
        archive, {{"meta.json", R"({"format_version":2,"type":"com.ostrel.pelquin","creator_name":"Other",)"
                                R"("creator_version":"7","signature":"c2ln","verification_color":"#00ff00"})"},
                  {"content.json", "{}"}}));

    auto const meta = ZipBasePersistor::peek(archive);

    ASSERT_TRUE(meta);
    // The braces follow the member order of DocumentMeta, so this also fails when two text fields
    // are swapped in reading.
    EXPECT_EQ(*meta, (DocumentMeta{2, "com.ostrel.pelquin", "Other", "7", "c2ln", "#00ff00"}));
}

TEST(ZipBasePersistor, PeekYieldsNothingForAnythingButAPlainDocumentFile)
{
    // Each case departs from a plain document file in one respect, and `what` names it in the
    // failure message.
    struct Case {
        char const* what;
        std::vector<ArchiveEntry> entries;
    };
    std::vector<Case> const cases{
        {"meta file missing", {{"content.json", "{}"}}},
        {"meta file not JSON", {{"meta.json", "meta"}, {"content.json", "{}"}}},
        {"meta record lacks the type", {{"meta.json", R"({"format_version":1})"}, {"content.json", "{}"}}},
        {"another entry", {{"meta.json", meta_text}, {"content.json", "{}"}, {"run.sh", "rm -rf ~"}}},
        {"parent path", {{"../meta.json", meta_text}, {"content.json", "{}"}}},
        {"absolute path", {{"/tmp/meta.json", meta_text}, {"content.json", "{}"}}},
        {"meta file in a folder", {{"sub/meta.json", meta_text}, {"content.json", "{}"}}},
        {"meta file a link",
         {{"meta.json", "/etc/passwd", kivo::test::symbolic_link_mode}, {"content.json", "{}"}}},
    };
    for (auto const& [what, entries] : cases) {
        // A new folder for each case, so no archive of an earlier case can be read by mistake.
        QTemporaryDir work;
        auto const archive = folder_of(work) / "file.kvp";
        ASSERT_TRUE(kivo::test::make_archive(archive, entries)) << what;
        EXPECT_FALSE(ZipBasePersistor::peek(archive)) << what;
    }
    QTemporaryDir work;
    auto const plain = folder_of(work) / "plain.kvp";
    // Valid meta text, but not inside a zip archive.
    kivo::test::write_text(plain, meta_text);
    EXPECT_FALSE(ZipBasePersistor::peek(plain));
    EXPECT_FALSE(ZipBasePersistor::peek(folder_of(work) / "missing.kvp"));
    // The "absolute path" case names this file; a peek that unpacked entries under their own names
    // would have created it.
    EXPECT_FALSE(fs::exists("/tmp/meta.json"));
}

// A peek reads the meta file into memory and unpacks nothing: it needs no temporary folder and
// writes nothing anywhere, and the content is left to the one read that unpacks it.
TEST(ZipBasePersistor, PeekUnpacksNothing)
{
    QTemporaryDir work;
    auto const archive = folder_of(work) / "protocol.kvp";
    ASSERT_TRUE(kivo::test::make_archive(archive, {{"meta.json", meta_text}, {"content.json", "{}"}}));
    auto const saved = qgetenv("TMPDIR");
    // Qt takes the temporary folder from TMPDIR. `work` exists already, so only a temporary folder
    // wanted during the peek would run into this missing path.
    qputenv("TMPDIR", QByteArray::fromStdString((folder_of(work) / "missing").string()));

    auto const meta = ZipBasePersistor::peek(archive);

    // Restored before the first ASSERT, which leaves the test on failure and would otherwise pass
    // the missing folder on to later tests.
    qputenv("TMPDIR", saved);
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->type, "com.ostrel.pelquin");
    // An entry unpacked under its relative name would land in the working directory.
    EXPECT_FALSE(fs::exists(fs::current_path() / "meta.json"));
    EXPECT_FALSE(fs::exists(folder_of(work) / "missing"));
}

TEST(Persistor, FileFailuresSetTheirErrorTextsUntilCleared)
{
    QTemporaryDir work;
    ZipBasePersistor persistor("com.ostrel.pelquin", 1, ".kvp");

    EXPECT_FALSE(persistor.read_file(folder_of(work) / "missing.json"));
    EXPECT_EQ(persistor.error(), QStringLiteral("persistence-error-io-read"));
    // A folder exists but has no content to read, so it must count as a read error like the
    // missing file.
    EXPECT_FALSE(persistor.read_file(folder_of(work)));
    EXPECT_EQ(persistor.error(), QStringLiteral("persistence-error-io-read"));

    // The parent folder is missing, and writing does not create it.
    EXPECT_FALSE(persistor.write_file("{}", folder_of(work) / "missing" / "content.json"));
    EXPECT_EQ(persistor.error(), QStringLiteral("persistence-error-io-write"));
    EXPECT_FALSE(persistor.write_meta(folder_of(work) / "missing" / "meta.json"));

    persistor.clear_error();
    EXPECT_TRUE(persistor.error().isEmpty());
    // The explicit length keeps the NUL byte and the 'b' after it; without it the string would end
    // at "a".
    ASSERT_TRUE(persistor.write_file(std::string("a\0b", 3), folder_of(work) / "content.json"));
    EXPECT_EQ(persistor.read_file(folder_of(work) / "content.json"), std::string("a\0b", 3));
    // Successful calls leave the cleared error text empty.
    EXPECT_TRUE(persistor.error().isEmpty());
}

// A write that fails part of the way (a full disk) reports the failure and leaves the earlier file
// as it was, with nothing half-written beside it.
TEST(Persistor, AFailedWriteLeavesTheEarlierFileAsItWas)
{
    QTemporaryDir work;
    auto const target = folder_of(work) / "results.csv";
    Persistor persistor;
    ASSERT_TRUE(persistor.write_file("earlier results\n", target));

    // Bytes that the writer buffers, and more than it buffers.
    for (std::size_t const size : {1024, 64 * 1024}) {
        // Declared inside the loop, so it is gone before the checks and the later write that has
        // to succeed.
        kivo::test::FullFileDisk const full(64);
        EXPECT_FALSE(persistor.write_file(std::string(size, 'x'), target)) << size;
    }

    EXPECT_EQ(persistor.error(), QStringLiteral("persistence-error-io-write"));
    EXPECT_EQ(kivo::test::file_bytes(target), "earlier results\n");
    // Counts all entries of the folder: one means that only the target is there and no temporary
    // file was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_of(work)), fs::directory_iterator()), 1);
    // The earlier failures must not keep the same persistor from writing again.
    ASSERT_TRUE(persistor.write_file("later results\n", target));
    EXPECT_EQ(kivo::test::file_bytes(target), "later results\n");
}

// A name that leads to no regular file (here a pipe) is no file to replace: the written file would
// take its place.
TEST(Persistor, AWriteToWhatIsNoRegularFileFailsAndLeavesIt)
{
    QTemporaryDir work;
    auto const pipe = folder_of(work) / "pipe";
    // Nothing reads from this pipe, so a writer that simply opened it for writing would block
    // instead of failing.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The write goes to a link, so the persistor has to look at what the name leads to, not only
    // at the name itself.
    fs::create_symlink(pipe, folder_of(work) / "results.csv");
    Persistor persistor;
    EXPECT_FALSE(persistor.write_file("results\n", folder_of(work) / "results.csv"));
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_symlink(folder_of(work) / "results.csv"));
    // The pipe and the link, and no temporary file beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_of(work)), fs::directory_iterator()), 2);
}
