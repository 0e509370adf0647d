// The single-cuvette evaluation graph settled over a test assay: the kinetic, direct, regression and
// plain evaluations, with the tables they write computed by hand.

#include "test_pelquin_assay.h"

#include "log_capture.h"

#include "data/assay/base_assay.h"
#include "data/assay/evaluation/factory/evaluation_graph_factory.h"
#include "data/assay/pelquin/pelquin_evaluation_graph.h"
#include "data/fitting/fitting_parameters_accessor.h"
#include "foundation/flow/graph.h"
#include "foundation/flow/node_base.h"
#include "foundation/math/parameter_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace kivo::test::assay::pelquin_graph {
namespace {

using data::assay::LabelledMeasurements;
using data::protocol::Analysis;
using data::protocol::MeasurementMethod;
using data::protocol::pelquin::PelquinProtocol;
using data::well_data::ControlLabel;
using data::well_data::ControlLabelType;
using data::well_data::KnownLabel;
using data::well_data::LabelType;
using data::well_data::UnknownLabel;
using osr::foundation::math::FittingAlgorithm;
using osr::foundation::math::Point2D;
using Texts = std::vector<std::vector<std::string>>;
using Header = std::vector<std::string>;

// Builds one labelled set of readings in "OD". Reading i is stamped i * seconds_apart after the
// start, so with the default of 0 all readings share one time, which is enough for every
// evaluation but the kinetic one.
LabelledMeasurements entry(data::well_data::Label label, std::vector<double> const& values, int seconds_apart = 0)
{
    LabelledMeasurements result{std::move(label), {}, false};
    // A fixed start instead of the current time keeps the runs repeatable. The kinetic tables show
    // only the time since the first reading, so the 1000 hours never appear in an expected text.
    auto const start = std::chrono::system_clock::time_point{} + std::chrono::hours(1000);
    for (std::size_t i = 0; i < values.size(); ++i)
        result.measurements.push_back(
            {values[i], start + std::chrono::seconds(seconds_apart * static_cast<int>(i)), "OD"});
    return result;
}

// The blank is a control of type Subtraction. Its name, not its short name, is what the expected
// tables show in the first column.
LabelledMeasurements blank(std::vector<double> const& values, int seconds_apart = 0)
{
    return entry(ControlLabel{.name = "Blank", .short_name = "BK_1", .component_id = {}, .component_row = {},
                              .control_type = ControlLabelType::Subtraction, .enabled = true},
                 values, seconds_apart);
}

// A standard carries the known concentration that gives a fit its x, while its reading gives the
// y.
LabelledMeasurements standard(std::string const& name, float concentration, std::vector<double> const& values)
{
    return entry(KnownLabel{.name = name, .short_name = name, .component_id = {}, .component_row = {},
                            .concentration = concentration, .use_as_blank = false},
                 values);
}

// The default dilution of 1 leaves a result unchanged. A spacing in seconds is needed only where a
// test looks at kinetic times.
LabelledMeasurements sample(std::string const& name, std::vector<double> const& values, float dilution = 1.0F,
                            int seconds_apart = 0)
{
    return entry(UnknownLabel{.name = name, .short_name = name, .component_id = {}, .component_row = {},
                              .dilution = dilution},
                 values, seconds_apart);
}

// Gives an assay whose protocol has just its analysis and unit set. Tests change the rest through
// assay->protocol(), and must do so before the graph is made and updated.
std::shared_ptr<TestPelquinAssay> pelquin_assay(Analysis analysis)
{
    auto protocol = std::make_shared<PelquinProtocol>();
    protocol->set_analysis(analysis);
    // Only the direct and regression evaluations give a computed quantity, and "mg/L" is the unit
    // that their expected result cells end with. The plain and kinetic tables hold raw readings in
    // their own unit.
    if (analysis != Analysis::NoAnalysis)
        protocol->set_evaluation_unit("mg/L");
    return std::make_shared<TestPelquinAssay>(protocol);
}

// Makes a new graph for the assay on each call and runs it once. The graph ends with this
// function, so tests read the outcome from the assay, and a second call takes up protocol settings
// or entries changed in between.
void evaluate(std::shared_ptr<TestPelquinAssay> const& assay)
{
    auto const graph = data::assay::evaluation::factory::make_evaluation_graph(assay);
    // A fatal assertion needs a function that returns void, and it leaves this function only, not
    // the calling test.
    ASSERT_NE(graph, nullptr);
    graph->update();
}

// Lists the names of the graph's nodes without running them, so that a test can check which steps
// the protocol's settings brought in before it calls update().
std::vector<std::string> node_names(data::assay::evaluation::BaseEvaluationGraph& graph)
{
    std::vector<std::string> names;
    for (auto const& node : graph.evaluation_nodes())
        names.push_back(node->name());
    return names;
}

// The formula is worked out for each entry from its own readings, and the entry's label picks the
// table: 0.05 * 2 = 0.1 for the blank, 0.5 * 2 = 1 for the standard and 0.3 * 2 = 0.6 for the
// sample.
TEST(PelquinEvaluationGraphTest, DirectFormulaPerCuvetteAndCategory)
{
    auto const assay = pelquin_assay(Analysis::Direct);
    auto const protocol = assay->protocol();
    // The count fixes the number of readout columns for all three tables, however many readings an
    // entry has. U1 has one reading and still gets two cells.
    protocol->set_readout_count(2);
    protocol->set_evaluation_formula("OD[0]*2");
    // U1 has a dilution of 2 although automatic dilution is off: its result must be 0.6 and not
    // 1.2, and no dilution column may appear.
    assay->labelled = {blank({0.05, 0.06}), standard("S1", 1.0F, {0.5, 0.6}), sample("U1", {0.3}, 2.0F)};
    evaluate(assay);

    EXPECT_EQ(assay->header(LabelType::Blanks), (Header{"name", "readout_0", "readout_1", "result"}));
    EXPECT_EQ(assay->table_texts(LabelType::Blanks), (Texts{{"Blank", "0.0500 OD", "0.0600 OD", "0.1000 mg/L"}}));
    EXPECT_EQ(assay->table_texts(LabelType::Standards), (Texts{{"S1", "0.5000 OD", "0.6000 OD", "1.0000 mg/L"}}));
    EXPECT_EQ(assay->table_texts(LabelType::Samples), (Texts{{"U1", "0.3000 OD", "", "0.6000 mg/L"}}))
        << "a missing readout is an empty cell";
}

// With the automatic blank the formula sees corrected readings, each less the blank's reading at
// the same position: 0.3 - 0.05 = 0.25 and 0.4 - 0.1 = 0.3 for U1. The dilution is applied to the
// formula's value afterwards.
TEST(PelquinEvaluationGraphTest, DirectFormulaWithAutomaticBlankAndDilution)
{
    auto const assay = pelquin_assay(Analysis::Direct);
    auto const protocol = assay->protocol();
    protocol->set_readout_count(2);
    // This setting brings the dilution column into the table. The multiplication is switched on
    // separately, by the automatic dilution below.
    protocol->set_with_dilution(true);
    protocol->set_evaluation_formula("OD[0]+OD[1]");
    protocol->set_evaluation_formula_with_auto_blank(true);
    protocol->set_evaluation_formula_with_auto_dilution(true);
    // U2 has a single reading, so its corrected readings also end after the first, and OD[1] asks
    // for a position that does not exist. That gives the reason "evaluation", unlike a position
    // that exists but holds no value, which gives "missing-value".
    assay->labelled = {blank({0.05, 0.1}), sample("U1", {0.3, 0.4}, 2.0F), sample("U2", {0.5}, 1.0F)};
    evaluate(assay);

    EXPECT_EQ(assay->header(LabelType::Samples),
              (Header{"name", "readout_0", "readout_1", "corrected_0", "corrected_1", "dilution", "result"}));
    EXPECT_EQ(assay->table_texts(LabelType::Samples),
              (Texts{{"U1", "0.3000 OD", "0.4000 OD", "0.2500 OD", "0.3000 OD", "2.0000", "1.1000 mg/L"},
                     {"U2", "0.5000 OD", "", "0.4500 OD", "", "1.0000", "NaN !quantity-out-of-range ?quantity-out-of-range-evaluation"}}))
        << "(0.25 + 0.30) * 2; OD[1] of a single reading is no value";
    // Blanks have no dilution, yet the column stays with an empty heading and empty cells, so that
    // the result sits at the same position in every table. The result is 0.05 + 0.1 = 0.15 from
    // the uncorrected readings.
    EXPECT_EQ(assay->header(LabelType::Blanks),
              (Header{"name", "readout_0", "readout_1", "corrected_0", "corrected_1", "", "result"}));
    EXPECT_EQ(assay->table_texts(LabelType::Blanks),
              (Texts{{"Blank", "0.0500 OD", "0.1000 OD", "0.0500 OD", "0.1000 OD", "", "0.1500 mg/L"}}))
        << "the blank is not corrected by itself";
    EXPECT_EQ(assay->table_texts(LabelType::Standards), Texts{}) << "written with its header and no rows";
    EXPECT_TRUE(assay->has_result(LabelType::Standards));
}

// A stored readout count comes from a file: beyond what a protocol accepts it stands for the most
// a protocol may have, so the tables stay small (2^31 readouts once exhausted the memory).
TEST(PelquinEvaluationGraphTest, AStoredReadoutCountAboveTheLimitGivesAtMostAThousandColumns)
{
    // One stored count and the number of reading columns expected from it. The number covers the
    // "readout_" and "corrected_" columns together, so the automatic blank doubles it: 1000 + 1000
    // = 2000.
    struct Case {
        char const* what;
        std::int32_t stored;
        bool auto_blank;
        std::size_t readout_columns;
    };
    auto const max = std::numeric_limits<std::int32_t>::max();
    // The cases take the largest 32-bit count with and without the doubling, the first count past
    // the limit, and a negative count, which gives no reading columns at all.
    for (auto const& c : {Case{"formula", max, false, 1000}, Case{"formula with automatic blank", max, true, 2000},
                          Case{"just above", 1001, false, 1000}, Case{"negative", -5, false, 0}}) {
        SCOPED_TRACE(c.what);
        PelquinProtocol edited;
        edited.set_analysis(Analysis::Direct);
        edited.set_evaluation_formula("OD[0]*2");
        edited.set_evaluation_formula_with_auto_blank(c.auto_blank);
        // The count is put into the protocol's record, and a second protocol is built from that
        // record, so it arrives the way a stored value does and not through set_readout_count.
        auto record = edited.data();
        record.cuvette_multi_readout_workflow->readout_count = c.stored;
        auto const assay = std::make_shared<TestPelquinAssay>(std::make_shared<PelquinProtocol>(record));
        // The protocol still reports the stored number unchanged. The limit therefore has to take
        // effect where the tables are made, and this check makes sure that the case really reaches
        // that place.
        ASSERT_EQ(assay->protocol()->readout_count(), c.stored);
        assay->labelled = {blank({0.05}), sample("U1", {0.3})};
        evaluate(assay);

        auto const header = assay->header(LabelType::Samples);
        // Columns are counted by the start of their heading, which leaves out "name" and "result".
        auto const readings = static_cast<std::size_t>(std::ranges::count_if(
            header, [](std::string const& name) { return name.starts_with("readout_") || name.starts_with("corrected_"); }));
        EXPECT_EQ(readings, c.readout_columns);
        auto const rows = assay->table_texts(LabelType::Samples);
        ASSERT_EQ(rows.size(), 1U);
        // This is an upper bound, not the exact width: the name and the result add two cells to
        // the readings, so 1000 readouts stay within 1003.
        EXPECT_LE(rows.front().size(), c.readout_columns + 3) << "name, readings, result";
    }
}

// The text has unmatched brackets on its own but becomes a valid formula once it is put between
// brackets. It must therefore be read by itself first, with the dilution applied to its value, or
// a malformed formula would yield a number.
TEST(PelquinEvaluationGraphTest, FormulaThatIsNoFormulaOnItsOwnIsNeverSpliced)
{
    auto const assay = pelquin_assay(Analysis::Direct);
    auto const protocol = assay->protocol();
    protocol->set_readout_count(1);
    protocol->set_evaluation_formula("OD[0])*0+(1");
    protocol->set_evaluation_formula_with_auto_dilution(true);
    assay->labelled = {sample("U1", {0.3}, 2.0F)};
    evaluate(assay);
    EXPECT_EQ(assay->table_texts(LabelType::Samples), (Texts{{"U1", "0.3000 OD", "NaN !quantity-out-of-range ?quantity-out-of-range-unreadable"}}))
        << "spliced, the text would read (OD[0])*0+(1)*DILUTION[0] and give 2";
}

// A formula that gives a cuvette no value says why in that cell, and the log says it once with the
// formula's own words; the other cuvettes keep their values.
TEST(PelquinEvaluationGraphTest, ADirectFormulaWithoutAValueSaysWhyWhereTheValueShows)
{
    auto const assay = pelquin_assay(Analysis::Direct);
    auto const protocol = assay->protocol();
    protocol->set_readout_count(1);
    protocol->set_evaluation_formula("1/(OD[0] - 0.3)");
    // U1's reading equals the constant in the formula, so the divisor is exactly zero. U2 shows
    // that the failure stays in its own row: 1 / (0.5 - 0.3) = 5.
    assay->labelled = {sample("U1", {0.3}), sample("U2", {0.5})};
    // The capture has to exist before the evaluation runs, as the messages are logged during the
    // update.
    kivo::test::LogCapture log;
    evaluate(assay);

    EXPECT_EQ(assay->table_texts(LabelType::Samples),
              (Texts{{"U1", "0.3000 OD", "NaN !quantity-out-of-range ?quantity-out-of-range-no-finite-value"}, {"U2", "0.5000 OD", "5.0000 mg/L"}}));
    // The message quotes the formula without the spaces it was entered with, so the expected text
    // has none either.
    EXPECT_EQ(log.count("The formula '1/(OD[0]-0.3)' gives 'U1' no value: 1 divided by zero has no value."), 1U);
    // Counting by the common start of the message shows that U2, which has a value, is not
    // reported under any wording.
    EXPECT_EQ(std::ranges::count_if(log.texts(), [](auto const& text) { return text.starts_with("The formula "); }), 1);
}

// Each parameter is the text of one formula that uses the missing reading OD[1].
class DirectFormulaOverAMissingReading : public testing::TestWithParam<char const*> {};

// The blank has no second reading, so the sample's blank-corrected second reading is missing: every
// formula that uses it is missing too and says so, also one whose number would not depend on it
// (NaN^0 and 1^NaN are 1 by the rules of the numbers).
TEST_P(DirectFormulaOverAMissingReading, IsOutOfRangeWithTheReason)
{
    auto const assay = pelquin_assay(Analysis::Direct);
    auto const protocol = assay->protocol();
    protocol->set_readout_count(2);
    protocol->set_evaluation_formula(GetParam());
    protocol->set_evaluation_formula_with_auto_blank(true);
    // The sample has both readings and only the blank lacks its second, so the corrected readings
    // are 0.25 and NaN. The position OD[1] exists and its value is missing.
    assay->labelled = {blank({0.05}), sample("U1", {0.3, 0.4})};
    evaluate(assay);

    auto const samples = assay->table_texts(LabelType::Samples);
    ASSERT_EQ(samples.size(), 1U);
    // The result is the last cell, so the check does not depend on how many readout and corrected
    // columns come before it.
    EXPECT_EQ(samples[0].back(), "NaN !quantity-out-of-range ?quantity-out-of-range-missing-value");
}

// Plain arithmetic would give 1 for "OD[1]^0" and "1^OD[1]", and 0.25 + 1 = 1.25 for
// "OD[0]+OD[1]^0". Looking at the final number for NaN would miss these, so the missing value has
// to be noticed when it is used.
INSTANTIATE_TEST_SUITE_P(Formulas, DirectFormulaOverAMissingReading,
                         testing::Values("OD[1]", "OD[1]*2", "OD[1]^0", "1^OD[1]", "OD[1]*0", "OD[1]-OD[1]",
                                         "-OD[1]", "OD[0]+OD[1]^0"));

// Each parameter is a formula text that means OD[0]*2 and differs from the others only in how it
// ends.
class AutoDilutionTest : public testing::TestWithParam<std::string> {};

// The dilution multiplies the formula's value, whatever ends the text: a comment or ";" once cut
// the wrapped "(...)*DILUTION[0]" and every cuvette read out of range.
TEST_P(AutoDilutionTest, MultipliesTheValueOfTheFormulaAsWritten)
{
    auto const assay = pelquin_assay(Analysis::Direct);
    auto const protocol = assay->protocol();
    protocol->set_readout_count(1);
    protocol->set_with_dilution(true);
    protocol->set_evaluation_formula(GetParam());
    protocol->set_evaluation_formula_with_auto_dilution(true);
    // U1 gives 0.3 * 2 * 3 = 1.8. The standard has no dilution, so its cell is empty and its value
    // stays 0.5 * 2 = 1.
    assay->labelled = {standard("S1", 1.0F, {0.5}), sample("U1", {0.3}, 3.0F)};
    evaluate(assay);
    EXPECT_EQ(assay->table_texts(LabelType::Samples), (Texts{{"U1", "0.3000 OD", "3.0000", "1.8000 mg/L"}}));
    EXPECT_EQ(assay->table_texts(LabelType::Standards), (Texts{{"S1", "0.5000 OD", "", "1.0000 mg/L"}}));
}

// A new ending can be added here as long as the formula still means twice the reading, since the
// test's expected texts are fixed to that.
INSTANTIATE_TEST_SUITE_P(FormulaEndings, AutoDilutionTest,
                         testing::Values("OD[0]*2", "OD[0]*2 # twice the reading", "OD[0]*2 // twice", "OD[0]*2;",
                                         "OD[0]*2 ;", "OD[0]*2; // twice", "OD[0]*2 /* twice */", "OD[0]*2\n# note"));

// An algorithm together with a curve it can reproduce exactly. The curve maps a concentration to
// the reading without the blank, which lets the test make its standards and its sample from the
// same function.
struct RegressionCase {
    FittingAlgorithm algorithm;
    double (*curve)(double);
    double expected; // the sample's concentration
};

// A straight line through the origin, with 3 read as 0.6. The quadratic and cubic fits can follow
// it with their higher terms at zero, and both P2P and Spline pass along it between the standards.
double line(double x)
{
    return 0.2 * x;
}

// A straight line over ln(x), so an interpolation that is linear in the logarithm of the
// concentration meets it exactly between two standards. It needs x above 0; at x = 1 it gives 0.1.
double log_line(double x)
{
    return 0.1 + 0.2 * std::log(x);
}

// Rises from 0 at x = 0 towards 2 and reaches half of that, 1, at x = 4. It is a four-parameter
// logistic with slope 1, and a five-parameter one whose asymmetry is 1, so both fits can match it.
double logistic(double x)
{
    return 2.0 * x / (4.0 + x);
}

class PelquinRegressionTest : public testing::TestWithParam<RegressionCase> {};

// Eight standards on a curve the algorithm models exactly, a blank of 0.05 and one sample at x = 3:
// the back-fit finds 3 again, whatever the algorithm.
TEST_P(PelquinRegressionTest, BackFitsTheSampleThroughTheFittedCurve)
{
    auto const [algorithm, curve, expected] = GetParam();
    auto const assay = pelquin_assay(Analysis::Regression);
    auto const protocol = assay->protocol();
    // Turns on the subtraction of the blank and with it the "corrected" column. The 0.05 added to
    // every reading below has to vanish again before the fit.
    protocol->set_with_blank(true);
    protocol->set_with_standard(true);
    protocol->set_fitting_algorithm(algorithm);
    assay->labelled = {blank({0.05})};
    // None of the standards is at 3, so the interpolating algorithms have to work between 2.5 and
    // 4 and cannot simply return a standard.
    for (auto const x : {1.0, 1.5, 2.0, 2.5, 4.0, 6.0, 8.0, 16.0})
        assay->labelled.push_back(standard(fmt::format("S{}", x), static_cast<float>(x), {curve(x) + 0.05}));
    assay->labelled.push_back(sample("U1", {curve(3.0) + 0.05}));
    evaluate(assay);

    auto const samples = assay->fitting_result(LabelType::Samples);
    ASSERT_EQ(samples.size(), 1U);
    // The concentration comes out of a fit and gets a wide tolerance. The y value is the product
    // of one subtraction, so it is held to 1e-12.
    EXPECT_NEAR(samples[0].x, expected, 1e-3);
    EXPECT_NEAR(samples[0].y, curve(3.0), 1e-12) << "the corrected reading";
    EXPECT_EQ(assay->fitting_result(LabelType::Standards).size(), 8U);
    EXPECT_FALSE(assay->fitting_parameters()->parameters().empty()) << "the fitted parameters are stored";
    // Samples have no known concentration, but the column remains with an empty heading, so the
    // fitted concentration is in the fifth column for samples and standards alike.
    EXPECT_EQ(assay->header(LabelType::Samples), (Header{"name", "readout", "corrected", "", "concentration"}));
    EXPECT_EQ(assay->header(LabelType::Standards),
              (Header{"name", "readout", "corrected", "standard concentration", "concentration"}));
    // The blanks table lists raw readings and is filled up with empty columns to the same width of
    // five.
    EXPECT_EQ(assay->header(LabelType::Blanks), (Header{"name", "readout_0", "", "", ""}));
    EXPECT_EQ(assay->table_texts(LabelType::Blanks), (Texts{{"Blank", "0.0500 OD", "", "", ""}}));
    auto const rows = assay->table_texts(LabelType::Samples);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0][0], "U1");
    // For the straight line these texts are "0.6500 OD" for the raw reading and "0.6000 OD" for
    // the corrected one.
    EXPECT_EQ(rows[0][1], fmt::format("{:.4f} OD", curve(3.0) + 0.05));
    EXPECT_EQ(rows[0][2], fmt::format("{:.4f} OD", curve(3.0)));
    EXPECT_EQ(rows[0][3], "");
    EXPECT_EQ(rows[0][4], fmt::format("{:.4f} mg/L", expected));
}

