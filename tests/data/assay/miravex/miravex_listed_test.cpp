// A stored result in the result list is held as its summary, since a lab's list holds thousands:
// the row shows what it shows of the whole result, while its readings and result tables are read
// from the database when they are first used, as stored. An edit of the listed result is kept with
// the rest of it, and no store ever writes a summary over the stored result.

#include "data/assay/assay_list_model.h"
#include "data/assay/miravex/miravex_assay.h"
#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/assay/miravex/miravex_assay_model.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/protocol_enums.h"
#include "foundation/data/templates/data_storage.h"

#include "foundation/data/database/database.h"
#include "log_capture.h"
#include "wait_for.h"

#include <boost/uuid/uuid_io.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace kivo::test::assay {
namespace {

using data::assay::AssayListModel;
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

// A text the database takes (an object with an id) that is no readable result.
std::string unreadable_text(boost::uuids::uuid const& id)
{
    return R"({"id":")" + boost::uuids::to_string(id) + R"(","derived_version":"none"})";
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

    // The results as the result list holds them after a start.
    std::vector<std::shared_ptr<MiravexAssay>> listed_all()
    {
        manager = std::make_unique<data::assay::miravex::MiravexAssayManager>(database, "assay", "mvx");
        EXPECT_TRUE(kivo::test::wait_for([this] { return !manager->loading(); }, 10000));
        auto const& rows = manager->list_model().rows();
        return {rows.begin(), rows.end()};
    }

    std::shared_ptr<MiravexAssay> listed()
    {
        auto const rows = listed_all();
        return rows.size() == 1 ? rows.front() : nullptr;
    }

    [[nodiscard]] std::string stored_text(boost::uuids::uuid const& id) const
    {
        auto const texts = database->load({boost::uuids::to_string(id)}, "assay", "mvx");
        return texts.empty() ? std::string{} : texts.front();
    }

    [[nodiscard]] MiravexAssay::Data stored_record() const { return Serializer::deserialize(stored_text(stored.id())); }

    QTemporaryDir folder;
    std::shared_ptr<Database> database = std::make_shared<Database>(
        "kivo_db", osr::foundation::data::DatabaseModifier{"Kivo tests", "1"}, std::filesystem::path(folder.path().toStdString()));
    MiravexAssay stored{data::protocol::miravex::MiravexProtocol()};
    std::unique_ptr<data::assay::miravex::MiravexAssayManager> manager;
};

// Every role of a row but the assay itself, by role name.
std::map<QByteArray, QVariant> row_texts(AssayListModel const& model, int row)
{
    std::map<QByteArray, QVariant> texts;
    auto const roles = model.roleNames();
    for (auto role = roles.begin(); role != roles.end(); ++role)
        if (role.key() != AssayListModel::AssayRole)
            texts[role.value()] = model.data(model.index(row), role.key());
    return texts;
}

TEST_F(MiravexListedTest, AListedResultShowsTheRowOfTheWholeResult)
{
    struct Case {
        std::string name;
        std::function<void(MiravexAssay&)> state;
    };
    std::vector<Case> const cases{
        {"Named", [](MiravexAssay& assay) { assay.set_name("Immunoassay run 8"); }},
        {"Untitled", [](MiravexAssay& assay) { assay.set_name(""); }},
        {"Aborted", [](MiravexAssay& assay) { assay.add_internal_meta_data({{"readout_outcome", "aborted"}}); }},
        {"Interrupted", [](MiravexAssay& assay) { assay.add_internal_meta_data({{"readout_outcome", "running"}}); }},
    };
    data::assay::miravex::MiravexAssayModel whole;
    for (auto const& one : cases) {
        MiravexAssay assay{data::protocol::miravex::MiravexProtocol()};
        assay.endpoint_data() = reading(10.0);
        one.state(assay);
        Storage(database, {"assay", "mvx"}).store(assay);
        whole.add_item(MiravexAssay(assay.data()), 0);
    }
    whole.add_item(MiravexAssay(stored.data()), 0);

    auto const rows = listed_all();
    ASSERT_EQ(rows.size(), cases.size() + 1);
    auto const& model = manager->list_model();
    for (int row = 0; row < model.rowCount(); ++row) {
        auto const id = model.rows().at(row)->id();
        SCOPED_TRACE(boost::uuids::to_string(id));
        EXPECT_EQ(row_texts(model, row), row_texts(whole, whole.row_of(id)));
    }
}

// The list reads a result's text cut to its summary: the same record as the whole text read and
// then cut, without ever building the readings and tables.
TEST_F(MiravexListedTest, TheCutTextReadsAsTheSummaryOfTheWholeText)
{
    stored.add_internal_meta_data({{"readout_outcome", "finished"}});
    stored.add_info_meta_data({{"Operator", "A. \"Tester\", {bench} [4]"}});
    auto const whole = Serializer::serialize(stored.data());
    auto summary = Serializer::deserialize(whole);
    MiravexAssay::keep_summary(summary);

    auto const cut = MiravexAssay::summary_text(whole);
    ASSERT_TRUE(cut);
    EXPECT_LT(cut->size(), whole.size() / 2);
    EXPECT_EQ(Serializer::serialize(Serializer::deserialize(*cut)), Serializer::serialize(summary));
}

// An earlier version is read whole, migrated and written back whole; nothing is cut of it.
TEST_F(MiravexListedTest, AnEarlierVersionIsNotCut)
{
    auto whole = Serializer::serialize(stored.data());
    whole.replace(whole.find(R"("derived_version":"4")"), 21, R"("derived_version":"3")");
    EXPECT_FALSE(MiravexAssay::summary_text(whole));
}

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
    struct Case {
        char const* edit;
        std::function<void(MiravexAssay&)> make;
        std::function<void(MiravexAssay const&)> check;
    };
    std::vector<Case> const cases{
        {"rename", [](MiravexAssay& assay) { assay.set_name("Immunoassay run 7, checked"); },
         [](MiravexAssay const& assay) { EXPECT_EQ(assay.name(), "Immunoassay run 7, checked"); }},
        {"exclusion", [](MiravexAssay& assay) { assay.set_well_excluded(5, true); },
         [](MiravexAssay const& assay) { EXPECT_TRUE(assay.is_well_excluded(5)); }},
        {"meta data", [](MiravexAssay& assay) { assay.add_info_meta_data({{"Operator", "A. Tester"}}); },
         [](MiravexAssay const& assay) {
             auto const meta = assay.meta_data();
             EXPECT_NE(std::ranges::find(meta, std::pair<std::string, std::string>{"Operator", "A. Tester"}), meta.end());
         }},
    };
    for (auto const& one : cases) {
        SCOPED_TRACE(one.edit);
        Storage(database, {"assay", "mvx"}).store(stored);
        auto const assay = listed();
        ASSERT_NE(assay, nullptr);

        one.make(*assay);
        ASSERT_TRUE(manager->stored(assay->id()));
        manager.reset();

        auto const record = stored_record();
        MiravexAssay const reread{MiravexAssay::Data(record)};
        one.check(reread);
        ASSERT_TRUE(record.endpoint);
        EXPECT_EQ(record.endpoint->measurements.front().values.size(), 96U);
        EXPECT_EQ(reread.fitting_result(LabelType::Standards), stored.fitting_result(LabelType::Standards));
    }
}

