// The lab user's road on a Miravex immunoassay: the protocol runs on the reader, the result is
// evaluated and stored, its back-fitted concentrations meet the truth, it is exported as CSV (the
// same bytes as frozen once) and as a result file and read back, and a change of its fitting is
// re-evaluated, stored and exported alike from the list of the next start.

#include "../data/assay/result_texts.h"
#include "frozen_csv.h"
#include "miravex_road.h"
#include "settle.h"

#include "data/assay/view/csv_export.h"
#include "data/assay/view/plate_result_model.h"
#include "data/protocol/miravex/miravex_defaults.h"
#include "data/assay/view/result_model.h"
#include "readout/jobs/job.h"
#include "wait_for.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

namespace kivo::test::road {
namespace {

using controllers::result::ResultController;
using data::assay::miravex::MiravexAssay;
using data::assay::miravex::MiravexAssayManager;
using data::well_data::LabelType;
using osr::foundation::math::FittingAlgorithm;

// The number of a result cell that holds one.
std::optional<double> number(data::table::LabelResultCell const& cell)
{
    if (auto const* value = std::get_if<data::format::DisplayValue>(&cell))
        return value->first;
    return std::nullopt;
}

std::size_t column_of(MiravexAssay const& assay, LabelType type, std::string const& title)
{
    auto const header = assay.result_header(type);
    return static_cast<std::size_t>(std::ranges::find(header, title) - header.begin());
}

// The same wells read the same values at the same times; a well outside the layout reads nothing
// (NaN) in both.
bool same_readings(std::vector<data::assay::PlateMeasurement> const& left, std::vector<data::assay::PlateMeasurement> const& right)
{
    auto const same = [](data::assay::WellMeasurement const& a, data::assay::WellMeasurement const& b) {
        auto const values = a.value == b.value || (std::isnan(a.value) && std::isnan(b.value));
        return values && a.timestamp == b.timestamp && a.quantity == b.quantity;
    };
    return std::ranges::equal(left, right, [&same](auto const& a, auto const& b) {
        return std::ranges::equal(a.values, b.values, same);
    });
}

QString table_texts(data::assay::BaseAssay* assay)
{
    QString texts;
    auto const shared = assay->shared_ptr();
    for (auto const type : {LabelType::Blanks, LabelType::Standards, LabelType::Samples})
        texts += data::assay::view::ResultModel(shared, type).to_csv(QStringLiteral("."), QStringLiteral(","));
    return texts;
}

class MiravexRoadTest : public testing::Test {
protected:
    explicit MiravexRoadTest(osr::devices::simulation::Scenario read = immunoassay()) : scenario(std::move(read))
    {
        qRegisterMetaType<data::assay::BaseAssay*>();
        EXPECT_TRUE(application.loaded());
        EXPECT_TRUE(plug_reader(application, scenario));
    }

    [[nodiscard]] QString file(QString const& name) const { return QDir(folder.path()).filePath(name); }
    [[nodiscard]] MiravexAssayManager& results() const
    {
        return *application.assay_registry->manager<MiravexAssayManager>();
    }

    // Every sample's concentration against the scenario's truth.
    void expect_concentrations_within_one_percent(MiravexAssay const& assay) const
    {
        auto const rows = assay.result(LabelType::Samples);
        ASSERT_EQ(rows.size(), sample_count);
        auto const column = column_of(assay, LabelType::Samples, "concentration");
        for (std::size_t n = 0; n < sample_count; ++n) {
            ASSERT_LT(column, rows[n].size());
            auto const concentration = number(rows[n][column]);
            auto const expected = scenario.well_concentration(static_cast<int>(sample_well(n)));
            ASSERT_TRUE(concentration.has_value()) << "S" << n + 1;
            EXPECT_NEAR(*concentration, expected, expected * 0.01) << "S" << n + 1;
        }
    }

