// Kinetic 96-well results of 60, 500 and 2,000 cycles in a window rendered with the GPU scene
// graph on a private X display, as the application renders (its basic render loop, on the GUI
// thread), in two compositions of the application's own QML:
//   - "page":  the result page (ResultView: the list, the heat map, the kinetic plot, the tables and
//              the frosted action bar), as the user sees a result;
//   - "cards": the heat map (PlateResultViewer) and the kinetic plot (PlotViewer) alone, what the
//              plot and the heat map cost the window.
// Each composition is made once and shows the results in turn, in rounds (interleaved), as the page
// stays while the user opens one result after another; once it shows a result complete:
//   - its scene graph: the nodes, geometry nodes and vertices the window's renderer batches in every
//     frame, and the vertices it holds in all (also in layers, drawn into textures only when they
//     change, and below hidden items);
//   - the frames the window draws over `idle` seconds while nothing changes, once the result's
//     opening has come to rest (none is wanted);
//   - the frame after a change, from the change to the frame on screen, wall time with the GUI
//     thread's CPU time: nothing changed (a repaint), the plot panned by 5 px, the heat map's
//     timeline one time point on.
// The larger results are reported as ratios to the 60-cycle one in the same composition, medians
// over the rounds: a plot or heat map should cost what is visible, not what is stored.
// Usage: bench_result_plots [rounds] [idle seconds]

#include "application_objects.h"
#include "bench_timing.h"
#include "plate_components.h"
#include "private_folders.h"
#include "scene_census.h"
#include "virtual_display.h"

#include "controllers/app_controller.h"
#include "data/assay/miravex/miravex_assay.h"
#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/assay/view/plate_result_model.h"
#include "foundation/plot/plot.h"
#include "foundation/plot/register_qml_types.h"
#include "frame/reader_registration.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

using frame::register_readers;

Q_IMPORT_QML_PLUGIN(Ostrel_AppPlugin)
Q_IMPORT_QML_PLUGIN(Ostrel_HighlightPlugin)
Q_IMPORT_QML_PLUGIN(Ostrel_Highlight_FrostedGlassPlugin)

namespace {

using namespace kivo::test::plate;
using Clock = std::chrono::steady_clock;

constexpr std::size_t wells = 96;
constexpr std::array<std::size_t, 3> cycle_counts{60, 500, 2000};
constexpr int frames_per_change = 6;
// Generous failure caps of the waits for the window; none of them is a measured time.
constexpr int page_cap_ms = 120000;
constexpr int frame_cap_ms = 20000;

[[noreturn]] void fail(std::string const& what)
{
    std::fprintf(stderr, "set-up failed: %s\n", what.c_str());
    std::exit(1);
}

// Four blanks and 46 samples in duplicate, read every 30 s with a reader's noise, stored and
// evaluated.
std::shared_ptr<data::assay::BaseAssay> kinetic_result(kivo::test::ApplicationObjects& application, std::size_t cycles)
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
    protocol.set_name("Kinetic " + std::to_string(cycles));
    protocol.set_analysis(data::protocol::Analysis::NoAnalysis);
    protocol.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    auto& results = *application.assay_registry->manager<data::assay::miravex::MiravexAssayManager>();
    auto const assay = std::dynamic_pointer_cast<data::assay::miravex::MiravexAssay>(results.list_model().emplace(0, protocol));
    auto const start = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
    for (std::size_t cycle = 0; cycle < cycles; ++cycle) {
        data::assay::PlateMeasurement plate;
        auto const time = start + std::chrono::seconds(30 * cycle);
        for (std::size_t well = 0; well < wells; ++well) {
            auto const noise = 300.0 * static_cast<double>((cycle * 7919 + well * 104729) % 13) / 13.0;
            plate.values.push_back({1000.0 + 40.0 * static_cast<double>(well)
                                        + 2000.0 * static_cast<double>(cycle * (well % 7)) / static_cast<double>(cycles)
                                        + noise,
                                    time, "RFU 485/535"});
        }
        assay->add_kinetic_measurement(time, plate);
    }
    assay->set_workflow_state(data::assay::BaseAssay::WorkflowState::Finished);
    application.evaluation_coordinator->request(assay);
    if (!kivo::test::wait_for([&assay] { return !assay->evaluation_running(); }, page_cap_ms))
        fail("a kinetic result was not evaluated");
    return assay;
}

struct Composition {
    char const* name;
    char const* source;
    // The loaders whose items make the composition complete; a table card must be done too.
    std::vector<char const*> loaders;
};

