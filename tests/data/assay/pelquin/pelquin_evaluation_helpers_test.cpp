// The pure functions of the single-cuvette evaluation: subtraction, environments, the formula
// rewrite, back-fitting and the rows of the result tables.

#include "data/assay/pelquin/detail/pelquin_evaluation_helpers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace kivo::test::assay::pelquin_helpers {
namespace {

using namespace data::assay::pelquin::detail;
using data::assay::LabelledMeasurements;
using data::well_data::ControlLabel;
using data::well_data::KnownLabel;
using data::well_data::LabelType;
using data::well_data::UnknownLabel;
using osr::foundation::data::v2::DoubleValue;
using osr::foundation::math::Point2D;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
// One second in the microseconds that timed() expects. Half seconds can then be written as whole
// numbers, which the rounding tests need.
constexpr std::int64_t second = 1'000'000;

// Builds an entry from pairs of a value and its time in microseconds after the clock's epoch. The
// times are taken as given and need not ascend.
LabelledMeasurements timed(data::well_data::Label label, std::vector<std::pair<double, std::int64_t>> const& readings)
{
    LabelledMeasurements result{std::move(label), {}, false};
    for (auto const& [value, microseconds] : readings)
        result.measurements.push_back(
            {value, std::chrono::system_clock::time_point(std::chrono::microseconds(microseconds)), "OD"});
    return result;
}

// For tests in which time plays no part: every reading is stamped with time 0.
LabelledMeasurements entry(data::well_data::Label label, std::vector<double> const& values)
{
    std::vector<std::pair<double, std::int64_t>> readings;
    for (auto const value : values)
        readings.emplace_back(value, 0);
    return timed(std::move(label), readings);
}

// The dilution of 4 and the concentration of 2.5 come back in the expected numbers below, so
// changing them here changes those results too.
ControlLabel const blank_label{.name = "Blank", .short_name = "BK_1"};
UnknownLabel const sample_label{.name = "U1", .short_name = "U1", .dilution = 4.0F};
KnownLabel const standard_label{.name = "S1", .short_name = "S1", .concentration = 2.5F};

std::vector<double> values_of(LabelledMeasurements const& e)
{
    std::vector<double> values;
    for (auto const& m : e.measurements)
        values.push_back(m.value);
    return values;
}

// Compares lengths and values and treats two NaN as equal, which the vectors' own comparison would
// not do.
bool same(std::vector<double> const& a, std::vector<double> const& b)
{
    return std::ranges::equal(a, b, [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); });
}

// Throws if the cell holds text, which fails the test. The reference points into the given cell,
// so the row has to outlive it.
DoubleValue const& number(data::table::ResultTableCell const& cell)
{
    return std::get<DoubleValue>(cell);
}

TEST(PelquinHelpersTest, SubtractionsUseTheFirstBlankOnly)
{
    // The first blank has no readings and still counts as the blank: nothing is subtracted, and
    // the second blank's 0.1 is not used in its place.
    Entries const entries{entry(blank_label, {}), entry(blank_label, {0.1}), entry(sample_label, {0.5})};
    EXPECT_EQ(values_of(make_single_blank_substracted_measurements(entries)[2]), std::vector<double>{0.5});
    EXPECT_EQ(values_of(make_blank_substracted_measurements(entries)[2]), std::vector<double>{0.5});

    Entries const corrected{entry(blank_label, {0.05, 0.07}), entry(sample_label, {0.5, 0.6, 0.7}),
                            entry(standard_label, {1.0})};
    auto const single = make_single_blank_substracted_measurements(corrected);
    EXPECT_EQ(values_of(single[0]), (std::vector<double>{0.05, 0.07})) << "blanks keep their values";
    EXPECT_EQ(values_of(single[1]), (std::vector<double>{0.5 - 0.05, 0.6 - 0.05, 0.7 - 0.05}));
    EXPECT_EQ(values_of(single[2]), std::vector<double>{1.0 - 0.05});
    auto const per_reading = make_blank_substracted_measurements(corrected);
    // The subtraction per reading pairs equal positions, so the sample's third reading has no
    // partner in a blank of two and becomes NaN. The single blank subtraction above uses 0.05 for
    // all three.
    EXPECT_TRUE(same(values_of(per_reading[1]), {0.5 - 0.05, 0.6 - 0.07, nan}));

    // A blank reading of NaN is passed on to the sample and not treated as 0, so an unusable blank
    // cannot pass for a corrected value.
    Entries const nan_blank{entry(blank_label, {nan}), entry(sample_label, {0.5})};
    EXPECT_TRUE(std::isnan(make_blank_substracted_measurements(nan_blank)[1].measurements[0].value));
}

