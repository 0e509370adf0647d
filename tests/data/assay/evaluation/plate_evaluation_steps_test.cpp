// The arithmetic of the plate evaluation: blank subtraction in single precision, B0 percentages,
// replicate values and their variation, concentrations and the points of the curve plot.

#include "data/assay/evaluation/plate_evaluation_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kivo::test::assay::evaluation_steps {
namespace {

using namespace data::assay;
using namespace data::assay::evaluation;
using data::well_data::ControlLabel;
using data::well_data::ControlLabelType;
using data::well_data::KnownLabel;
using data::well_data::UnknownLabel;

// NaN compares unequal to itself, so expectations on it go through std::isnan; EXPECT_EQ would
// fail even on a correct result.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Builds one well. Each value becomes a separate reading in the given order, and that position
// matters because blanks and B0 means are matched reading by reading. An empty list gives a well
// without a reading.
LabelledMeasurements well(data::well_data::Label label, std::vector<double> values, bool excluded = false)
{
    LabelledMeasurements entry{std::move(label), {}, excluded};
    for (auto const value : values)
        entry.measurements.push_back({value, {}, "OD"});
    return entry;
}

// The component id stays empty, so the row alone tells blank components apart: wells sharing a row
// are averaged together, while the means of different rows are summed.
ControlLabel blank(std::uint64_t row, bool enabled = true)
{
    return {.name = "Blank", .short_name = "BK", .component_id = {}, .component_row = row,
            .control_type = ControlLabelType::Subtraction, .enabled = enabled};
}

ControlLabel b0(bool enabled = true)
{
    return {.name = "Zero", .short_name = "Z", .component_id = {}, .component_row = 0,
            .control_type = ControlLabelType::B0, .enabled = enabled};
}

KnownLabel standard(float concentration, bool use_as_blank = false, std::uint64_t row = 0)
{
    return {.name = "Standard", .short_name = "ST", .component_id = {}, .component_row = row,
            .concentration = concentration, .use_as_blank = use_as_blank};
}

UnknownLabel sample(float dilution = 1.0F, std::uint64_t row = 0)
{
    return {.name = "S-1", .short_name = "SA", .component_id = {}, .component_row = row, .dilution = dilution};
}

// Strips the readings down to their numbers so that whole wells can be compared exactly, order and
// count included.
std::vector<double> values(LabelledMeasurements const& entry)
{
    std::vector<double> result;
    for (auto const& measurement : entry.measurements)
        result.push_back(measurement.value);
    return result;
}

// Member indices point into the value list passed alongside the groups, not into the group itself.
// The exclusion flags run parallel to the members; leaving them empty means that no member is
// excluded.
ReducedLabelledMeasurements group(std::vector<std::size_t> members, std::vector<bool> excluded = {})
{
    ReducedLabelledMeasurements result;
    result.label = sample();
    result.member_indices = std::move(members);
    result.member_excluded = std::move(excluded);
    return result;
}

TEST(PlateSubtraction, APlateWithoutBlanksIsLeftAsItIs)
{
    // Neither candidate counts as a blank here: the control is switched off, and the standard is
    // marked as blank but has a concentration of 0.5 instead of zero.
    PlateWells const wells{well(sample(), {0.5, 0.6}), well(blank(0, false), {0.1}), well(standard(0.5F, true), {0.2})};
    auto const result = subtract_blanks(wells);
    for (std::size_t i = 0; i < wells.size(); ++i)
        EXPECT_EQ(values(result[i]), values(wells[i]));
}

TEST(PlateSubtraction, TheBlankIsTheSinglePrecisionMeanOfItsWells)
{
    auto const result = subtract_blanks({well(blank(0), {0.1}), well(blank(0), {0.2}), well(sample(), {1.0})});
    // The mean is rounded to float and only then widened for the subtraction. 0.15F is slightly
    // above 0.15, so the result is 0.84999999404 and not 0.85; a mean kept in double would fail
    // this exact comparison.
    EXPECT_EQ(result[2].measurements[0].value, 1.0 - static_cast<double>(0.15F));
    EXPECT_DOUBLE_EQ(result[2].measurements[0].value, 0.8499999940395355);
    // The result is about -0.05: corrected readings may go negative and are not clamped to zero.
    EXPECT_DOUBLE_EQ(result[0].measurements[0].value, 0.1 - static_cast<double>(0.15F)) << "blanks are corrected too";
}

TEST(PlateSubtraction, TheMeansOfSeveralBlankComponentsAddUp)
{
    // Different rows make these two components, so 0.05 and 0.02 add up to 0.07. Wells of one
    // component would have been averaged to 0.035.
    auto const result = subtract_blanks({well(blank(0), {0.05}), well(blank(1), {0.02}), well(sample(), {1.0})});
    auto const blank_sum = static_cast<double>(0.05F + static_cast<float>(0.02));
    EXPECT_EQ(result[2].measurements[0].value, 1.0 - blank_sum);
    EXPECT_NEAR(result[2].measurements[0].value, 0.93, 1e-7);
}

TEST(PlateSubtraction, OnlyKeptSwitchedOnBlanksAndZeroStandardsUsedAsBlankCount)
{
    // Each case puts one candidate well beside a sample reading 1.0. The candidate reads 0.25,
    // which float holds exactly, so the sample must come out as exactly 0.75 or stay at 1.0.
    struct Case {
        data::well_data::Label label;
        bool excluded;
        bool counts;
    };
    std::vector<Case> const cases{
        {blank(0), false, true},
        {blank(0), true, false},
        {blank(0, false), false, false},
        {standard(0.0F, true), false, true},
        {standard(0.5F, true), false, false},
        {standard(nan, true), false, false},
        {standard(0.0F, false), false, false},
    };
    for (auto const& entry : cases) {
        auto const result = subtract_blanks({well(entry.label, {0.25}, entry.excluded), well(sample(), {1.0})});
        EXPECT_EQ(result[1].measurements[0].value, entry.counts ? 0.75 : 1.0) << entry.label.index();
    }
}

TEST(PlateSubtraction, TheBlankCoversTheLongestBlankAndNanSpreads)
{
    // Blanks are summed per reading position. The first is 0.5 + 0.25 = 0.75, leaving 0.25; the
    // second includes a NaN, which carries into the sample; the third has no blank reading at all
    // and stays unchanged.
    auto const result = subtract_blanks(
        {well(blank(0), {0.5}), well(blank(1), {0.25, nan}), well(sample(), {1.0, 1.0, 1.0})});
    EXPECT_EQ(result[2].measurements[0].value, 0.25);
    EXPECT_TRUE(std::isnan(result[2].measurements[1].value));
    EXPECT_EQ(result[2].measurements[2].value, 1.0) << "beyond the blanks' readings nothing is subtracted";
}

TEST(PlateB0, APlateWithoutAnAppliedB0IsLeftAsItIs)
{
    // A switched-off B0 acts as if it were absent: the sample keeps 0.5 and does not become 25
    // percent of 2.0.
    for (auto const& wells : {PlateWells{well(sample(), {0.5})}, PlateWells{well(b0(false), {2.0}), well(sample(), {0.5})}})
        EXPECT_EQ(values(to_b0_percentages(wells).back()), (std::vector<double>{0.5}));
}

TEST(PlateB0, ReadingsBecomePercentOfTheKeptB0MeanAndB0WellsKeepTheirs)
{
    // Each reading position has its own B0 mean, here 2.0 and 4.0, so 0.5 and 1.0 both give 25
    // percent. Counting the excluded B0 well would lower the first mean to 1.5 and give about
    // 33.3.
    auto const result = to_b0_percentages(
        {well(b0(), {2.0, 4.0}), well(b0(), {1.0, 4.0}, true), well(sample(), {0.5, 1.0}), well(blank(0), {1.0})});
    EXPECT_EQ(values(result[0]), (std::vector<double>{2.0, 4.0}));
    EXPECT_EQ(values(result[2]), (std::vector<double>{25.0, 25.0}));
    EXPECT_EQ(values(result[3]), (std::vector<double>{50.0}));
}

TEST(PlateB0, AMeanThatIsZeroNanOrMissingGivesNoPercentage)
{
    // The three sample readings meet three different failures in turn: a B0 mean of zero, a NaN
    // mean, and a position for which no B0 reading exists.
    auto const result = to_b0_percentages({well(b0(), {0.0, nan}), well(sample(), {0.5, 0.6, 0.7})});
    for (auto const value : values(result[1]))
        EXPECT_TRUE(std::isnan(value)) << "a raw reading must not pass for a percentage";
    // An enabled B0 whose wells are all excluded still asks for percentages, so the result is NaN.
    // This differs from a disabled B0, which leaves the raw readings in place.
    auto const all_excluded = to_b0_percentages({well(b0(), {2.0}, true), well(sample(), {0.5})});
    EXPECT_TRUE(std::isnan(all_excluded[1].measurements[0].value));
}

TEST(PlateReplicates, GroupedValuesKeepExcludedMembersAndSkipMissingOnes)
{
    // Index 7 lies beyond the three values and is dropped without a placeholder. The excluded
    // member 2 still contributes its 3.0, since exclusion matters to the variation but not to this
    // listing.
    auto const grouped = grouped_values({group({0, 2}, {false, true}), group({1, 7})}, {1.0, 2.0, 3.0});
    EXPECT_EQ(grouped, (std::vector<std::vector<double>>{{1.0, 3.0}, {2.0}}));
    // The result keeps one entry per well, with NaN for a well without readings, so its indices
    // continue to match the plate.
    EXPECT_EQ(first_values({well(sample(), {}), well(sample(), {4.0, 5.0})})[1], 4.0);
    EXPECT_TRUE(std::isnan(first_values({well(sample(), {})})[0]));
}

TEST(PlateReplicates, VariationIsThePopulationCoefficientOfTheKeptFiniteValues)
{
    // Values 1 and 3 have mean 2 and population deviation 1, hence 50 percent; dividing by n - 1
    // would give about 70.7. Values -1 and 1 have mean 0, which yields infinity, whereas fewer
    // than two kept values yield no result.
    auto const result = variations({group({0, 1}), group({0}), group({0, 1}, {false, true}), group({2, 3}),
                                    group({0, 1, 4}), group({0, 1, 5})},
                                   {1.0, 3.0, -1.0, 1.0, nan, std::numeric_limits<double>::infinity()});
    ASSERT_EQ(result.size(), 6U);
    EXPECT_DOUBLE_EQ(result[0].value(), 50.0);
    EXPECT_FALSE(result[1]) << "one member";
    EXPECT_FALSE(result[2]) << "one kept member";
    EXPECT_EQ(result[3], std::numeric_limits<double>::infinity()) << "a mean of 0";
    EXPECT_DOUBLE_EQ(result[4].value(), 50.0) << "NaN is dropped";
    EXPECT_DOUBLE_EQ(result[5].value(), 50.0) << "infinity is dropped";
}

TEST(PlateConcentrations, TheCurveInverseTimesTheDilutionOfSamplesWhenAsked)
{
    // A reading of 0.3 maps to 3.0, and the sample's dilution of 2 doubles it to 6.0. The standard
    // stays at 3.0 even when dilution is requested.
    InverseFunction const inverse = [](double y) { return 10.0 * y; };
    PlateWells const wells{well(sample(2.0F), {0.3}), well(standard(1.0F), {0.3}), well(sample(2.0F), {0.3}, true),
                           well(sample(2.0F), {})};
    auto const diluted = concentrations(wells, inverse, true);
    EXPECT_DOUBLE_EQ(diluted[0], 6.0);
    EXPECT_DOUBLE_EQ(diluted[1], 3.0) << "standards are never diluted";
    EXPECT_TRUE(std::isnan(diluted[2])) << "excluded";
    EXPECT_TRUE(std::isnan(diluted[3])) << "no reading";
    EXPECT_DOUBLE_EQ(concentrations(wells, inverse, false)[0], 3.0);
    for (auto const value : concentrations(wells, {}, true))
        EXPECT_TRUE(std::isnan(value)) << "no curve";
}

TEST(PlateCurvePoints, StandardsGiveOnePointPerKeptWellWithAReading)
{
    // The two last wells share concentration 4.0 but belong to different components; each still
    // gives its own point, without averaging.
    PlateWells const wells{well(standard(1.0F), {0.1}), well(sample(), {0.5}), well(standard(2.0F), {0.2}, true),
                           well(standard(4.0F), {}), well(standard(4.0F), {0.4}), well(standard(4.0F, false, 1), {0.41})};
    auto const kept = kept_standards(wells);
    // The standard without a reading is still counted here, because only exclusion and label type
    // filter this step. It drops out when the points are formed, leaving three.
    EXPECT_EQ(kept.size(), 4U);
    EXPECT_EQ(standards_points(kept),
              (std::vector<osr::foundation::math::Point2D>{{1.0, 0.1}, {4.0, 0.4}, {4.0, 0.41}}));
}

TEST(PlateCurvePoints, BackfitPointsPairWellsWithTheirOwnConcentrations)
{
    PlateWells const wells{well(standard(1.0F), {0.1}), well(standard(2.0F), {}, true), well(standard(4.0F), {0.4}),
                           well(standard(8.0F), {0.8})};
    auto const known = known_concentrations(wells);
    EXPECT_EQ(known, (std::vector<double>{1.0, 2.0, 4.0, 8.0}));
    // Pairing goes by well index. The second well gives no point but still uses up its 2.0, so 0.4
    // is paired with 4.0; the fourth well has no matching concentration and is skipped.
    EXPECT_EQ(backfit_points(wells, {1.0, 2.0, 4.0}),
              (std::vector<osr::foundation::math::Point2D>{{1.0, 0.1}, {4.0, 0.4}}))
        << "a well without reading shifts nothing; wells beyond the concentrations are left out";
    // A sample has no known concentration, so it gets NaN in its slot and the list stays aligned
    // with the wells.
    EXPECT_TRUE(std::isnan(known_concentrations({well(sample(), {1.0})})[0]));
    EXPECT_EQ(wells_of_type(wells, data::well_data::LabelType::Standards).size(), 4U) << "excluded wells stay";
}

} // namespace
} // namespace kivo::test::assay::evaluation_steps
