// Opening a protocol on the protocols page: the time from choosing a protocol to the first frame
// that shows its setup cards. Fills a private data folder with two 96-well fluorescence protocols
// whose plate layouts are full (96 assigned wells) and a single-cuvette protocol, starts Kivo on it
// as the application starts (its own process), then switches between them and reports, per kind
// of switch, the mean and the longest time over the switches:
//   - to a protocol of another class (its cards are built anew);
//   - to another protocol of the same class (the cards stay and follow the new protocol).
// Usage: bench_setup_view [switches]

#include "plate_components.h"

#include "data/document_list/document_sort_filter_model.h"
#include "data/protocol/miravex/miravex_protocol_manager.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"
#include "probed_application.h"
#include "controllers/protocol/protocol_controller.h"
#include "window_probe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

using controllers::protocol::ProtocolController;

Q_IMPORT_QML_PLUGIN(Ostrel_AppPlugin)

namespace {

using kivo::test::find_item;
using kivo::test::main_window;
namespace plate = kivo::test::plate;

constexpr char const* child_variable = "KIVO_BENCH_SETUP_CHILD";
constexpr int role_protocol = 258;

// A fluorescence protocol whose 96 wells each hold one row of a sample group.
data::protocol::miravex::MiravexProtocol::Data full_plate(std::string const& name)
{
    std::vector<std::string> ids;
    std::vector<plate::Assignment> assignments;
    for (std::size_t well = 0; well < 96; ++well)
        ids.push_back("S" + std::to_string(well + 1));
    auto const samples = plate::samples(ids);
    for (std::size_t well = 0; well < 96; ++well)
        assignments.push_back({well, samples.id, static_cast<int>(well)});
    auto record = plate::record_of(plate::PlateSetup{
        .known = {}, .unknown = {samples}, .control = {plate::blank()}, .layout = plate::layout(96, assignments)});
    data::protocol::miravex::MiravexProtocol protocol(record);
    protocol.set_name(name);
    protocol.set_filter_set(426, 498, 507, 584);
    auto data = protocol.data();
    data.fresh = false;
    return data;
}

// Stores the protocols through the application's own data managers, and the known reader types,
// so the next start shows the workspace on the protocols page.
void fill_store(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    auto const store = kivo::bench::open_application_store({0, 4});
    auto const miravex = store.protocols->manager<data::protocol::miravex::MiravexProtocolManager>();
    auto const first = miravex->list_model().emplace(0, full_plate("Plate A"));
    auto const second = miravex->list_model().emplace(0, full_plate("Plate B"));
    auto const pelquin = store.protocols->manager<data::protocol::pelquin::PelquinProtocolManager>();
    auto const cuvette = pelquin->list_model().emplace(0);
    cuvette->set_name("Cuvette");
    cuvette->q_set_new(false);
    // Waits for every write asked for before.
    (void)miravex->stored(second->id());
    (void)pelquin->stored(cuvette->id());
}

struct Probe {
    std::vector<data::protocol::BaseProtocol*> targets;
    std::size_t next = 0;
    std::size_t switches = 0;
    bool awaiting_frame = false;
    QElapsedTimer timer;
    std::vector<double> other_class_ms;
    std::vector<double> same_class_ms;
    data::protocol::BaseProtocol* previous = nullptr;
};

void report(char const* what, std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    auto const n = values.size();
    auto const mean = n ? std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(n) : 0.0;
    std::printf("%s switches %zu mean-ms %.1f median-ms %.1f max-ms %.1f\n", what, n, mean, n ? values[n / 2] : 0.0,
                n ? values.back() : 0.0);
}

void switch_next(std::shared_ptr<Probe> const& probe)
{
    auto* controller = ProtocolController::create(nullptr, nullptr);
    if (probe->switches == 0) {
        report("other-class", probe->other_class_ms);
        report("same-class", probe->same_class_ms);
        std::fflush(stdout);
        QCoreApplication::quit();
        return;
    }
    --probe->switches;
    probe->previous = controller->current_protocol();
    auto* target = probe->targets[probe->next++ % probe->targets.size()];
    probe->timer.start();
    controller->set_current_protocol(target);
}

void on_frame(std::shared_ptr<Probe> const& probe)
{
    auto* controller = ProtocolController::create(nullptr, nullptr);
    if (!probe->awaiting_frame || controller->protocol_ui_updating())
        return;
    probe->awaiting_frame = false;
    auto const ms = static_cast<double>(probe->timer.nsecsElapsed()) / 1e6;
    auto const* current = controller->current_protocol();
    auto const same = probe->previous && current && probe->previous->metaObject() == current->metaObject();
    if (probe->previous)
        (same ? probe->same_class_ms : probe->other_class_ms).push_back(ms);
    QTimer::singleShot(50, [probe] { switch_next(probe); });
}

void start_switching(std::shared_ptr<Probe> const& probe, QQuickWindow* window)
{
    auto* controller = ProtocolController::create(nullptr, nullptr);
    auto* model = controller->protocols();
    std::vector<data::protocol::BaseProtocol*> plates;
    data::protocol::BaseProtocol* cuvette = nullptr;
    for (int row = 0; row < model->rowCount(); ++row) {
        auto* protocol = model->data(model->index(row, 0), role_protocol).value<data::protocol::BaseProtocol*>();
        if (qobject_cast<data::protocol::pelquin::PelquinProtocol*>(protocol))
            cuvette = protocol;
        else if (protocol)
            plates.push_back(protocol);
    }
    // Plate A, cuvette, plate A, plate B, ...: switches of either kind in turn.
    probe->targets = {plates.at(0), cuvette, plates.at(0), plates.at(1)};
    QObject::connect(controller, &ProtocolController::protocol_ui_updating_changed, window, [probe, controller, window] {
        if (!controller->protocol_ui_updating()) {
            probe->awaiting_frame = true;
            window->update();
        }
    });
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [probe] { on_frame(probe); });
    switch_next(probe);
}

void attach_probe()
{
    auto const probe = std::make_shared<Probe>();
    probe->switches = static_cast<std::size_t>(qEnvironmentVariableIntValue("KIVO_BENCH_SETUP_SWITCHES")) + 1;
    kivo::bench::when_protocols_listed(3, [probe](QQuickWindow* window) { start_switching(probe, window); });
}

} // namespace

int main(int argc, char** argv)
{
    auto const switches = argc > 1 ? std::max(4, std::atoi(argv[1])) : 40;
    return kivo::bench::run_bench(argc, argv,
                                  {.child_variable = child_variable,
                                   .probe = &attach_probe,
                                   .fill = &fill_store,
                                   .seeded = 3,
                                   .variables = {{QStringLiteral("KIVO_BENCH_SETUP_SWITCHES"), QString::number(switches)}},
                                   .limit_ms = 300'000});
}
