// The result models over 96-well results that the evaluation coordinator evaluated with the real
// plate graphs: a Miravex kinetic readout without evaluation and a Zorvane regression plate, each
// shown as heat map, plot, result and validation tables and CSV export. The models and plots are
// made before the evaluation, as the result page holds them while an edit re-evaluates.

#include "frozen_csv.h"
#include "kinetic_plate.h"
#include "plate_components.h"
#include "result_texts.h"

#include "data/assay/view/regression_plot.h"
#include "data/assay/view/kinetic_plot.h"
#include "data/assay/evaluation/assay_evaluation_coordinator.h"
#include "data/assay/view/csv_export.h"
#include "data/assay/evaluation/factory/evaluation_graph_factory.h"
#include "data/assay/miravex/miravex_assay.h"
#include "data/assay/view/plate_result_model.h"
#include "data/assay/view/result_model.h"
#include "data/assay/view/validation_result_model.h"
#include "data/assay/zorvane/zorvane_assay.h"
#include "foundation/plot/plot.h"
#include "foundation/plot/plot_curve.h"

#include <QSignalSpy>

#include <chrono>
#include <optional>

namespace kivo::test::assay {
namespace {

using namespace kivo::test::plate;
using data::assay::view::PlateResultModel;
using data::assay::view::ResultModel;
using data::assay::view::ValidationResultModel;
using data::well_data::LabelType;
using namespace std::chrono_literals;

// A sample name holding the CSV delimiter of a comma locale, quotes and a line break.
constexpr char const* awkward_name = "Serum; \"A\"\nlot 7";

// Evaluates the assay and returns once the coordinator reports the end, or fails after ten
// seconds. The ASSERT leaves only this helper, so after a timeout the calling test goes on with
// tables that were never filled.
void evaluate_through_the_coordinator(std::shared_ptr<data::assay::BaseAssay> const& assay)
{
    // The spy records the signal's arguments as QVariants, which needs the pointer type to be
    // known to Qt's meta-type system.
    qRegisterMetaType<data::assay::BaseAssay*>();
    data::assay::evaluation::AssayEvaluationCoordinator coordinator(data::assay::evaluation::factory::make_evaluation_graph);
    QSignalSpy finished(&coordinator, &data::assay::evaluation::AssayEvaluationCoordinator::evaluation_finished);
    coordinator.request(assay);
    // wait() runs the event loop and counts only signals that arrive while it waits. The end must
    // therefore be reported through the event loop, not from within request().
    ASSERT_TRUE(finished.wait(10000));
}

QString cell(QAbstractItemModel const& model, int row, int column, int role = Qt::DisplayRole)
{
    return model.data(model.index(row, column), role).toString();
}

// The plate model is a list with one row per well, counted from 0 along the plate's rows: 2 is A3
// and 6 is A7.
QVariant well(PlateResultModel const& model, int well, int role)
{
    return model.data(model.index(well), role);
}

std::vector<QPointF> points_of(osr::foundation::plot::PlotCurve const& curve)
{
    // The samples are held in a local so that begin and end belong to the same container; two
    // calls to samples() could give iterators into two different ones.
    auto const samples = curve.samples();
    return {samples.begin(), samples.end()};
}

// Gives the first curve of that name, or null if there is none, so callers check the pointer
// before use.
osr::foundation::plot::PlotCurve const* curve_named(osr::foundation::plot::Plot const& plot, QString const& name)
{
    for (auto const* curve : plot.curve_items())
        if (curve->name() == name)
            return curve;
    return nullptr;
}

// The export of the assay in the German locale (decimal comma, ";").
QString csv_of(data::assay::BaseAssay const& assay, std::optional<std::size_t> heatmap_column = std::nullopt)
{
    // The default locale stays German after this returns, which also affects locale-dependent code
    // later in the test. It must be set before the format is made.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return data::assay::view::csv_export_document(assay, data::assay::view::csv_export_format(nullptr), heatmap_column);
}

// The tables a result page shows, made before the evaluation.
struct ResultPage {
    // Each table holds on to the same assay, so results written to it later reach all of them
    // without the page being made again.
    explicit ResultPage(std::shared_ptr<data::assay::PlateAssay> const& assay)
        : heatmap(assay), blanks(assay, LabelType::Blanks), standards(assay, LabelType::Standards),
          samples(assay, LabelType::Samples), validation(assay)
    {
    }

