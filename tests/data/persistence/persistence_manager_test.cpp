/*
 * Exercises writing documents into archive files and reading them back: import modes, signatures,
 * schema migration, refusals and size limits. A test makes a file by export, by document_file() or
 * by make_archive(), imports it, and compares the returned document, the list rows, last_error()
 * and the log. A test that counts log lines creates its LogCapture just before the calls in
 * question, so earlier steps do not add to the count. The tests at the end go through the
 * application's own family managers, since those carry the content limits.
 */
#include "document_files_fixture.h"
#include "fixture.h"

#include "data/persistence/import_mode.h"
#include "data/persistence/persistence_managers.h"
#include "data/protocol/workflow_step_limits.h"

#include "foundation/data/common/flatten.h"
#include "foundation/json/codec.h"

#include <boost/uuid/uuid_io.hpp>

#include <QCoreApplication>
#include <QTranslator>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;
using data::persistence::ImportMode;
using osr::foundation::data::Serializer;

namespace kivo::test::files {

namespace {

// Gives the content text without an export, so a test can alter it or put any meta record around
// it.
std::string stored_text(v2::ProtocolData const& data)
{
    return Serializer<v2::ProtocolData>::serialize(data);
}

} // namespace

TEST(PersistenceManagerExtension, IsNormalizedToStartWithADot)
{
    using Manager = data::persistence::PersistenceManager<FileDocument>;
    // An empty extension stays empty and does not become a lone dot.
    EXPECT_EQ(Manager::normalized_extension(""), "");
    EXPECT_EQ(Manager::normalized_extension("kvp"), ".kvp");
    EXPECT_EQ(Manager::normalized_extension(".kvr"), ".kvr");
    // Only the start is looked at; the inner dot of a double extension is left alone.
    EXPECT_EQ(Manager::normalized_extension(".tar.gz"), ".tar.gz");
}

TEST_F(DocumentFiles, ExportedFileImportsTwiceWithNewIdAsTwoNewDocuments)
{
    TestProtocol const original(protocol_data("assay of the day"));
    // The target has no extension, so the export appends ".kvp", and that is the path imported
    // below.
    ASSERT_TRUE(protocols->export_entity(original, folder() / "protocol"));
    auto const file = folder() / "protocol.kvp";
    ASSERT_TRUE(fs::exists(file));

    auto const first = protocols->import(file, ImportMode::NewId);
    auto const second = protocols->import(file, ImportMode::NewId);

    ASSERT_TRUE(first && second);
    // NewId gives a fresh id on each import, so the same file never meets its earlier copy or the
    // exported original.
    EXPECT_NE(first->id(), second->id());
    EXPECT_NE(first->id(), original.id());
    ASSERT_EQ(protocol_list().rows().size(), 2);
    // Imports are placed at the top: the second is row 0 and has pushed the first down to row 1.
    EXPECT_EQ(protocol_list().rows().at(0).get(), second.get());
    EXPECT_EQ(protocol_list().rows().at(1)->data().text, "assay of the day");
    EXPECT_TRUE(protocols->last_error().isEmpty());
}

// A file whose workflow holds more steps, or more custom steps, than a protocol made here can is
// refused with its reason and lists nothing; one at both bounds is imported.
TEST_F(DocumentFiles, AWorkflowPastTheStepBoundsIsRefusedWithItsReason)
{
    using Steps = osr::foundation::data::module::v1::WorkflowSteps;
    using data::protocol::max_custom_workflow_steps;
    using data::protocol::max_workflow_steps;
    struct Case {
        char const* what;
        std::size_t readouts;
        std::size_t customs;
        bool imported;
    };
    // With bounds of, say, 10 steps and 3 custom ones, the cases hold 7+3, 8+3 and 0+4. The second
    // breaks only the bound on all steps, the third the one on custom steps without needing any
    // readouts.
    for (auto const& [what, readouts, customs, imported] :
         {Case{"at both bounds", max_workflow_steps - max_custom_workflow_steps, max_custom_workflow_steps, true},
          Case{"a step too many", max_workflow_steps - max_custom_workflow_steps + 1, max_custom_workflow_steps, false},
          Case{"a custom step too many", 0, max_custom_workflow_steps + 1, false}}) {
        SCOPED_TRACE(what);
        auto data = protocol_data(what);
        std::vector<Steps::Step> steps(readouts, Steps::Readout{});
        steps.insert(steps.end(), customs, Steps::Custom{});
        data.common.workflow_steps = std::vector{Steps{.id = {}, .urn = "osr.test.steps", .steps = std::move(steps)}};
        // Counted anew in each round, because the first case adds a row that the later ones must
        // not add to.
        auto const rows = protocol_list().rows().size();

        auto const read = protocols->import(document_file("steps.kvp", stored_text(data)), ImportMode::NewId);

        EXPECT_EQ(read != nullptr, imported);
        EXPECT_EQ(protocol_list().rows().size(), rows + (imported ? 1 : 0));
        // Compares only the start, which leaves open what text follows the id.
        EXPECT_EQ(protocols->last_error().startsWith(QStringLiteral("persistence-error-too-many-steps")), !imported)
            << protocols->last_error().toStdString();
    }
}

TEST_F(DocumentFiles, KeepIdAddsReplacesOnlyOlderListedDocumentsOrDrops)
{
    using namespace std::chrono_literals;
    auto data = protocol_data("listed");
    auto const id = data.common.id;
    auto const listed_time = data.common.last_user_modified;
    // The same object the model holds, so later checks through this pointer show whether the
    // listed document was changed in place.
    auto const listed = protocol_list().emplace(0, std::move(data));

    struct Case {
        char const* what;
        // Added to the listed document's time: a positive value makes the file newer, a negative
        // one older.
        std::chrono::system_clock::duration file_age;
        bool replaces;
    };
    // The replacing case has to come last, since it changes the text that the other two expect to
    // find untouched. Offsets of 0 and -1 h are dropped, +1 h replaces, so equal times keep what
    // is listed.
    for (auto const& [what, offset, replaces] : {Case{"same time", 0s, false}, Case{"older file", -1h, false},
                                                  Case{"newer file", 1h, true}}) {
        // A copy of the listed data keeps its id, which is what makes the import meet an existing
        // document.
        auto file_data = listed->data();
        file_data.text = what;
        file_data.common.last_user_modified = listed_time + offset;
        LogCapture const log;

        auto const imported =
            protocols->import(document_file("keep.kvp", stored_text(file_data)), ImportMode::KeepId);

        ASSERT_EQ(protocol_list().rows().size(), 1) << what;
        EXPECT_EQ(protocol_list().rows().at(0).get(), listed.get()) << what;
        EXPECT_TRUE(protocols->last_error().isEmpty()) << what;
        if (replaces) {
            // The import answers with the listed object itself, updated, so whoever already holds
            // it sees the new content.
            EXPECT_EQ(imported.get(), listed.get()) << what;
            EXPECT_EQ(listed->data().text, what);
        } else {
            // A dropped file gives null with no error and no log line, so null alone does not mean
            // that the import failed; last_error() tells the two apart.
            EXPECT_FALSE(imported) << what;
            EXPECT_EQ(listed->data().text, "listed") << what;
            EXPECT_TRUE(log.texts().empty()) << what;
        }
    }

    auto other = protocol_data("not listed");
    auto const other_id = other.common.id;
    auto const added = protocols->import(document_file("new.kvp", stored_text(other)), ImportMode::KeepId);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->id(), other_id);
    EXPECT_EQ(protocol_list().rows().at(0).get(), added.get());
    // The unknown id was added at row 0, which moves the older document to row 1.
    EXPECT_EQ(protocol_list().row_of(id), 1);
}

