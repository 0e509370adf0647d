// A result of a long list is listed as its summary: the result pages read it whole as it opens,
// and what the user does with it then (exclusion, export, deletion) works on the whole result. A
// result that cannot be read whole stays closed, says so, and its stored record stays as it is.

#include "result_fixture.h"

#include "data/assay/miravex/miravex_assay.h"
#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "foundation/data/templates/data_storage.h"
#include "log_capture.h"

#include <boost/uuid/uuid_io.hpp>

#include <QSignalSpy>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <stdexcept>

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
    // Plate results stored before the list loads, as a start finds them: the listed summaries, in
    // the order of `names`.
    std::vector<std::shared_ptr<MiravexAssay>> listed_results(std::vector<std::string> const& names)
    {
        {
            osr::foundation::data::DataStorage<MiravexAssay> storage(database, {"assay", "mvx"});
            for (auto const& name : names) {
                MiravexAssay stored{data::protocol::miravex::MiravexProtocol()};
                stored.set_name(name);
                stored.endpoint_data() = plate_reading();
                storage.store(stored);
            }
        }
        auto& manager = *assays->manager<MiravexAssayManager>();
        manager.load();
        EXPECT_TRUE(kivo::test::wait_for([&manager] { return !manager.loading(); }, 10000));
        std::vector<std::shared_ptr<MiravexAssay>> listed;
        for (auto const& name : names)
            for (auto const& row : manager.list_model().rows())
                if (row->name() == name)
                    listed.push_back(row);
        return listed;
    }

    std::shared_ptr<MiravexAssay> listed_result()
    {
        auto const listed = listed_results({"Plate run 3"});
        return listed.size() == 1 ? listed.front() : nullptr;
    }

    // The controller is done with every request: what it shows now, it goes on showing.
    [[nodiscard]] BaseAssay const* shown_at_rest() const
    {
        EXPECT_TRUE(kivo::test::wait_for([this] { return !controller->result_models_updating(); }, 10000));
        settle();
        return controller->current_assay();
    }

    [[nodiscard]] std::string stored_text(boost::uuids::uuid const& id) const
    {
        auto const texts = database->load({boost::uuids::to_string(id)}, "assay", "mvx");
        return texts.empty() ? std::string{} : texts.front();
    }

    // The page goes on showing the result it showed when `assay` cannot be read whole, and the
    // user is told.
    void stays_closed_and_says_so(std::shared_ptr<BaseAssay> const& assay)
    {
        auto const open = evaluated_result("Open before");
        make_current(open);
        QSignalSpy unreadable(controller.get(), &ResultController::current_assay_unreadable);

        controller->set_current_assay(assay);

        EXPECT_EQ(shown_at_rest(), open.get());
        ASSERT_EQ(unreadable.count(), 1);
        EXPECT_EQ(unreadable.front().front().toString(), assay->q_name());
        EXPECT_FALSE(controller->result_models_updating());
        EXPECT_FALSE(controller->result_opening());
    }

    // Leaves a text the database takes but no result reads in place of the stored result.
    void spoil(boost::uuids::uuid const& id) const
    {
        database->store_text(R"({"id":")" + boost::uuids::to_string(id) + R"(","derived_version":"none"})", "assay", "mvx");
    }
};

// The page goes on showing what it showed while the listed result is read off the GUI thread,
// and shows the result once it is whole.
TEST_F(ResultListedTest, AListedResultOpensOnceReadWhole)
{
    auto const shown = evaluated_result("Open before");
    make_current(shown);
    auto const assay = listed_result();
    ASSERT_NE(assay, nullptr);
    QSignalSpy opening(controller.get(), &ResultController::result_opening_changed);
    controller->set_current_assay(assay);
    EXPECT_EQ(controller->current_assay(), shown.get());
    EXPECT_TRUE(controller->result_models_updating());
    EXPECT_TRUE(controller->result_opening());

    EXPECT_EQ(shown_at_rest(), assay.get());
    EXPECT_FALSE(controller->result_opening());
    EXPECT_EQ(opening.count(), 2);
    EXPECT_TRUE(assay->is_whole());
    EXPECT_EQ(controller->plate_result_model()->rowCount(), 96);
}

// What the user asks for while a listed result is read is what the page shows: another listed
// result, the result shown, another open one, or none. The result read keeps its readings.
TEST_F(ResultListedTest, TheLastRequestWinsOverAListedResultBeingRead)
{
    auto const listed = listed_results({"Plate run 1", "Plate run 2", "Plate run 3", "Plate run 4", "Plate run 5"});
    ASSERT_EQ(listed.size(), 5U);
    auto const shown = evaluated_result("Open before");
    auto const other = evaluated_result("Open too");
    struct Case {
        std::shared_ptr<BaseAssay> read;
        std::shared_ptr<BaseAssay> then;
    };
    for (auto const& [read, then] :
         {Case{listed[0], listed[1]}, Case{listed[2], shown}, Case{listed[3], other}, Case{listed[4], nullptr}}) {
        make_current(shown);
        controller->set_current_assay(read);
        controller->set_current_assay(then);
        ASSERT_TRUE(kivo::test::wait_for([&read] { return read->is_whole(); }, 10000));
        EXPECT_EQ(shown_at_rest(), then.get()) << read->name();
        EXPECT_FALSE(controller->result_opening()) << read->name();
    }
}

// Deleted by another handle of the database while it is read, the result never shows.
TEST_F(ResultListedTest, AListedResultDeletedWhileBeingReadIsNotShown)
{
    auto const shown = evaluated_result("Open before");
    make_current(shown);
    auto assay = listed_result();
    ASSERT_NE(assay, nullptr);
    controller->set_current_assay(assay);
    assays->manager<MiravexAssayManager>()->list_model().remove_by_id(assay->id());
    std::weak_ptr<MiravexAssay> const deleted = std::exchange(assay, nullptr);
    EXPECT_EQ(shown_at_rest(), shown.get());
    EXPECT_TRUE(deleted.expired());
}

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
    auto const assay = listed_result();
    ASSERT_NE(assay, nullptr);
    spoil(assay->id());
    auto const spoilt = stored_text(assay->id());

    stays_closed_and_says_so(assay);

    assay->set_name("Plate run 3, renamed");
    EXPECT_TRUE(assays->manager<MiravexAssayManager>()->stored(assay->id()));
    EXPECT_EQ(stored_text(assay->id()), spoilt);
}

// A read that raises ends no thread: it is logged, and the result stays closed as one that cannot
// be read.
TEST_F(ResultListedTest, AResultWhoseReadRaisesStaysClosedAndSaysSo)
{
    struct NotStandard {};
    using Read = std::function<std::optional<MiravexAssay::Data>()>;
    std::vector<std::pair<Read, std::string>> const raising{
        {[]() -> std::optional<MiravexAssay::Data> { throw std::runtime_error("the disk failed"); }, "the disk failed"},
        {[]() -> std::optional<MiravexAssay::Data> { throw NotStandard{}; }, "an exception outside the standard family"},
    };
    for (auto const& [read, logged] : raising) {
        SCOPED_TRACE(logged);
        auto const assay = std::make_shared<MiravexAssay>(data::protocol::miravex::MiravexProtocol());
        assay->set_name("Plate run 3");
        assay->load_whole_with(read);
        kivo::test::LogCapture const log;

        stays_closed_and_says_so(assay);

        EXPECT_TRUE(log.contains("Reading a result whole failed: " + logged));
    }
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
