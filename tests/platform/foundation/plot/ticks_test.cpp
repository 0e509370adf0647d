/*
 * Checks the ticks that axis_ticks places for a range, a linear or logarithmic axis, a length in
 * pixels and a locale. Every call passes 50 after the length, and the expected steps fit a spacing
 * of about that many pixels. Most cases run the result through labels() and compare only the texts
 * of the major ticks; the logarithmic cases also look at the minor ticks and the order.
 */
#include "foundation/plot/ticks.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stand in QString's own
// namespace, which these macros open when Qt was built with one.
QT_BEGIN_NAMESPACE
// Readable failures.
inline void PrintTo(QString const& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace osr::foundation::plot {
namespace {

// Keeps the order of the ticks and skips the minor ones, so a missing or misplaced major tick
// shows as a differing list.
QStringList labels(std::vector<Tick> const& ticks)
{
    QStringList texts;
    for (auto const& tick : ticks) {
        if (tick.major)
            texts << tick.label;
    }
    return texts;
}

QLocale english()
{
    QLocale locale(QLocale::English, QLocale::UnitedStates);
    // Without this option US English groups thousands, as in 10,000, and the expected texts have
    // no separators.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

struct LinearCase {
    AxisRange range;
    double length_px;
    QStringList expected;
};

class LinearTicks : public testing::TestWithParam<LinearCase> {};

TEST_P(LinearTicks, StepByOneTwoOrFiveTimesAPowerOfTen)
{
    auto const& [range, length_px, expected] = GetParam();
    EXPECT_EQ(labels(axis_ticks(range, false, length_px, 50, english())), expected);
}

// 250 px at 50 px leave room for 5 steps, so 0..10 steps by 2. For -0.05..0.12 over 200 px, 0.17 /
// 4 = 0.0425 goes up to 0.05. Zero takes the decimals of its step ("0.0", "0.00") but stays "0"
// beside exponents.
INSTANTIATE_TEST_SUITE_P(
    Ticks, LinearTicks,
    testing::Values(LinearCase{{0, 10}, 250, {"0", "2", "4", "6", "8", "10"}},
                    LinearCase{{0, 1}, 250, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
                    LinearCase{{-0.05, 0.12}, 200, {"-0.05", "0.00", "0.05", "0.10"}},
                    LinearCase{{1234, 1240}, 300, {"1234", "1235", "1236", "1237", "1238", "1239", "1240"}},
                    LinearCase{{0, 50000}, 250, {"0", "10000", "20000", "30000", "40000", "50000"}},
                    LinearCase{{0, 3e8}, 150, {"0", "1×10⁸", "2×10⁸", "3×10⁸"}},
                    LinearCase{{0, 2e-6}, 100, {"0", "1×10⁻⁶", "2×10⁻⁶"}}));

TEST(Ticks, LogarithmicAxesLabelTheDecadesAndMarkTheSteps)
{
    auto const ticks = axis_ticks({0.01, 1000}, true, 500, 50, english());
    EXPECT_EQ(labels(ticks), (QStringList{"0.01", "0.1", "1", "10", "100", "1000"}));
    // 100 px per decade leave room for the 2..9 steps, which carry no label.
    EXPECT_EQ(std::ranges::count_if(ticks, [](Tick const& tick) { return !tick.major; }), 5 * 8);
    // Major and minor ticks share one list, ordered by value and not by kind.
    EXPECT_TRUE(std::ranges::is_sorted(ticks, {}, &Tick::value));
}

TEST(Ticks, FewWideDecadesAreLabelledAtTwoAndFiveToo)
{
    // 1..40 spans 1.6 decades, about 225 px each; 50 would be the next label but lies beyond the
    // range.
    EXPECT_EQ(labels(axis_ticks({1, 40}, true, 360, 50, english())), (QStringList{"1", "2", "5", "10", "20"}));
    EXPECT_EQ(labels(axis_ticks({0.002, 0.3}, true, 360, 50, english())),
              (QStringList{"0.002", "0.005", "0.01", "0.02", "0.05", "0.1", "0.2"}));
}

TEST(Ticks, CrowdedDecadesAreThinnedAndFarDecadesUseExponents)
{
    // 24 decades over 240 px are 10 px each, so a label every fifth decade keeps them 50 px apart.
    auto const ticks = axis_ticks({1e-12, 1e12}, true, 240, 50, english());
    EXPECT_EQ(labels(ticks), (QStringList{"10⁻¹⁰", "10⁻⁵", "1", "10⁵", "10¹⁰"}));
    EXPECT_TRUE(std::ranges::all_of(ticks, &Tick::major));
}

TEST(Ticks, LessThanADecadeFallsBackToLinearSteps)
{
    // The axis is still logarithmic here, yet 300 px give six equal steps of 1.
    EXPECT_EQ(labels(axis_ticks({2, 8}, true, 300, 50, english())), (QStringList{"2", "3", "4", "5", "6", "7", "8"}));
}

TEST(Ticks, UseTheLocalesDecimalPointWithoutGroupSeparators)
{
    QLocale german(QLocale::German, QLocale::Germany);
    german.setNumberOptions(QLocale::OmitGroupSeparator);
    EXPECT_EQ(labels(axis_ticks({0, 1}, false, 100, 50, german)), (QStringList{"0,0", "0,5", "1,0"}));
    // German would group this as 10.000 if the option were not set.
    EXPECT_EQ(labels(axis_ticks({0, 20000}, false, 100, 50, german)), (QStringList{"0", "10000", "20000"}));
}

TEST(Ticks, NoRoomGivesNoTicks)
{
    EXPECT_TRUE(axis_ticks({0, 1}, false, 0, 50, english()).empty());
}

} // namespace
} // namespace osr::foundation::plot