// Every algorithm is paired with a curve from its own family. Another pairing, such as LogLinP2P
// with the straight line, would miss 3 by more than the tolerance because of the curve's shape.
INSTANTIATE_TEST_SUITE_P(EachAlgorithm, PelquinRegressionTest,
                         testing::Values(RegressionCase{FittingAlgorithm::Linear, line, 3.0},
                                         RegressionCase{FittingAlgorithm::Quadratic, line, 3.0},
                                         RegressionCase{FittingAlgorithm::Cubic, line, 3.0},
                                         RegressionCase{FittingAlgorithm::FourPL, logistic, 3.0},
                                         RegressionCase{FittingAlgorithm::FivePL, logistic, 3.0},
                                         RegressionCase{FittingAlgorithm::P2P, line, 3.0},
                                         RegressionCase{FittingAlgorithm::Spline, line, 3.0},
                                         RegressionCase{FittingAlgorithm::LogLinP2P, log_line, 3.0}));

// A line through the origin with a slope of 0.1, so the standards 0 to 4 read 0 to 0.4 above the
// blank.
double tenth(double x)
{
    return 0.1 * x;
}

// A standard at 0 on the curve through the others, above a blank of 0.05, read in single precision
// as the readers' readings are kept: read back, it is 0, not a rounding error below it or beyond a
// logistic curve's asymptote ("Out of Range"), by every polynomial on a straight line and by both
// logistic curves on one; a sample 0.001 below the blank stays out of range.
TEST(PelquinEvaluationGraphTest, AZeroStandardOnTheCurveReadsZero)
{
    // The concentrations belong to the case because the two curve shapes use different standards.
    // The first one has to be 0, as the checks look at the first standard.
    struct Case {
        FittingAlgorithm algorithm;
        double (*curve)(double);
        std::vector<float> concentrations;
    };
    std::vector<float> const line_standards{0, 1, 2, 3, 4};
    std::vector<float> const logistic_standards{0, 1, 2, 4, 8, 16};
    // Rounds a value to single precision and widens it again. The standard at 0 then equals the
    // blank exactly and is corrected to 0, while the others keep small rounding errors that can
    // move the fitted curve slightly away from 0 at that point.
    auto const reading = [](double value) { return static_cast<double>(static_cast<float>(value)); };
    for (auto const& [algorithm, curve, concentrations] :
         {Case{FittingAlgorithm::Linear, tenth, line_standards}, Case{FittingAlgorithm::Quadratic, tenth, line_standards},
          Case{FittingAlgorithm::Cubic, tenth, line_standards}, Case{FittingAlgorithm::FourPL, logistic, logistic_standards},
          Case{FittingAlgorithm::FivePL, logistic, logistic_standards}}) {
        // Names the failing case by the number of its algorithm, as all cases run inside one test.
        SCOPED_TRACE(static_cast<int>(algorithm));
        auto const assay = pelquin_assay(Analysis::Regression);
        auto const protocol = assay->protocol();
        protocol->set_with_blank(true);
        protocol->set_with_standard(true);
        protocol->set_fitting_algorithm(algorithm);
        assay->labelled = {blank({reading(0.05)})};
        for (auto const x : concentrations)
            assay->labelled.push_back(standard(fmt::format("S{}", x), x, {reading(0.05 + curve(x))}));
        // The corrected reading is about -0.001, which is -0.01 on the straight line. That is far
        // more than rounding can explain, so the tolerance that lets the zero standard read 0 must
        // not reach this far.
        assay->labelled.push_back(sample("U1", {reading(0.049)}));
        evaluate(assay);

        auto const standards = assay->table_texts(LabelType::Standards);
        ASSERT_EQ(standards.size(), concentrations.size());
        EXPECT_EQ(standards[0].back(), "0.0000 mg/L");
        // The text has four decimals and would still show 0.0000 for an error of 0.00004, so the
        // value itself is checked as well.
        EXPECT_NEAR(assay->fitting_result(LabelType::Standards).at(0).x, 0.0, 1e-9);
        EXPECT_EQ(assay->table_texts(LabelType::Samples).at(0).back(), "NaN !quantity-out-of-range");
    }
}

