// The plate layout editor's frames, rendered with the GPU scene graph on a private X display:
//   - the first frame of the editor showing a full 96-well regression layout (blanks, standards in
//     duplicate, samples), from creating the editor to the frame on screen;
//   - painting a 12-well block (a 4 x 3 replication pattern): from the preview's start, and from
//     its commit, to the next frame, against the 16.7 ms of one frame at 60 Hz;
//   - the baseline: a frame of the same window in which nothing changed (with software OpenGL on
//     a busy machine, drawing the window alone takes a good part of a frame).
// Usage: bench_plate_layout [repeats]

#include "plate_components.h"

#include "data/protocol/plate/plate_layout_overlay_model.h"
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

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(Ostrel_AppPlugin)
Q_IMPORT_QML_PLUGIN(Ostrel_HighlightPlugin)
Q_IMPORT_QML_PLUGIN(Ostrel_Highlight_FrostedGlassPlugin)

namespace {

using namespace kivo::test::plate;
using Clock = std::chrono::steady_clock;
using data::protocol::plate::PlateLayoutOverlayModel;
using data::protocol::miravex::MiravexProtocol;

// Blanks in A1-A2, seven standards in duplicate down columns 1-2, forty samples in duplicate
// across columns 3-12.
MiravexProtocol full_layout_protocol()
{
    auto const standards = standard({0.0, 1.0, 2.5, 5.0, 10.0, 25.0, 50.0});
    std::vector<std::string> ids;
    for (int sample = 1; sample <= 40; ++sample)
        ids.push_back("P" + std::to_string(sample));
    auto const group = samples(ids);
    auto const blanks = blank("BK", true, 1);
    std::vector<Assignment> wells{{0, blanks.id, 0}, {1, blanks.id, 0}};
    for (int row = 1; row < 8; ++row)
        for (int column = 0; column < 2; ++column)
            wells.push_back({static_cast<std::size_t>(row * 12 + column), standards.id, row - 1});
    for (int row = 0; row < 8; ++row)
        for (int column = 2; column < 12; ++column)
            wells.push_back({static_cast<std::size_t>(row * 12 + column), group.id, row * 5 + (column - 2) / 2});
    return MiravexProtocol(
        record_of({.known = {standards}, .unknown = {group}, .control = {blanks}, .layout = layout(96, wells)}));
}

// Waits for the window's next frame; the time it took.
double until_next_frame(QQuickWindow& window, Clock::time_point start)
{
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    window.update();
    swapped.wait(2000);
    return kivo::bench::milliseconds(Clock::now() - start);
}

struct Figures {
    std::vector<double> first_frame;
    std::vector<double> preview;
    std::vector<double> commit;
    std::vector<double> unchanged;
};

// In a window that already draws, as the editor appears in the running application: a new
// window's first frames are spent compiling its graphics pipelines.
void measure_once(QQmlEngine& engine, QQuickWindow& window, Figures& figures)
{
    auto protocol = full_layout_protocol();
    auto const sample_id = id_text(*protocol.unknown_components().front());

    QQmlComponent component(&engine);
    component.setData("import Ostrel.App\nPlateLayoutEditor {}", QUrl());
    auto const start = Clock::now();
    std::unique_ptr<QObject> object(component.createWithInitialProperties(
        {{QStringLiteral("protocol"), QVariant::fromValue(static_cast<QObject*>(&protocol))}}));
    auto* editor = qobject_cast<QQuickItem*>(object.get());
    if (!editor) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    editor->setParentItem(window.contentItem());
    figures.first_frame.push_back(until_next_frame(window, start));

    auto* overlay = editor->property("model").value<PlateLayoutOverlayModel*>();
    auto const preview_start = Clock::now();
    overlay->begin_overlay(50, sample_id, 40, false, 4, 3);
    figures.preview.push_back(until_next_frame(window, preview_start));
    auto const commit_start = Clock::now();
    overlay->commit_overlay();
    figures.commit.push_back(until_next_frame(window, commit_start));
    figures.unchanged.push_back(until_next_frame(window, Clock::now()));
}

} // namespace

int main(int argc, char** argv)
{
    kivo::test::VirtualDisplay display;
    kivo::test::use_gpu_scene_graph();
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    auto const repeats = argc > 1 ? std::atoi(argv[1]) : 15;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(760, 760);
    window.show();
    QSignalSpy exposed(&window, &QQuickWindow::frameSwapped);
    exposed.wait(2000);
    Figures figures;
    // The first round loads the module's types and pictures; it is not counted.
    measure_once(engine, window, figures);
    figures = {};
    for (int round = 0; round < repeats; ++round)
        measure_once(engine, window, figures);
    std::printf("plate layout editor, full 96-well layout, median of %d\n", repeats);
    std::printf("  first frame:                     %7.2f ms\n", kivo::bench::median(figures.first_frame));
    std::printf("  12-well block previewed, frame:  %7.2f ms (one frame at 60 Hz: 16.67 ms)\n",
                kivo::bench::median(figures.preview));
    std::printf("  12-well block written, frame:    %7.2f ms\n", kivo::bench::median(figures.commit));
    std::printf("  frame with nothing changed:      %7.2f ms (baseline)\n", kivo::bench::median(figures.unchanged));
    return 0;
}