TEST_F(DocumentFiles, SignatureDecidesVerificationWhateverTheContentSays)
{
    auto data = protocol_data("signed");
    // The content claims to be verified and brings its own colour. Neither may survive the import,
    // whether the signature holds or not.
    data.common.verified = true;
    data.common.verification_color = "#123456";
    auto const content = stored_text(data);
    auto changed = content;
    // Swaps one letter of the text for its capital. Length and JSON syntax stay intact, so nothing
    // but the signature check can notice the change.
    changed[changed.find("signed")] = 'S';

    struct Case {
        char const* what;
        std::string content;
        std::optional<std::string> signature;
        // Empty means that the claim in the content was cleared, which is not the same as a stored
        // false.
        std::optional<bool> verified;
        std::optional<std::string> colour;
    };
    // The changed content carries the signature of the unchanged one. The last case has a correct
    // signature, but from a new key that the manager was not given.
    std::vector<Case> const cases{
        {"valid signature", content, key.sign(content), true, "#00aa00"},
        {"one changed byte", changed, key.sign(content), std::nullopt, std::nullopt},
        {"no signature", content, std::nullopt, std::nullopt, std::nullopt},
        {"signed by another key", content, TestSigningKey().sign(content), std::nullopt, std::nullopt},
    };
    for (auto const& [what, file_content, signature, verified, colour] : cases) {
        // Each case has the same colour in its meta record, yet it reaches the document only
        // together with a valid signature.
        auto const imported = protocols->import(document_file("signed.kvp", file_content, signature, "#00aa00"),
                                                ImportMode::NewId);
        // A signature that does not match is no reason to refuse the file; the document is
        // imported unverified.
        ASSERT_TRUE(imported) << what;
        auto const common = dynamic_cast<TestProtocol const&>(*imported).data().common;
        EXPECT_EQ(common.verified, verified) << what;
        EXPECT_EQ(common.verification_color, colour) << what;
    }
}

