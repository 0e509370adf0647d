#include "foundation/plot/detail/curve_node.h"
#include "foundation/plot/plot.h"
#include "foundation/plot/plot_curve.h"
#include "foundation/plot/viewport.h"
#include "scene_census.h"
#include "wait_for.h"

#include <QImage>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace osr::foundation::plot {
namespace {

// Renders plots with the OpenGL scene graph into images, as a desktop window would show them.
class PlotRender : public testing::Test {
protected:
    PlotRender()
    {
        window_.setColor(Qt::white);
        window_.resize(400, 300);
        plot_->setSize(QSizeF(400, 300));
        plot_->setParentItem(window_.contentItem());
        census_.setParentItem(window_.contentItem());
        plot_->set_range({0, 10}, {0, 10});
        window_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    ~PlotRender() override
    {
        plot_->setParentItem(nullptr);
        census_.setParentItem(nullptr);
    }

    QImage render()
    {
        auto image = window_.grabWindow();
        EXPECT_EQ(image.size(), QSize(400, 300));
        return image;
    }

    PlotCurve& add_curve(QColor const& color, std::vector<QPointF> const& points)
    {
        auto* curve = new PlotCurve(plot_.get());
        curve->set_color(color);
        curve->set_samples(points);
        return *curve;
    }

    // The vertices of the window's scene as the next frame holds it, the curves' layer's too.
    std::size_t drawn_vertices()
    {
        census_.ask();
        render();
        return census_.latest().held.vertices;
    }

    QPointF px(double x, double y) const { return *plot_->viewport().to_px({x, y}); }

    // True when a pixel within one pixel of `at` has nearly the colour.
    static bool shows(QImage const& image, QPointF at, QColor const& color)
    {
        for (auto dy = -1; dy <= 1; ++dy) {
            for (auto dx = -1; dx <= 1; ++dx) {
                auto const pixel = image.pixelColor(static_cast<int>(at.x()) + dx, static_cast<int>(at.y()) + dy);
                if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                        std::abs(pixel.blue() - color.blue()) <
                    60)
                    return true;
            }
        }
        return false;
    }