// The series of a kinetic plot by name, with their points.
std::vector<std::pair<QString, std::vector<osr::foundation::math::Point2D>>> plotted(
    data::assay::KineticPlotSeries const& plot)
{
    std::vector<std::pair<QString, std::vector<osr::foundation::math::Point2D>>> series;
    for (auto const& one : plot.series)
        series.emplace_back(one.name, one.points);
    return series;
}

// A listed kinetic result read whole in two steps, the read on a thread of its own, as the result
// page opens it.
class MiravexWholeReadTest : public MiravexListedTest {
protected:
    void SetUp() override
    {
        data::protocol::miravex::MiravexProtocol protocol;
        protocol.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
        MiravexAssay kinetic{protocol};
        auto const start = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));
        for (int cycle = 0; cycle < 3; ++cycle)
            kinetic.add_kinetic_measurement(start + std::chrono::seconds(30 * cycle),
                                            data::assay::PlateMeasurement{{{0.5 + cycle, {}, "OD450"}, {0.75 + cycle, {}, "OD450"}}});
        using Number = osr::foundation::data::v2::DoubleValue;
        kinetic.set_result(LabelType::Samples, {"name", "value"},
                           {{std::string("S1"), Number{0.5, std::nullopt}}, {std::string("S2"), Number{0.75, std::nullopt}}});
        Storage(database, {"assay", "mvx"}).store(kinetic);
        whole = std::make_unique<MiravexAssay>(Serializer::deserialize(stored_text(kinetic.id())));
        for (auto const& row : listed_all())
            if (row->id() == kinetic.id())
                assay = row;
        ASSERT_NE(assay, nullptr);
        ASSERT_FALSE(assay->is_whole());
        std::shared_ptr<MiravexAssay::WholeRecord> record;
        std::thread reading([&record, read = assay->whole_reader()] { record = read(); });
        reading.join();
        ASSERT_TRUE(assay->take_whole(record));
    }

    std::unique_ptr<MiravexAssay> whole;
    std::shared_ptr<MiravexAssay> assay;
};

