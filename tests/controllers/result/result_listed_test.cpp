// A result of a long list is listed as its summary: the result pages read it whole as it opens,
// and what the user does with it then (exclusion, export, deletion) works on the whole result. A
// result that cannot be read whole stays closed, says so, and its stored record stays as it is.

#include "result_fixture.h"

#include "data/assay/miravex/miravex_assay.h"
#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "foundation/data/templates/data_storage.h"

#include <boost/uuid/uuid_io.hpp>

#include <QSignalSpy>

namespace kivo::test::results {
namespace {

using data::assay::miravex::MiravexAssay;
using data::assay::miravex::MiravexAssayManager;
namespace module = osr::foundation::data::module;

module::v1::EndpointData plate_reading()
{
    module::v1::PlateMeasurement plate;
    for (int well = 0; well < 96; ++well)
        plate.values.push_back({{100.0 + well, std::nullopt}, std::chrono::system_clock::time_point(std::chrono::seconds(1700000000)), "RFU"});
    return module::v1::EndpointData{{plate}};
}

class ResultListedTest : public ResultControllerFixture {
protected:
    // A plate result stored before the list loads, as a start finds it.
    std::shared_ptr<MiravexAssay> listed_result()
    {
        MiravexAssay stored{data::protocol::miravex::MiravexProtocol()};
        stored.set_name("Plate run 3");
        stored.endpoint_data() = plate_reading();
        osr::foundation::data::DataStorage<MiravexAssay>(database, {"assay", "mvx"}).store(stored);
        auto& manager = *assays->manager<MiravexAssayManager>();
        manager.load();
        EXPECT_TRUE(kivo::test::wait_for([&manager] { return !manager.loading(); }, 10000));
        auto const& rows = manager.list_model().rows();
        return rows.size() == 1 ? rows.front() : nullptr;
    }

    [[nodiscard]] std::string stored_text(boost::uuids::uuid const& id) const
    {
        auto const texts = database->load({boost::uuids::to_string(id)}, "assay", "mvx");
        return texts.empty() ? std::string{} : texts.front();
    }

    // Leaves a text the database takes but no result reads in place of the stored result.
    void spoil(boost::uuids::uuid const& id) const
    {
        database->store_text(R"({"id":")" + boost::uuids::to_string(id) + R"(","derived_version":"none"})", "assay", "mvx");
    }
};

// Once open, the result needs its stored record no more: it holds its readings itself.
TEST_F(ResultListedTest, AListedResultIsReadWholeAsItOpens)
{
    auto const assay = listed_result();
    ASSERT_NE(assay, nullptr);
    make_current(assay);
    ASSERT_EQ(controller->current_assay(), assay.get());

    spoil(assay->id());
    EXPECT_FALSE(assay->is_empty());
    ASSERT_TRUE(assay->endpoint_data());
    EXPECT_EQ(assay->endpoint_data()->measurements.front().values.size(), 96U);
}

TEST_F(ResultListedTest, AListedResultThatCannotBeReadStaysClosedSaysSoAndKeepsItsRecord)
{
    auto const open = evaluated_result("Open before");
    make_current(open);
    auto const assay = listed_result();
    ASSERT_NE(assay, nullptr);
    spoil(assay->id());
    auto const spoilt = stored_text(assay->id());

    QSignalSpy unreadable(controller.get(), &ResultController::current_assay_unreadable);
    controller->set_current_assay(assay);
    settle();
    ASSERT_EQ(unreadable.count(), 1);
    EXPECT_EQ(unreadable.front().front().toString(), QStringLiteral("Plate run 3"));
    EXPECT_EQ(controller->current_assay(), open.get());
    EXPECT_FALSE(controller->result_models_updating());

    assay->set_name("Plate run 3, renamed");
    EXPECT_TRUE(assays->manager<MiravexAssayManager>()->stored(assay->id()));
    EXPECT_EQ(stored_text(assay->id()), spoilt);
}

TEST_F(ResultListedTest, AnOpenedListedResultExportsWhole)
{
    auto const assay = listed_result();
    ASSERT_NE(assay, nullptr);
    make_current(assay);
    ASSERT_EQ(controller->export_current_assay(QUrl::fromLocalFile(file("plate.kvr")), ResultController::OSRX),
              ResultController::Succeeded);
    auto const imported = assay_files->import(file("plate.kvr").toStdString(), data::persistence::ImportMode::NewId);
    auto const* plate = dynamic_cast<MiravexAssay const*>(imported.get());
    ASSERT_NE(plate, nullptr);
    ASSERT_TRUE(plate->endpoint_data());
    EXPECT_EQ(plate->endpoint_data()->measurements.front().values.size(), 96U);
}

TEST_F(ResultListedTest, AWellExcludedInAnOpenedListedResultIsStoredWithItsReadings)
{
    auto const assay = listed_result();
    ASSERT_NE(assay, nullptr);
    make_current(assay);
    controller->set_well_excluded(5, true);
    ASSERT_TRUE(evaluation_done(*assay));

    auto const restarted = reloaded<MiravexAssayManager>(assay->id());
    ASSERT_NE(restarted, nullptr);
    EXPECT_TRUE(restarted->is_well_excluded(5));
    ASSERT_TRUE(restarted->endpoint_data());
    EXPECT_EQ(restarted->endpoint_data()->measurements.front().values.size(), 96U);
}

TEST_F(ResultListedTest, AnOpenedListedResultIsDeleted)
{
    auto const assay = listed_result();
    ASSERT_NE(assay, nullptr);
    make_current(assay);
    controller->delete_current_assay();
    EXPECT_EQ(controller->current_assay(), nullptr);
    EXPECT_FALSE(assays->manager<MiravexAssayManager>()->stored(assay->id()));
}

} // namespace
} // namespace kivo::test::results
