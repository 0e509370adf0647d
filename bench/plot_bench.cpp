// The plot item with a full kinetic plate: 96 curves of 1,000 points, each with a line and
// symbols, drawn by the OpenGL scene graph (Mesa's software rasteriser on a private X display).
// Measured per iteration, with a frame rendered and read back synchronously:
// - set: new samples for all 96 curves in one bulk update, then the next frame;
// - pan / zoom: one gesture, then the next frame, which must not send the samples again;
// - unchanged: a frame with nothing changed, the floor that the others are compared with.
// The counter "uploads" is the number of curve vertex buffers built per iteration. The CPU side
// of "set" is measured apart as well: the bulk update on the GUI thread, and the building of all
// vertex buffers that the scene graph's sync does; the rest of a frame is rasterisation, which a
// GPU does and this machine's software rasteriser only stands in for.
//
// Measured on the build machine (llvmpipe, 8 cores shared with other builds, load average about
// 40; medians of 3): set 3.2 ms of bulk update and 2.1 ms of vertex building, 5.3 ms of CPU work
// against the 16 ms of a frame; the whole "set" with its frame 1,007 ms real (399 ms CPU), an
// unchanged frame 317 ms (74 ms CPU): software rasterisation of 96,000 symbols and lines, which a
// GPU takes over. Pan 340 ms and zoom 197 ms real, each with 0 uploads.

#include "virtual_display.h"

#include "foundation/plot/detail/curve_node.h"
#include "foundation/plot/plot.h"
#include "foundation/plot/plot_curve.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using osr::foundation::plot::Plot;
using osr::foundation::plot::PlotCurve;

constexpr int curve_count = 96;
constexpr int point_count = 1000;

std::vector<QPointF> kinetic_samples(int well, double shift)
{
    std::vector<QPointF> points;
    points.reserve(point_count);
    for (auto k = 0; k < point_count; ++k)
        points.emplace_back(k * 0.5, 0.1 + well * 0.03 * (1 - std::exp(-(k + shift) / 150.0)));
    return points;
}

// A shown 400 x 300 window with a kinetic plot, as the result page shows one.
struct Scene {
    Scene()
    {
        window.setColor(Qt::white);
        window.resize(400, 300);
        plot->setSize(QSizeF(400, 300));
        plot->setParentItem(window.contentItem());
        plot->set_x_title(QStringLiteral("Time"));
        plot->set_x_unit(QStringLiteral("minutes"));
        plot->set_y_title(QStringLiteral("Absorbance"));
        plot->set_y_unit(QStringLiteral("OD"));
        plot->begin_bulk_update();
        for (auto well = 0; well < curve_count; ++well) {
            auto* curve = new PlotCurve(plot.get());
            curve->set_skip_model(true);
            curve->set_symbol(osr::foundation::plot::Symbol::Circle);
            curve->set_symbol_size(4);
            curve->set_color(QColor::fromRgb(0x000fa0));
            curve->set_samples(kinetic_samples(well, 0));
        }
        plot->finish_bulk_update();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            throw std::runtime_error("The benchmark window was not exposed");
        render();
    }

    ~Scene() { plot->setParentItem(nullptr); }

    void render() { benchmark::DoNotOptimize(window.grabWindow()); }

    QQuickWindow window;
    std::unique_ptr<Plot> plot = std::make_unique<Plot>();
};

Scene& scene()
{
    static Scene instance;
    return instance;
}

void report_uploads(benchmark::State& state, std::uint64_t before)
{
    state.counters["uploads"] = benchmark::Counter(static_cast<double>(osr::foundation::plot::detail::vertex_upload_count() - before),
                                                   benchmark::Counter::kAvgIterations);
}

void BM_RenderUnchanged(benchmark::State& state)
{
    auto& s = scene();
    auto const before = osr::foundation::plot::detail::vertex_upload_count();
    for (auto _ : state)
        s.render();
    report_uploads(state, before);
}

void BM_SetAllCurvesAndRender(benchmark::State& state)
{
    auto& s = scene();
    std::vector<std::vector<QPointF>> data[2];
    for (auto variant = 0; variant < 2; ++variant) {
        for (auto well = 0; well < curve_count; ++well)
            data[variant].push_back(kinetic_samples(well, variant));
    }
    auto const before = osr::foundation::plot::detail::vertex_upload_count();
    auto variant = 0;
    for (auto _ : state) {
        variant = 1 - variant;
        s.plot->begin_bulk_update();
        auto const curves = s.plot->curve_items();
        for (std::size_t well = 0; well < curves.size(); ++well)
            curves[well]->set_samples(data[variant][well]);
        s.plot->finish_bulk_update();
        s.render();
    }
    report_uploads(state, before);
}

void BM_SetAllCurvesOnly(benchmark::State& state)
{
    auto& s = scene();
    std::vector<std::vector<QPointF>> data;
    for (auto well = 0; well < curve_count; ++well)
        data.push_back(kinetic_samples(well, 2));
    for (auto _ : state) {
        s.plot->begin_bulk_update();
        auto const curves = s.plot->curve_items();
        for (std::size_t well = 0; well < curves.size(); ++well)
            curves[well]->set_samples(data[well]);
        s.plot->finish_bulk_update();
    }
    s.render();
}

void BM_BuildAllVertexBuffers(benchmark::State& state)
{
    std::vector<osr::foundation::plot::detail::CurvePoint> points;
    for (auto const& sample : kinetic_samples(95, 0))
        points.push_back({static_cast<float>(sample.x()), static_cast<float>(sample.y())});
    std::vector<std::unique_ptr<osr::foundation::plot::detail::CurveNode>> nodes;
    for (auto well = 0; well < curve_count; ++well)
        nodes.push_back(std::make_unique<osr::foundation::plot::detail::CurveNode>());
    for (auto _ : state) {
        for (auto const& node : nodes)
            node->set_points(points, true, true);
    }
}

void BM_PanAndRender(benchmark::State& state)
{
    auto& s = scene();
    auto const before = osr::foundation::plot::detail::vertex_upload_count();
    auto direction = 1.0;
    for (auto _ : state) {
        direction = -direction;
        s.plot->move_px(7 * direction, 3 * direction);
        s.render();
    }
    report_uploads(state, before);
    s.plot->set_auto_range(true);
}

void BM_ZoomAndRender(benchmark::State& state)
{
    auto& s = scene();
    auto const centre = s.plot->canvasRect().center();
    auto const before = osr::foundation::plot::detail::vertex_upload_count();
    auto step = 20.0;
    for (auto _ : state) {
        step = -step;
        s.plot->zoom_towards_px(centre, step);
        s.render();
    }
    report_uploads(state, before);
    s.plot->set_auto_range(true);
}

} // namespace

BENCHMARK(BM_RenderUnchanged)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SetAllCurvesAndRender)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SetAllCurvesOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildAllVertexBuffers)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PanAndRender)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZoomAndRender)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    kivo::test::VirtualDisplay const display;
    kivo::test::use_gpu_scene_graph();
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    qputenv("QSG_RENDER_LOOP", QByteArrayLiteral("basic"));
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