TEST_F(DocumentFiles, ExportedProtocolComesBackUnverified)
{
    auto data = protocol_data("mine");
    data.common.verified = true;
    data.common.verification_color = "#00aa00";
    ASSERT_TRUE(protocols->export_entity(TestProtocol(std::move(data)), folder() / "mine.kvp"));

    auto const imported = protocols->import(folder() / "mine.kvp", ImportMode::NewId);

    ASSERT_TRUE(imported);
    auto const common = dynamic_cast<TestProtocol const&>(*imported).data().common;
    // The field is an optional, so this checks that no value is present, not that the value is
    // false.
    EXPECT_FALSE(common.verified);
    EXPECT_FALSE(common.verification_color);
    // Searches for a signature key followed by a string, so a key without a string value would
    // pass as well.
    EXPECT_FALSE(archive_entry(folder() / "mine.kvp", "meta.json")->contains("signature\":\""));
}

TEST_F(DocumentFiles, OlderSchemaIsMigratedAndAnotherFormatVersionIsOnlyReported)
{
    v1::ProtocolData old;
    old.text = "from an old release";
    // Written from the old struct directly, because the Serializer only ever writes version 2.
    auto const content = osr::foundation::data::common::common_flatten(osr::foundation::json::write(old));
    LogCapture const log;

    // Two versions are at play: the content has schema 1, which is migrated, and the meta record
    // has format 2 where the manager registered 1, which is only reported.
    auto const imported =
        protocols->import(document_file("old.kvp", content, {}, {}, 2), ImportMode::NewId);

    ASSERT_TRUE(imported);
    auto const stored = dynamic_cast<TestProtocol const&>(*imported).data();
    EXPECT_EQ(stored.text, "from an old release");
    EXPECT_EQ(stored.revision, 1);
    EXPECT_TRUE(log.contains("File is incompatible. Created by Other(7)"));
    // The mismatch goes to the log alone; after a successful import the manager reports no error.
    EXPECT_TRUE(protocols->last_error().isEmpty());
}

// A file as an earlier release wrote it: its meta record and content are frozen texts in
// "fixtures", only the archive around them is made here.
TEST_F(DocumentFiles, AFrozenFileOfAnEarlierReleaseImportsMigrated)
{
    auto const path = folder() / "frozen.kvp";
    ASSERT_TRUE(make_archive(path, {{"meta.json", fixture("document_meta_v1.json")},
                                    {"content.json", fixture("file_test_protocol_v1.json")}}));
    LogCapture const log;

    // KeepId lets the id from the file survive, so it can be compared with a fixed value.
    auto const imported = protocols->import(path, ImportMode::KeepId);

    ASSERT_TRUE(imported);
    auto const stored = dynamic_cast<TestProtocol const&>(*imported).data();
    EXPECT_EQ(boost::uuids::to_string(stored.common.id), "6d2f0c1e-8a3b-4c5d-9e7f-0a1b2c3d4e5f");
    EXPECT_EQ(stored.common.creator_version, "2025.4.0");
    // An ASSERT, because front() on an absent or empty list would be undefined behaviour.
    ASSERT_TRUE(stored.common.meta_entries && stored.common.meta_entries->size() == 1U);
    EXPECT_EQ(stored.common.meta_entries->front().value, "Exported in 2025");
    EXPECT_EQ(stored.text, "from an old release");
    EXPECT_EQ(stored.revision, 1);
    EXPECT_FALSE(stored.common.verified);
    // The frozen meta record still matches the registered type and format, so its age alone causes
    // no warning.
    EXPECT_FALSE(log.contains("File is incompatible"));
    EXPECT_TRUE(protocols->last_error().isEmpty());
}