// The two texts are whole result cells. A leading "* " is the mark for a concentration outside the
// standards.
struct ExtrapolationCase {
    FittingAlgorithm algorithm;
    double (*curve)(double);
    std::string below; // a sample at 0.5, below the lowest standard
    std::string above; // a sample at 20, above the highest one
};

class PelquinExtrapolationTest : public testing::TestWithParam<ExtrapolationCase> {};

// Standards from 1 to 16: a fitted curve reads a sample's concentration beyond them with the mark,
// an interpolation reads none; inside them nothing is marked. A diluted sample is judged by the
// concentration the curve gave, before its dilution.
TEST_P(PelquinExtrapolationTest, MarksConcentrationsBeyondTheStandards)
{
    auto const [algorithm, curve, below, above] = GetParam();
    auto const assay = pelquin_assay(Analysis::Regression);
    auto const protocol = assay->protocol();
    // No blank is used here, so the readings are the curve's values without an offset.
    protocol->set_with_standard(true);
    protocol->set_with_dilution(true);
    protocol->set_fitting_algorithm(algorithm);
    for (auto const x : {1.0, 1.5, 2.0, 2.5, 4.0, 6.0, 8.0, 16.0})
        assay->labelled.push_back(standard(fmt::format("S{}", x), static_cast<float>(x), {curve(x)}));
    assay->labelled.push_back(sample("Below", {curve(0.5)}));
    // Its result of 30 is above the highest standard, 16, but the curve gave 3 before the
    // dilution, so it must not be marked. "Above" is the reverse: the curve gives 20, which is
    // marked, and the dilution of 2 makes it 40.
    assay->labelled.push_back(sample("Inside", {curve(3.0)}, 10.0F));
    assay->labelled.push_back(sample("Above", {curve(20.0)}, 2.0F));
    evaluate(assay);

    auto const rows = assay->table_texts(LabelType::Samples);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].back(), below);
    EXPECT_EQ(rows[1].back(), "30.0000 mg/L") << "3 inside the standards, times 10";
    EXPECT_EQ(rows[2].back(), above);
    auto const standards = assay->table_texts(LabelType::Standards);
    ASSERT_EQ(standards.size(), 8U);
    // The lowest and highest standards lie on the very ends of the range, where a small fitting
    // error could put the value read back just outside it. The mark must not appear there.
    for (auto const& row : standards)
        EXPECT_NE(row.back().front(), '*') << row.front() << ": a standard read back is never marked";
}

