/*
 * Gives the document-file tests a fresh temporary folder, database and registry for each test,
 * with persistence managers on top. SetUp builds them in that order and waits until the registry
 * has finished loading. Tests then write files through an export or through document_file(),
 * import them, and look at the outcome in the list models, which belong to the managers in the
 * registry.
 */
#pragma once

#include "file_test_documents.h"

#include "data/persistence/persistence_manager.h"

#include "document_archive.h"
#include "log_capture.h"
#include "test_signing_key.h"

#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/data/database/database.h"
#include "foundation/data/persistence/document_meta.h"
#include "wait_for.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <string>

namespace kivo::test::files {

// Shared by both managers, so the type in a file's meta record does not tell a protocol from a
// result; only the content does.
inline constexpr char const* test_type = "com.ostrel.test";

// Two persistence managers over one registry: the protocol-like documents as ".kvp" files trusting
// a signing key made by the test, the result-like ones as ".kvr" files, under the same type id.
class DocumentFiles : public testing::Test {
protected:
    using Manager = data::persistence::PersistenceManager<FileDocument>;

    void SetUp() override
    {
        // An invalid QTemporaryDir has an empty path, and folder() would then point into the
        // working directory.
        ASSERT_TRUE(work.isValid());
        database = std::make_shared<osr::foundation::data::Database>(
            "files_db", osr::foundation::data::DatabaseModifier{"Kivo tests", "1"}, folder() / "db");
        registry = std::make_shared<osr::foundation::data::DataManagerRegistry>();
        registry->emplace_manager<ProtocolManager>(database, "protocol", "tst");
        registry->emplace_manager<ResultManager>(database, "assay", "tst");
        // Tests count rows, so loading must be over before they begin; a wait that runs out fails
        // the set-up.
        ASSERT_TRUE(kivo::test::wait_for([this] { return !registry->loading(); }, 10000));
        protocols = std::make_shared<Manager>(registry);
        using osr::foundation::data::persistence::ProtocolSignature;
        // The public half of the fixture's own key, so only content signed with key.sign() comes
        // out as verified.
        protocols->register_type<ProtocolManager>(test_type, 1, "kvp", ProtocolSignature(key.public_key()));
        results = std::make_shared<Manager>(registry);
        results->register_type<ResultManager>(test_type, 1, "kvr");
    }

    [[nodiscard]] std::filesystem::path folder() const { return std::filesystem::path(work.path().toStdString()); }
    Model<TestProtocol>& protocol_list() { return registry->manager<ProtocolManager>()->list_model(); }
    Model<TestResult>& result_list() { return registry->manager<ResultManager>()->list_model(); }

    // Sets only the text. The id comes from the default common part, and tests rely on two such
    // documents having different ids.
    static v2::ProtocolData protocol_data(std::string text)
    {
        v2::ProtocolData data;
        data.text = std::move(text);
        return data;
    }

    // A document file of the given content under a meta record of the test type, version 1.
    std::filesystem::path document_file(std::string const& name, std::string const& content,
                                        std::optional<std::string> signature = {},
                                        std::optional<std::string> colour = {}, std::int32_t format_version = 1)
    {
        // "Other" and "7" name the creating program and its version; tests look for them as
        // "Other(7)" in the log.
        osr::foundation::data::persistence::DocumentMeta const meta{format_version, test_type, "Other", "7",
                                                                    std::move(signature), std::move(colour)};
        auto const path = folder() / name;
        // An ASSERT can't be used in a function that returns a value, so a failure is recorded and
        // the path is still returned.
        EXPECT_TRUE(make_archive(path, {{"meta.json", write_meta_text(meta)}, {"content.json", content}}));
        return path;
    }

    // Declared first and so destroyed last: the folder is removed only after the database that
    // lives in it is gone.
    QTemporaryDir work;
    TestSigningKey key;
    std::shared_ptr<osr::foundation::data::Database> database;
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> registry;
    std::shared_ptr<Manager> protocols;
    std::shared_ptr<Manager> results;
};

} // namespace kivo::test::files