TEST_F(DocumentFiles, EachDifferenceOfTypeAndFormatVersionIsReportedWithItsCreatorText)
{
    // Gives the incompatibility message a place for its argument, as a translation does.
    class Translation : public QTranslator {
    public:
        QString translate(char const*, char const* id, char const*, int) const override
        {
            // A null string tells Qt that this translator has no entry, so other messages keep
            // their plain id.
            return std::string_view(id) == "persistence-error-data-from-another-mother"
                       ? QStringLiteral("made by %1")
                       : QString();
        }
    } translation;
    // Installed for the whole application. It is removed at the end because other tests compare
    // untranslated ids.
    QCoreApplication::installTranslator(&translation);
    // Used without the manager, which would refuse a foreign type before reading and shows no
    // error after a successful read.
    osr::foundation::data::persistence::SerializableDataPersistor<v2::ProtocolData> persistor(test_type, 1, ".kvp");
    auto const content = stored_text(protocol_data("read all the same"));

    struct Case {
        char const* type;
        std::int32_t format_version;
        std::size_t warnings;
        QString error;
    };
    // A wrong type names the creating program, a wrong format version the creator's version. With
    // both wrong there are two warnings, and the error keeps the later message, "made by 7".
    for (auto const& [type, format_version, warnings, error] :
         {Case{"com.ostrel.other", 1, 1, QStringLiteral("made by Other")}, Case{test_type, 2, 1, QStringLiteral("made by 7")},
          Case{"com.ostrel.other", 2, 2, QStringLiteral("made by 7")}}) {
        osr::foundation::data::persistence::DocumentMeta const meta{format_version, type, "Other", "7", {}, {}};
        auto const file = folder() / "other.kvp";
        ASSERT_TRUE(make_archive(file, {{"meta.json", write_meta_text(meta)}, {"content.json", content}}));
        LogCapture const log;

        auto const read = data::persistence::detail::read_document_file(persistor, file);

        EXPECT_TRUE(read) << type << format_version;
        EXPECT_EQ(log.count("File is incompatible. Created by Other(7)"), warnings) << type << format_version;
        EXPECT_EQ(persistor.error(), error) << type << format_version;
    }
    QCoreApplication::removeTranslator(&translation);
}

TEST_F(DocumentFiles, FilesThatCannotBeReadImportNothing)
{
    auto const not_an_archive = folder() / "plain.kvp";
    write_text(not_an_archive, stored_text(protocol_data("x")));
    osr::foundation::data::persistence::DocumentMeta const foreign{1, "com.ostrel.other", "Other", "7", {}, {}};
    auto const foreign_type = folder() / "foreign.kvp";
    ASSERT_TRUE(make_archive(foreign_type, {{"meta.json", write_meta_text(foreign)}, {"content.json", "{}"}}));
    auto const with_extra_entry = folder() / "extra.kvp";
    // The meta record is of a foreign type too, yet the expected reason is "not a document": the
    // surplus entry is rejected before the type is considered.
    ASSERT_TRUE(make_archive(with_extra_entry, {{"meta.json", write_meta_text(foreign)},
                                                {"content.json", "{}"},
                                                {"evil.sh", "rm -rf ~"}}));

    struct Case {
        char const* what;
        fs::path file;
        // Expected exactly once, so a cause that is logged twice fails as well.
        std::string log_line;
        QString last_error;
    };
    // Each cause has its own reason: the user learns whether to update, to pick another file or
    // to look at the file itself.
    std::vector<Case> const cases{
        {"not an archive", not_an_archive, "Peeking at document meta data failed.",
         QStringLiteral("persistence-error-not-a-document")},
        {"missing file", folder() / "missing.kvp", "Peeking at document meta data failed.",
         QStringLiteral("persistence-error-io-read")},
        {"a folder", folder(), "Peeking at document meta data failed.", QStringLiteral("persistence-error-io-read")},
        {"an entry too many", with_extra_entry, "Peeking at document meta data failed.",
         QStringLiteral("persistence-error-not-a-document")},
        {"unknown type", foreign_type, "Unsupported document type for import: com.ostrel.other",
         QStringLiteral("persistence-error-unsupported-type")},
        {"content not JSON", document_file("broken.kvp", "{\"derived_version\":"),
         "Importing document failed with: persistence-invalid-file-content",
         QStringLiteral("persistence-invalid-file-content")},
        {"too new", document_file("future.kvp", R"({"derived_version":"3"})"),
         "Importing document failed with: persistence-error-newer-version",
         QStringLiteral("persistence-error-newer-version")},
    };
    // The cases follow the stages of an import. The first four fail while the archive is opened
    // for its meta record, the next on the type and the last two on the content.
    for (auto const& [what, file, log_line, last_error] : cases) {
        LogCapture const log;
        EXPECT_FALSE(protocols->import(file, ImportMode::NewId)) << what;
        EXPECT_EQ(log.count(log_line), 1U) << what;
        EXPECT_EQ(protocols->last_error(), last_error) << what;
    }
    EXPECT_TRUE(protocol_list().rows().isEmpty());
}