// The out-of-range text as regression results show it, without the "?" reason that a failed direct
// formula adds.
std::string const out_of_range = "NaN !quantity-out-of-range";

// The five fitted curves continue past the standards and give 0.5 and 20 * 2 = 40 with the mark.
// The three interpolations have no curve there and give no value.
INSTANTIATE_TEST_SUITE_P(
    EachAlgorithm, PelquinExtrapolationTest,
    testing::Values(ExtrapolationCase{FittingAlgorithm::Linear, line, "* 0.5000 mg/L", "* 40.0000 mg/L"},
                    ExtrapolationCase{FittingAlgorithm::Quadratic, line, "* 0.5000 mg/L", "* 40.0000 mg/L"},
                    ExtrapolationCase{FittingAlgorithm::Cubic, line, "* 0.5000 mg/L", "* 40.0000 mg/L"},
                    ExtrapolationCase{FittingAlgorithm::FourPL, logistic, "* 0.5000 mg/L", "* 40.0000 mg/L"},
                    ExtrapolationCase{FittingAlgorithm::FivePL, logistic, "* 0.5000 mg/L", "* 40.0000 mg/L"},
                    ExtrapolationCase{FittingAlgorithm::P2P, line, out_of_range, out_of_range},
                    ExtrapolationCase{FittingAlgorithm::Spline, line, out_of_range, out_of_range},
                    ExtrapolationCase{FittingAlgorithm::LogLinP2P, log_line, out_of_range, out_of_range}));

