// A kinetic 96-well result of 500 cycles on the result page's heat map and kinetic plot, rendered
// with the GPU scene graph on a private X display:
//   - opening it: from making it the current result to the first frame of the heat map with its
//     timeline and the plot viewer with its 96 curves, against the 200 ms a user may wait;
//   - scrubbing the timeline (the next time point selected) and panning the plot (a 5 px move),
//     each to its next frame, against the 16.7 ms of one frame at 60 Hz.
// Usage: bench_result_plots [repeats]

#include "application_objects.h"
#include "bench_timing.h"
#include "plate_components.h"
#include "private_folders.h"
#include "virtual_display.h"

#include "data/assay/miravex/miravex_assay.h"
#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/assay/view/plate_result_model.h"
#include "frame/reader_registration.h"
#include "foundation/plot/plot.h"
#include "foundation/plot/register_qml_types.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using controllers::result::ResultController;
using frame::register_readers;

Q_IMPORT_QML_PLUGIN(Ostrel_AppPlugin)
Q_IMPORT_QML_PLUGIN(Ostrel_HighlightPlugin)
Q_IMPORT_QML_PLUGIN(Ostrel_Highlight_FrostedGlassPlugin)

namespace {

using namespace kivo::test::plate;
using Clock = std::chrono::steady_clock;

constexpr std::size_t wells = 96;
constexpr std::size_t cycles = 500;

// Four blanks and 46 samples in duplicate, read every 30 s, stored and evaluated.
std::shared_ptr<data::assay::BaseAssay> kinetic_result(kivo::test::ApplicationObjects& application)
{
    auto const blanks = blank("BK", true, 1);
    std::vector<std::string> ids;
    for (int sample = 1; sample <= 46; ++sample)
        ids.push_back("S-" + std::to_string(sample));
    auto const group = samples(ids);
    std::vector<Assignment> assignments;
    for (std::size_t well = 0; well < 4; ++well)
        assignments.push_back({well, blanks.id, 0});
    for (std::size_t well = 4; well < wells; ++well)
        assignments.push_back({well, group.id, static_cast<std::int32_t>((well - 4) / 2)});
    data::protocol::miravex::MiravexProtocol protocol(record_of<data::protocol::miravex::MiravexProtocol>(
        {.known = {}, .unknown = {group}, .control = {blanks}, .layout = layout(wells, assignments)}));
    protocol.set_name("Kinetic 500");
    protocol.set_analysis(data::protocol::Analysis::NoAnalysis);
    protocol.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    auto& results = *application.assay_registry->manager<data::assay::miravex::MiravexAssayManager>();
    auto const assay = std::dynamic_pointer_cast<data::assay::miravex::MiravexAssay>(results.list_model().emplace(0, protocol));
    auto const start = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
    for (std::size_t cycle = 0; cycle < cycles; ++cycle) {
        data::assay::PlateMeasurement plate;
        auto const time = start + std::chrono::seconds(30 * cycle);
        for (std::size_t well = 0; well < wells; ++well)
            plate.values.push_back({1000.0 + 40.0 * static_cast<double>(well) + static_cast<double>(cycle * (well % 7)),
                                    time, "RFU 485/535"});
        assay->add_kinetic_measurement(time, plate);
    }
    assay->set_workflow_state(data::assay::BaseAssay::WorkflowState::Finished);
    application.evaluation_coordinator->request(assay);
    if (!QTest::qWaitFor([&assay] { return !assay->evaluation_running(); }, 60000)) {
        std::fprintf(stderr, "the kinetic result was not evaluated\n");
        std::exit(1);
    }
    return assay;
}

// One change and its frame: the change on the GUI thread (the model, the bindings and the items
// they move), the scene graph's sync of the items' new state (where the curves' and wells' vertex
// data are built), and the whole time until the frame was on screen, whose rest is rasterisation,
// which Mesa's software rasteriser here only stands in for.
struct Frame {
    double change;
    double change_cpu;
    double sync;
    double swapped;
};

template<class Change>
Frame measure_frame(QQuickWindow& window, Change&& change)
{
    // Earlier frames and animations are done first, so that this frame waits for none of them.
    QTest::qWait(150);
    std::atomic<Clock::rep> sync_start{0};
    std::atomic<Clock::rep> sync_end{0};
    auto const stamp = [](std::atomic<Clock::rep>& at) {
        auto expected = Clock::rep{0};
        at.compare_exchange_strong(expected, Clock::now().time_since_epoch().count());
    };
    auto const before = QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &window,
                                         [&] { stamp(sync_start); }, Qt::DirectConnection);
    auto const after = QObject::connect(&window, &QQuickWindow::afterSynchronizing, &window,
                                        [&] { stamp(sync_end); }, Qt::DirectConnection);
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    auto const start = Clock::now();
    auto const cpu_start = kivo::bench::thread_cpu_milliseconds();
    change();
    auto const cpu = kivo::bench::thread_cpu_milliseconds() - cpu_start;
    auto const changed = Clock::now();
    window.update();
    swapped.wait(5000);
    auto const end = Clock::now();
    QObject::disconnect(before);
    QObject::disconnect(after);
    auto const sync = Clock::duration(sync_end.load() - sync_start.load());
    return {kivo::bench::milliseconds(changed - start), cpu, kivo::bench::milliseconds(sync),
            kivo::bench::milliseconds(end - start)};
}

