// Test assays go through their data manager, registered in an assay registry, into a document
// database and come back: an assay reads back equal after the database is opened again, an older
// stored version is migrated on load and written back at once as the latest, and a version newer
// than the type knows is left out while the others load.

#include "stored_fixture.h"
#include "test_assay_manager.h"

#include "data/meta/meta_row.h"
#include "foundation/data/database/database.h"
#include "foundation/data/registry/data_manager_registry.h"
#include "log_capture.h"
#include "wait_for.h"

#include <boost/uuid/uuid_io.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace kivo::test::assay {
namespace {

using data::well_data::LabelType;
using osr::foundation::data::Database;
using osr::foundation::data::DataManagerRegistry;

// Drives test assays through the path a running application uses: a registry loads a
// TestAssayManager over a database, the manager's list model takes assays and their changes, and
// the database keeps them as JSON documents. Reopening the same folder stands for a restart. Scope
// and type address the documents, and the manager and the direct reads and writes of the tests
// have to use the same pair to meet. Older and newer document versions are put in as raw text
// before a registry loads.
constexpr auto scope = "assay";
constexpr auto type = "tst";

class AssayStorageTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // Every call opens the database in the test's folder anew.
    [[nodiscard]] std::shared_ptr<Database> open() const
    {
        // The folder is the state the handles share: what one handle has written, the next one
        // finds, though neither knows of the other.
        return std::make_shared<Database>("kivo_db", osr::foundation::data::DatabaseModifier{"Kivo tests", "1"},
                                          std::filesystem::path(folder_.path().toStdString()));
    }

    // An assay registry holding the test assays' manager over the database, loaded.
    [[nodiscard]] std::shared_ptr<DataManagerRegistry> loaded_registry() const
    {
        auto registry = std::make_shared<DataManagerRegistry>();
        registry->emplace_manager<TestAssayManager>(open(), scope, type);
        // Loading runs on after emplace_manager returns, so the list may be read only once
        // loading() is false. The wait gives up after 10 seconds and fails the test.
        EXPECT_TRUE(kivo::test::wait_for([&] { return !registry->loading(); }, 10000));
        return registry;
    }

    static TestAssayModel& list(DataManagerRegistry& registry) { return registry.manager<TestAssayManager>()->list_model(); }

    // The stored text of a document, read past every serializer.
    [[nodiscard]] nlohmann::json stored(std::string const& id) const
    {
        auto const texts = open()->load({id}, scope, type);
        // A missing document gives a null JSON value, on which at() throws, so a test that looks
        // into it fails rather than passing by accident.
        return texts.empty() ? nlohmann::json() : nlohmann::json::parse(texts.front());
    }

    // Parsed as ordered_json so that the keys keep the order of the text; plain nlohmann::json
    // would sort them.
    void store_text(std::string const& text) const { open()->store(nlohmann::ordered_json::parse(text), scope, type); }

private:
    // Removed with its content when the fixture goes. GoogleTest builds a new fixture for each
    // test, so no test sees another's documents.
    QTemporaryDir folder_;
};

data::assay::PlateMeasurement plate(std::vector<double> const& values)
{
    data::assay::PlateMeasurement reading;
    // The time is fixed, not the current one, so two calls with the same values compare equal; the
    // check of the endpoint measurements after the reload relies on it.
    for (auto const value : values)
        reading.values.push_back({value, std::chrono::system_clock::time_point(std::chrono::seconds(1700000000)), "OD"});
    return reading;
}