// Each entry gets a copy of the base with its own readings as OD and its dilution as DILUTION. A
// name that the base already has wins, so OD stays 9. A blank has no dilution and gets 1.
TEST(PelquinHelpersTest, RowEnvironmentsAddReadingsAndDilutionWithoutReplacingTheBase)
{
    FormulaEnvironment const base{{"OD", std::vector<double>{9.0}}, {"S1", std::vector<double>{1.0}}};
    auto const environments = make_row_environments(base, {entry(sample_label, {0.5, 0.6}), entry(blank_label, {0.1})});
    ASSERT_EQ(environments.size(), 2U);
    EXPECT_EQ(std::get<std::vector<double>>(environments[0].at("OD")), std::vector<double>{9.0});
    EXPECT_EQ(std::get<std::vector<double>>(environments[0].at("DILUTION")), std::vector<double>{4.0});
    EXPECT_EQ(std::get<std::vector<double>>(environments[1].at("DILUTION")), std::vector<double>{1.0});
    auto const own = make_row_environments({}, {entry(sample_label, {0.5, 0.6})});
    EXPECT_EQ(std::get<std::vector<double>>(own[0].at("OD")), (std::vector<double>{0.5, 0.6}));
}

TEST(PelquinHelpersTest, DilutedResultsMultiplyValuesAndKeepErrors)
{
    using osr::foundation::math::Formula;
    Formula::Error const error{.code = 2, .position = 0, .message = "not a formula", .length = 1};
    // Results and environments belong together by position. The dilution may be a list or a plain
    // number: 1.5 * 4 = 6 and 2 * 0.5 = 1. An error passes through unchanged, and a value without
    // a DILUTION turns into an error.
    FormulaResults const results{1.5, std::unexpected(error), 2.0, 4.0};
    std::vector<FormulaEnvironment> const environments{
        {{"DILUTION", std::vector<double>{4.0}}}, {{"DILUTION", std::vector<double>{4.0}}}, {{"DILUTION", 0.5}}, {}};
    auto const diluted = make_diluted_results(results, environments);
    ASSERT_EQ(diluted.size(), 4U);
    EXPECT_EQ(diluted[0].value(), 6.0);
    EXPECT_EQ(diluted[1].error(), error);
    EXPECT_EQ(diluted[2].value(), 1.0);
    EXPECT_FALSE(diluted[3].has_value()) << "no dilution to apply";
}

TEST(PelquinHelpersTest, BackFitting)
{
    Entries const entries{entry(standard_label, {0.4, 0.9}), entry(sample_label, {0.2}), entry(sample_label, {}),
                          entry(blank_label, {0.1})};
    // With no curve to read from, every entry still gets a value, NaN, so the list stays as long
    // as the entries.
    EXPECT_TRUE(same(make_backfit_values({}, entries), {nan, nan, nan, nan}));
    auto const values = make_backfit_values([](double y) { return y * 10.0; }, entries);
    // Only an entry's first reading is used: 0.4 gives 4, and 0.9 is ignored. An entry without
    // readings gives NaN and keeps its place.
    EXPECT_TRUE(same(values, {4.0, 2.0, nan, 1.0}));
    // Only the sample has a dilution, so 2 * 4 = 8 and the others stay as they are.
    EXPECT_TRUE(same(make_undiluted_values(values, entries), {4.0, 8.0, nan, 1.0}));
    // Unlike the values, the points leave out the entry without readings, so their positions no
    // longer match those of the entries.
    EXPECT_EQ(make_backfit_points(values, entries), (Points{{4.0, 0.4}, {2.0, 0.2}, {1.0, 0.1}}));
    auto const standards = make_standards_points(entries);
    // Samples and blanks are not filtered out here. They come through with NaN as x, and only the
    // entry without readings is dropped.
    ASSERT_EQ(standards.size(), 3U);
    EXPECT_EQ(standards[0], (Point2D{2.5, 0.4})) << "only the first reading enters the fit";
    EXPECT_TRUE(std::isnan(standards[1].x)) << "a sample has no known concentration";
}