// A linear fit through standards 1..4 reads -0.5 for a reading below its intercept: no
// concentration, so out of range rather than a negative number.
TEST(PelquinEvaluationGraphTest, ANegativeConcentrationReadsOutOfRange)
{
    auto const assay = pelquin_assay(Analysis::Regression);
    auto const protocol = assay->protocol();
    protocol->set_with_standard(true);
    protocol->set_fitting_algorithm(FittingAlgorithm::Linear);
    // The standards lie on 0.2 * x + 0.1, so the sample's reading of 0 leads to (0 - 0.1) / 0.2 =
    // -0.5.
    for (auto const x : {1.0, 2.0, 3.0, 4.0})
        assay->labelled.push_back(standard(fmt::format("S{}", x), static_cast<float>(x), {0.2 * x + 0.1}));
    assay->labelled.push_back(sample("U1", {0.0}));
    evaluate(assay);
    auto const rows = assay->table_texts(LabelType::Samples);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].back(), out_of_range);
}

// Without standards there is nothing to fit, so the curve comes from the parameters held by the
// protocol. The reading 0.7 gives (0.7 - 0.1) / 0.2 = 3, and the dilution of 10 makes it 30.
TEST(PelquinEvaluationGraphTest, RegressionWithoutStandardsUsesTheGivenCurveAndDilutes)
{
    auto const assay = pelquin_assay(Analysis::Regression);
    auto const protocol = assay->protocol();
    protocol->set_with_standard(false);
    protocol->set_with_dilution(true);
    protocol->set_fitting_algorithm(FittingAlgorithm::Linear);
    auto parameters = osr::foundation::math::parameter_template(FittingAlgorithm::Linear);
    // Both entries are written by position below, so the size is checked first. Entry 0 is the
    // slope and entry 1 the intercept.
    ASSERT_EQ(parameters.size(), 2U);
    parameters[0].value = 0.2; // y = a·x + b
    parameters[1].value = 0.1;
    protocol->fitting_parameters()->set_parameters(parameters);
    assay->labelled = {sample("U1", {0.7}, 10.0F)};

    // The graph is made here and not through evaluate(), because the node names are checked before
    // it runs.
    auto const graph = data::assay::evaluation::factory::make_evaluation_graph(assay);
    auto const names = node_names(*graph);
    EXPECT_EQ(std::ranges::count(names, std::string("Fitter")), 0);
    EXPECT_EQ(std::ranges::count(names, std::string("Fitting Parameter")), 1);
    // The strings have to match the nodes' names letter for letter, "Substraction" included. If a
    // node is renamed, change them here too, since a count of 0 also holds for a name that no node
    // has.
    EXPECT_EQ(std::ranges::count(names, std::string("Blank Substraction")), 0);
    graph->update();

    EXPECT_EQ(assay->header(LabelType::Samples), (Header{"name", "readout", "dilution", "concentration"}));
    EXPECT_EQ(assay->table_texts(LabelType::Samples), (Texts{{"U1", "0.7000 OD", "10.0000", "30.0000 mg/L"}}));
    auto const curve = assay->fitting_result(LabelType::Samples);
    ASSERT_EQ(curve.size(), 1U);
    EXPECT_NEAR(curve[0].x, 30.0, 1e-9) << "(0.7 - 0.1) / 0.2 times the dilution";
    // Only x carries the dilution. The y value remains the reading as measured, because no blank
    // is subtracted.
    EXPECT_EQ(curve[0].y, 0.7);
    // The blanks table is written with its header although the assay has no blank, whereas no
    // standards table is written at all.
    EXPECT_EQ(assay->header(LabelType::Blanks), (Header{"name", "readout_0", "", ""}));
    EXPECT_FALSE(assay->has_result(LabelType::Standards));
    EXPECT_EQ(assay->fitting_parameters()->parameters(), assay->effective_fitting_parameters());
}

