// Where a value lies on the heat map's colour scale.

#include "data/assay/view/heatmap_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using data::assay::view::HeatmapRange;
using Mode = data::assay::view::HeatmapScaleMode;

// Checks the heat map's scale in three steps: the automatic range of the values, the range after
// the user's overrides, and a value's position from 0 to 1 within it. The functions are free of
// state, so each test feeds one step by hand.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(HeatmapRangeTest, AutomaticRangeOfTheValuesThatCount)
{
    std::vector<double> const mixed{-1, 0, 2, 5};
    std::vector<double> const none{nan, inf};
    EXPECT_EQ(data::assay::view::heatmap_auto_range(mixed, Mode::Linear), (HeatmapRange{-1, 5}));
    // A logarithm needs positive values, so -1 and 0 drop out and the range starts at 2.
    EXPECT_EQ(data::assay::view::heatmap_auto_range(mixed, Mode::Logarithmic), (HeatmapRange{2, 5}));
    EXPECT_EQ(data::assay::view::heatmap_auto_range(none, Mode::Linear), (HeatmapRange{0, 0}));
    EXPECT_EQ(data::assay::view::heatmap_auto_range({}, Mode::Linear), (HeatmapRange{0, 0}));
}

TEST(HeatmapRangeTest, OverridesApplyWhereTheScaleAllowsThem)
{
    HeatmapRange const automatic{1, 10};
    EXPECT_EQ(data::assay::view::heatmap_effective_range(automatic, -3.0, std::nullopt, Mode::Linear), (HeatmapRange{-3, 10}));
    // The lower override of -3 has no logarithm and is ignored, while the upper one of 20 still
    // applies.
    EXPECT_EQ(data::assay::view::heatmap_effective_range(automatic, -3.0, 20.0, Mode::Logarithmic), (HeatmapRange{1, 20}));
    // An override beyond the other bound is neither swapped nor clamped, so later steps must cope
    // with a reversed range.
    EXPECT_EQ(data::assay::view::heatmap_effective_range(automatic, 50.0, std::nullopt, Mode::Linear), (HeatmapRange{50, 10}));
}

TEST(HeatmapRangeTest, NormalizedPositions)
{
    struct Case {
        double value;
        HeatmapRange range;
        Mode mode;
        double expected;
    };
    // The reversed range gives (2 - 10) / (0 - 10) = 0.8. The 11/12 matches a lower bound of 1e-10
    // in place of 0: (1 + 10) / (2 + 10).
    for (auto const& [value, range, mode, expected] : std::vector<Case>{
             {2.5, {0, 10}, Mode::Linear, 0.25},
             {12, {0, 10}, Mode::Linear, 1},
             {-1, {0, 10}, Mode::Linear, 0},
             {7, {3, 3}, Mode::Linear, 0.5},
             {nan, {0, 10}, Mode::Linear, 0.5},
             {10, {1, 100}, Mode::Logarithmic, 0.5},
             {0, {1, 100}, Mode::Logarithmic, 0},
             {10, {0, 100}, Mode::Logarithmic, 11.0 / 12.0},
             {4, {0, 0}, Mode::Linear, 0.5},
             {4, {0, 0}, Mode::Logarithmic, 0.5},
             {-4, {0, 0}, Mode::Logarithmic, 0},
             {2, {10, 0}, Mode::Linear, 0.8},
         })
        EXPECT_NEAR(data::assay::view::heatmap_normalized(value, range, mode), expected, 1e-12)
            << value << " in [" << range.lower << ", " << range.upper << "]";
}

} // namespace