TEST_F(DocumentFiles, AResultFileIsReadAsAProtocolOnlyByTheProtocolManager)
{
    ResultData result;
    result.outcome = "positive";
    // ".csv" is not the registered extension, so it stays in the name and ".kvr" is added after
    // it.
    ASSERT_TRUE(results->export_entity(TestResult(std::move(result)), folder() / "results.csv"));
    auto const file = folder() / "results.csv.kvr";
    ASSERT_TRUE(fs::exists(file));

    // The protocol manager knows the type id and does not go by the file's extension, so the
    // attempt gets as far as the content and fails there.
    EXPECT_FALSE(protocols->import(file, ImportMode::NewId));
    EXPECT_EQ(protocols->last_error(), QStringLiteral("persistence-invalid-file-content"));
    auto const imported = results->import(file, ImportMode::NewId);
    ASSERT_TRUE(imported);
    EXPECT_EQ(dynamic_cast<TestResult const&>(*imported).data().outcome, "positive");
    EXPECT_EQ(result_list().rows().size(), 1);
    EXPECT_TRUE(protocol_list().rows().isEmpty());
}

TEST_F(DocumentFiles, ExportAddsTheExtensionUnlessTheNameEndsInExactlyIt)
{
    TestProtocol const protocol(protocol_data("named"));
    struct Case {
        char const* target;
        char const* written;
    };
    // The ending is compared with case, so "upper.KVP" becomes "upper.KVP.kvp"; a foreign ending
    // is kept, not replaced.
    for (auto const& [target, written] : {Case{"protocol", "protocol.kvp"}, Case{"exact.kvp", "exact.kvp"},
                                          Case{"upper.KVP", "upper.KVP.kvp"}, Case{"results.csv", "results.csv.kvp"}}) {
        ASSERT_TRUE(protocols->export_entity(protocol, folder() / target)) << target;
        EXPECT_TRUE(fs::is_regular_file(folder() / written)) << target;
    }
    // An ending that already matches must not be doubled.
    EXPECT_FALSE(fs::exists(folder() / "exact.kvp.kvp"));
}