std::array<Composition, 2> const compositions{{
    {"page", R"(
import QtQuick
import Ostrel.App
ResultView {
    anchors.fill: parent
})",
     {"plateLoader", "kineticPlotLoader"}},
    {"cards", R"(
import QtQuick
import QtQuick.Layouts
import Ostrel.App
ColumnLayout {
    anchors.fill: parent
    PlateResultViewer {
        availableWidth: 1200
        plateResultModel: ResultController.plate_result_model
    }
    Loader {
        objectName: "kineticPlotLoader"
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
})",
     {"kineticPlotLoader"}},
}};

// The window with the census of its scene graph, its frames counted.
struct Window {
    Window()
    {
        window.resize(1600, 800);
        census.setParentItem(window.contentItem());
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] { ++swaps; });
        window.show();
        if (!kivo::test::wait_for([this] { return swaps > 0; }, frame_cap_ms))
            fail("the window drew no first frame");
    }

    QQuickWindow window;
    kivo::test::SceneCensus census;
    int swaps = 0;
};

bool ready(QQuickItem& loader)
{
    return loader.property("status").toInt() == 1 && loader.property("item").value<QObject*>() != nullptr;
}

QQuickItem& child_item(QObject& root, char const* name)
{
    auto* item = root.findChild<QQuickItem*>(QString::fromLatin1(name));
    if (item == nullptr)
        fail(std::string("no item ") + name);
    return *item;
}

// The composition made in the window, without a result yet.
std::unique_ptr<QQuickItem> make(Window& window, QQmlEngine& engine, Composition const& composition)
{
    QQmlComponent component(&engine);
    component.setData(composition.source, QUrl());
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    if (!root)
        fail(component.errorString().toStdString());
    root->setParentItem(window.window.contentItem());
    return root;
}

// Makes the result the current one, as a click on its row in the list does, and waits until the
// composition shows it complete.
void open(QQuickItem& root, Composition const& composition, kivo::test::ApplicationObjects& application,
          data::assay::BaseAssay* assay)
{
    auto& controller = *application.result_controller;
    controller.set_current_assay(assay);
    auto* tables = root.findChild<QQuickItem*>(QStringLiteral("tableContainer"));
    auto const complete = [&] {
        return controller.current_assay() == assay && !controller.result_models_updating() && controller.kinetic_plot()
            && std::ranges::all_of(composition.loaders, [&](char const* name) { return ready(child_item(root, name)); })
            && (tables == nullptr || !tables->property("tablesLoading").toBool());
    };
    if (!kivo::test::wait_for(complete, page_cap_ms))
        fail(std::string("the ") + composition.name + " was not complete");
}

kivo::test::SceneCount count_scene(Window& window)
{
    auto counted = false;
    auto const connection = QObject::connect(&window.census, &kivo::test::SceneCensus::counted, [&] { counted = true; });
    window.census.ask();
    if (!kivo::test::wait_for([&] { return counted; }, frame_cap_ms))
        fail("the scene graph was not counted");
    QObject::disconnect(connection);
    return window.census.latest();
}

// The frames drawn over `seconds` of wall time while nothing changes, once what opening the
// result set moving has run its course (a second without a frame, or twenty seconds at most): a quiet
// window is what is measured, so this one waits on the clock.
int idle_frames(Window& window, int seconds)
{
    auto const frames_within = [&window](int milliseconds) {
        auto const before = window.swaps;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        return window.swaps - before;
    };
    for (int second = 0; second < 20; ++second) {
        if (frames_within(1000) == 0)
            break;
    }
    return frames_within(seconds * 1000);
}

struct Frame {
    double wall = 0;
    double cpu = 0;
};

// One change and the frame that shows it: from the change to the frame on screen, wall time and
// the GUI thread's CPU (with the basic render loop it renders there too).
template <class Change>
Frame frame_after(Window& window, Change&& change)
{
    auto const swaps = window.swaps;
    auto const start = Clock::now();
    auto const cpu = kivo::bench::thread_cpu_milliseconds();
    change();
    window.window.update();
    if (!kivo::test::wait_for([&] { return window.swaps > swaps; }, frame_cap_ms))
        fail("a change drew no frame");
    return {kivo::bench::milliseconds(Clock::now() - start), kivo::bench::thread_cpu_milliseconds() - cpu};
}

struct Series {
    std::vector<double> wall;
    std::vector<double> cpu;

    void add(Frame frame)
    {
        wall.push_back(frame.wall);
        cpu.push_back(frame.cpu);
    }
};

struct Figures {
    std::vector<double> nodes, geometry_nodes, vertices, held_vertices, idle;
    Series repaint, pan, step;
};