    // The page's export in the German locale (decimal comma, ";"): the heat map's block holds the
    // readings it shows.
    [[nodiscard]] QString csv(data::assay::BaseAssay const& assay) const
    {
        // Passing the shown column makes the export depend on the heat map's state: the same assay
        // gives another document once the user has switched cycles.
        return csv_of(assay, static_cast<std::size_t>(heatmap.current_measurement()));
    }

    // The export read back by python3's csv module.
    [[nodiscard]] std::vector<QStringList> exported(data::assay::BaseAssay const& assay) const
    {
        // The delimiter can be fixed here because csv() has just chosen the German locale.
        return results::read_back_by_python(csv(assay), QStringLiteral(";"));
    }

    PlateResultModel heatmap;
    ResultModel blanks;
    ResultModel standards;
    ResultModel samples;
    ValidationResultModel validation;
};

// A row matches only as a whole, with the same number of cells. Empty cells at the end must be
// spelled out in the wanted row.
bool has_row(std::vector<QStringList> const& rows, QStringList const& wanted)
{
    return std::ranges::find(rows, wanted) != rows.end();
}

using EvaluatedPlateResultModelsTest = kivo::test::results::ResultTextsTest;

TEST_F(EvaluatedPlateResultModelsTest, AKineticMiravexPlateShowsItsCyclesInEveryModel)
{
    auto const assay = kinetic_miravex_plate(awkward_name);
    // Not const, unlike the page of the regression test, because the heat map's cycle is switched
    // further down.
    ResultPage page(assay);
    auto const plot = data::assay::view::make_kinetic_plot(*assay);
    ASSERT_NE(plot, nullptr);
    evaluate_through_the_coordinator(assay);

    auto const& samples = page.samples;
    ASSERT_EQ(samples.rowCount(), 2);
    ASSERT_EQ(samples.columnCount(), 5) << "name, wells and one column per cycle";
    EXPECT_EQ(cell(samples, 0, 0), QString::fromUtf8(awkward_name));
    EXPECT_EQ(cell(samples, 0, 1), QStringLiteral("A3\nA4"));
    // The columns hold the group's value, not its first well's: in the first cycle A3 alone is 100
    // after correction, while the group of A3 and A4 shows 110.
    EXPECT_EQ(cell(samples, 0, 2, Qt::EditRole), QStringLiteral("110"));
    EXPECT_EQ(cell(samples, 0, 4, Qt::EditRole), QStringLiteral("128"));
    EXPECT_EQ(cell(samples, 1, 3, Qt::EditRole), QStringLiteral("219"));
    ASSERT_EQ(page.blanks.rowCount(), 1);
    EXPECT_EQ(cell(page.blanks, 0, 1), QStringLiteral("A1\nA2"));
    // The plate has no standards, so their table stays empty rather than holding a placeholder
    // row.
    EXPECT_EQ(page.standards.rowCount(), 0);

    ASSERT_EQ(page.validation.rowCount(), 2);
    auto const status = [&](int row) {
        return page.validation.data(page.validation.index(row, 0), ValidationResultModel::StatusRole).toInt();
    };
    EXPECT_EQ(status(0), ValidationResultModel::Fail) << "128 corrected is not above 200";
    // This criterion compares the blank's uncorrected 12 of the second cycle, as its blank
    // correction is off.
    EXPECT_EQ(status(1), ValidationResultModel::Pass);

    auto& heatmap = page.heatmap;
    EXPECT_TRUE(heatmap.is_kinetic());
    EXPECT_EQ(heatmap.kinetic_count(), 3);
    EXPECT_EQ(heatmap.current_kinetic_index(), 2) << "the heat map follows the newest cycle";
    // In the newest cycle the blank is 13, so A3 shows 131 - 13 = 118 while the raw role keeps
    // 131.
    EXPECT_DOUBLE_EQ(well(heatmap, 2, PlateResultModel::ValueRole).toDouble(), 118.0);
    EXPECT_DOUBLE_EQ(well(heatmap, 2, PlateResultModel::RawValueRole).toDouble(), 131.0);
    EXPECT_DOUBLE_EQ(well(heatmap, 4, PlateResultModel::ValueRole).toDouble(), 238.0);
    EXPECT_DOUBLE_EQ(well(heatmap, 0, PlateResultModel::ValueRole).toDouble(), -1.0) << "blank wells are corrected too";
    EXPECT_DOUBLE_EQ(well(heatmap, 5, PlateResultModel::ValueRole).toDouble(), -13.0) << "an unassigned well as well";
    // The unassigned wells take part in the colour range: a reading of 0 less the blank of 13 sets
    // the minimum at -13, and the highest value, 238, is normalized to 1.
    EXPECT_DOUBLE_EQ(heatmap.min_value(), -13.0);
    EXPECT_DOUBLE_EQ(well(heatmap, 4, PlateResultModel::NormalizedValueRole).toDouble(), 1.0);
    EXPECT_EQ(well(heatmap, 2, PlateResultModel::NameRole).toString(), QString::fromUtf8(awkward_name));
    kivo::test::expect_frozen_csv(page.csv(*assay), *assay, "miravex_kinetic_plate.csv");
    // Back in the first cycle A3 reads 111 and the blank 11, which gives 100. The export now has
    // to match another stored document, as its heat map block changes with the cycle. The page
    // stays on this cycle for the rest of the test.
    heatmap.set_current_kinetic_index(0);
    EXPECT_DOUBLE_EQ(well(heatmap, 2, PlateResultModel::ValueRole).toDouble(), 100.0);
    kivo::test::expect_frozen_csv(page.csv(*assay), *assay, "miravex_kinetic_plate_first_cycle.csv");
    // A result that is not open is exported as it opens, with its newest cycle.
    kivo::test::expect_frozen_csv(csv_of(*assay), *assay, "miravex_kinetic_plate.csv");

    // The curve is taken by position, one per well, so index 2 is A3. Its points are the raw
    // readings 111, 121 and 131, not the corrected values the heat map shows.
    auto const a3 = plot->curve_items()[2];
    EXPECT_EQ(a3->name(), QString::fromUtf8(awkward_name));
    EXPECT_EQ(points_of(*a3), (std::vector<QPointF>{{0, 111}, {30, 121}, {60, 131}}))
        << "the readings over the seconds since the first cycle";

    auto const rows = page.exported(*assay);
    EXPECT_TRUE(has_row(rows, QStringList{"Sample"}));
    // The name holds the delimiter, quotes and a line break. Finding it unchanged as one cell
    // shows that the quoting survives a real CSV reader; a broken cell would end the row early.
    auto const sample_row = std::ranges::find_if(
        rows, [](QStringList const& row) { return !row.isEmpty() && row.front() == QString::fromUtf8(awkward_name); });
    ASSERT_NE(sample_row, rows.end());
    // The table shows both wells in one cell, but the export gives each a line. The group's values
    // stand on the first line, and the second is padded with empty cells to the same width of
    // five.
    EXPECT_EQ(sample_row->mid(1), (QStringList{"A3", "110", "119", "128"}));
    ASSERT_NE(std::next(sample_row), rows.end());
    EXPECT_EQ(*std::next(sample_row), (QStringList{"", "A4", "", "", ""})) << "the group's second well on its own line";
    // The cells are status, name, formula and blank correction, followed by an empty one. The name
    // equals the formula here.
    EXPECT_TRUE(has_row(rows, (QStringList{"Fail", "SA_0[2] > SA_1[0]", "SA_0[2] > SA_1[0]", "On", ""})));
    EXPECT_TRUE(has_row(rows, (QStringList{"Pass", "BK[1] == 12", "BK[1] == 12", "Off", ""})));
    // The heat map block is found by its header of column numbers with an empty corner. The next
    // line is plate row A, where index 3 lies under column 3 and so holds the label of A3.
    auto const first_plate_row = std::ranges::find(rows, QStringList{"", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                                                     "10", "11", "12"});
    ASSERT_NE(first_plate_row, rows.end()) << "the heat map's block";
    EXPECT_EQ((*std::next(first_plate_row))[3], QStringLiteral("SA_0"));
}

// The hand-computed plate of the evaluation tests: blank 0.1 and 0.2, B0 1.15, standards 1, 2, 4 on
// 0.1 per unit above the blank, the awkward sample in A7 and A8 (0.45, 0.55), S-2 in A9 (0.75),
// samples diluted twice.
std::shared_ptr<data::assay::zorvane::ZorvaneAssay> zorvane_regression_plate()
{
    auto const blanks = blank("BK", true, 1);
    auto const zero = b0("Z", true);
    auto const standards = standard({1.0, 2.0, 4.0});
    auto const group = samples({awkward_name, "S-2"});
    // Each layout entry is the well, the component's id and the index within that component, so
    // wells 6 and 7 are two wells of the first sample. Wells from 9 on belong to no component.
    data::protocol::zorvane::ZorvaneProtocol protocol(record_of<data::protocol::zorvane::ZorvaneProtocol>(
        {.known = {standards},
         .unknown = {group},
         .control = {blanks, zero},
         .layout = layout(96, {{0, blanks.id, 0}, {1, blanks.id, 0}, {2, zero.id, 0}, {3, standards.id, 0},
                               {4, standards.id, 1}, {5, standards.id, 2}, {6, group.id, 0}, {7, group.id, 0},
                               {8, group.id, 1}})}));
    // The analysis, the fitting and the criteria have to be set before the assay is made, because
    // it is made from the protocol as it stands then.
    protocol.set_analysis(data::protocol::Analysis::Regression);
    protocol.set_fitting_algorithm(osr::foundation::math::FittingAlgorithm::Linear);
    // The last argument switches the blank correction. Corrected, the standards give 0.4 > 0.1 and
    // this one passes; the other compares the raw blank, 0.15 > 1, and fails.
    add_criterion(protocol, 0, "ST_2[0] > ST_0[0]", true);
    add_criterion(protocol, 1, "BK[0] > 1", false);
    auto assay = std::make_shared<data::assay::zorvane::ZorvaneAssay>(protocol);
    data::assay::PlateMeasurement plate;
    // The nine readings are in well order from A1 to A9. The resize then fills the plate to 96
    // wells with 0, under the same measurement name.
    for (auto const value : {0.1, 0.2, 1.15, 0.25, 0.35, 0.55, 0.45, 0.55, 0.75})
        plate.values.push_back({value, {}, "OD450"});
    plate.values.resize(96, {0.0, {}, "OD450"});
    assay->add_endpoint_measurement(plate);
    return assay;
}

TEST_F(EvaluatedPlateResultModelsTest, AZorvaneRegressionPlateShowsItsCurveInEveryModel)
{
    auto const assay = zorvane_regression_plate();
    ResultPage const page(assay);
    auto const plot = data::assay::view::make_regression_plot(*assay);
    ASSERT_NE(plot, nullptr);
    evaluate_through_the_coordinator(assay);

    auto const& samples = page.samples;
    ASSERT_EQ(samples.rowCount(), 2);
    // The column is looked up by its header, so the test does not depend on how many columns come
    // before it. -1 means it was not found.
    int concentration = -1;
    for (int column = 0; column < samples.columnCount(); ++column)
        if (samples.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() == QStringLiteral("Concentration"))
            concentration = column;
    ASSERT_GE(concentration, 0);
    EXPECT_EQ(cell(samples, 0, 0), QString::fromUtf8(awkward_name));
    EXPECT_EQ(cell(samples, 0, 1), QStringLiteral("A7\nA8"));
    // Corrected means 0.35 and 0.6 on the line 0.1 per unit, diluted twice.
    EXPECT_EQ(cell(samples, 0, concentration, Qt::EditRole), QStringLiteral("7.000"));
    EXPECT_EQ(cell(samples, 1, concentration, Qt::EditRole), QStringLiteral("* 12.000")) << "6 lies beyond 1..4";
    ASSERT_EQ(page.standards.rowCount(), 3);
    // Standards are not scaled by the samples' dilution: 0.55 less the blank of 0.15 is 0.4, which
    // is 4 on the line.
    EXPECT_EQ(cell(page.standards, 2, concentration, Qt::EditRole), QStringLiteral("4.000"));
    EXPECT_EQ(page.blanks.rowCount(), 1);

    ASSERT_EQ(page.validation.rowCount(), 2);
    EXPECT_EQ(page.validation.data(page.validation.index(0, 0), ValidationResultModel::StatusRole).toInt(),
              ValidationResultModel::Pass);
    EXPECT_EQ(page.validation.data(page.validation.index(1, 0), ValidationResultModel::StatusRole).toInt(),
              ValidationResultModel::Fail);

    auto const& heatmap = page.heatmap;
    EXPECT_FALSE(heatmap.is_kinetic());
    EXPECT_EQ(heatmap.measurement_names(), QStringList{"OD450"});
    // 0.45 - 0.15 is not exact in floating point, so the corrected value is compared with a
    // tolerance and the raw reading as it is.
    EXPECT_NEAR(well(heatmap, 6, PlateResultModel::ValueRole).toDouble(), 0.3, 1e-6);
    EXPECT_DOUBLE_EQ(well(heatmap, 6, PlateResultModel::RawValueRole).toDouble(), 0.45);
    // The role gives the label type as a plain number: 3 for the sample in A7 and 2 for the
    // standard in A4. Renumbering the types would show up here.
    EXPECT_EQ(well(heatmap, 6, PlateResultModel::LabelTypeRole).toInt(), 3);
    EXPECT_EQ(well(heatmap, 3, PlateResultModel::LabelTypeRole).toInt(), 2);
    // The colour must come from the sample gradient at the well's own normalized value, so it is
    // computed from the model instead of being written down.
    EXPECT_EQ(well(heatmap, 6, PlateResultModel::HeatmapColorRole).value<QColor>(),
              heatmap.sampleGradient(well(heatmap, 6, PlateResultModel::NormalizedValueRole).toDouble()));

    // The curves carry text ids as names, not translated texts, so the lookup does not depend on
    // the language.
    auto const* fitted = curve_named(*plot, QStringLiteral("legend-concentration-curve"));
    ASSERT_NE(fitted, nullptr);
    EXPECT_TRUE(fitted->is_function());
    auto const* standards_points = curve_named(*plot, QStringLiteral("legend-standards"));
    ASSERT_NE(standards_points, nullptr);
    ASSERT_EQ(points_of(*standards_points).size(), 3U);
    // The points lie at the corrected readings: the third standard is at 0.4, not at 0.55.
    EXPECT_NEAR(points_of(*standards_points)[2].y(), 0.4, 1e-6);
    auto const* sample_points = curve_named(*plot, QStringLiteral("legend-samples"));
    ASSERT_NE(sample_points, nullptr);
    auto const points = points_of(*sample_points);
    ASSERT_EQ(points.size(), 3U) << "each sample well back-fitted on its own";
    // The plot keeps the wells apart where the table shows the group. A7 alone gives 0.3, which is
    // 3 on the line and 6 after dilution, while the table's 7 covers A7 and A8. A9 gives 6 * 2 =
    // 12.
    EXPECT_NEAR(points[0].x(), 6.0, 1e-4);
    EXPECT_NEAR(points[2].x(), 12.0, 1e-4);

    kivo::test::expect_frozen_csv(page.csv(*assay), *assay, "zorvane_regression_plate.csv");
    // An endpoint plate has a single measurement, so naming the shown column or leaving it out
    // must give the same document.
    kivo::test::expect_frozen_csv(csv_of(*assay), *assay, "zorvane_regression_plate.csv");
    auto const rows = page.exported(*assay);
    auto const sample_row = std::ranges::find_if(
        rows, [](QStringList const& row) { return !row.isEmpty() && row.front() == QString::fromUtf8(awkward_name); });
    ASSERT_NE(sample_row, rows.end());
    EXPECT_EQ(sample_row->at(1), QStringLiteral("A7"));
    // The concentration is the last column of the export and is written with the decimal comma,
    // where the table showed 7.000.
    EXPECT_EQ(sample_row->back(), QStringLiteral("7,000")) << sample_row->join(QLatin1Char('|')).toStdString();
    ASSERT_NE(std::next(sample_row), rows.end());
    EXPECT_EQ(std::next(sample_row)->value(0), QString()) << "the group's second well on its own line";
    EXPECT_EQ(std::next(sample_row)->value(1), QStringLiteral("A8"));
    EXPECT_TRUE(has_row(rows, QStringList{"Standard"}));
    EXPECT_TRUE(has_row(rows, (QStringList{"Pass", "ST_2[0] > ST_0[0]", "ST_2[0] > ST_0[0]", "On", ""})));
    EXPECT_TRUE(has_row(rows, (QStringList{"Fail", "BK[0] > 1", "BK[0] > 1", "Off", ""})));
}

} // namespace
} // namespace kivo::test::assay
