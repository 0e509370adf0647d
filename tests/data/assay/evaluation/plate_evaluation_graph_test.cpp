// The plate evaluation graph over real 96-well results of both readers: a small regression plate
// computed by hand, every fitting algorithm, predefined curves, exclusions and row names, the
// readouts without evaluation, and a result evaluated through the coordinator.

#include "plate_components.h"

#include "data/assay/evaluation/assay_evaluation_coordinator.h"
#include "data/assay/evaluation/factory/evaluation_graph_factory.h"
#include "data/assay/fit_failure.h"
#include "data/assay/miravex/miravex_assay.h"
#include "data/assay/evaluation/plate_evaluation_graph.h"
#include "data/assay/zorvane/zorvane_assay.h"
#include "data/fitting/fitting_parameters_accessor.h"
#include "foundation/flow/node_base.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <functional>

namespace kivo::test::assay::plate_evaluation_graph {
namespace {

using namespace kivo::test::plate;
using data::assay::BaseAssay;
using data::assay::PlateMeasurement;
using data::table::LabelResultCell;
using data::well_data::LabelType;
using osr::foundation::math::FittingAlgorithm;
using Header = std::vector<std::string>;

// Checks the plate graph against values worked out by hand. The typed tests run once for each of
// two families, structs that pair an assay and a protocol class with the unit and precision
// expected of a readout. The function plate_result builds an assay from a plate setup, a protocol
// configuration and one list of readings per endpoint plate; evaluate builds the graph through the
// factory and updates it on the calling thread. Tables and curve points are then read from the
// assay, so names, exclusions and given parameters must be set before evaluate. The last tests use
// the coordinator instead.
struct Zorvane {
    using Assay = data::assay::zorvane::ZorvaneAssay;
    using Protocol = data::protocol::zorvane::ZorvaneProtocol;
    static constexpr char const* unit = "OD";
    static constexpr int precision = 3;
};

// Has the same member names as Zorvane, which is what lets one typed test body serve both.
struct Miravex {
    using Assay = data::assay::miravex::MiravexAssay;
    using Protocol = data::protocol::miravex::MiravexProtocol;
    static constexpr char const* unit = "RFU";
    static constexpr int precision = 0;
};

template<class Family>
class PlateEvaluationGraphTest : public testing::Test {};
using Families = testing::Types<Zorvane, Miravex>;
TYPED_TEST_SUITE(PlateEvaluationGraphTest, Families);

// The family cannot be deduced through this alias, so callers name it, as in
// plate_result<TypeParam>. A lambda then converts to the function type, also one that takes auto&.
template<class Family>
using Configure = std::function<void(typename Family::Protocol&)>;

// A result of `setup` whose endpoint plates read `plates` (one value per well from A1 on).
template<class Family>
std::shared_ptr<typename Family::Assay> plate_result(PlateSetup const& setup, Configure<Family> const& configure,
                                                     std::vector<std::vector<double>> const& plates)
{
    // The protocol is configured before the assay is made from it, so the assay starts out with
    // the finished settings.
    typename Family::Protocol protocol(record_of<typename Family::Protocol>(setup));
    configure(protocol);
    auto assay = std::make_shared<typename Family::Assay>(protocol);
    // Each list becomes one endpoint reading, in order. A list may be shorter than the plate; the
    // wells after its last value then have no measurement.
    for (auto const& values : plates) {
        PlateMeasurement plate;
        for (auto const value : values)
            plate.values.push_back({value, {}, "OD405"});
        assay->add_endpoint_measurement(plate);
    }
    return assay;
}

// The algorithm is captured by value because the returned function is called after this one has
// ended.
template<class Family>
Configure<Family> regression(FittingAlgorithm algorithm = FittingAlgorithm::Linear)
{
    return [algorithm](typename Family::Protocol& protocol) {
        protocol.set_analysis(data::protocol::Analysis::Regression);
        protocol.set_fitting_algorithm(algorithm);
    };
}

// Returns the graph so that a test can look at its nodes; the results themselves are in the assay.
// The assay must be of a kind the factory has a graph for, as the pointer is used at once.
std::shared_ptr<data::assay::evaluation::BaseEvaluationGraph> evaluate(std::shared_ptr<BaseAssay> const& assay)
{
    auto graph = data::assay::evaluation::factory::make_evaluation_graph(assay);
    graph->update();
    return graph;
}

// Tests use the names to see which steps a graph was built with, which the tables alone would not
// show.
std::vector<std::string> node_names(data::assay::evaluation::BaseEvaluationGraph& graph)
{
    std::vector<std::string> names;
    for (auto const& node : graph.evaluation_nodes())
        names.push_back(node->name());
    return names;
}

// Reads a single value as a list of one and a list as it is. A cell of text gives an empty list,
// which expect_near then reports as a difference in size.
std::vector<double> numbers(LabelResultCell const& cell)
{
    if (auto const* value = std::get_if<data::format::DisplayValue>(&cell))
        return {value->first};
    std::vector<double> values;
    if (auto const* list = std::get_if<std::vector<data::format::DisplayValue>>(&cell))
        for (auto const& value : *list)
            values.push_back(value.first);
    return values;
}

// For cells that must hold exactly one value. With a list or a text std::get throws, which fails
// the test.
double number(LabelResultCell const& cell)
{
    return std::get<data::format::DisplayValue>(cell).first;
}

// For cells that must hold text, such as names, wells or the note of an excluded group; a number
// makes std::get throw.
std::string text(LabelResultCell const& cell)
{
    return std::get<std::string>(cell);
}

// The sizes are asserted first, so the loop cannot read past the end of the expected values. A
// failed assertion ends this helper, not the test that called it.
void expect_near(std::vector<double> const& actual, std::vector<double> const& expected, double tolerance = 1e-6)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << i;
}

// A1, A2 blank; A3 B0; A4..A6 standards 1, 2, 4 on y = 0.1 x above the blank; A7, A8 sample S-1,
// A9 sample S-2 (both diluted twice); A10..A12 unassigned.
struct HandPlate {
    // The layout in setup() refers to these components by id, so the same objects must be used for
    // the component lists and for the assignments.
    Component blanks = blank("BK", true, 1);
    Component zero = b0("Z", true);
    Component standards = standard({1.0, 2.0, 4.0});
    Component samples = kivo::test::plate::samples({"S-1", "S-2"});

