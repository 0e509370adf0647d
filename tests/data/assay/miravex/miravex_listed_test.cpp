// A stored result in the result list is held as its summary, since a lab's list holds thousands:
// the row shows its name, while its readings and result tables are read from the database when
// they are first used, as stored. An edit of the listed result is kept with the rest of it, and
// no store writes a summary over the stored result.

#include "data/assay/miravex/miravex_assay.h"
#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/templates/data_storage.h"

#include "foundation/data/database/database.h"
#include "wait_for.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace kivo::test::assay {
namespace {

using data::assay::miravex::MiravexAssay;
using data::well_data::LabelType;
using osr::foundation::data::Database;
using Storage = osr::foundation::data::DataStorage<MiravexAssay>;
using Serializer = osr::foundation::data::Serializer<MiravexAssay::Data>;
namespace module = osr::foundation::data::module;

module::v1::EndpointData reading(double value)
{
    module::v1::PlateMeasurement plate;
    for (int well = 0; well < 96; ++well)
        plate.values.push_back({{value + well, std::nullopt}, std::chrono::system_clock::time_point(std::chrono::seconds(1700000000)), "RFU"});
    return module::v1::EndpointData{{plate}};
}

class MiravexListedTest : public testing::Test {
protected:
    void SetUp() override
    {
        stored.set_name("Immunoassay run 7");
        stored.endpoint_data() = reading(100.0);
        stored.set_fitting_result(LabelType::Standards, {{1.0, 2.0}, {3.0, 4.0}});
        Storage(database, {"assay", "mvx"}).store(stored);
    }

    // The result as the result list holds it after a start.
    std::shared_ptr<MiravexAssay> listed()
    {
        manager = std::make_unique<data::assay::miravex::MiravexAssayManager>(database, "assay", "mvx");
        EXPECT_TRUE(kivo::test::wait_for([this] { return !manager->loading(); }, 10000));
        auto const& rows = manager->list_model().rows();
        return rows.size() == 1 ? rows.front() : nullptr;
    }

    [[nodiscard]] MiravexAssay::Data stored_record() const
    {
        auto records = Storage(database, {"assay", "mvx"}).load();
        return records.empty() ? MiravexAssay::Data{} : records.front();
    }

    QTemporaryDir folder;
    std::shared_ptr<Database> database = std::make_shared<Database>(
        "kivo_db", osr::foundation::data::DatabaseModifier{"Kivo tests", "1"}, std::filesystem::path(folder.path().toStdString()));
    MiravexAssay stored{data::protocol::miravex::MiravexProtocol()};
    std::unique_ptr<data::assay::miravex::MiravexAssayManager> manager;
};

TEST_F(MiravexListedTest, AListedResultIsWholeAtItsFirstUse)
{
    auto const assay = listed();
    ASSERT_NE(assay, nullptr);
    EXPECT_EQ(assay->name(), "Immunoassay run 7");

    EXPECT_EQ(Serializer::serialize(assay->data()), Serializer::serialize(stored.data()));
    EXPECT_EQ(assay->fitting_result(LabelType::Standards), stored.fitting_result(LabelType::Standards));
    EXPECT_FALSE(assay->is_empty());
}

// Read when first used, not when listed: what the database holds then is what the result shows.
TEST_F(MiravexListedTest, TheReadingsAreReadWhenFirstUsed)
{
    auto const assay = listed();
    ASSERT_NE(assay, nullptr);
    stored.endpoint_data() = reading(500.0);
    Storage(database, {"assay", "mvx"}).store(stored);

    ASSERT_TRUE(assay->endpoint_data());
    EXPECT_EQ(assay->endpoint_data()->measurements.front().values.front().value.value.value(), 500.0);
}

TEST_F(MiravexListedTest, AnEditOfAListedResultIsStoredWithItsReadingsAndTables)
{
    auto const assay = listed();
    ASSERT_NE(assay, nullptr);

    assay->set_name("Immunoassay run 7, checked");
    ASSERT_TRUE(manager->stored(assay->id()));
    manager.reset();

    auto const record = stored_record();
    MiravexAssay const reread{MiravexAssay::Data(record)};
    EXPECT_EQ(reread.name(), "Immunoassay run 7, checked");
    ASSERT_TRUE(record.endpoint);
    EXPECT_EQ(record.endpoint->measurements.front().values.size(), 96U);
    EXPECT_EQ(reread.fitting_result(LabelType::Standards), stored.fitting_result(LabelType::Standards));
}

} // namespace
} // namespace kivo::test::assay