    QQuickWindow window_;
    std::unique_ptr<Plot> plot_ = std::make_unique<Plot>();
    kivo::test::SceneCensus census_;
};

TEST_F(PlotRender, ACurvesColourLiesWhereItsPointsMap)
{
    QColor const blue(0x000fa0);
    auto& curve = add_curve(blue, {{1, 1}, {5, 5}, {9, 9}});
    curve.set_symbol(Symbol::Circle);
    curve.set_symbol_size(7);
    auto const image = render();
    EXPECT_TRUE(shows(image, px(1, 1), blue));
    EXPECT_TRUE(shows(image, px(3, 3), blue)); // on the line between the points
    EXPECT_TRUE(shows(image, px(9, 9), blue));
    EXPECT_FALSE(shows(image, px(3, 7), blue));
    EXPECT_FALSE(shows(image, px(7, 3), blue));
}

TEST_F(PlotRender, HiddenCurvesAreNotDrawn)
{
    auto& red = add_curve(Qt::red, {{1, 5}, {9, 5}});
    add_curve(Qt::blue, {{5, 1}, {5, 4}});
    red.set_hidden(true);
    auto const image = render();
    EXPECT_FALSE(shows(image, px(3, 5), Qt::red));
    EXPECT_TRUE(shows(image, px(5, 2), Qt::blue));
}

TEST_F(PlotRender, ACurveWithoutPenDrawsItsSymbolsOnly)
{
    auto& curve = add_curve(Qt::red, {{2, 2}, {8, 8}});
    curve.set_pen_style(Qt::NoPen);
    curve.set_symbol(Symbol::Circle);
    curve.set_symbol_size(9);
    auto const image = render();
    EXPECT_TRUE(shows(image, px(2, 2), Qt::red));
    EXPECT_TRUE(shows(image, px(8, 8), Qt::red));
    EXPECT_FALSE(shows(image, px(5, 5), Qt::red));
}

TEST_F(PlotRender, LogarithmicAxesPlaceDecadesEvenly)
{
    add_curve(Qt::blue, {{1, 1}, {100, 100}});
    auto& point = add_curve(Qt::red, {{10, 10}});
    point.set_symbol(Symbol::Circle);
    point.set_symbol_size(9);
    plot_->set_x_log(true);
    plot_->set_y_log(true);
    plot_->set_range({1, 100}, {1, 100});
    auto const image = render();
    auto const canvas = plot_->canvasRect();
    EXPECT_NEAR(px(10, 10).x(), canvas.center().x(), 1e-6);
    EXPECT_NEAR(px(10, 10).y(), canvas.center().y(), 1e-6);
    EXPECT_TRUE(shows(image, canvas.center(), Qt::red));
    // Where 10 would lie on linear axes from 1 to 100 there is only the line.
    QPointF const linear(canvas.left() + canvas.width() * 9 / 99, canvas.bottom() - canvas.height() * 9 / 99);
    EXPECT_FALSE(shows(image, linear, Qt::red));
    EXPECT_TRUE(shows(image, linear, Qt::blue));
}

TEST_F(PlotRender, PointsOutsideTheCanvasAreClipped)
{
    add_curve(Qt::red, {{-5, 5}, {15, 5}});
    auto const image = render();
    EXPECT_TRUE(shows(image, px(5, 5), Qt::red));
    EXPECT_FALSE(shows(image, {plot_->canvasRect().left() - 6, px(5, 5).y()}, Qt::red));
    EXPECT_FALSE(shows(image, {plot_->canvasRect().right() + 6, px(5, 5).y()}, Qt::red));
}

TEST_F(PlotRender, PansAndZoomsMoveTheCurvesWithoutSendingTheirSamplesAgain)
{
    for (auto i = 0; i < 10; ++i)
        add_curve(Qt::red, {{1, 1.0 + i * 0.2}, {9, 1.0 + i * 0.2}});
    add_curve(Qt::blue, {{5, 4}, {5, 6}});
    render();
    auto const uploads = detail::vertex_upload_count();

    plot_->move_px(-40, 0);
    auto const moved = render();
    EXPECT_TRUE(shows(moved, px(5, 5.5), Qt::blue));
    plot_->zoom_towards_px(px(5, 5), 20);
    auto const zoomed = render();
    EXPECT_TRUE(shows(zoomed, px(5, 5.5), Qt::blue));
    EXPECT_EQ(detail::vertex_upload_count(), uploads);

    plot_->curve_items().back()->set_samples(std::vector<QPointF>{{6, 8}, {6, 9}});
    render();
    EXPECT_GT(detail::vertex_upload_count(), uploads);
}

// A long kinetic run's readings: a slow rise with the noise of a reader.
std::vector<QPointF> readings(int count)
{
    std::vector<QPointF> points;
    for (auto i = 0; i < count; ++i)
        points.emplace_back(10.0 * i / count, 2.0 + 6.0 * i / count + 0.4 * std::sin(i * 2.4));
    return points;
}

class DenseCurve : public PlotRender, public testing::WithParamInterface<int> {};

// Drawn with its line and a symbol on every point, as a kinetic plate's wells are.
TEST_P(DenseCurve, DrawsAsManyVerticesAsItsCanvasHasColumnsHoweverManySamplesItHas)
{
    plot_->setSize(QSizeF(250, 300));
    auto& curve = add_curve(Qt::blue, readings(GetParam()));
    curve.set_symbol(Symbol::Circle);
    curve.set_symbol_size(4);
    auto const per_column = 50.0;
    auto const bound = static_cast<std::size_t>(per_column * plot_->canvasRect().width());
    EXPECT_LE(drawn_vertices(), bound);
    plot_->zoom_towards_px(px(5, 5), 20);
    EXPECT_LE(drawn_vertices(), bound) << "zoomed in";
    plot_->move_px(-plot_->canvasRect().width(), 0);
    EXPECT_LE(drawn_vertices(), bound) << "panned by a canvas width";
}

INSTANTIATE_TEST_SUITE_P(Readings, DenseCurve, testing::Values(2000, 20000));

// A kinetic plate's 96 wells: the window's own renderer, which batches its whole scene again
// whenever a node comes or goes anywhere in it, draws the curves as one texture.
TEST_F(PlotRender, TheCurvesOfAPlateCostTheWindowOneTexture)
{
    for (auto well = 0; well < 96; ++well) {
        auto& curve = add_curve(Qt::blue, readings(500));
        curve.set_symbol(Symbol::Circle);
        curve.set_symbol_size(4);
    }
    auto const held = drawn_vertices();
    auto const scene = census_.latest();
    EXPECT_GT(held, 96u * 500u) << "the curves are drawn";
    EXPECT_LE(scene.drawn.vertices, 8u) << "the axes' and the curves' textures";
    EXPECT_TRUE(shows(render(), px(5, 5), Qt::blue));
}

// Spikes of one reading each, up and down, among 20,000 readings on a canvas of a few hundred
// pixels: each is still drawn, also after zooming and panning.
TEST_F(PlotRender, ADenseCurveKeepsEveryExtremeOfItsReadings)
{
    std::vector<QPointF> points;
    for (auto i = 0; i < 20000; ++i)
        points.emplace_back(i / 2000.0, i == 5000 ? 7.2 : i == 13001 ? 2.8 : 5.0);
    add_curve(Qt::blue, points);
    auto const shows_spikes = [&] {
        auto const image = render();
        auto const canvas = plot_->canvasRect();
        auto count = 0;
        for (auto const& spike : {QPointF(2.5, 7.2), QPointF(6.5005, 2.8)}) {
            if (canvas.contains(px(spike.x(), spike.y())))
                count += shows(image, px(spike.x(), spike.y()), Qt::blue) ? 1 : -100;
        }
        return count;
    };
    EXPECT_EQ(shows_spikes(), 2);
    plot_->zoom_towards_px(px(2.5, 5), 20);
    EXPECT_EQ(shows_spikes(), 1) << "zoomed in about the upper spike";
    plot_->move_px(px(6.5, 5).x() - px(2.5, 5).x(), 0);
    EXPECT_EQ(shows_spikes(), 1) << "panned to the lower spike";
}

TEST_F(PlotRender, AFunctionCurveIsDrawnAcrossTheVisibleRange)
{
    auto* curve = new PlotCurve(plot_.get());
    curve->set_color(Qt::darkGreen);
    curve->set_samples([](double x) { return 10 - x; });
    auto const image = render();
    for (auto const x : {0.5, 5.0, 9.5})
        EXPECT_TRUE(shows(image, px(x, 10 - x), Qt::darkGreen)) << x;
    plot_->zoom_towards_px(px(0, 10), -20); // x now runs to 20
    auto const wider = render();
    EXPECT_TRUE(shows(wider, px(14, -4), Qt::darkGreen));
}

} // namespace
} // namespace osr::foundation::plot