    [[nodiscard]] PlateSetup setup() const
    {
        // An assignment is a well counted from 0, a component id and a row of that component.
        // Wells 6 and 7 share row 0 and so are replicates of S-1, while well 8 is the one well of
        // S-2.
        return {.known = {standards},
                .unknown = {samples},
                .control = {blanks, zero},
                .layout = layout(96, {{0, blanks.id, 0}, {1, blanks.id, 0}, {2, zero.id, 0}, {3, standards.id, 0},
                                      {4, standards.id, 1}, {5, standards.id, 2}, {6, samples.id, 0},
                                      {7, samples.id, 0}, {8, samples.id, 1}})};
    }

    // The blank mean is (0.1 + 0.2) / 2 = 0.15. Taking it off gives 1.0 for B0, 0.1, 0.2 and 0.4
    // for the standards, 0.3 and 0.4 for S-1 and 0.6 for S-2.
    static std::vector<double> readings() { return {0.1, 0.2, 1.15, 0.25, 0.35, 0.55, 0.45, 0.55, 0.75, 0, 0, 0}; }
};

TYPED_TEST(PlateEvaluationGraphTest, ASmallRegressionPlateGivesTheTablesComputedByHand)
{
    HandPlate const plate;
    auto const assay = plate_result<TypeParam>(plate.setup(), regression<TypeParam>(), {HandPlate::readings()});
    evaluate(assay);

    EXPECT_EQ(assay->result_header(LabelType::Samples),
              (Header{"name", "well", "readout", "corrected", "mean corrected", "b0", "mean b0", "variation corrected",
                      "variation concentration", "dilution", "concentration"}));
    auto const samples = assay->result(LabelType::Samples);
    ASSERT_EQ(samples.size(), 2U);
    auto const& s1 = samples[0];
    EXPECT_EQ(text(s1[0]), "S-1");
    // The group's wells share one cell, a line for each, in the order in which the lists of values
    // below have them.
    EXPECT_EQ(text(s1[1]), "A7\nA8");
    expect_near(numbers(s1[2]), {0.45, 0.55});
    // 0.45 - 0.15 and 0.55 - 0.15.
    expect_near(numbers(s1[3]), {0.3, 0.4});
    EXPECT_NEAR(number(s1[4]), 0.35, 1e-6);
    // The corrected reading as a percentage of the corrected B0: 0.3 / 1.0 is 30 and 0.4 / 1.0 is
    // 40.
    expect_near(numbers(s1[5]), {30.0, 40.0}, 1e-4);
    EXPECT_NEAR(number(s1[6]), 35.0, 1e-4);
    EXPECT_NEAR(number(s1[7]), 100.0 / 7.0, 1e-4) << "population deviation 0.05 over the mean 0.35";
    // 0.3 and 0.4 read 3 and 4 on the curve, diluted twice 6 and 8: a deviation of 1 over the mean
    // of 7.
    EXPECT_NEAR(number(s1[8]), 100.0 / 7.0, 1e-4) << "concentrations 6 and 8";
    EXPECT_EQ(number(s1[9]), 2.0);
    // 0.35 / 0.1 = 3.5, times the dilution of 2.
    EXPECT_NEAR(number(s1[10]), 7.0, 1e-4) << "the group mean through the curve, diluted";
    auto const& unit_spec = std::get<data::format::DisplayValue>(s1[10]).second;
    EXPECT_EQ(unit_spec.suffix, "mg/l");
    // The unit and the precision of a readout come from the reader's family; the value is the same
    // for both.
    EXPECT_EQ(std::get<std::vector<data::format::DisplayValue>>(s1[2])[0].second.suffix, TypeParam::unit);
    EXPECT_EQ(std::get<std::vector<data::format::DisplayValue>>(s1[2])[0].second.precision, TypeParam::precision);
    // S-2 has (0.75 - 0.15) / 0.1 = 6, times 2.
    EXPECT_NEAR(number(samples[1][10]), 12.0, 1e-4);
    EXPECT_EQ(text(samples[1][7]), "") << "a single well has no variation";

    auto const standards = assay->result(LabelType::Standards);
    ASSERT_EQ(standards.size(), 3U);
    // In the standards table column 9 holds the concentration given for the standard, where the
    // samples have their dilution.
    EXPECT_EQ(assay->result_header(LabelType::Standards)[9], "standard concentration");
    EXPECT_EQ(number(standards[2][9]), 4.0);
    // The standard's own reading through the curve, 0.4 / 0.1 = 4, to be compared with the given
    // value beside it.
    EXPECT_NEAR(number(standards[2][10]), 4.0, 1e-4);

    // The blanks' header keeps its eleven columns, with an empty title for each value that a blank
    // does not have, the corrected reading among them.
    EXPECT_EQ(assay->result_header(LabelType::Blanks), (Header{"name", "well", "readout", "", "", "", "", "", "", "", ""}));
    auto const blanks = assay->result(LabelType::Blanks);
    ASSERT_EQ(blanks.size(), 1U);
    EXPECT_EQ(text(blanks[0][1]), "A1\nA2");
    expect_near(numbers(blanks[0][2]), {0.1, 0.2});
    EXPECT_EQ(assay->result_header(LabelType::B0),
              (Header{"name", "well", "readout", "corrected", "mean corrected", "", "", "", "", "", ""}));
    auto const zero = assay->result(LabelType::B0);
    ASSERT_EQ(zero.size(), 1U);
    // 1.15 less the blank mean of 0.15.
    EXPECT_NEAR(number(zero[0][3]), 1.0, 1e-6);

    auto const points = assay->fitting_result(LabelType::Standards);
    ASSERT_EQ(points.size(), 3U);
    // The x of a standard's point is the given concentration itself, hence the exact comparison;
    // its y is the corrected reading.
    EXPECT_EQ(points[2].x, 4.0);
    EXPECT_NEAR(points[2].y, 0.4, 1e-6);
    auto const sample_points = assay->fitting_result(LabelType::Samples);
    ASSERT_EQ(sample_points.size(), 3U);
    EXPECT_NEAR(sample_points[1].x, 8.0, 1e-4) << "each well back-fitted on its own, diluted";
    auto const parameters = assay->fitting_parameters()->parameters();
    ASSERT_GE(parameters.size(), 2U);
    // The first parameter is the slope: the corrected standards 0.1, 0.2 and 0.4 at 1, 2 and 4 lie
    // on y = 0.1 x.
    EXPECT_NEAR(std::get<double>(*parameters[0].value), 0.1, 1e-6);

    EXPECT_EQ(assay->plate_well_result_headers(), (Header{"OD405"}));
    // Well 6 is A7: the processed value has the blank taken off, 0.45 - 0.15, while the raw value
    // below is the reading as recorded.
    EXPECT_NEAR(assay->plate_processed_well_values(0)[6], 0.3, 1e-6);
    EXPECT_EQ(assay->plate_raw_well_values(0)[6], 0.45);
    EXPECT_EQ(assay->plate_raw_well_values(0).size(), 12U) << "unassigned wells have their rows";
}

TYPED_TEST(PlateEvaluationGraphTest, ExcludedWellsAndRowNamesReachTheirRows)
{
    HandPlate const plate;
    auto const assay = plate_result<TypeParam>(plate.setup(), regression<TypeParam>(), {HandPlate::readings()});
    // Counted from 0, these are A8, one of the two wells of S-1, and A9, the one well of S-2. One
    // group loses a member and the other all it has.
    assay->set_well_excluded(7, true);
    assay->set_well_excluded(8, true);
    // The name belongs to a row position in the samples table, here the second, and replaces the
    // sample's own name there.
    assay->set_result_row_name(LabelType::Samples, 1, "Patient B");
    evaluate(assay);
    auto const samples = assay->result(LabelType::Samples);
    ASSERT_EQ(samples.size(), 2U);
    EXPECT_EQ(text(samples[0][0]), "S-1");
    auto const corrected = std::get<std::vector<data::format::DisplayValue>>(samples[0][3]);
    // The excluded well keeps its place in the list as a NaN with its own text, so the values
    // still line up with the wells in the cell beside it.
    EXPECT_TRUE(std::isnan(corrected[1].first));
    EXPECT_EQ(corrected[1].second.nan_text, "result-well-excluded");
    EXPECT_NEAR(number(samples[0][4]), 0.3, 1e-6) << "the excluded member is left out of the mean";
    // The mean is now 0.3 from A7 alone: 0.3 / 0.1 = 3, times 2.
    EXPECT_NEAR(number(samples[0][10]), 6.0, 1e-4);
    EXPECT_EQ(text(samples[1][0]), "Patient B");
    // With no member left the group has no number to show, so the cell holds the text itself
    // instead of a value.
    EXPECT_EQ(text(samples[1][3]), "result-well-excluded");
    EXPECT_EQ(text(samples[1][10]), "result-well-excluded");
    EXPECT_EQ(number(samples[1][2]), 0.75) << "the readout stays";
    auto const points = assay->fitting_result(LabelType::Samples);
    // One point for each sample well, excluded or not, so the positions of the points do not
    // shift.
    ASSERT_EQ(points.size(), 3U);
    EXPECT_TRUE(std::isnan(points[1].x)) << "an excluded sample keeps its point, without concentration";
}

TYPED_TEST(PlateEvaluationGraphTest, ARowNameReachesTheRowTheTableShowsAtThatPosition)
{
    // Eleven names, so that sorting them as text (S-1, S-10, S-11, S-2) would differ from counting
    // them.
    auto const group = samples({"S-1", "S-2", "S-3", "S-4", "S-5", "S-6", "S-7", "S-8", "S-9", "S-10", "S-11"});
    std::vector<Assignment> assignments;
    // Assigns the rows backwards: the first well gets S-11 and the last S-1. The table follows the
    // wells, so the position in the table and the row in the component are different numbers.
    for (std::int32_t row = 10; row >= 0; --row)
        assignments.push_back({static_cast<std::size_t>(10 - row), group.id, row});
    PlateSetup const setup{.known = {}, .unknown = {group}, .control = {}, .layout = layout(96, assignments)};
    auto const assay = plate_result<TypeParam>(
        setup, [](auto& protocol) { protocol.set_analysis(data::protocol::Analysis::NoAnalysis); },
        {std::vector<double>(11, 0.5)});
    // Positions 0 and 8 are the rows that would otherwise read S-11 and S-3. Taken as component
    // rows they would name S-1 and S-9 instead.
    assay->set_result_row_name(LabelType::Samples, 0, "first");
    assay->set_result_row_name(LabelType::Samples, 8, "ninth");
    evaluate(assay);
    auto const rows = assay->result(LabelType::Samples);
    ASSERT_EQ(rows.size(), 11U);
    EXPECT_EQ(text(rows[0][0]), "first");
    // Rows without a name of their own keep the sample's: position 1 is S-10 and position 10 is
    // S-1.
    EXPECT_EQ(text(rows[1][0]), "S-10");
    EXPECT_EQ(text(rows[8][0]), "ninth");
    EXPECT_EQ(text(rows[10][0]), "S-1");
}

TYPED_TEST(PlateEvaluationGraphTest, EveryFittingAlgorithmReadsASampleOffItsCurve)
{
    // Six standards are enough for each of the algorithms below, including the logistic one with
    // five parameters.
    auto const standards = standard({0.5, 1.0, 2.0, 4.0, 8.0, 16.0});
    auto const group = samples({"S-1"});
    PlateSetup const setup{.known = {standards},
                           .unknown = {group},
                           .control = {},
                           .layout = layout(96, {{0, standards.id, 0}, {1, standards.id, 1}, {2, standards.id, 2},
                                                 {3, standards.id, 3}, {4, standards.id, 4}, {5, standards.id, 5},
                                                 {6, group.id, 0}})};
    // Without a blank the readings are used as they are, so the curve has an offset: 0.45 at a
    // concentration of 4.
    auto const line = [](double x) { return 0.05 + 0.1 * x; };
    // Rises from 0.05 at 0 towards 2.0, with its middle at 4, where it reads 2.0 - 1.95 / 2 =
    // 1.025.
    auto const logistic = [](double x) { return 2.0 + (0.05 - 2.0) / (1.0 + std::pow(x / 4.0, 1.5)); };
    for (auto const algorithm : {FittingAlgorithm::Linear, FittingAlgorithm::Quadratic, FittingAlgorithm::Cubic,
                                 FittingAlgorithm::FourPL, FittingAlgorithm::FivePL, FittingAlgorithm::P2P,
                                 FittingAlgorithm::Spline, FittingAlgorithm::LogLinP2P}) {
        // The logistic fits get readings from a logistic curve and the others from the line, so
        // each algorithm can meet its standards closely.
        auto const logistic_curve = algorithm == FittingAlgorithm::FourPL || algorithm == FittingAlgorithm::FivePL;
        std::vector<double> readings;
        for (auto const x : {0.5, 1.0, 2.0, 4.0, 8.0, 16.0})
            readings.push_back(logistic_curve ? logistic(x) : line(x));
        // The sample reads exactly like the standard at 4, so an interpolation gives 4 whatever
        // scale it uses between the points.
        readings.push_back(logistic_curve ? logistic(4.0) : line(4.0));
        auto const assay = plate_result<TypeParam>(setup, regression<TypeParam>(algorithm), {readings});
        evaluate(assay);
        auto const points = assay->fitting_result(LabelType::Samples);
        ASSERT_EQ(points.size(), 1U) << fmt::format("{}", algorithm);
        EXPECT_NEAR(points[0].x, 8.0, 8e-3) << fmt::format("{}", algorithm) << ": 4 diluted twice";
        EXPECT_EQ(assay->fitting_result(LabelType::Standards).size(), 6U);
    }
}

// Standards 0.5..16 and samples diluted twice that read at 0.25, 4 and 24 and one that reads 0: a
// fitted curve gives the outer two with the mark, an interpolation none at all; a reading below
// the curve's reach (a negative concentration on the line) is out of range everywhere.
TYPED_TEST(PlateEvaluationGraphTest, ConcentrationsBeyondTheStandardsAreMarked)
{
    auto const standards = standard({0.5, 1.0, 2.0, 4.0, 8.0, 16.0});
    auto const group = samples({"Below", "Inside", "Above", "Nothing"});
    PlateSetup const setup{.known = {standards},
                           .unknown = {group},
                           .control = {},
                           .layout = layout(96, {{0, standards.id, 0}, {1, standards.id, 1}, {2, standards.id, 2},
                                                 {3, standards.id, 3}, {4, standards.id, 4}, {5, standards.id, 5},
                                                 {6, group.id, 0}, {7, group.id, 1}, {8, group.id, 2},
                                                 {9, group.id, 3}})};
    auto const line = [](double x) { return 0.05 + 0.1 * x; };
    auto const logistic = [](double x) { return 2.0 + (0.05 - 2.0) / (1.0 + std::pow(x / 4.0, 1.5)); };
    // The mark is the prefix in the cell's display format; the number itself is unchanged and can
    // be compared as usual.
    auto const marked = [](LabelResultCell const& cell) {
        return std::get<data::format::DisplayValue>(cell).second.prefix == QStringLiteral("*");
    };
    for (auto const algorithm : {FittingAlgorithm::Linear, FittingAlgorithm::Quadratic, FittingAlgorithm::Cubic,
                                 FittingAlgorithm::FourPL, FittingAlgorithm::FivePL, FittingAlgorithm::P2P,
                                 FittingAlgorithm::Spline, FittingAlgorithm::LogLinP2P}) {
        auto const label = fmt::format("{}", algorithm);
        // The three algorithms ruled out here interpolate between neighbouring standards and have
        // nothing to go by outside them.
        auto const fitted = algorithm != FittingAlgorithm::P2P && algorithm != FittingAlgorithm::Spline
            && algorithm != FittingAlgorithm::LogLinP2P;
        auto const logistic_curve = algorithm == FittingAlgorithm::FourPL || algorithm == FittingAlgorithm::FivePL;
        std::vector<double> readings;
        // The first six are the standards' concentrations and the last three the samples': below,
        // inside and above their range of 0.5 to 16. Diluted twice, the samples should read 0.5, 8
        // and 48.
        for (auto const x : {0.5, 1.0, 2.0, 4.0, 8.0, 16.0, 0.25, 4.0, 24.0})
            readings.push_back(logistic_curve ? logistic(x) : line(x));
        // Lies under the curve's value at 0: on the line x would be (0 - 0.05) / 0.1 = -0.5, and
        // the logistic curve does not go below 0.05.
        readings.push_back(0.0);
        auto const assay = plate_result<TypeParam>(setup, regression<TypeParam>(algorithm), {readings});
        evaluate(assay);
        auto const rows = assay->result(LabelType::Samples);
        ASSERT_EQ(rows.size(), 4U) << label;
        // The concentration is the last column whatever other columns the table has, so back()
        // finds it.
        auto const& below = rows[0].back();
        auto const& inside = rows[1].back();
        auto const& above = rows[2].back();
        EXPECT_NEAR(number(inside), 8.0, 8e-3) << label;
        EXPECT_FALSE(marked(inside)) << label;
        EXPECT_TRUE(std::isnan(number(rows[3].back()))) << label << ": reading 0 gives no concentration";
        // The mark belongs to a number beyond the standards; a cell without a number must not
        // carry it.
        EXPECT_FALSE(marked(rows[3].back())) << label;
        if (fitted) {
            EXPECT_NEAR(number(below), 0.5, 1e-3) << label;
            // The tolerance is wider here because the logistic curve is nearly flat at 24, about
            // 1.88 of its limit of 2.0, so a small error in the fit moves the concentration much
            // further.
            EXPECT_NEAR(number(above), 48.0, 5e-2) << label;
        } else {
            EXPECT_TRUE(std::isnan(number(below))) << label;
            EXPECT_TRUE(std::isnan(number(above))) << label;
        }
        EXPECT_EQ(marked(below), fitted) << label;
        EXPECT_EQ(marked(above), fitted) << label;
        // The lowest and highest standards lie right at the ends of the range, where a rounding
        // error in reading them back could put them just outside.
        for (auto const& row : assay->result(LabelType::Standards))
            EXPECT_FALSE(marked(row.back())) << label << ": a standard read back is never marked";
    }
}

// A standard at 0 on the curve through the others, above a blank: its wells and its group read
// back as 0, not a rounding error below it or beyond a logistic curve's asymptote ("Out of Range"),
// by every polynomial on a straight line and by both logistic curves on one; a sample reading 0.001
// below the blank stays out of range.
TYPED_TEST(PlateEvaluationGraphTest, AZeroStandardOnTheCurveReadsZero)
{
    // Pairs an algorithm with readings that lie exactly on a curve of its kind.
    struct Case {
        FittingAlgorithm algorithm;
        std::vector<double> standards; // their corrected readings at concentrations 0, 1, 2, ...
    };
    std::vector<double> const line{0.0, 0.1, 0.2, 0.3, 0.4};
    // These are 2x / (x + 4) for x from 0 to 6, for example 4 / 6 = 2/3 at 2 and 12 / 10 = 1.2 at
    // 6: a logistic curve through 0 with its middle at 4 and its limit at 2.
    std::vector<double> const logistic{0.0, 0.4, 2.0 / 3.0, 6.0 / 7.0, 1.0, 10.0 / 9.0, 1.2};
    for (auto const& [algorithm, corrected] :
         {Case{FittingAlgorithm::Linear, line}, Case{FittingAlgorithm::Quadratic, line}, Case{FittingAlgorithm::Cubic, line},
          Case{FittingAlgorithm::FourPL, logistic}, Case{FittingAlgorithm::FivePL, logistic}}) {
        auto const label = fmt::format("{}", algorithm);
        auto const blanks = blank("BK", true, 1);
        std::vector<double> concentrations;
        // A reading's index is its concentration, so the first standard is the one at 0.
        for (std::size_t i = 0; i < corrected.size(); ++i)
            concentrations.push_back(static_cast<double>(i));
        auto const standards = standard(concentrations);
        auto const group = samples({"Below"});
        // A1 the blank, A2 and A3 the standard at 0, the other standards after them, then the sample.
        std::vector<Assignment> wells{{0, blanks.id, 0}, {1, standards.id, 0}};
        // The readings of A1 and A2. The standard at 0 reads just like the blank, so its corrected
        // value is 0.
        std::vector<double> readings{0.05, 0.05};
        for (std::size_t i = 0; i < corrected.size(); ++i) {
            // Starts again with standard 0, which gives it a second well at A3; well i + 2 holds
            // standard i.
            wells.push_back({i + 2, standards.id, static_cast<std::int32_t>(i)});
            // The blank's 0.05 is added here and taken off again by the evaluation, a round trip
            // that can leave a small rounding error around 0.
            readings.push_back(0.05 + corrected[i]);
        }
        wells.push_back({corrected.size() + 2, group.id, 0});
        // 0.001 under the blank: a real negative value, which must not be taken for a rounding
        // error and read as 0.
        readings.push_back(0.049);
        PlateSetup const setup{
            .known = {standards}, .unknown = {group}, .control = {blanks}, .layout = layout(96, wells)};
        auto const assay = plate_result<TypeParam>(setup, regression<TypeParam>(algorithm), {readings});
        evaluate(assay);
        auto const rows = assay->result(LabelType::Standards);
        ASSERT_EQ(rows.size(), corrected.size()) << label;
        // The group's concentration, from the mean of both wells; the points below check each well
        // on its own.
        EXPECT_NEAR(number(rows[0].back()), 0.0, 1e-9) << label;
        auto const points = assay->fitting_result(LabelType::Standards);
        // One more point than there are standards, because the standard at 0 has two wells. They
        // are points 0 and 1.
        ASSERT_EQ(points.size(), corrected.size() + 1) << label;
        EXPECT_NEAR(points[0].x, 0.0, 1e-9) << label;
        EXPECT_NEAR(points[1].x, 0.0, 1e-9) << label;
        EXPECT_TRUE(std::isnan(number(assay->result(LabelType::Samples).at(0).back()))) << label;
    }
}

TYPED_TEST(PlateEvaluationGraphTest, APredefinedCurveLeavesNoStandardsRowsBehind)
{
    HandPlate const plate;
    auto const assay = plate_result<TypeParam>(plate.setup(), regression<TypeParam>(), {HandPlate::readings()});
    // The first evaluation fits a curve and stores three standards rows, which the second has to
    // remove.
    evaluate(assay);
    ASSERT_EQ(assay->result(LabelType::Standards).size(), 3U);

    auto const protocol = assay->plate_protocol();
    protocol->set_predefined_parameters(true);
    // The given line is y = 0.2 x + 0, twice as steep as the one fitted to this plate, so the
    // concentrations show which of them was used.
    osr::foundation::math::FittingParameter a{.name = "a", .value = 0.2};
    osr::foundation::math::FittingParameter b{.name = "b", .axis = osr::foundation::math::FittingParameter::Axis::YAxis,
                                              .value = 0.0};
    protocol->fitting_parameters()->set_parameters({a, b});
    // The graph is built from the protocol as it is at this moment, so the switch and the
    // parameters have to be set first.
    auto const graph = evaluate(assay);

    auto const names = node_names(*graph);
    // With given parameters nothing is fitted, so the steps that prepare and make the fit must not
    // be in the graph.
    for (auto const* absent : {"Fitter", "Standards Filter", "Fitting Points", "Fitting Constraints"})
        EXPECT_EQ(std::ranges::count(names, absent), 0) << absent;
    EXPECT_EQ(std::ranges::count(names, "Fitting Parameters"), 1);
    EXPECT_TRUE(assay->result(LabelType::Standards).empty()) << "no stale standards rows";
    // The table is emptied but not removed: its header still has the eleven columns of this plate.
    EXPECT_EQ(assay->result_header(LabelType::Standards).size(), 11U);
    auto const samples = assay->result(LabelType::Samples);
    ASSERT_EQ(samples.size(), 2U);
    EXPECT_NEAR(number(samples[0][10]), 3.5, 1e-4) << "0.35 through y = 0.2 x, diluted twice";
    auto const written = assay->fitting_parameters()->parameters();
    ASSERT_EQ(written.size(), 2U);
    EXPECT_EQ(std::get<double>(*written[0].value), 0.2) << "the predefined parameters are written back";
}

// A curve given by its parameters on a fluorescence plate: three blanks of thousands of RFU and a
// sample of three wells that read like them leave the sample's corrected mean a single-precision
// rounding away from 0 (-1.6e-4 over 5000 RFU), which read "Out of Range" on a line through 0. It
// reads 0 at every blank level; a sample a whole RFU below the blank stays out of range.
TEST(PlateEvaluationOfAGivenCurve, ABlankLikeSampleReadsZeroOverAFluorescenceBlankOfAnySize)
{
    struct Case {
        std::vector<double> blanks;
        std::vector<double> sample;
        // Tells whether the sample counts as equal to the blank, and so must read 0, or must be
        // out of range.
        bool reads_zero;
    };
    // The first three samples hold the blanks' values in another order, so the true difference of
    // the means is 0. In the last two the sample's mean is exactly 1 below, for example 4999.33
    // against 5000.33.
    for (auto const& [blanks, sample, reads_zero] :
         {Case{{5000.0, 5000.0, 5001.0}, {5000.0, 5001.0, 5000.0}, true},
          Case{{20000.0, 20000.0, 20001.0}, {20000.0, 20001.0, 20000.0}, true},
          Case{{40000.0, 40000.0, 40001.0}, {40000.0, 40001.0, 40000.0}, true},
          Case{{5000.0, 5000.0, 5001.0}, {4999.0, 5000.0, 4999.0}, false},
          Case{{40000.0, 40000.0, 40001.0}, {39999.0, 40000.0, 39999.0}, false}}) {
        auto const label = fmt::format("blanks {} and sample {}", blanks, sample);
        auto const blank_wells = blank("BK", true, 1);
        auto const group = samples({"S-1"});
        PlateSetup const setup{.known = {},
                               .unknown = {group},
                               .control = {blank_wells},
                               .layout = layout(96, {{0, blank_wells.id, 0}, {1, blank_wells.id, 0},
                                                     {2, blank_wells.id, 0}, {3, group.id, 0}, {4, group.id, 0},
                                                     {5, group.id, 0}})};
        // The blanks' readings come first and the sample's after them, as the layout has them:
        // wells 0 to 2 and then 3 to 5.
        auto readings = blanks;
        readings.insert(readings.end(), sample.begin(), sample.end());
        auto const assay = plate_result<Miravex>(setup, regression<Miravex>(), {readings});
        auto const protocol = assay->plate_protocol();
        protocol->set_predefined_parameters(true);
        // With slope 1 and offset 0 the concentration is the corrected mean itself before
        // dilution, so a tiny negative mean would give a negative concentration.
        osr::foundation::math::FittingParameter a{.name = "a", .value = 1.0};
        osr::foundation::math::FittingParameter b{
            .name = "b", .axis = osr::foundation::math::FittingParameter::Axis::YAxis, .value = 0.0};
        protocol->fitting_parameters()->set_parameters({a, b});
        evaluate(assay);
        auto const rows = assay->result(LabelType::Samples);
        ASSERT_EQ(rows.size(), 1U) << label;
        auto const concentration = std::get<data::format::DisplayValue>(rows[0].back());
        if (reads_zero) {
            // Compared exactly: a small remainder on either side of 0 is not accepted.
            EXPECT_EQ(concentration.first, 0.0) << label;
        } else {
            EXPECT_TRUE(std::isnan(concentration.first)) << label;
            // Out of range shows as NaN with this text, unlike the NaN of an excluded well, which
            // has a text of its own.
            EXPECT_EQ(concentration.second.nan_text, "quantity-out-of-range") << label;
        }
    }
}

TYPED_TEST(PlateEvaluationGraphTest, ACategoryWithoutRowsIsWrittenAsItsHeaderAlone)
{
    auto const standards = standard({1.0, 2.0});
    PlateSetup const setup{.known = {standards}, .unknown = {}, .control = {},
                           .layout = layout(96, {{0, standards.id, 0}, {1, standards.id, 1}})};
    auto const assay = plate_result<TypeParam>(setup, regression<TypeParam>(), {{0.1, 0.2}});
    // Puts a row into the samples table beforehand, so that an evaluation which merely skipped the
    // missing category would leave it there.
    assay->set_result(LabelType::Samples, {"name"}, {{std::string("stale")}});
    evaluate(assay);
    EXPECT_TRUE(assay->result(LabelType::Samples).empty());
    // Five columns instead of eleven: this plate has no blank, no B0 and no replicates, and the
    // columns that depend on them are left out.
    EXPECT_EQ(assay->result_header(LabelType::Samples), (Header{"name", "well", "readout", "dilution", "concentration"}));
    EXPECT_TRUE(assay->fitting_result(LabelType::Samples).empty());
    EXPECT_EQ(assay->fitting_result(LabelType::Standards).size(), 2U);
    EXPECT_EQ(assay->result_header(LabelType::Blanks).size(), 5U) << "the control tables exist on every plate";
}

TYPED_TEST(PlateEvaluationGraphTest, AnEndpointReadoutWithoutEvaluationListsItsSamplesPerReading)
{
    // One blank and two wells of one sample, read twice: each reading has its own blank value, 0.1
    // and then 0.2.
    auto const control = blank("BK", true, 1);
    auto const group = samples({"S-1"});
    PlateSetup const setup{.known = {}, .unknown = {group}, .control = {control},
                           .layout = layout(96, {{0, control.id, 0}, {1, group.id, 0}, {2, group.id, 0}})};
    auto const assay = plate_result<TypeParam>(
        setup, [](auto& protocol) { protocol.set_analysis(data::protocol::Analysis::NoAnalysis); },
        {{0.1, 0.5, 0.7}, {0.2, 0.6, 0.8}});
    auto const graph = evaluate(assay);
    auto const names = node_names(*graph);
    // An endpoint readout uses this reduction and not the raw one, which the kinetic test below
    // expects.
    EXPECT_EQ(std::ranges::count(names, "No-Eval Duplicate Reduction"), 1);
    EXPECT_EQ(std::ranges::count(names, "No-Eval Raw Duplicate Reduction"), 0);
    // Name and well come once and the three value columns once per reading, so two readings make 2
    // + 2 * 3 = 8 columns.
    EXPECT_EQ(assay->result_header(LabelType::Samples),
              (Header{"name", "well", "readout", "corrected", "mean corrected", "readout", "corrected",
                      "mean corrected"}));
    auto const rows = assay->result(LabelType::Samples);
    ASSERT_EQ(rows.size(), 1U);
    expect_near(numbers(rows[0][2]), {0.5, 0.7});
    // The second reading less its own blank: 0.6 - 0.2 and 0.8 - 0.2, with a mean of 0.5. The
    // blank of the first reading would give 0.5 and 0.7.
    expect_near(numbers(rows[0][6]), {0.4, 0.6});
    EXPECT_NEAR(number(rows[0][7]), 0.5, 1e-6);
    EXPECT_EQ(assay->result_header(LabelType::Blanks).size(), 8U);
    // One header for each endpoint reading, though both have the same quantity.
    EXPECT_EQ(assay->plate_well_result_headers().size(), 2U);
}

TYPED_TEST(PlateEvaluationGraphTest, AKineticReadoutWithoutEvaluationHasOneColumnPerCycle)
{
    auto const control = blank("BK", true, 1);
    auto const group = samples({"S-1"});
    PlateSetup const setup{.known = {}, .unknown = {group}, .control = {control},
                           .layout = layout(96, {{0, control.id, 0}, {1, group.id, 0}})};
    // Built here and not by plate_result, which records endpoint plates, while this test needs
    // kinetic readings with times.
    typename TypeParam::Protocol protocol(record_of<typename TypeParam::Protocol>(setup));
    protocol.set_analysis(data::protocol::Analysis::NoAnalysis);
    protocol.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    protocol.set_kinetic_duration_unit(data::protocol::TimeUnit::Seconds);
    protocol.set_kinetic_duration_value(1800);
    auto const assay = std::make_shared<typename TypeParam::Assay>(protocol);
    auto const start = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
    // Three cycles 90 seconds apart: the blank stays at 0.1 and the sample reads 0.5, 1.5 and 2.5.
    for (int cycle = 0; cycle < 3; ++cycle)
        assay->add_kinetic_measurement(start + std::chrono::seconds(90 * cycle),
                                       PlateMeasurement{{{0.1, {}, "OD405"}, {0.5 + cycle, {}, "OD405"}}});
    auto const graph = evaluate(assay);
    auto const names = node_names(*graph);
    EXPECT_EQ(std::ranges::count(names, "No-Eval Raw Duplicate Reduction"), 1);
    // The titles show the time since the first cycle, 0, 90 and 180 seconds as minutes and
    // seconds, so the absolute start time does not matter.
    EXPECT_EQ(assay->result_header(LabelType::Samples), (Header{"name", "well", "|00:00", "|01:30", "|03:00"}));
    auto const rows = assay->result(LabelType::Samples);
    ASSERT_EQ(rows.size(), 1U);
    // Column 4 is the third cycle, after name, well and two earlier cycles: 2.5 - 0.1 = 2.4.
    EXPECT_NEAR(number(rows[0][4]), 2.4, 1e-6) << "blank-subtracted";
    auto const blanks = assay->result(LabelType::Blanks);
    ASSERT_EQ(blanks.size(), 1U);
    EXPECT_NEAR(number(blanks[0][2]), 0.1, 1e-6) << "blanks before subtraction";
}

// Runs the evaluation as the application does, on the coordinator's worker, until it has finished.
template<class Assay>
void evaluate_through_coordinator(std::shared_ptr<Assay> const& assay)
{
    // The spy records the signal's argument, for which Qt has to know the pointer as a meta type.
    qRegisterMetaType<data::assay::BaseAssay*>();
    data::assay::evaluation::AssayEvaluationCoordinator coordinator(data::assay::evaluation::factory::make_evaluation_graph);
    QSignalSpy finished(&coordinator, &data::assay::evaluation::AssayEvaluationCoordinator::evaluation_finished);
    coordinator.request(assay);
    // A failed assertion leaves only this helper. The callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE so that they stop as well instead of reading tables that were not
    // written.
    ASSERT_TRUE(finished.wait(10000));
}

TEST(PlateEvaluationThroughTheCoordinator, AMiravexResultGetsItsTablesOnTheGuiThread)
{
    HandPlate const plate;
    auto const assay = plate_result<Miravex>(plate.setup(), regression<Miravex>(), {HandPlate::readings()});
    ASSERT_NO_FATAL_FAILURE(evaluate_through_coordinator(assay));
    // The same plate as in the test by hand, so the sizes are known: two samples, three standards,
    // three sample wells and twelve recorded wells.
    EXPECT_EQ(assay->result(LabelType::Samples).size(), 2U);
    EXPECT_EQ(assay->result(LabelType::Standards).size(), 3U);
    EXPECT_EQ(assay->fitting_result(LabelType::Samples).size(), 3U);
    EXPECT_EQ(assay->plate_raw_well_values(0).size(), 12U);
}

// One standard without a concentration, or with a reading that is no number, leaves no curve to
// read samples from; the result says why where the curve would be, so that the user knows to
// give the concentration or exclude the well.
TEST(PlateEvaluationThroughTheCoordinator, AStandardThatIsNoNumberSaysWhyThereIsNoCurve)
{
    struct Case {
        char const* what;
        // The concentrations of the three standards and the reading of the last of them; each case
        // spoils one of the two.
        std::vector<double> concentrations;
        double third_reading;
    };
    auto const nan = std::numeric_limits<double>::quiet_NaN();
    for (auto const& c : {Case{"a standard without a concentration", {1.0, nan, 4.0}, 0.55},
                          Case{"a standard reading no number", {1.0, 2.0, 4.0}, nan}}) {
        SCOPED_TRACE(c.what);
        HandPlate plate;
        // Replaced before setup() is called, which takes both the component and its id for the
        // layout from this member.
        plate.standards = standard(c.concentrations);
        auto readings = HandPlate::readings();
        // Index 5 is A6, the third standard. The first case puts back its usual 0.55, so the
        // missing concentration is the only thing wrong there.
        readings[5] = c.third_reading;
        auto const assay = plate_result<Zorvane>(plate.setup(), regression<Zorvane>(), {readings});
        ASSERT_NO_FATAL_FAILURE(evaluate_through_coordinator(assay));
        // Both sides go through the same translation lookup, so the comparison does not depend on
        // the language that is loaded.
        EXPECT_EQ(data::assay::fit_failure_text(*assay), qtTrId("fit-failure-not-finite"));
    }
}

// Standards that all lie at one concentration give no curve of any kind: the result says so,
// not that there are too few standards for the fitting method chosen.
TEST(PlateEvaluationThroughTheCoordinator, StandardsAtOneConcentrationSayThatNoMethodDrawsACurve)
{
    HandPlate plate;
    // Three standards with different readings, 0.1, 0.2 and 0.4 after correction, but all at 2.0.
    // The number of standards is the same as on the plate that gives a line, so the reason has to
    // be their concentrations.
    plate.standards = standard({2.0, 2.0, 2.0});
    auto const assay = plate_result<Zorvane>(plate.setup(), regression<Zorvane>(), {HandPlate::readings()});
    ASSERT_NO_FATAL_FAILURE(evaluate_through_coordinator(assay));
    EXPECT_EQ(data::assay::fit_failure_text(*assay), qtTrId("fit-failure-single-concentration"));
}

} // namespace
} // namespace kivo::test::assay::plate_evaluation_graph
