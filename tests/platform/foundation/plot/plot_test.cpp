#include "foundation/plot/axis_range.h"
#include "foundation/plot/plot.h"
#include "foundation/plot/plot_curve.h"
#include "foundation/plot/plot_marker.h"
#include "foundation/plot/plot_range.h"
#include "foundation/plot/viewport.h"

#include <QAbstractItemModel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace osr::foundation::plot {
namespace {

std::unique_ptr<Plot> make_plot()
{
    auto plot = std::make_unique<Plot>();
    plot->setSize(QSizeF(400, 300));
    return plot;
}

std::vector<QPointF> line(double from_x, double to_x, double slope, int count = 11)
{
    std::vector<QPointF> points;
    for (auto i = 0; i < count; ++i) {
        auto const x = from_x + (to_x - from_x) * i / (count - 1);
        points.emplace_back(x, slope * x);
    }
    return points;
}

void expect_range(Plot const& plot, AxisRange x, AxisRange y)
{
    auto const& view = plot.viewport();
    EXPECT_NEAR(view.x.lower, x.lower, 1e-9);
    EXPECT_NEAR(view.x.upper, x.upper, 1e-9);
    EXPECT_NEAR(view.y.lower, y.lower, 1e-9);
    EXPECT_NEAR(view.y.upper, y.upper, 1e-9);
}

TEST(Plot, ABulkUpdateOfManyCurvesAnnouncesItselfOnce)
{
    auto const plot = make_plot();
    QSignalSpy range_changes(plot->range(), &PlotRange::changed);
    QSignalSpy inserts(plot->curves(), &QAbstractItemModel::rowsInserted);
    QSignalSpy row_changes(plot->curves(), &QAbstractItemModel::dataChanged);

    plot->begin_bulk_update();
    for (auto well = 0; well < 96; ++well) {
        auto* curve = new PlotCurve(plot.get());
        curve->set_name(QStringLiteral("W%1").arg(well));
        curve->set_samples(line(0, 60, well));
    }
    EXPECT_EQ(range_changes.count(), 0);
    EXPECT_EQ(plot->curves()->rowCount(), 0);
    plot->finish_bulk_update();

    EXPECT_EQ(range_changes.count(), 1);
    ASSERT_EQ(inserts.count(), 1);
    EXPECT_EQ(inserts.at(0).at(1).toInt(), 0);
    EXPECT_EQ(inserts.at(0).at(2).toInt(), 95);
    EXPECT_EQ(row_changes.count(), 0); // names set before the rows were announced
    expect_range(*plot, {-3, 63}, {-95 * 3, 95 * 63});

    plot->begin_bulk_update();
    for (auto* curve : plot->curve_items())
        curve->set_name(curve->name() + QStringLiteral("*"));
    plot->finish_bulk_update();
    EXPECT_EQ(row_changes.count(), 1);
}

TEST(Plot, BulkUpdatesNestAndAnUnpairedFinishIsAnError)
{
    auto const plot = make_plot();
    QSignalSpy range_changes(plot->range(), &PlotRange::changed);
    plot->begin_bulk_update();
    plot->begin_bulk_update();
    (new PlotCurve(plot.get()))->set_samples(line(0, 10, 1));
    plot->finish_bulk_update();
    EXPECT_EQ(range_changes.count(), 0);
    plot->finish_bulk_update();
    EXPECT_EQ(range_changes.count(), 1);
    EXPECT_THROW(plot->finish_bulk_update(), std::logic_error);
}

TEST(Plot, TheAutomaticRangeFollowsTheVisibleCurvesUntilTheUserMovesIt)
{
    auto const plot = make_plot();
    auto* first = new PlotCurve(plot.get());
    first->set_samples(line(0, 10, 1));
    expect_range(*plot, {-0.5, 10.5}, {-0.5, 10.5});

    auto* second = new PlotCurve(plot.get());
    second->set_samples(line(0, 20, 2));
    expect_range(*plot, {-1, 21}, {-2, 42});

    plot->curves()->setData(plot->curves()->index(1, 0), true, Qt::UserRole + 3); // "hidden"
    EXPECT_TRUE(second->hidden());
    EXPECT_FALSE(second->isVisible());
    expect_range(*plot, {-0.5, 10.5}, {-0.5, 10.5});

    QSignalSpy auto_range_changes(plot.get(), &Plot::autoRangeChanged);
    plot->move_px(10, 0);
    EXPECT_FALSE(plot->autoRange());
    EXPECT_EQ(auto_range_changes.count(), 1);
    auto const moved = plot->viewport();
    first->set_samples(line(0, 100, 1));
    EXPECT_EQ(plot->viewport().x, moved.x); // kept while new data arrive

    plot->set_auto_range(true);
    expect_range(*plot, {-5, 105}, {-5, 105});
}

TEST(Plot, AnEmptyPlotKeepsItsRangeAndEmptiedCurvesLeaveTheFit)
{
    auto const plot = make_plot();
    expect_range(*plot, {0, 1}, {0, 1});
    auto* curve = new PlotCurve(plot.get());
    curve->set_samples(line(0, 10, 1));
    curve->set_samples(std::vector<QPointF>{});
    EXPECT_TRUE(curve->samples().empty());
    expect_range(*plot, {-0.5, 10.5}, {-0.5, 10.5}); // nothing to fit: the range stays
}

TEST(Plot, WrittenBoundsAreClampedAndLastUntilTheAutomaticRangeFitsAgain)
{
    auto const plot = make_plot();
    auto* curve = new PlotCurve(plot.get());
    curve->set_samples(line(1, 10, 1));
    QSignalSpy range_changes(plot->range(), &PlotRange::changed);

    plot->range()->set_left(2);
    EXPECT_EQ(range_changes.count(), 1);
    EXPECT_DOUBLE_EQ(plot->range()->left(), 2);

    plot->range()->set_right(2); // equal to the lower bound: the lower one moves along
    EXPECT_DOUBLE_EQ(plot->range()->right(), 2);
    EXPECT_LT(plot->range()->left(), 2);

    // The plot viewer's way to a logarithmic axis: a positive lower bound, then the scale.
    plot->range()->set_bottom(0.001);
    plot->set_y_log(true);
    EXPECT_NEAR(std::log10(plot->range()->bottom()), 0 - 0.05, 1e-9); // fitted again: still automatic
    EXPECT_NEAR(std::log10(plot->range()->top()), 1 + 0.05, 1e-9);

    plot->set_auto_range(false);
    plot->range()->set_bottom(-5); // not on a logarithmic axis
    EXPECT_GT(plot->range()->bottom(), 0);
    EXPECT_LT(plot->range()->bottom(), plot->range()->top());
    curve->set_samples(line(1, 100, 1));
    EXPECT_LT(plot->range()->top(), 100); // kept while the automatic range is off
}

TEST(Plot, LogarithmicAxesFitThePositiveValues)
{
    auto const plot = make_plot();
    (new PlotCurve(plot.get()))->set_samples(std::vector<QPointF>{{0, -1}, {0.1, 1}, {1, 10}, {10, 100}});
    plot->set_x_log(true);
    plot->set_y_log(true);
    EXPECT_NEAR(std::log10(plot->range()->left()), -1 - 0.1, 1e-9);
    EXPECT_NEAR(std::log10(plot->range()->right()), 1 + 0.1, 1e-9);
    EXPECT_NEAR(std::log10(plot->range()->bottom()), 0 - 0.1, 1e-9);
    EXPECT_NEAR(std::log10(plot->range()->top()), 2 + 0.1, 1e-9);
}

// A function is sampled across the visible range and beyond it, as far as a pan can bring into
// sight without laying the curves out anew.
TEST(Plot, FunctionCurvesAreSampledAcrossTheVisibleRangeAgainOnEveryZoom)
{
    auto const plot = make_plot();
    (new PlotCurve(plot.get()))->set_samples(line(0, 10, 1));
    auto calls = 0;
    auto* fitted = new PlotCurve(plot.get());
    fitted->set_samples([&calls](double x) {
        ++calls;
        return 2 * x;
    });
    ASSERT_TRUE(fitted->is_function());
    auto const& view = plot->viewport();
    EXPECT_LT(fitted->samples().front().x(), view.x.lower);
    EXPECT_GT(fitted->samples().back().x(), view.x.upper);
    EXPECT_GE(fitted->samples().size(), static_cast<std::size_t>(view.canvas.width() / 4));
    // Its values over the points' x range (0 to 20, as sampled) count for y; it does not widen x.
    EXPECT_NEAR(view.x.lower, -0.5, 1e-9);
    EXPECT_NEAR(view.x.upper, 10.5, 1e-9);
    EXPECT_NEAR(view.y.lower, -1, 0.1);
    EXPECT_NEAR(view.y.upper, 21, 0.2);

    auto const before = calls;
    auto const wide_span = fitted->samples().back().x() - fitted->samples().front().x();
    plot->zoom_towards_px(view.canvas.center(), 20);
    EXPECT_GT(calls, before);
    EXPECT_LT(fitted->samples().front().x(), plot->viewport().x.lower);
    EXPECT_GT(fitted->samples().back().x(), plot->viewport().x.upper);
    EXPECT_NEAR(fitted->samples().back().x() - fitted->samples().front().x(), wide_span / 2, 1e-9);
    for (auto const& sample : fitted->samples())
        EXPECT_DOUBLE_EQ(sample.y(), 2 * sample.x());

    plot->set_x_log(true); // sampled evenly in decades now
    auto const samples = fitted->samples();
    EXPECT_NEAR(samples[1].x() / samples[0].x(), samples[2].x() / samples[1].x(), 1e-9);

    fitted->set_samples(std::function<double(double)>());
    EXPECT_FALSE(fitted->is_function());
    EXPECT_TRUE(fitted->samples().empty());
}

TEST(Plot, NearestPointFindsTheClosestVisiblePointWithinReach)
{
    auto const plot = make_plot();
    plot->set_range({0, 10}, {0, 10});
    auto* red = new PlotCurve(plot.get());
    red->set_color(Qt::red);
    red->set_samples(std::vector<QPointF>{{2, 2}, {5, 5}});
    auto* blue = new PlotCurve(plot.get());
    blue->set_color(Qt::blue);
    blue->set_samples(std::vector<QPointF>{{5, 6}, {10.3, 6}}); // the second lies beyond the canvas

    auto const& view = plot->viewport();
    auto const near_five = plot->nearest_point(*view.to_px({5.1, 5.2})).toMap();
    EXPECT_EQ(near_five.value("color").value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(near_five.value("logical").toPointF(), QPointF(5, 5));

    auto const near_six = plot->nearest_point(*view.to_px({5, 5.7})).toMap();
    EXPECT_EQ(near_six.value("color").value<QColor>(), QColor(Qt::blue));

    blue->set_hidden(true);
    EXPECT_EQ(plot->nearest_point(*view.to_px({5, 5.7})).toMap().value("color").value<QColor>(), QColor(Qt::red));
    EXPECT_TRUE(plot->nearest_point(*view.to_px({9, 1})).isNull());
    blue->set_hidden(false);
    EXPECT_TRUE(plot->nearest_point(*view.to_px({10.3, 6})).isNull());
}

TEST(Plot, GesturesMoveAndZoomTheRange)
{
    auto const plot = make_plot();
    plot->set_range({0, 10}, {0, 10});
    auto const canvas = plot->canvasRect();
    plot->move_px(-canvas.width() / 10, 0);
    EXPECT_NEAR(plot->range()->left(), -1, 1e-9);
    EXPECT_NEAR(plot->range()->right(), 9, 1e-9);

    plot->set_range({0, 10}, {0, 10});
    plot->zoom_to_rect_px(QRectF(canvas.center(), canvas.topLeft())); // a drag up and to the left
    EXPECT_NEAR(plot->range()->left(), 0, 1e-9);
    EXPECT_NEAR(plot->range()->right(), 5, 1e-9);
    EXPECT_NEAR(plot->range()->bottom(), 5, 1e-9);
    EXPECT_NEAR(plot->range()->top(), 10, 1e-9);

    plot->zoom_towards_px(plot->canvasRect().topLeft(), -20);
    EXPECT_NEAR(plot->range()->left(), 0, 1e-9);
    EXPECT_NEAR(plot->range()->right(), 10, 1e-9);
    EXPECT_NEAR(plot->range()->top(), 10, 1e-9);
}

TEST(Plot, TheCanvasLeavesRoomForLabelsAndTitlesAndFollowsTheSize)
{
    auto const plot = make_plot();
    auto const bare = plot->canvasRect();
    EXPECT_TRUE(QRectF(0, 0, 400, 300).contains(bare));
    QSignalSpy canvas_changes(plot.get(), &Plot::canvasRectChanged);
    QSignalSpy texts(plot.get(), &Plot::axisTextsChanged);
    plot->set_x_title(QStringLiteral("Time"));
    plot->set_x_unit(QStringLiteral("minutes"));
    plot->set_y_title(QStringLiteral("Absorbance"));
    EXPECT_EQ(plot->xUnit(), QStringLiteral("minutes"));
    EXPECT_EQ(texts.count(), 1);
    EXPECT_LT(plot->canvasRect().bottom(), bare.bottom());
    EXPECT_GT(plot->canvasRect().left(), bare.left());
    EXPECT_GE(canvas_changes.count(), 1);

    plot->setSize(QSizeF(600, 300));
    EXPECT_NEAR(plot->canvasRect().right(), 600 - (400 - bare.right()), 20);
    // The curves cover the canvas.
    auto* curve = new PlotCurve(plot.get());
    EXPECT_TRUE(curve->mapRectToItem(plot.get(), QRectF(QPointF(), curve->size())).contains(plot->canvasRect()));
}

TEST(Plot, MarkersStayCentredOnTheirDataPoint)
{
    auto const plot = make_plot();
    plot->set_range({0, 10}, {0, 10});
    auto* marker = new PlotMarker(plot.get());
    marker->setSize(QSizeF(8, 6));
    marker->set_area({4, 3});
    auto const centre = [&] { return marker->position() + QPointF(4, 3); };
    EXPECT_EQ(centre(), *plot->viewport().to_px({4, 3}));
    plot->move_px(25, -10);
    EXPECT_EQ(centre(), *plot->viewport().to_px({4, 3}));
    plot->setSize(QSizeF(300, 200));
    EXPECT_EQ(centre(), *plot->viewport().to_px({4, 3}));
}

TEST(Plot, CurvesAreRowsWithTheirStyleAndGoWithThePlot)
{
    auto plot = make_plot();
    auto* model = plot->curves();
    auto* curve = new PlotCurve(plot.get());
    curve->set_name(QStringLiteral("Standards"));
    curve->set_color(QColor(0x0072b2));
    curve->set_skip_model(true);
    auto const roles = model->roleNames();
    auto const row = model->index(0, 0);
    EXPECT_EQ(row.data(roles.key("name")).toString(), QStringLiteral("Standards"));
    EXPECT_EQ(row.data(roles.key("color")).value<QColor>(), QColor(0x0072b2));
    EXPECT_EQ(row.data(roles.key("hidden")).toBool(), false);
    EXPECT_EQ(row.data(roles.key("skipModel")).toBool(), true);
    EXPECT_TRUE(model->flags(row) & Qt::ItemIsEditable);

    auto* other = new PlotCurve(plot.get());
    delete curve;
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(plot->curve_items().front(), other);
    other->set_samples(line(0, 1, 1));
    plot.reset(); // the curves go with it
}

TEST(Plot, ACurveNeedsAPlot)
{
    QQuickItem item;
    EXPECT_THROW(PlotCurve{&item}, std::invalid_argument);
}

} // namespace
} // namespace osr::foundation::plot