// Every sample reading is corrected by the blank's first reading, 0.04, and not by the one at the
// same position: the third gives 0.7 - 0.04 = 0.66. The blank's own rows repeat their values as
// corrected.
TEST(PelquinEvaluationGraphTest, KineticWithBlankCorrectsByTheBlanksFirstReading)
{
    auto const assay = pelquin_assay(Analysis::NoAnalysis);
    assay->protocol()->set_measurement_method(MeasurementMethod::Kinetic);
    assay->protocol()->set_with_blank(true);
    // Confirms that a kinetic protocol keeps the blank setting, on which all the expectations
    // below rest.
    ASSERT_TRUE(assay->protocol()->with_blank());
    assay->labelled = {blank({0.04, 0.05}, 30), sample("U1", {0.5, std::nan(""), 0.7}, 1.0F, 30)};
    evaluate(assay);

    EXPECT_EQ(assay->header(LabelType::Samples), (Header{"number", "time", "value", "corrected"}));
    EXPECT_EQ(assay->table_texts(LabelType::Samples),
              (Texts{{"1", "00m 00s", "0.5000 OD", "0.4600 OD"}, {"3", "01m 00s", "0.7000 OD", "0.6600 OD"}}))
        << "the NaN reading has no row and the numbers stay tied to the positions";
    EXPECT_EQ(assay->table_texts(LabelType::Blanks),
              (Texts{{"1", "00m 00s", "0.0400 OD", "0.0400 OD"}, {"2", "00m 30s", "0.0500 OD", "0.0500 OD"}}));
    // The points keep all three positions, with NaN for the reading that has no value, while the
    // table leaves that row out. Code that matches points to rows must go by the number column.
    ASSERT_EQ(assay->kinetic_result.size(), 3U);
    EXPECT_EQ(assay->kinetic_result_writes, 1) << "only the samples chain writes the kinetic result";
    EXPECT_EQ(assay->kinetic_result[0], (Point2D{0.0, 0.5 - 0.04}));
    // NaN is unequal to itself, so this point cannot be compared as a whole like its neighbours.
    EXPECT_TRUE(std::isnan(assay->kinetic_result[1].y));
    EXPECT_EQ(assay->kinetic_result[2], (Point2D{60.0, 0.7 - 0.04}));
}

