/*
 * Checks Viewport, which maps data coordinates to canvas pixels and back and derives new windows
 * for panning and zooming. Moving and zooming return another Viewport and leave the one they are
 * called on as it was, so the tests compare before and after. Most cases start from linear_view(),
 * whose 10 px per unit make the expected numbers easy to work out.
 */
#include "foundation/plot/viewport.h"

#include <gtest/gtest.h>

namespace osr::foundation::plot {
namespace {

// A 200 x 100 canvas at (50, 10) showing x 0..20 and y 0..10: 10 px per unit on both axes.
Viewport linear_view()
{
    return {{0, 20}, {0, 10}, false, false, QRectF(50, 10, 200, 100)};
}

// The tolerance absorbs rounding, above all from the logarithms.
void expect_point(QPointF actual, QPointF expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
}

TEST(Viewport, MapsDataToTheCanvasWithYUpwards)
{
    auto const view = linear_view();
    // Pixel y grows downwards, so data y = 0 lies at the bottom edge, 10 + 100 = 110.
    expect_point(*view.to_px({0, 0}), {50, 110});
    expect_point(*view.to_px({20, 10}), {250, 10});
    // x = 50 + 5 * 10 = 100 and y = 110 - 2 * 10 = 90.
    expect_point(*view.to_px({5, 2}), {100, 90});
    expect_point(view.to_data({100, 90}), {5, 2});
}

TEST(Viewport, MapsLogarithmicAxesByDecades)
{
    Viewport const view{{1, 1000}, {0.01, 100}, true, true, QRectF(0, 0, 300, 400)};
    // x = 10 is one of three decades along 300 px; y = 1 is two of four decades up from the bottom
    // of 400 px.
    expect_point(*view.to_px({10, 1}), {100, 200});
    expect_point(*view.to_px({1000, 100}), {300, 0});
    expect_point(view.to_data({200, 100}), {100, 10});
    // Zero and negative values have no logarithm, so to_px returns nothing for them.
    EXPECT_FALSE(view.to_px({0, 1}));
    EXPECT_FALSE(view.to_px({10, -1}));
}

TEST(Viewport, MovingByPixelsShiftsTheWindowSoTheContentMovesTheOtherWay)
{
    // At 10 px per unit, -30 px shift x by -3; +20 px point down the canvas and so shift y by -2.
    auto const moved = linear_view().moved_px(-30, 20); // the pointer went 30 right and 20 up
    EXPECT_DOUBLE_EQ(moved.x.lower, -3);
    EXPECT_DOUBLE_EQ(moved.x.upper, 17);
    EXPECT_DOUBLE_EQ(moved.y.lower, -2);
    EXPECT_DOUBLE_EQ(moved.y.upper, 8);
    // The data point under the pointer's start is under its end now.
    expect_point(*moved.to_px(linear_view().to_data({100, 60})), {130, 40});
}

TEST(Viewport, ZoomingTowardsAPixelKeepsItsDataPoint)
{
    auto const view = linear_view();
    QPointF const anchor(100, 90); // data (5, 2)
    // A delta of 20 halves both spans. The anchor stays a quarter of the way across, so x becomes
    // 2.5..12.5.
    auto const in = view.zoomed_towards_px(anchor, 20);
    EXPECT_DOUBLE_EQ(in.x.upper - in.x.lower, 10);
    EXPECT_DOUBLE_EQ(in.y.upper - in.y.lower, 5);
    expect_point(*in.to_px({5, 2}), anchor);
    // The opposite delta doubles the spans again and restores the first window.
    auto const back = in.zoomed_towards_px(anchor, -20);
    EXPECT_DOUBLE_EQ(back.x.lower, 0);
    EXPECT_DOUBLE_EQ(back.x.upper, 20);
    EXPECT_DOUBLE_EQ(back.y.upper, 10);
}

TEST(Viewport, ZoomingToARectangleTakesEitherDirection)
{
    auto const view = linear_view();
    // From (100, 90) to (150, 40): data x 5..10, y 2..7; dragged right-up and left-down alike.
    for (auto const& rect : {QRectF(100, 90, 50, -50), QRectF(150, 40, -50, 50), QRectF(100, 40, 50, 50)}) {
        auto const zoomed = view.zoomed_to_rect_px(rect);
        EXPECT_DOUBLE_EQ(zoomed.x.lower, 5);
        EXPECT_DOUBLE_EQ(zoomed.x.upper, 10);
        EXPECT_DOUBLE_EQ(zoomed.y.lower, 2);
        EXPECT_DOUBLE_EQ(zoomed.y.upper, 7);
    }
}

TEST(Viewport, ZoomingALogarithmicAxisStaysPositive)
{
    Viewport const view{{1, 1000}, {1, 100}, true, false, QRectF(0, 0, 300, 100)};
    auto const out = view.zoomed_towards_px({0, 50}, -200); // far out about x = 1
    EXPECT_GT(out.x.lower, 0.0);
    EXPECT_NEAR(out.x.lower, 1.0, 1e-9);
    // Pixels 100 to 200 of 300 are the middle one of three decades, 10..100.
    auto const rect = view.zoomed_to_rect_px(QRectF(100, 0, 100, 100));
    EXPECT_NEAR(rect.x.lower, 10, 1e-9);
    EXPECT_NEAR(rect.x.upper, 100, 1e-9);
}

} // namespace
} // namespace osr::foundation::plot