TEST_F(DocumentFiles, ExportFailuresAnswerFalseWithTheirReason)
{
    LogCapture const log;
    EXPECT_FALSE(protocols->export_entity(UnregisteredDocument(), folder() / "x"));
    EXPECT_TRUE(log.contains("Unsupported document type for export."));
    // An unsupported type is reported in the log only, unlike the write failures below, which also
    // set last_error().
    EXPECT_TRUE(protocols->last_error().isEmpty());

    // A result shares the family base, so this compiles, but the manager looks for the concrete
    // type and finds none registered.
    EXPECT_FALSE(protocols->export_entity(TestResult(), folder() / "result.kvp")) << "a result is no protocol";

    TestProtocol const protocol(protocol_data("nowhere"));
    // The export does not create missing folders in the target path.
    EXPECT_FALSE(protocols->export_entity(protocol, folder() / "missing" / "protocol.kvp"));
    EXPECT_EQ(protocols->last_error(), QStringLiteral("persistence-error-io-write"));
    EXPECT_TRUE(log.contains("Exporting document failed with: persistence-error-io-write"));

    auto unwritable = protocol_data("not a number");
    // JSON has no form for NaN, so writing fails on the content although the target itself is
    // writable.
    unwritable.amount = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(protocols->export_entity(TestProtocol(std::move(unwritable)), folder() / "nan.kvp"));
    EXPECT_EQ(protocols->last_error(), QStringLiteral("persistence-error-io-write"));
    // A failed export leaves no partial file behind.
    EXPECT_FALSE(fs::exists(folder() / "nan.kvp"));

    EXPECT_TRUE(protocols->export_entity(protocol, folder() / "fine.kvp"));
    EXPECT_TRUE(protocols->last_error().isEmpty()) << "each call starts without an error";
}

TEST_F(DocumentFiles, WithoutATemporaryFolderNothingIsWrittenElsewhere)
{
    // Made while TMPDIR is still valid, so that a failed read below can come only from the missing
    // folder.
    auto const file = document_file("fine.kvp", stored_text(protocol_data("fine")));
    auto const saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", QByteArray::fromStdString((folder() / "missing").string()));

    EXPECT_FALSE(protocols->export_entity(TestProtocol(protocol_data("x")), folder() / "out.kvp"));
    // Copied into a local so that it can be compared after the environment is restored.
    auto const export_error = protocols->last_error();
    osr::foundation::data::persistence::SerializableDataPersistor<v2::ProtocolData> persistor(test_type, 1, ".kvp");
    auto const read = data::persistence::detail::read_document_file(persistor, file);

    // The variable belongs to the whole process, so it is put back before the results are
    // compared. The EXPECT above does not leave the test early, so this line is reached.
    qputenv("TMPDIR", saved);
    EXPECT_EQ(export_error, QStringLiteral("persistence-error-io-write"));
    EXPECT_FALSE(read);
    EXPECT_EQ(persistor.error(), QStringLiteral("persistence-error-io-read"));
    EXPECT_FALSE(fs::exists(folder() / "out.kvp"));
    // Without a temporary folder the entries must not end up in the working directory instead.
    EXPECT_FALSE(fs::exists(fs::current_path() / "content.json"));
}

TEST_F(DocumentFiles, FamilyManagersKnowOnlyTheTypesRegisteredWithThem)
{
    ASSERT_TRUE(protocols->export_entity(TestProtocol(protocol_data("x")), folder() / "test.kvp"));
    // Uses the fixture's registry, which does hold a manager for the test documents. What counts
    // is the type registered with the persistence manager, and the test type is not among those.
    auto const protocol_files = data::persistence::create_protocol_persistence_manager(registry);
    auto const result_files = data::persistence::create_assay_persistence_manager(registry);
    LogCapture const log;

    EXPECT_FALSE(protocol_files->import(folder() / "test.kvp", ImportMode::NewId));
    EXPECT_FALSE(result_files->import(folder() / "test.kvp", ImportMode::NewId));

    // One line for each of the two imports.
    EXPECT_EQ(log.count("Unsupported document type for import: com.ostrel.test"), 2U);
}

} // namespace kivo::test::files