// The result page's heat-map and kinetic cards, as far as these figures go.
constexpr char const* page = R"(
import QtQuick
import QtQuick.Layouts
import Ostrel.App
ColumnLayout {
    width: 1200
    PlateResultViewer {
        plateResultModel: ResultController.plate_result_model
    }
    Loader {
        Layout.fillWidth: true
        Layout.preferredHeight: 300
        active: ResultController.kineticPlot !== null
        sourceComponent: PlotViewer {
            plot: ResultController.kineticPlot
            showCurveList: false
            showLogXOption: false
            showLogYOption: false
        }
    }
})";

struct Series {
    std::vector<double> change;
    std::vector<double> change_cpu;
    std::vector<double> sync;
    std::vector<double> swapped;

    void add(Frame frame)
    {
        change.push_back(frame.change);
        change_cpu.push_back(frame.change_cpu);
        sync.push_back(frame.sync);
        swapped.push_back(frame.swapped);
    }
};

struct Figures {
    Series open;
    Series scrub;
    Series pan;
};

void measure_once(QQmlEngine& engine, kivo::test::ApplicationObjects& application,
                  std::shared_ptr<data::assay::BaseAssay> const& assay, Figures& figures)
{
    auto& controller = *application.result_controller;
    controller.set_current_assay(nullptr);
    QQuickWindow window;
    window.resize(1300, 900);
    window.show();
    QSignalSpy exposed(&window, &QQuickWindow::frameSwapped);
    exposed.wait(2000);

    QQmlComponent component(&engine);
    component.setData(page, QUrl());
    std::unique_ptr<QObject> object;
    figures.open.add(measure_frame(window, [&] {
        controller.set_current_assay(assay);
        if (!QTest::qWaitFor([&controller] { return !controller.result_models_updating(); }, 10000)) {
            std::fprintf(stderr, "the result's models were not rebuilt\n");
            std::exit(1);
        }
        object.reset(component.create());
        auto* root = qobject_cast<QQuickItem*>(object.get());
        if (root == nullptr) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            std::exit(1);
        }
        root->setParentItem(window.contentItem());
    }));

    auto* model = controller.plate_result_model();
    for (int step = 0; step < 20; ++step)
        figures.scrub.add(measure_frame(window, [&] { model->set_current_kinetic_index(static_cast<int>(cycles) / 2 + step); }));
    auto* plot = controller.kinetic_plot();
    for (int step = 0; step < 20; ++step)
        figures.pan.add(measure_frame(window, [&] { plot->move_px(step % 2 == 0 ? 5 : -5, 0); }));
}

double percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    kivo::test::use_private_folders(home.path());
    kivo::test::VirtualDisplay display;
    kivo::test::use_gpu_scene_graph();
    QApplication application(argc, argv);
    register_readers();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    osr::foundation::plot::register_qml_types();
    auto const repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;

    QTemporaryDir data;
    kivo::test::ApplicationObjects objects(data.path());
    if (!objects.loaded())
        return 1;
    objects.result_controller->register_qml_instance();
    objects.readout_controller->register_qml_instance();
    auto const assay = kinetic_result(objects);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    Figures figures;
    // The first round loads the module's types, shaders and pictures; it is not counted.
    measure_once(engine, objects, assay, figures);
    figures = {};
    for (int round = 0; round < repeats; ++round)
        measure_once(engine, objects, assay, figures);
    std::printf("kinetic 96-well result of %zu cycles, %d rounds, load %s; medians (95th percentile) in ms\n", cycles,
                repeats, kivo::bench::load_average().c_str());
    std::printf("  %-24s %18s %18s %18s %18s\n", "", "change (GUI)", "GUI-thread CPU", "sync", "on screen");
    auto const line = [](char const* what, Series const& series, char const* limit) {
        std::printf("  %-24s %8.2f (%7.2f) %8.2f (%7.2f) %8.2f (%7.2f) %8.2f (%7.2f)  limit %s\n", what,
                    kivo::bench::median(series.change), percentile(series.change, 0.95),
                    kivo::bench::median(series.change_cpu), percentile(series.change_cpu, 0.95),
                    kivo::bench::median(series.sync), percentile(series.sync, 0.95),
                    kivo::bench::median(series.swapped), percentile(series.swapped, 0.95), limit);
    };
    line("open to first frame", figures.open, "200 ms");
    line("timeline scrub frame", figures.scrub, "16.67 ms");
    line("plot pan by 5 px frame", figures.pan, "16.67 ms");
    return 0;
}