TEST_F(AssayStorageTest, AnAssayReadsBackEqualFromTheReopenedDatabase)
{
    // Lives outside the block so that the text outlasts the registry that is closed at its end.
    std::string written;
    {
        auto const registry = loaded_registry();
        auto& model = list(*registry);
        TestPlateAssay made{TestAssayData{}};
        made.set_name("Plate run 7");
        made.set_endpoint_measurements({plate({0.25, 0.5, 1.5})});
        // The name and the endpoint reading are set before this point, so they reach the database
        // with the insertion and not as later changes.
        model.add_item(std::move(made), 0);

        // Changes after the assay joined the list are stored as they come.
        auto& assay = *model.rows().front();
        assay.add_kinetic_measurement(std::chrono::system_clock::time_point(std::chrono::seconds(1700000060)),
                                      plate({0.3, 0.6, 1.6}));
        assay.set_result(LabelType::Samples, {"name", "value"}, {{std::string("A1"), std::string("0.25")}});
        assay.set_validation_result({"criterion", "passed"}, {{"r2", "yes"}});
        assay.set_fitting_result(LabelType::Standards, {{0.0, 0.1}, {1.0, 0.9}});
        assay.add_info_meta_data({{"device-type", "Zorvane"}, {"measurements-end-time", "10:00"}});
        assay.add_internal_meta_data({{"app-version", "1.0"}});
        // Wells count from 0, so 2 is the last of the three wells in the readings above.
        assay.set_well_excluded(2, true);
        assay.set_effective_fitting_weight_mode(osr::foundation::math::FittingWeightMode::InverseY);
        assay.set_heatmap_gradient_type(std::string("Radon"));
        assay.set_heatmap_min_override(0.1);
        // Taken after the last change, so it is the state the database has to hold once the queue
        // has run.
        written = TestAssaySerializer::serialize(assay.data());
    } // the storage runs every queued write before it goes

    auto const registry = loaded_registry();
    auto& model = list(*registry);
    ASSERT_EQ(model.rowCount(), 1);
    auto const& loaded = *model.rows().front();
    // The whole text is compared first; the checks below then show which part was lost if it
    // differs.
    EXPECT_EQ(TestAssaySerializer::serialize(loaded.data()), written);
    EXPECT_EQ(loaded.name(), "Plate run 7");
    EXPECT_EQ(loaded.endpoint_measurements(), std::vector{plate({0.25, 0.5, 1.5})});
    EXPECT_EQ(loaded.kinetic_measurements().size(), 1U);
    EXPECT_EQ(loaded.result_header(LabelType::Samples), (std::vector<std::string>{"name", "value"}));
    EXPECT_EQ(loaded.validation_result(), (std::vector<std::vector<std::string>>{{"r2", "yes"}}));
    EXPECT_EQ(loaded.fitting_result(LabelType::Standards).size(), 2U);
    // The info row stays last although the internal app-version row was added after it.
    EXPECT_EQ(loaded.meta_data().back(), (std::pair<std::string, std::string>{"measurements-end-time", "10:00"}));
    EXPECT_TRUE(loaded.is_well_excluded(2));
    EXPECT_EQ(loaded.effective_fitting_weight_mode(), osr::foundation::math::FittingWeightMode::InverseY);
    EXPECT_EQ(loaded.heatmap_gradient_type(), "Radon");
    EXPECT_EQ(loaded.heatmap_min_override(), 0.1);
    // Only the minimum was overridden, and the reload must not turn the unset maximum into a
    // value.
    EXPECT_FALSE(loaded.heatmap_max_override());
}

TEST_F(AssayStorageTest, AnOlderStoredVersionIsMigratedOnLoadAndWrittenBackAtOnce)
{
    auto const id = std::string("5a0e6c1e-3b7d-4f52-9a41-7c2d8e9f0a11");
    store_text(fixture(1));
    // Makes sure the old version really is in the database before the load; otherwise the check
    // for version 4 below would prove nothing.
    ASSERT_EQ(stored(id).at("derived_version"), "1");

    auto const registry = loaded_registry();
    auto& model = list(*registry);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(boost::uuids::to_string(model.rows().front()->id()), id);
    EXPECT_EQ(model.rows().front()->name(), "Plate run 12");
    // Read through a second handle while the registry is still open, so the migrated document was
    // written during the load and not at shutdown.
    EXPECT_EQ(stored(id).at("derived_version"), "4");
    // The embedded protocol counts its versions apart from the assay: it ends at 5 where the assay
    // ends at 4.
    EXPECT_EQ(stored(id).at("protocol").at("derived_version"), "5");
}

TEST_F(AssayStorageTest, AVersionNewerThanTheTypeKnowsIsLeftOutAndTheOthersLoad)
{
    auto future = nlohmann::ordered_json::parse(fixture(4));
    future["derived_version"] = "5";
    // The id gets a different last digit (14 becomes 15), so the two documents stand side by side
    // instead of one replacing the other.
    future["common"]["id"] = "5a0e6c1e-3b7d-4f52-9a41-7c2d8e9f0a15";
    store_text(future.dump());
    store_text(fixture(4));

    // Has to exist before the registry loads, since the message is logged during the load.
    LogCapture log;
    auto const registry = loaded_registry();
    auto& model = list(*registry);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(boost::uuids::to_string(model.rows().front()->id()), "5a0e6c1e-3b7d-4f52-9a41-7c2d8e9f0a14");
    EXPECT_TRUE(std::ranges::any_of(log.texts(), [](std::string const& text) {
        return text.find("Future version 5 (max 4)") != std::string::npos;
    }));
}

} // namespace
} // namespace kivo::test::assay