namespace kivo::test::files {

// The files of each family, the protocol and result files with their own content limits: an
// import gives the reason of the refusal, nothing when the file was imported.
struct FileFamily {
    char const* type;
    char const* name;
    std::uint64_t content_limit;
    // Takes the registry and builds a new manager on each call, so no error is left over from an
    // earlier file.
    std::function<std::optional<QString>(std::shared_ptr<osr::foundation::data::DataManagerRegistry> const&,
                                         fs::path const&)>
        refusal;
};

// Imports with NewId, so a file that is accepted adds a document to the list. The reason is
// returned by value, because callers pass a temporary manager that is gone afterwards.
template<class Manager>
std::optional<QString> refusal_of(Manager const& manager, fs::path const& file)
{
    if (manager->import(file, ImportMode::NewId))
        return std::nullopt;
    return manager->last_error();
}

std::vector<FileFamily> file_families()
{
    // These are type ids the application's managers know, so a file gets past the type check and
    // reaches the limit that is being tested.
    return {{"com.ostrel.pelquin", "huge.kvp", data::persistence::max_protocol_content_size,
             [](auto const& registry, fs::path const& file) {
                 return refusal_of(data::persistence::create_protocol_persistence_manager(registry), file);
             }},
            {"com.ostrel.miravex", "huge.kvr", data::persistence::max_result_content_size,
             [](auto const& registry, fs::path const& file) {
                 return refusal_of(data::persistence::create_assay_persistence_manager(registry), file);
             }}};
}

// A protocol or result file that declares more content than any document of its family has is
// refused before it is unpacked, however small it is packed, and says why.
TEST_F(DocumentFiles, AFileOverItsFamilysSizeLimitIsRefusedUnpacked)
{
    for (auto const& family : file_families()) {
        SCOPED_TRACE(family.name);
        osr::foundation::data::persistence::DocumentMeta const meta{1, family.type, "Kivo", "1", {}, {}};
        auto const file = folder() / family.name;
        std::string content = R"({"derived_version":"4","padding":")";
        // The text around the padding takes 36 bytes, so the content is 36 bytes longer than the
        // limit allows.
        content.append(family.content_limit, ' ');
        content += "\"}";
        ASSERT_TRUE(make_archive(file, {{"meta.json", write_meta_text(meta)}, {"content.json", content}}));
        // Spaces pack well, so the file stays under 1 MiB. The refusal must therefore come from
        // the declared content size, not from the size of the file.
        ASSERT_LT(fs::file_size(file), 1024U * 1024U);
        LogCapture const log;

        auto const refusal = family.refusal(registry, file);

        ASSERT_TRUE(refusal);
        EXPECT_TRUE(refusal->startsWith(QStringLiteral("persistence-error-too-large")));
        // The log names the declared size, which shows that the refusal came before unpacking and
        // not from a later step.
        EXPECT_TRUE(std::ranges::any_of(log.texts(), [](std::string const& text) {
            return text.find("declared content exceeds the size limit") != std::string::npos;
        }));
    }
}

// Content under the size limit that is nothing but values, or nests deeper than any document, is
// refused as no content of the family once its tree reaches the limit, not after building it all.
TEST_F(DocumentFiles, ContentOfOnlyValuesOrDeepNestingIsRefusedAtTheTreesLimit)
{
    struct Content {
        char const* what;
        std::string text;
        // Both contents end in the same error id, so only the log tells which limit stopped the
        // reading.
        char const* logged;
    };
    std::string values = "[";
    // Each round adds 3 bytes, so the text comes to about 3/16 of the result limit. For a limit of
    // 16 MiB that would be 1,048,576 empty objects in roughly 3 MiB: little text, but a large
    // tree.
    for (std::size_t i = 0; i < data::persistence::max_result_content_size / 16; ++i)
        values += "{},";
    // Ends on a value, since a comma before the closing bracket would be invalid JSON and fail for
    // the wrong reason.
    values += "{}]";
    // The nesting text is balanced and 100,000 levels deep, far past 512, so a syntax error can't
    // be what stops it.
    std::vector<Content> const contents{
        {"values", values, "The text holds more than"},
        {"nesting", R"({"derived_version":"4","x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
         "The text nests deeper than 512 levels."}};
    for (auto const& family : file_families()) {
        for (auto const& [what, text, logged] : contents) {
            SCOPED_TRACE(std::string(family.name) + " " + what);
            osr::foundation::data::persistence::DocumentMeta const meta{1, family.type, "Kivo", "1", {}, {}};
            auto const file = folder() / family.name;
            ASSERT_TRUE(make_archive(file, {{"meta.json", write_meta_text(meta)}, {"content.json", text}}));
            LogCapture const log;

            auto const refusal = family.refusal(registry, file);

            // Compares the optional itself, so an import that succeeded, and therefore gave no
            // reason, fails here too.
            EXPECT_EQ(refusal, QString::fromLatin1(osr::foundation::data::persistence::error_id::invalid_file_content));
            EXPECT_TRUE(std::ranges::any_of(log.texts(), [&](std::string const& line) {
                return line.find(logged) != std::string::npos;
            }));
        }
    }
}

} // namespace kivo::test::files
