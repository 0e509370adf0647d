// The rows of a document list, the list the protocols and results pages fill at start-up: the
// first frame of a document selector whose list shows a screen of rows, against the same selector
// with an empty list, both in turn and rendered with the GPU scene graph on a private X display.
// Per round: from making the selector to its first frame on screen, wall and the GUI thread's CPU
// time; the difference over the rows shown is what building and drawing one row costs, the share
// of a frame a list that first shows has to fit into (one frame at 60 Hz: 16.67 ms).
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

// Four lists side by side, as many rows as a frame of a tall window shows, so that a row's cost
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
    std::vector<double> empty_wall;
    std::vector<double> empty_cpu;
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

// Makes a selector over `model` in `window` and waits for the frame that shows it; the selector
// stays until the next call drops it.
Timing first_frame(QQmlComponent& component, QQuickWindow& window, QObject* model, std::unique_ptr<QObject>& kept)
{
    kept.reset();
    QSignalSpy settled(&window, &QQuickWindow::frameSwapped);
    window.update();
    settled.wait(2000);
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    auto const start = Clock::now();
    auto const start_cpu = kivo::bench::thread_cpu_milliseconds();
    kept = make(component, {{QStringLiteral("model"), QVariant::fromValue(model)}});
    qobject_cast<QQuickItem*>(kept.get())->setParentItem(window.contentItem());
    swapped.wait(2000);
    return {kivo::bench::milliseconds(Clock::now() - start), kivo::bench::thread_cpu_milliseconds() - start_cpu};
}

void measure_once(QQmlComponent& selector, QQuickWindow& window, QObject* empty, QObject* rows, Figures& figures)
{
    std::unique_ptr<QObject> kept;
    auto const without = first_frame(selector, window, empty, kept);
    figures.empty_wall.push_back(without.wall);
    figures.empty_cpu.push_back(without.cpu);
    auto const with = first_frame(selector, window, rows, kept);
    figures.rows_wall.push_back(with.wall);
    figures.rows_cpu.push_back(with.cpu);
    figures.rows_shown = rows_shown(*qobject_cast<QQuickItem*>(kept.get()));
}

} // namespace

int main(int argc, char** argv)
{
    kivo::test::VirtualDisplay display;
    kivo::test::use_gpu_scene_graph();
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
        row_cpu.push_back((figures.rows_cpu[round] - figures.empty_cpu[round]) / shown);
    std::printf("document lists, first frame, median of %d (load %s)\n", rounds, kivo::bench::load_average().c_str());
    std::printf("                                 wall ms   GUI CPU ms\n");
    std::printf("  %d empty lists (baseline):   %7.2f     %7.2f\n", lists, kivo::bench::median(figures.empty_wall),
                kivo::bench::median(figures.empty_cpu));
    std::printf("  %d lists, %3d rows shown:     %7.2f     %7.2f\n", lists, figures.rows_shown,
                kivo::bench::median(figures.rows_wall), kivo::bench::median(figures.rows_cpu));
    std::printf("  one row, GUI CPU ms:          median %6.3f, least %6.3f\n", kivo::bench::median(row_cpu),
                std::ranges::min(row_cpu));
    return 0;
}
