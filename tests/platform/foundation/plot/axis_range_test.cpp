#include "foundation/plot/axis_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace osr::foundation::plot {

void PrintTo(AxisRange const& range, std::ostream* out)
{
    *out << "[" << range.lower << ", " << range.upper << "]";
}

namespace {

constexpr auto inf = std::numeric_limits<double>::infinity();
constexpr auto nan = std::numeric_limits<double>::quiet_NaN();

void expect_near(AxisRange actual, AxisRange expected)
{
    auto const tolerance = 1e-9 * std::max({1.0, std::abs(expected.lower), std::abs(expected.upper)});
    EXPECT_NEAR(actual.lower, expected.lower, tolerance);
    EXPECT_NEAR(actual.upper, expected.upper, tolerance);
}

struct ClampCase {
    AxisRange given;
    bool log;
    AxisRange expected;
};

class Clamping : public testing::TestWithParam<ClampCase> {};

TEST_P(Clamping, GivesAnOrderedFiniteRangeWithASpan)
{
    auto const& [given, log, expected] = GetParam();
    auto const range = clamped(given, log);
    expect_near(range, expected);
    EXPECT_LT(range.lower, range.upper);
    if (log) {
        EXPECT_GT(range.lower, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AxisRange, Clamping,
    testing::Values(ClampCase{{2, 5}, false, {2, 5}},                 // already fine
                    ClampCase{{5, 2}, false, {2, 5}},                 // reversed
                    ClampCase{{-3, 7}, false, {-3, 7}},               // negative bounds on a linear axis
                    ClampCase{{nan, 1}, false, {0, 1}},               // not a number
                    ClampCase{{0, inf}, false, {0, 1}},               // infinite
                    ClampCase{{0, 100}, true, {0.1, 100}},            // zero lower bound on a log axis
                    ClampCase{{-5, 100}, true, {0.1, 100}},           // negative lower bound on a log axis
                    ClampCase{{-5, -1}, true, {1e-3, 1}},             // nothing positive
                    ClampCase{{0.001, 1000}, true, {0.001, 1000}}));  // a fine log range

TEST(AxisRange, AZeroSpanWidensAroundItsValue)
{
    for (auto const log : {false, true}) {
        auto const range = clamped({3, 3}, log);
        EXPECT_LT(range.lower, 3.0);
        EXPECT_GT(range.upper, 3.0);
        EXPECT_NEAR((range.lower + range.upper) / 2, 3.0, 1e-6);
    }
    auto const at_zero = clamped({0, 0}, false);
    EXPECT_LT(at_zero.lower, at_zero.upper);
}

struct BoundCase {
    AxisRange range;
    AxisBound bound;
    double value;
    bool log;
    AxisRange expected;
};

class WritingABound : public testing::TestWithParam<BoundCase> {};

TEST_P(WritingABound, LetsTheWrittenBoundWin)
{
    auto const& [range, bound, value, log, expected] = GetParam();
    expect_near(with_bound(range, bound, value, log), expected);
}

INSTANTIATE_TEST_SUITE_P(
    AxisRange, WritingABound,
    testing::Values(BoundCase{{0, 10}, AxisBound::Lower, 2, false, {2, 10}},
                    BoundCase{{0, 10}, AxisBound::Upper, 4, false, {0, 4}},
                    BoundCase{{0, 10}, AxisBound::Lower, 20, false, {20, 30}},  // crosses: upper keeps the span
                    BoundCase{{0, 10}, AxisBound::Upper, -5, false, {-15, -5}}, // crosses: lower keeps the span
                    BoundCase{{0, 10}, AxisBound::Lower, 10, false, {10, 20}},  // equal counts as crossing
                    BoundCase{{0, 10}, AxisBound::Lower, nan, false, {0, 10}},  // not a number: ignored
                    BoundCase{{1, 100}, AxisBound::Lower, 1000, true, {1000, 100000}}, // two decades kept
                    BoundCase{{1, 100}, AxisBound::Lower, 0, true, {0.1, 100}}));      // log: clamped

TEST(AxisRange, ShiftsAndZoomsInAxisUnits)
{
    expect_near(shifted({0, 10}, 2.5, false), {2.5, 12.5});
    expect_near(shifted({1, 100}, 1.0, true), {10, 1000}); // one decade
    expect_near(zoomed({0, 10}, 5, 0.5, false), {2.5, 7.5});
    expect_near(zoomed({0, 10}, 0, 2.0, false), {0, 20}); // the anchor stays
    expect_near(zoomed({1, 10000}, 2, 0.5, true), {10, 1000});
    expect_near(zoomed({0, 10}, 5, nan, false), {0, 10});
}

TEST(AxisRange, FitsAnExtentWithAMarginOrASpanAroundOneValue)
{
    AxisExtent extent;
    for (auto const value : {2.0, 12.0, nan, inf, -inf})
        extent.add(value, false);
    expect_near(*fitted(extent, false), {1.5, 12.5});

    AxisExtent single;
    single.add(5, false);
    expect_near(*fitted(single, false), {4.5, 5.5});
    AxisExtent zero;
    zero.add(0, false);
    expect_near(*fitted(zero, false), {-1, 1});

    AxisExtent positive;
    for (auto const value : {-1.0, 0.0, 1.0, 100.0})
        positive.add(value, true);
    expect_near(*fitted(positive, true), {std::pow(10, -0.1), std::pow(10, 2.1)});

    EXPECT_FALSE(fitted(AxisExtent{}, false));
}

} // namespace
} // namespace osr::foundation::plot