TEST(PelquinHelpersTest, ResultCellsCarryTheirFormats)
{
    // The count is 1 and the table has a dilution column. The sample's two readings make its row
    // name, two readings, dilution and result, while the standard's row has one reading, so its
    // result is at index 3 and not 4.
    auto const rows = make_evaluated_result_table(true, 1, {entry(sample_label, {0.5, 0.6}), entry(standard_label, {0.3})},
                                                  {2.0, std::unexpected(osr::foundation::math::Formula::Error{
                                                            .code = 9, .position = 0, .message = "0 divided by zero", .length = 3})},
                                                  "mg/L", std::nullopt);
    ASSERT_EQ(rows.size(), 2U);
    ASSERT_EQ(rows[0].size(), 5U) << "a row with more readings than the count is longer than the header";
    EXPECT_EQ(std::get<std::string>(rows[0][0]), "U1");
    EXPECT_EQ(number(rows[0][1]).number_spec->suffix, "OD");
    EXPECT_EQ(number(rows[0][1]).number_spec->precision, 3);
    EXPECT_EQ(number(rows[0][3]).value.value(), 4.0);
    EXPECT_EQ(number(rows[0][3]).number_spec->format, 'g');
    EXPECT_EQ(number(rows[0][4]).number_spec->suffix, "mg/L");
    EXPECT_EQ(std::get<std::string>(rows[1][2]), "") << "no dilution for a standard";
    // The failed formula becomes a NaN cell without a unit. One text id says what the value is,
    // and a second one, chosen from the error, says why.
    auto const& failed = number(rows[1][3]);
    EXPECT_TRUE(std::isnan(failed.value.value()));
    EXPECT_EQ(failed.number_spec->suffix, "");
    EXPECT_EQ(failed.number_spec->nan_text_id, "quantity-out-of-range") << "what the value is";
    EXPECT_EQ(failed.number_spec->nan_reason_id, "quantity-out-of-range-no-finite-value") << "and why";

    // Infinity is handled apart from NaN: the cell loses its unit but gets no out-of-range text.
    auto const infinite = make_backfit_result_table({entry(standard_label, {0.3})},
                                                    {std::numeric_limits<double>::infinity()}, false, true, "mg/L");
    ASSERT_EQ(infinite[0].size(), 4U);
    EXPECT_EQ(number(infinite[0][2]).number_spec->suffix, "mg/L") << "the known concentration";
    EXPECT_EQ(number(infinite[0][3]).number_spec->suffix, "");
    EXPECT_FALSE(number(infinite[0][3]).number_spec->nan_text_id.has_value());
}

TEST(PelquinHelpersTest, SimpleTablePadsToTheFirstEntrysWidth)
{
    // Both rows reach four cells in different ways: the first has a name, one reading and two
    // empty cells, the second a name and three readings with nothing added.
    auto const rows = make_simple_result_table({entry(blank_label, {0.1}), entry(blank_label, {0.1, 0.2, 0.3})}, 2);
    EXPECT_EQ(rows[0].size(), 4U);
    EXPECT_EQ(rows[1].size(), 4U);
    EXPECT_TRUE(make_simple_result_table({}, 2).empty());
}

// The times of one run's readings and the expected text for each, in the same order.
struct ElapsedCase {
    std::vector<std::int64_t> microseconds;
    std::vector<std::string> texts;
};

class KineticTimeTest : public testing::TestWithParam<ElapsedCase> {};

TEST_P(KineticTimeTest, ElapsedTimesRoundHalvesToEven)
{
    std::vector<std::pair<double, std::int64_t>> readings;
    for (auto const t : GetParam().microseconds)
        readings.emplace_back(0.5, t);
    auto const rows = make_kinetic_result_table({timed(sample_label, readings)}, std::nullopt);
    std::vector<std::string> texts;
    for (auto const& row : rows)
        texts.push_back(std::get<std::string>(row[1]));
    EXPECT_EQ(texts, GetParam().texts);
}

// A run that goes beyond one hour shows hours in all its rows, also in the first, while exactly
// 3600 s stays "60m 00s". In the last case 59.5 s rounds to 60 and 58.5 s to 58, both to the even
// neighbour.
INSTANTIATE_TEST_SUITE_P(
    Runs, KineticTimeTest,
    testing::Values(ElapsedCase{{0, 1800 * second, 3660 * second}, {"0h 00m 00s", "0h 30m 00s", "1h 01m 00s"}},
                    ElapsedCase{{0, 1800 * second, 3000 * second}, {"00m 00s", "30m 00s", "50m 00s"}},
                    ElapsedCase{{0, 3600 * second}, {"00m 00s", "60m 00s"}},
                    ElapsedCase{{0, 59 * second + second / 2, 58 * second + second / 2}, {"00m 00s", "01m 00s", "00m 58s"}}));

TEST(PelquinHelpersTest, KineticSeriesNeedsExactlyOneEntry)
{
    auto const series = timed(sample_label, {{0.5, 0}, {nan, 30 * second}, {0.7, 61 * second - second / 2}});
    // The second argument holds the corrected readings and adds the fourth column. The NaN reading
    // loses its row, so the second row carries the number 3.
    auto const rows = make_kinetic_result_table({series}, Entries{series});
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(std::get<std::string>(rows[1][0]), "3");
    EXPECT_EQ(rows[1].size(), 4U);
    // The points keep the NaN reading that the table leaves out, hence three points against two
    // rows.
    auto const points = make_kinetic_points({series});
    ASSERT_EQ(points.size(), 3U);
    EXPECT_EQ(points[2].x, 60.0) << "60.5 s rounds to the even 60";
    EXPECT_TRUE(make_kinetic_points({}).empty());
    // Two series cannot share one curve, so they give no points at all and not those of the first.
    EXPECT_TRUE(make_kinetic_points({series, series}).empty());
    EXPECT_TRUE(make_kinetic_points({entry(sample_label, {})}).empty());
    EXPECT_TRUE(make_kinetic_result_table({}, std::nullopt).empty());
}

} // namespace
} // namespace kivo::test::assay::pelquin_helpers
