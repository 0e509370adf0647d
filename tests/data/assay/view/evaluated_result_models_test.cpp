// The result models over a result the evaluation wrote: a single-cuvette regression run with a
// blank, standards, samples and validation criteria, shown as tables, a regression plot and the
// CSV export.

#include "result_texts.h"

#include "data/assay/view/regression_plot.h"
#include "data/assay/evaluation/base_evaluation_graph.h"
#include "data/assay/view/csv_export.h"
#include "data/assay/evaluation/factory/evaluation_graph_factory.h"
#include "data/assay/pelquin/pelquin_assay.h"
#include "data/assay/view/result_model.h"
#include "data/assay/view/validation_result_model.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "foundation/flow/graph.h"
#include "foundation/plot/plot.h"
#include "foundation/plot/plot_curve.h"

#include <fmt/format.h>

#include <chrono>

namespace kivo::test::assay {
namespace {

using data::assay::view::ResultModel;
using data::assay::pelquin::PelquinAssay;
using data::well_data::LabelType;
using namespace std::chrono_literals;

// The time is fixed and equal for all readings, so nothing in the result depends on the clock.
data::assay::WellMeasurement reading(double value)
{
    return {value, std::chrono::system_clock::time_point(1'700'000'000s), {}};
}

// Builds a cuvette run and evaluates it at once through the graph, without a coordinator or an
// event loop, so the result is complete on return. With the defaults the blank is 0.05 and the
// standards rise by 0.1 per mg/L, so a sample's concentration is (reading - 0.05) / 0.1. The
// parameters move the blank, the sample or the criterion while the standards' readings stay the
// same.
std::shared_ptr<PelquinAssay> evaluated_regression_run(double blank = 0.05, double sample = 0.3,
                                                      std::string const& criterion_formula = "ST1[0] < 0.5")
{
    // All settings, the criterion included, come before the assay, which is made from them.
    data::protocol::pelquin::PelquinProtocol settings;
    settings.set_evaluation(data::protocol::Evaluation::Quantitative);
    settings.set_analysis(data::protocol::Analysis::Regression);
    settings.set_evaluation_unit("mg/L");
    settings.set_with_blank(true);
    settings.set_with_standard(true);
    settings.set_fitting_algorithm(osr::foundation::math::FittingAlgorithm::Linear);
    data::protocol::BaseProtocol::Criterion criterion;
    criterion.enabled = true;
    // The quotes and the semicolon in the name test the quoting of the validation block. The blank
    // correction is not set here, and the export later shows it as "Off".
    criterion.name = "Standard \"1\"; low";
    criterion.formula.text = criterion_formula;
    settings.add_validation_criteria(0, criterion);
    auto assay = std::make_shared<PelquinAssay>(settings);
    assay->set_name("Protein; run 1");

    assay->add_measurement(reading(blank), data::well_data::ControlLabel{.name = "Blank", .short_name = "BK",
                                                                         .component_id = {}, .component_row = {},
                                                                         .control_type = {}, .enabled = true});
    // The standards read 0.15, 0.25, 0.35 and 0.45 for concentrations 1 to 4. Their short names
    // ST1 to ST4 are what the criteria's formulas refer to.
    for (int i = 1; i <= 4; ++i)
        assay->add_measurement(reading(0.05 + 0.1 * i),
                               data::well_data::KnownLabel{.name = fmt::format("Std {}", i),
                                                           .short_name = fmt::format("ST{}", i), .component_id = {},
                                                           .component_row = {}, .concentration = 1.0F * i,
                                                           .use_as_blank = false});
    // A comma, quotes and a line break in one name: the name needs quoting under either delimiter.
    assay->add_measurement(reading(sample), data::well_data::UnknownLabel{.name = "Serum, \"A\"\nlot 7", .short_name = "U1",
                                                                       .component_id = {}, .component_row = {},
                                                                       .dilution = 1.0F});
    auto const graph = data::assay::evaluation::factory::make_evaluation_graph(assay);
    graph->update();
    return assay;
}

using EvaluatedResultModelsTest = kivo::test::results::ResultTextsTest;

TEST_F(EvaluatedResultModelsTest, TablesPlotAndCsvComeFromTheEvaluatedResult)
{
    auto const assay = evaluated_regression_run();
    ResultModel const blanks(assay, LabelType::Blanks);
    ResultModel const standards(assay, LabelType::Standards);
    ResultModel const samples(assay, LabelType::Samples);
    data::assay::view::ValidationResultModel const validation(assay);
    EXPECT_EQ(blanks.rowCount(), 1);
    EXPECT_EQ(standards.rowCount(), 4);
    ASSERT_EQ(samples.rowCount(), 1);
    EXPECT_EQ(samples.result_unit(), QStringLiteral("mg/L"));
    ASSERT_EQ(validation.rowCount(), 1);
    // The first standard reads 0.15, well below the 0.5 of the default criterion.
    EXPECT_EQ(validation.data(validation.index(0, 0), data::assay::view::ValidationResultModel::StatusRole).toInt(),
              data::assay::view::ValidationResultModel::Pass);

    // Found by its header, so added or moved columns do not break the test.
    int concentration = -1;
    for (int column = 0; column < samples.columnCount(); ++column)
        if (samples.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() == QStringLiteral("Concentration"))
            concentration = column;
    ASSERT_GE(concentration, 0);
    // A reading of 0.3 less the blank lies on the standards' line at 2.5.
    EXPECT_EQ(samples.data(samples.index(0, concentration), Qt::EditRole).toString(), QStringLiteral("2.500"));

    auto const plot = data::assay::view::make_regression_plot(*assay);
    ASSERT_NE(plot, nullptr);
    std::size_t points = 0;
    for (auto* curve : plot->curve_items())
        points += curve->samples().size();
    // Four standards and one sample are the least the plot must show. It is a lower bound because
    // the loop adds up the samples of every curve, whatever it stands for.
    EXPECT_GE(points, 5U);

    // From here on the export uses the decimal comma, so the 2.500 of the table becomes 2,500 in
    // the file.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto const format = data::assay::view::csv_export_format(nullptr);
    auto const csv = data::assay::view::csv_export_document(*assay, format);
    // The delimiter is taken from the format that wrote the document, so writer and reader cannot
    // disagree.
    auto const rows = results::read_back_by_python(csv, format.delimiter);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), QStringList{"Protein; run 1"});
    auto const has_row = [&](QStringList const& wanted) { return std::ranges::find(rows, wanted) != rows.end(); };
    EXPECT_TRUE(has_row(QStringList{"Sample"}));
    EXPECT_TRUE(has_row(QStringList{"Assay Validation"}));
    // Quotes inside a quoted cell are doubled in the file and must come back single, and the
    // semicolon must not split the name.
    EXPECT_TRUE(has_row((QStringList{"Pass", "Standard \"1\"; low", "ST1[0] < 0.5", "Off", ""})));
    auto const sample_row = std::ranges::find_if(rows, [](QStringList const& row) {
        return !row.isEmpty() && row.front() == QStringLiteral("Serum, \"A\"\nlot 7");
    });
    ASSERT_NE(sample_row, rows.end());
    // contains() on a string list compares whole cells, so a marked value such as "* 2,500" would
    // not be accepted.
    EXPECT_TRUE(sample_row->contains(QStringLiteral("2,500"))) << sample_row->join(QLatin1Char('|')).toStdString();
}

// Finds a column by its displayed header and gives -1 if no header matches. An index made from -1
// is invalid, so callers check the result before reading cells.
int column_titled(ResultModel const& model, QString const& title)
{
    for (int column = 0; column < model.columnCount(); ++column)
        if (model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() == title)
            return column;
    return -1;
}

// A criterion dividing by a blank that reads 0 has no value: it fails rather than passes on
// "inf > 5".
TEST_F(EvaluatedResultModelsTest, ACriterionWithoutAValueFails)
{
    // The blank reads 0 while the second standard still reads 0.25, so the quotient is a division
    // by zero.
    auto const assay = evaluated_regression_run(0.0, 0.3, "ST2[0]/BK[0] > 5");
    data::assay::view::ValidationResultModel const validation(assay);
    ASSERT_EQ(validation.rowCount(), 1);
    EXPECT_EQ(validation.data(validation.index(0, 0), data::assay::view::ValidationResultModel::StatusRole).toInt(),
              data::assay::view::ValidationResultModel::Fail);
}

// A sample read beyond the highest standard (4) is marked in its cell, said so by the table, and
// keeps the mark in the CSV.
TEST_F(EvaluatedResultModelsTest, AnExtrapolatedConcentrationIsMarkedInTheTableAndTheCsv)
{
    // 0.9 less the blank of 0.05 is 0.85, which is 8.5 on the line and more than twice the highest
    // standard.
    auto const assay = evaluated_regression_run(0.05, 0.9);
    ResultModel const samples(assay, LabelType::Samples);
    ResultModel const standards(assay, LabelType::Standards);
    auto const concentration = column_titled(samples, QStringLiteral("Concentration"));
    ASSERT_GE(concentration, 0);
    auto const cell = samples.index(0, concentration);
    // The display text carries the mark in front and the unit behind.
    EXPECT_EQ(samples.data(cell, Qt::DisplayRole).toString(), QStringLiteral("* 8.500 mg/L"));
    EXPECT_TRUE(samples.data(cell, ResultModel::IsExtrapolatedRole).toBool());
    // The flag belongs to the single cell, not to the row: the name beside the marked
    // concentration stays unflagged.
    EXPECT_FALSE(samples.data(samples.index(0, 0), ResultModel::IsExtrapolatedRole).toBool());
    // The standards 1 and 4 lie on the very edges of the range, and their fitted values must not
    // count as beyond it.
    for (int row = 0; row < standards.rowCount(); ++row)
        EXPECT_FALSE(standards.data(standards.index(row, column_titled(standards, QStringLiteral("Concentration"))),
                                    ResultModel::IsExtrapolatedRole)
                         .toBool())
            << "standard " << row;
    // The arguments are the decimal point and the delimiter. The cell keeps the mark but drops the
    // unit, needs no quotes, and ends the line as the last column.
    EXPECT_TRUE(samples.to_csv(".", ",").contains(QStringLiteral(",* 8.500\n")));
}

} // namespace
} // namespace kivo::test::assay