// Without a blank the subtraction step is not built, the table ends with the raw value, and the
// kinetic points hold the readings as measured.
TEST(PelquinEvaluationGraphTest, KineticWithoutBlankHasNoCorrectedColumn)
{
    auto const assay = pelquin_assay(Analysis::NoAnalysis);
    assay->protocol()->set_measurement_method(MeasurementMethod::Kinetic);
    assay->labelled = {sample("U1", {0.5, 0.6}, 1.0F, 3600)};
    auto const graph = data::assay::evaluation::factory::make_evaluation_graph(assay);
    EXPECT_EQ(std::ranges::count(node_names(*graph), std::string("Blank Substraction")), 0);
    graph->update();
    EXPECT_EQ(assay->header(LabelType::Samples), (Header{"number", "time", "value"}));
    EXPECT_EQ(assay->table_texts(LabelType::Samples), (Texts{{"1", "00m 00s", "0.5000 OD"}, {"2", "60m 00s", "0.6000 OD"}}))
        << "a run of exactly one hour stays in minutes";
    EXPECT_FALSE(assay->has_result(LabelType::Blanks));
    EXPECT_EQ(assay->kinetic_result, (std::vector<Point2D>{{0.0, 0.5}, {3600.0, 0.6}}));

    // The same assay is evaluated again with a second sample. The earlier rows and points have to
    // be replaced by empty ones and must not remain from the first run.
    assay->labelled.push_back(sample("U2", {0.1}));
    evaluate(assay);
    EXPECT_EQ(assay->table_texts(LabelType::Samples), Texts{}) << "two kinetic samples give no rows";
    EXPECT_TRUE(assay->kinetic_result.empty());
}

