// The rows of a document list, the list the protocols and results pages fill at start-up: four
// lists side by side on screen, empty as the pages show them before their documents are loaded,
// are handed a model of more rows than they show, and the frame that shows the rows is timed,
// wall and the GUI thread's CPU, against a frame of the same window in which nothing changed.
// The window renders on the GUI thread as the application's does under Xvfb (Qt's basic render
// loop), so the frame's CPU is making, placing and drawing the rows. The difference over the rows
// shown is one row's cost; a list's first screen of rows has to fit into one frame at 60 Hz
// (16.67 ms). Rounds of both in turn, medians.
// Usage: bench_list_rows [rounds]

#include "bench_timing.h"
#include "virtual_display.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(Ostrel_AppPlugin)
Q_IMPORT_QML_PLUGIN(Ostrel_HighlightPlugin)
Q_IMPORT_QML_PLUGIN(Ostrel_Highlight_FrostedGlassPlugin)

namespace {

using Clock = std::chrono::steady_clock;

// More rows than a screen shows, with the roles the document rows read: every third one a result
// that is not complete, every fifth one with an error.
constexpr char const* rows_source = R"(
import QtQuick
ListModel {
    Component.onCompleted: {
        for (let i = 0; i < 200; ++i)
            append({ name: "Protocol " + i, last_modified: new Date(2026, 11, 15, 9, i % 60),
                     completeness: i % 3 === 0 ? "3 of 12 wells" : "", error: i % 5 === 0,
                     incomplete: false, starred: false });
    }
}
)";

// Four lists side by side, as many rows as a frame of the window shows, so that a row's cost
// stands out of the machine's noise.
constexpr int lists = 4;
constexpr char const* selector_source = R"(
import QtQuick
import Ostrel.App
Row {
    id: lists
    required property var model
    Repeater {
        model: 4
        DocumentSelector {
            width: 320
            height: 780
            model: lists.model
            currentDocument: null
        }
    }
}
)";

struct Timing {
    double wall = 0;
    double cpu = 0;
};

struct Figures {
    std::vector<double> unchanged_wall;
    std::vector<double> unchanged_cpu;
    std::vector<double> rows_wall;
    std::vector<double> rows_cpu;
    int rows_shown = 0;
};

std::unique_ptr<QObject> make(QQmlComponent& component, QVariantMap const& properties)
{
    std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
    if (!object) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    return object;
}

// The visible rows of the lists in the tree of `item`.
int rows_shown(QQuickItem const& item)
{
    if (item.objectName() == QStringLiteral("documentList")) {
        int rows = 0;
        for (auto const* child : item.property("contentItem").value<QQuickItem*>()->childItems())
            rows += child->isVisible() && child->property("primaryLabel").isValid() ? 1 : 0;
        return rows;
    }
    int rows = 0;
    for (auto const* child : item.childItems())
        rows += rows_shown(*child);
    return rows;
}

// Waits for the window's next frame after `change`; its wall and GUI-thread CPU time.
template<typename Change>
Timing frame_after(QQuickWindow& window, Change change)
{
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    auto const start = Clock::now();
    auto const start_cpu = kivo::bench::thread_cpu_milliseconds();
    change();
    window.update();
    swapped.wait(2000);
    return {kivo::bench::milliseconds(Clock::now() - start), kivo::bench::thread_cpu_milliseconds() - start_cpu};
}

// The frame that shows the rows of `model` in the lists of `selectors`; kept a function of its own
// so that a profiler can count it alone (valgrind --tool=callgrind --toggle-collect='*::fill*').
[[gnu::noinline]] Timing fill(QQuickWindow& window, QQuickItem& selectors, QObject* model)
{
    return frame_after(window, [&] { selectors.setProperty("model", QVariant::fromValue(model)); });
}

// The lists are on screen, empty, as the pages show them before their documents are loaded; then
// the rows arrive. The baseline is a frame of the same window in which nothing changed.
void measure_once(QQmlComponent& component, QQuickWindow& window, QObject* empty, QObject* rows, Figures& figures)
{
    auto const selectors = make(component, {{QStringLiteral("model"), QVariant::fromValue(empty)}});
    auto* item = qobject_cast<QQuickItem*>(selectors.get());
    item->setParentItem(window.contentItem());
    frame_after(window, [] {});
    auto const unchanged = frame_after(window, [] {});
    figures.unchanged_wall.push_back(unchanged.wall);
    figures.unchanged_cpu.push_back(unchanged.cpu);
    auto const filled = fill(window, *item, rows);
    figures.rows_wall.push_back(filled.wall);
    figures.rows_cpu.push_back(filled.cpu);
    figures.rows_shown = rows_shown(*item);
}

} // namespace

int main(int argc, char** argv)
{
    kivo::test::VirtualDisplay display;
    kivo::test::use_gpu_scene_graph();
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    auto const rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent model_component(&engine);
    model_component.setData(rows_source, QUrl());
    auto const rows = make(model_component, {});
    QQmlComponent empty_component(&engine);
    empty_component.setData("import QtQuick\nListModel {}", QUrl());
    auto const empty = make(empty_component, {});
    QQmlComponent selector(&engine);
    selector.setData(selector_source, QUrl());

    QQuickWindow window;
    window.resize(1280, 800);
    window.show();
    QSignalSpy exposed(&window, &QQuickWindow::frameSwapped);
    exposed.wait(2000);
    Figures figures;
    // The first round loads the module's types; it is not counted.
    measure_once(selector, window, empty.get(), rows.get(), figures);
    figures = {};
    for (int round = 0; round < rounds; ++round)
        measure_once(selector, window, empty.get(), rows.get(), figures);

    auto const shown = std::max(figures.rows_shown, 1);
    std::vector<double> row_cpu;
    for (std::size_t round = 0; round < figures.rows_cpu.size(); ++round)
        row_cpu.push_back((figures.rows_cpu[round] - figures.unchanged_cpu[round]) / shown);
    std::printf("document lists, the frame that shows their rows, median of %d (load %s)\n", rounds, kivo::bench::load_average().c_str());
    std::printf("                                 wall ms   GUI CPU ms\n");
    std::printf("  unchanged frame (baseline):    %7.2f     %7.2f\n", kivo::bench::median(figures.unchanged_wall),
                kivo::bench::median(figures.unchanged_cpu));
    std::printf("  %d lists filled, %3d rows:     %7.2f     %7.2f\n", lists, figures.rows_shown,
                kivo::bench::median(figures.rows_wall), kivo::bench::median(figures.rows_cpu));
    std::printf("  one row, GUI CPU ms:          median %6.3f, least %6.3f\n", kivo::bench::median(row_cpu),
                std::ranges::min(row_cpu));
    return 0;
}