// The first view of a long run takes the tables' rows and the plot's series the read made beside
// the record, as the whole result makes them; a second view makes them anew.
TEST_F(MiravexWholeReadTest, TheReadBringsTheFirstViewsOfTheWholeResult)
{
    auto const series = assay->take_prepared_kinetic_plot_series();
    ASSERT_TRUE(series) << "the read made the plot's series";
    auto const expected = whole->kinetic_plot_series();
    ASSERT_TRUE(expected);
    EXPECT_EQ(plotted(*series), plotted(*expected));
    EXPECT_EQ(series->axes.y_unit, expected->axes.y_unit);
    EXPECT_FALSE(assay->take_prepared_kinetic_plot_series()) << "taken once";

    for (auto const type : {LabelType::Samples, LabelType::Standards, LabelType::Blanks}) {
        EXPECT_EQ(assay->result(type), whole->result(type));
        EXPECT_EQ(assay->result(type), whole->result(type)) << "made anew";
    }
    EXPECT_EQ(assay->result(LabelType::Samples).size(), 2U);
}

// What the read made shows the result as it was read: a change before a view takes it shows the
// change instead.
TEST_F(MiravexWholeReadTest, AChangeAfterTheReadShowsTheChange)
{
    using Number = osr::foundation::data::v2::DoubleValue;
    struct Case {
        char const* change;
        std::function<void(MiravexAssay&)> make;
        std::size_t sample_rows;
    };
    std::vector<Case> const cases{
        {"new samples table",
         [](MiravexAssay& changed) {
             changed.set_result(LabelType::Samples, {"name", "value"}, {{std::string("S9"), Number{9.0, std::nullopt}}});
         },
         1},
        {"cycles cut", [](MiravexAssay& changed) { changed.keep_kinetic_records(1); }, 2},
        {"well excluded", [](MiravexAssay& changed) { changed.set_well_excluded(1, true); }, 2},
        {"evaluation outputs taken",
         [](MiravexAssay& changed) {
             // An evaluation that made no samples table empties the one shown.
             MiravexAssay evaluated(changed.data());
             evaluated.drop_evaluation_outputs();
             // A view follows the table as its change is signalled, before the result is stored.
             std::optional<std::size_t> shown;
             QObject::connect(&changed, &MiravexAssay::result_changed, [&changed, &shown](LabelType type) {
                 if (type == LabelType::Samples)
                     shown = changed.result(type).size();
             });
             changed.apply_evaluation_outputs(evaluated);
             EXPECT_EQ(shown, 0U);
         },
         0},
    };
    for (auto const& one : cases) {
        SCOPED_TRACE(one.change);
        SetUp();
        one.make(*assay);
        EXPECT_FALSE(assay->take_prepared_kinetic_plot_series());
        auto const rows = assay->result(LabelType::Samples);
        EXPECT_EQ(rows.size(), one.sample_rows);
        EXPECT_EQ(rows, assay->result(LabelType::Samples));
    }
}

TEST_F(MiravexListedTest, AListedResultIsRemovedByItsId)
{
    auto const assay = listed();
    ASSERT_NE(assay, nullptr);
    manager->list_model().remove_by_id(assay->id());
    EXPECT_FALSE(manager->stored(stored.id()));
    EXPECT_EQ(stored_text(stored.id()), "");
}

// The listed result holds no readings of its own: once its stored record cannot be read, it has
// none to show, and an edit waits rather than writing the summary over the stored result. Once
// the record reads again, the edit is stored with the whole result.
TEST_F(MiravexListedTest, AListedResultThatCannotBeReadWholeWritesNothingUntilItCan)
{
    auto const assay = listed();
    ASSERT_NE(assay, nullptr);
    auto const whole_text = stored_text(stored.id());
    database->store_text(unreadable_text(stored.id()), "assay", "mvx");

    LogCapture log;
    EXPECT_FALSE(assay->read_whole());
    EXPECT_TRUE(assay->is_empty());
    EXPECT_EQ(assay->name(), "Immunoassay run 7");
    assay->set_name("Immunoassay run 7, checked");
    EXPECT_TRUE(manager->stored(stored.id()));
    EXPECT_EQ(stored_text(stored.id()), unreadable_text(stored.id()));
    auto const waits = fmt::format("A change of the document {} waits", boost::uuids::to_string(stored.id()));
    EXPECT_TRUE(std::ranges::any_of(log.texts(), [&waits](auto const& text) { return text.starts_with(waits); }));

    database->store_text(whole_text, "assay", "mvx");
    EXPECT_TRUE(manager->stored(stored.id()));
    manager.reset();
    auto const record = stored_record();
    EXPECT_EQ(MiravexAssay(MiravexAssay::Data(record)).name(), "Immunoassay run 7, checked");
    ASSERT_TRUE(record.endpoint);
    EXPECT_EQ(record.endpoint->measurements.front().values.size(), 96U);
}

} // namespace
} // namespace kivo::test::assay