TEST(PelquinEvaluationGraphTest, PlainEvaluationListsTheReadings)
{
    auto const assay = pelquin_assay(Analysis::NoAnalysis);
    // The blank is among the entries, but the protocol does not ask for one yet, so it must not
    // produce a table.
    assay->labelled = {blank({0.05}), sample("U1", {0.3}), sample("U2", {0.4})};
    evaluate(assay);
    EXPECT_FALSE(assay->has_result(LabelType::Blanks)) << "no blanks table without a blank";
    EXPECT_EQ(assay->header(LabelType::Samples), (Header{"name", "readout_0"}));
    EXPECT_EQ(assay->table_texts(LabelType::Samples), (Texts{{"U1", "0.3000 OD"}, {"U2", "0.4000 OD"}}));

    // Only the setting changes, not the entries: the same blank now gets its table from a newly
    // made graph.
    assay->protocol()->set_with_blank(true);
    evaluate(assay);
    EXPECT_EQ(assay->table_texts(LabelType::Blanks), (Texts{{"Blank", "0.0500 OD"}}));
}

// The graph already answers yes for a plain protocol that is not set to kinetic. This goes with
// the kinetic evaluation above, which uses a single blank reading for the whole series.
TEST(PelquinEvaluationGraphTest, SingleBlankForKineticValidationOnEveryPelquinGraph)
{
    auto const assay = pelquin_assay(Analysis::NoAnalysis);
    auto const graph = data::assay::evaluation::factory::make_evaluation_graph(assay);
    EXPECT_TRUE(graph->validation_use_single_blank_for_kinetic());
}

} // namespace
} // namespace kivo::test::assay::pelquin_graph
