/*
 * Checks the import of a folder of shipped protocol files, from the choice of files to the rows
 * that result. The tests build folders inside the fixture's temporary directory, import them with
 * KeepId and read the list model and the captured log. The last test needs no fixture, since it
 * looks only at the final part of a path.
 */
#include "document_files_fixture.h"

#include "data/persistence/default_protocols.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace kivo::test::files {

TEST_F(DocumentFiles, DefaultProtocolsAreTheRegularKvpFilesDirectlyInTheFolder)
{
    auto const shipped = folder() / "default_protocols";
    // A folder whose name ends in the right extension, which must not be taken for a document.
    fs::create_directories(shipped / "e.kvp");
    TestProtocol const protocol(protocol_data("shipped"));
    ASSERT_TRUE(protocols->export_entity(protocol, folder() / "outside.kvp"));
    for (auto const* name : {"a.kvp", "b.KVP", "c.kvp.bak", "d.txt"})
        fs::copy_file(folder() / "outside.kvp", shipped / name);
    // A link to an existing file counts as a regular file, while the next one points to nothing.
    fs::create_symlink(folder() / "outside.kvp", shipped / "f.kvp");
    fs::create_symlink(folder() / "gone.kvp", shipped / "g.kvp");
    LogCapture const log;

    auto files = data::persistence::detail::document_files_in(shipped, ".kvp");
    // Directory iteration has no fixed order, so the paths are sorted before the comparison.
    std::ranges::sort(files);
    data::persistence::import_protocols_from_directory(shipped, *protocols, data::persistence::ImportMode::KeepId);

    EXPECT_EQ(files, (std::vector<fs::path>{shipped / "a.kvp", shipped / "f.kvp"}));
    // Both files carry one id and one time, and KeepId replaces a listed document only by a newer
    // one, so the second import adds no row.
    ASSERT_EQ(protocol_list().rows().size(), 1) << "both files hold the same document";
    EXPECT_EQ(protocol_list().rows().at(0)->id(), protocol.id());
    EXPECT_TRUE(std::ranges::any_of(log.texts(), [](auto const& text) { return text.contains("g.kvp"); }))
        << "a broken link is logged and skipped";
}

TEST_F(DocumentFiles, AMissingDefaultProtocolFolderImportsNothingAndSaysNothing)
{
    write_text(folder() / "plain", "not a folder");
    LogCapture const log;

    for (auto const& directory : {folder() / "missing", folder() / "plain", fs::path()})
        data::persistence::import_protocols_from_directory(directory, *protocols,
                                                           data::persistence::ImportMode::KeepId);

    EXPECT_TRUE(protocol_list().rows().isEmpty());
    EXPECT_TRUE(log.texts().empty());
}

TEST(DefaultProtocolsDirectory, IsTheFolderOfTheDropInDirectory)
{
    EXPECT_EQ(data::persistence::bundled_default_protocols_directory().filename(), "default_protocols");
}

} // namespace kivo::test::files