void measure(Window& window, QQuickItem& root, Composition const& composition, kivo::test::ApplicationObjects& application,
             data::assay::BaseAssay* assay, std::size_t cycles, int idle_seconds, Figures& figures)
{
    open(root, composition, application, assay);
    auto* plot = application.result_controller->kinetic_plot();
    auto* model = application.result_controller->plate_result_model();
    if (model == nullptr || model->kinetic_count() != static_cast<int>(cycles))
        fail("the heat map does not show the result's " + std::to_string(cycles) + " time points");
    // The composition's first frames are drawn before anything is counted.
    frame_after(window, [] {});
    auto const scene = count_scene(window);
    figures.nodes.push_back(static_cast<double>(scene.drawn.nodes));
    figures.geometry_nodes.push_back(static_cast<double>(scene.drawn.geometry_nodes));
    figures.vertices.push_back(static_cast<double>(scene.drawn.vertices));
    figures.held_vertices.push_back(static_cast<double>(scene.held.vertices));
    figures.idle.push_back(idle_frames(window, idle_seconds));
    for (int step = 0; step < frames_per_change; ++step) {
        figures.repaint.add(frame_after(window, [] {}));
        figures.pan.add(frame_after(window, [&] { plot->move_px(step % 2 == 0 ? 5 : -5, 0); }));
        figures.step.add(frame_after(window, [&] { model->set_current_kinetic_index(model->kinetic_count() / 2 + step); }));
    }
    plot->set_auto_range(true);
}

void print_table(Composition const& composition, std::map<std::size_t, Figures> const& figures)
{
    using kivo::bench::median;
    std::printf("%s\n  %-7s %7s %8s %9s %9s %5s | %-25s| %-25s| %-25s\n", composition.name, "cycles", "nodes",
                "geometry", "vertices", "held", "idle", "repaint ms (CPU) ratio", "pan 5 px ms (CPU) ratio",
                "time point ms (CPU) ratio");
    auto const& base = figures.at(cycle_counts.front());
    auto const cell = [](Series const& series, Series const& baseline) {
        std::printf(" %7.1f (%6.1f) %5.2fx |", median(series.wall), median(series.cpu),
                    median(series.wall) / median(baseline.wall));
    };
    for (auto const cycles : cycle_counts) {
        auto const& f = figures.at(cycles);
        std::printf("  %-7zu %7.0f %8.0f %9.0f %9.0f %5.0f |", cycles, median(f.nodes), median(f.geometry_nodes),
                    median(f.vertices), median(f.held_vertices), median(f.idle));
        cell(f.repaint, base.repaint);
        cell(f.pan, base.pan);
        cell(f.step, base.step);
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    kivo::test::use_private_folders(home.path());
    kivo::test::VirtualDisplay display;
    kivo::test::use_gpu_scene_graph();
    qputenv("QSG_RENDER_LOOP", QByteArrayLiteral("basic")); // as the application renders
    QApplication application(argc, argv);
    register_readers();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    osr::foundation::plot::register_qml_types();
    auto const rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    auto const idle_seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;

    QTemporaryDir data;
    kivo::test::ApplicationObjects objects(data.path());
    if (!objects.loaded())
        fail("the stores were not loaded");
    auto const app_controller =
        std::make_shared<controllers::AppController>(objects.database, objects.readers.manager, objects.settings);
    app_controller->register_qml_instance();
    objects.result_controller->register_qml_instance();
    objects.readout_controller->register_qml_instance();
    std::map<std::size_t, std::shared_ptr<data::assay::BaseAssay>> results;
    for (auto const cycles : cycle_counts)
        results[cycles] = kinetic_result(objects, cycles);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    Window window;
    std::array<std::map<std::size_t, Figures>, compositions.size()> figures;
    // One composition after the other, each made once and shown result after result, as the page
    // stays while the user opens one result after another. A first round loads the modules' types,
    // shaders and pictures; it is not counted.
    for (std::size_t c = 0; c < compositions.size(); ++c) {
        auto const root = make(window, engine, compositions[c]);
        for (auto round = 0; round <= rounds; ++round) {
            for (auto const cycles : cycle_counts)
                measure(window, *root, compositions[c], objects, results[cycles].get(), cycles,
                        round == 0 ? 1 : idle_seconds, figures[c][cycles]);
            if (round == 0)
                figures[c].clear();
        }
    }

    std::printf("kinetic 96-well results, %d rounds, load %s; medians; idle: frames drawn in %d s while nothing "
                "changes (0 wanted)\n",
                rounds, kivo::bench::load_average().c_str(), idle_seconds);
    for (std::size_t c = 0; c < compositions.size(); ++c)
        print_table(compositions[c], figures[c]);
    return 0;
}