    QTemporaryDir folder;
    osr::devices::simulation::Scenario scenario;
    ApplicationObjects application{folder.path()};
    ResultController& controller = *application.result_controller;
};

TEST_F(MiravexRoadTest, TheRunIsEvaluatedStoredExportedAndRefitted)
{
    auto const protocol = immunoassay_protocol(*application.protocol_registry, scenario);
    auto const assay = run(application, *protocol);
    ASSERT_NE(assay, nullptr);
    EXPECT_TRUE(results().stored(assay->id()));
    expect_concentrations_within_one_percent(*assay);

    controller.set_current_assay(assay);
    settle();
    ASSERT_EQ(controller.samples_result_model()->rowCount(), static_cast<int>(sample_count));
    EXPECT_EQ(controller.standards_result_model()->rowCount(), 8);
    EXPECT_EQ(controller.plate_result_model()->measurement_count(), 1);
    EXPECT_NE(controller.regression_plot(), nullptr);

    // The CSV document, read back by another parser: the sample block holds every sample's name and
    // concentration as the result table shows them.
    ASSERT_EQ(controller.export_current_assay(QUrl::fromLocalFile(file("immunoassay.csv")), ResultController::CSV),
              ResultController::Succeeded);
    QFile csv(file("immunoassay.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    auto const text = QString::fromUtf8(csv.readAll());
    auto const meta = assay->meta_data();
    auto const end = std::ranges::find(meta, std::string("measurements-end-time"), &std::pair<std::string, std::string>::first);
    ASSERT_NE(end, meta.end());
    kivo::test::expect_frozen_csv(text, *assay, "miravex_immunoassay.csv",
                                  {{QString::fromStdString(end->second), QStringLiteral("{measurements end}")}});
    auto const rows = results::read_back_by_python(text, QStringLiteral(","));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], QStringList{QStringLiteral("Immunoassay 4PL")});
    EXPECT_EQ(rows[1], QStringList{QStringLiteral("Immunoassay 4PL")});
    auto const* samples = controller.samples_result_model();
    int concentration_column = -1;
    for (int column = 0; column < samples->columnCount(); ++column)
        if (samples->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() == QStringLiteral("column-title-concentration")
            || samples->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() == QStringLiteral("Concentration"))
            concentration_column = column;
    ASSERT_GE(concentration_column, 0);
    for (int row = 0; row < samples->rowCount(); ++row) {
        auto const name = samples->data(samples->index(row, 0), Qt::DisplayRole).toString();
        auto const found = std::ranges::find_if(rows, [&name](QStringList const& fields) { return fields.value(0) == name; });
        ASSERT_NE(found, rows.end()) << name.toStdString();
        EXPECT_EQ(found->value(concentration_column),
                  samples->data(samples->index(row, concentration_column), Qt::EditRole).toString())
            << name.toStdString();
    }

    // The result file brings the same result back under a new id.
    ASSERT_EQ(controller.export_current_assay(QUrl::fromLocalFile(file("immunoassay.kvr")), ResultController::OSRX),
              ResultController::Succeeded);
    QSignalSpy imported_signal(&controller, &ResultController::assay_imported);
    controller.import_assay(QUrl::fromLocalFile(file("immunoassay.kvr")));
    ASSERT_TRUE(imported_signal.wait(10000));
    auto* const imported = controller.current_assay();
    ASSERT_NE(imported, nullptr);
    EXPECT_NE(imported->id(), assay->id());
    EXPECT_EQ(imported->name(), assay->name());
    auto const* imported_plate = dynamic_cast<MiravexAssay*>(imported);
    ASSERT_NE(imported_plate, nullptr);
    EXPECT_TRUE(same_readings(imported_plate->endpoint_measurements(), assay->endpoint_measurements()));
    EXPECT_EQ(table_texts(imported), table_texts(assay.get()));
    EXPECT_TRUE(results().stored(imported->id()));

    // The fitting editor's change: a five-parameter curve without the first standard's second well.
    controller.set_current_assay(assay);
    settle();
    ASSERT_TRUE(controller.can_change_fitting_method());
    QSignalSpy finished(application.evaluation_coordinator.get(), &data::assay::evaluation::AssayEvaluationCoordinator::evaluation_finished);
    controller.prepare_fitting_popup();
    controller.set_fitting_mode(data::protocol::FittingMode::FivePLRegression);
    controller.apply_fitting_popup();
    controller.set_well_excluded(2, true);
    ASSERT_TRUE(kivo::test::wait_for([&] { return finished.count() > 0 && !assay->evaluation_running(); }, 10000));
    EXPECT_EQ(assay->effective_fitting_algorithm(), FittingAlgorithm::FivePL);
    EXPECT_TRUE(assay->is_well_excluded(2));
    expect_concentrations_within_one_percent(*assay);

    // What the next start lists.
    ASSERT_TRUE(results().stored(assay->id()));
    auto const refitted_tables = table_texts(assay.get());
    ApplicationObjects restarted{folder.path()};
    ASSERT_TRUE(restarted.loaded());
    std::shared_ptr<MiravexAssay> stored;
    for (auto const& row : restarted.assay_registry->manager<MiravexAssayManager>()->list_model().rows())
        if (row->id() == assay->id())
            stored = row;
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->effective_fitting_algorithm(), FittingAlgorithm::FivePL);
    EXPECT_TRUE(stored->is_well_excluded(2));
    EXPECT_EQ(table_texts(stored.get()), refitted_tables);
    data::assay::view::CsvFormat const format{QStringLiteral("."), QStringLiteral(",")};
    EXPECT_EQ(data::assay::view::csv_export_document(*stored, format),
              data::assay::view::csv_export_document(*assay, format))
        << "the listed result, not opened, is exported as the one refitted";
}

// What a new user meets: the simulated reader as it comes, with its own scenario, and the filter
// set the protocol editor offers.
class DefaultReaderRoadTest : public MiravexRoadTest {
protected:
    DefaultReaderRoadTest() : MiravexRoadTest(osr::devices::simulation::Scenario{}) {}
};

TEST_F(DefaultReaderRoadTest, AFourParameterFitOfTheDefaultPlateConvergesAndGivesTheSamplesBack)
{
    auto const protocol = immunoassay_protocol(*application.protocol_registry, scenario);
    protocol->set_filter_sets({data::protocol::miravex::default_filter_set()});
    auto const assay = run(application, *protocol);
    ASSERT_NE(assay, nullptr);
    // A fit that does not converge leaves every sample out of range.
    expect_concentrations_within_one_percent(*assay);
}

} // namespace
} // namespace kivo::test::road
