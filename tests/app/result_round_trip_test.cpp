// The results as start-up keeps them: Pelquin and Miravex results made in one run are listed with
// their readings at the next start, and leave and come back as result files under a new or the
// kept id.

#include "document_side.h"

#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/assay/pelquin/pelquin_assay_manager.h"
#include "data/assay/zorvane/zorvane_assay_manager.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "wait_for.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <filesystem>

namespace {

using data::assay::miravex::MiravexAssayManager;
using data::assay::pelquin::PelquinAssayManager;
using data::persistence::ImportMode;
using namespace std::chrono_literals;

// One run of the application's document side with the result files, built in start-up's order.
struct ResultSideStartup : kivo::test::DocumentSide {
    ResultSideStartup()
    {
        result_files = data::persistence::create_assay_persistence_manager(assays);
        EXPECT_TRUE(kivo::test::wait_for([this] { return !assays->loading(); }, 10000));
    }

    template<class Manager>
    auto& results()
    {
        return assays->manager<Manager>()->list_model();
    }

    std::shared_ptr<data::persistence::AssayPersistenceManager> result_files;
};

data::assay::WellMeasurement reading(double value)
{
    return {value, std::chrono::system_clock::time_point(1700000000s), "OD"};
}

TEST(ResultRoundTrip, ResultsAreListedAgainAfterARestartAndTravelAsFiles)
{
    QTemporaryDir const folder;
    auto const file = [&folder](char const* name) {
        return std::filesystem::path(folder.filePath(QString::fromUtf8(name)).toStdString());
    };
    {
        ResultSideStartup run;
        // The application's database lives on between the runs of this binary: start empty.
        for (auto* list : std::initializer_list<QAbstractItemModel*>{&run.results<PelquinAssayManager>(),
                                                                      &run.results<MiravexAssayManager>()})
            list->removeRows(0, list->rowCount());
        ASSERT_EQ(run.assays->managers().size(), 2U);
        EXPECT_FALSE(run.assays->manager<data::assay::zorvane::ZorvaneAssayManager>());

        auto const pelquin = run.results<PelquinAssayManager>().emplace(0, data::protocol::pelquin::PelquinProtocol());
        pelquin->set_name("Nitrate");
        pelquin->add_measurement(reading(0.25), data::well_data::UnknownLabel{.name = "Sample 1"});
        auto const miravex = run.results<MiravexAssayManager>().emplace(0, data::protocol::miravex::MiravexProtocol());
        miravex->set_name("Fluorescein");
        miravex->add_endpoint_measurement({{{1520.5, {}, "RFU"}, {1733.0, {}, "RFU"}}});

        ASSERT_TRUE(run.result_files->export_entity(*pelquin, file("nitrate")));
        ASSERT_TRUE(run.result_files->export_entity(*miravex, file("fluorescein.kvr")));

        // The same file under the kept id: not newer than the listed result, so nothing changes.
        EXPECT_FALSE(run.result_files->import(file("nitrate.kvr"), ImportMode::KeepId));
        EXPECT_TRUE(run.result_files->last_error().isEmpty());
        auto const copy = run.result_files->import(file("nitrate.kvr"), ImportMode::NewId);
        ASSERT_TRUE(copy);
        EXPECT_NE(copy->id(), pelquin->id());
        copy->set_name("Nitrate copy");
        EXPECT_EQ(run.results<PelquinAssayManager>().rowCount(), 2);
    }

    ResultSideStartup restarted;
    auto& pelquins = restarted.results<PelquinAssayManager>();
    ASSERT_EQ(pelquins.rowCount(), 2);
    for (auto const& assay : pelquins.rows()) {
        SCOPED_TRACE(assay->name());
        ASSERT_EQ(assay->measurement_count(0), 1U);
        EXPECT_FLOAT_EQ(static_cast<float>(assay->measurement(0, 0)->value), 0.25F);
        EXPECT_EQ(std::get<data::well_data::UnknownLabel>(*assay->label(0)).name, "Sample 1");
    }
    auto& miravexes = restarted.results<MiravexAssayManager>();
    ASSERT_EQ(miravexes.rowCount(), 1);
    EXPECT_EQ(miravexes.rows().front()->name(), "Fluorescein");
    EXPECT_EQ(miravexes.rows().front()->endpoint_measurements().at(0).values.at(1).value, 1733.0);

    // A removed result comes back from its file under its kept id.
    auto const id = miravexes.rows().front()->id();
    ASSERT_TRUE(miravexes.removeRows(0, 1));
    auto const back = restarted.result_files->import(file("fluorescein.kvr"), ImportMode::KeepId);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id(), id);
    EXPECT_EQ(miravexes.rowCount(), 1);
}

} // namespace
