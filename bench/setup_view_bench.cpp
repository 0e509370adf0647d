// Opening a protocol on the protocols page as a user does, with a click on its row in the protocol
// list, in the application's own window (its own process; run under Xvfb for a real display).
// Fills a private data folder with two 96-well fluorescence protocols whose plate layouts are full
// (96 assigned wells) and the step benches' single-cuvette protocols, filled in every part a user
// fills (tests/app/full_protocols.cpp), of which the one of 20 workflow steps is opened; starts Kivo on it as the application starts, then opens
// them in turn (plate A, the cuvette, plate A, plate B, ...): an open either changes the class of
// the protocol shown (its cards are made anew) or keeps it (the cards stay and follow the new
// protocol). Per kind of open, the median and the longest over the opens of:
//   - the time from the click to the frame that shows the page complete (the protocol current, no
//     card still loading, no busy indicator turning, the lock row below the cards shown);
//   - the longest gap between two turns of the GUI thread's event loop (a heartbeat every
//     millisecond), by wall time and besides the frames drawn in it: how long a click or a key
//     waited for the application's own work;
//   - the most CPU time the GUI thread spent in one gap besides the frames: the gap a quiet
//     machine would have, where a loaded one stretches the wall time.
// The last line holds the longest gap besides frames to its goal: no gap over 50 ms on a quiet
// machine (the load average beside it says how quiet the machine was). A set-up that fails (the
// store not filled, the protocols not listed, a row not shown, an open that does not complete)
// exits non-zero and prints no table.
// Usage: bench_setup_view [opens]

#include "bench_timing.h"
#include "gui_heartbeat.h"
#include "plate_components.h"
#include "probed_application.h"
#include "step_protocols.h"
#include "window_probe.h"

#include "controllers/protocol/protocol_controller.h"
#include "data/document_list/document_sort_filter_model.h"
#include "data/protocol/miravex/miravex_protocol_manager.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using controllers::protocol::ProtocolController;
using data::protocol::BaseProtocol;

Q_IMPORT_QML_PLUGIN(Ostrel_AppPlugin)

namespace {

using kivo::test::find_item;
namespace plate = kivo::test::plate;

constexpr char const* child_variable = "KIVO_BENCH_SETUP_CHILD";
constexpr char const* opens_variable = "KIVO_BENCH_SETUP_OPENS";
constexpr int role_protocol = 258;
constexpr std::size_t cuvette_steps = 20;
constexpr double goal_gap_ms = 50;
// The longest an open may take before the bench gives up on it.
constexpr qint64 open_cap_ms = 60'000;
// How often an open looks whether its page is complete: by time, as a turn that draws a frame
// takes tens of ms and a count of turns would leave the page complete and unseen for as many.
constexpr qint64 check_interval_ms = 4;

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
    (void)miravex->list_model().emplace(0, full_plate("Plate A"));
    auto const second = miravex->list_model().emplace(0, full_plate("Plate B"));
    auto const pelquin = store.protocols->manager<data::protocol::pelquin::PelquinProtocolManager>();
    // The step benches' single-cuvette protocols; the one of 20 steps is opened here.
    auto const cuvettes = kivo::bench::add_step_protocols(*pelquin);
    // Waits for every write asked for before.
    (void)miravex->stored(second->id());
    (void)pelquin->stored(cuvettes.shorter->id());
}

struct Open {
    bool other_class = false;
    double complete_ms = 0;
    double gap_ms = 0;
    double gap_besides_frames_ms = 0;
    double cpu_besides_frames_ms = 0;
};

void post_mouse(QQuickWindow* window, QEvent::Type type, QPointF position)
{
    auto const buttons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons();
    auto* event = new QMouseEvent(type, position, window->mapToGlobal(position), Qt::LeftButton, buttons, Qt::NoModifier);
    event->setTimestamp(static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()));
    QCoreApplication::postEvent(window, event);
}

// Anything on the page still being made or waited for: a loader loading, a busy indicator shown.
bool busy(QQuickItem const& item)
{
    for (auto const* child : item.childItems()) {
        auto const loader = child->inherits("QQuickLoader");
        if (!child->isVisible() && !loader)
            continue;
        if (loader && child->property("status").toInt() == 2)
            return true;
        if (child->inherits("QQuickBusyIndicator") && child->isVisible() && child->property("running").toBool())
            return true;
        if (busy(*child))
            return true;
    }
    return false;
}

class Probe {
public:
    Probe(QQuickWindow* window, int opens)
        : window_(window), opens_left_(opens), heartbeat_(frames_, [this] { tick(); })
    {
        controller_ = ProtocolController::create(nullptr, nullptr);
        auto* model = controller_->protocols();
        std::vector<BaseProtocol*> plates;
        BaseProtocol* cuvette = nullptr;
        for (int row = 0; row < model->rowCount(); ++row) {
            auto* protocol = model->data(model->index(row, 0), role_protocol).value<BaseProtocol*>();
            if (qobject_cast<data::protocol::pelquin::PelquinProtocol*>(protocol)) {
                if (protocol->workflow_steps().size() == cuvette_steps)
                    cuvette = protocol;
            } else if (protocol) {
                plates.push_back(protocol);
            }
        }
        if (plates.size() == 2 && cuvette)
            plan_ = {plates[0], cuvette, plates[0], plates[1]};
        frames_.watch(window_);
    }

    [[nodiscard]] bool ready() const { return !plan_.empty(); }

    void start()
    {
        std::printf("load average %s\n", kivo::bench::load_average().c_str());
        std::fflush(stdout);
        // The first open makes the page; it is no switch and is not counted.
        choose(plan_.back(), false);
    }

private:
    void fail(char const* why)
    {
        std::printf("%s: nothing measured\n", why);
        std::fflush(stdout);
        QCoreApplication::exit(1);
    }

    // The row of the protocol in the list on the left, as it shows now.
    [[nodiscard]] QQuickItem* row_of(BaseProtocol const* protocol) const
    {
        auto* selector = find_item(QStringLiteral("protocolSelector"));
        auto* list = selector ? selector->findChild<QQuickItem*>(QStringLiteral("documentList")) : nullptr;
        auto* model = controller_->protocols();
        for (int row = 0; list && row < model->rowCount(); ++row) {
            if (model->data(model->index(row, 0), role_protocol).value<BaseProtocol*>() != protocol)
                continue;
            QQuickItem* item = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
            return item != nullptr && item->isVisible() ? item : nullptr;
        }
        return nullptr;
    }

    // A press and a release in the middle of the protocol's row, through the window's event queue.
    void choose(BaseProtocol* target, bool counted)
    {
        auto* row = row_of(target);
        if (row == nullptr) {
            fail("the protocol's row is not shown");
            return;
        }
        open_ = Open{.other_class = controller_->current_protocol() != nullptr
                                    && controller_->current_protocol()->metaObject() != target->metaObject()};
        target_ = target;
        counted_ = counted;
        waiting_ = true;
        drawing_ = false;
        heartbeat_.start();
        clicked_.start();
        checked_.start();
        auto const centre = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
        post_mouse(window_, QEvent::MouseButtonPress, centre);
        post_mouse(window_, QEvent::MouseButtonRelease, centre);
    }

    // The page shows the protocol whole: its cards show top down, the lock row below them last.
    [[nodiscard]] bool page_complete() const
    {
        auto const* content = find_item(QStringLiteral("setupContent"));
        auto const* lock_row = find_item(QStringLiteral("lockRow"));
        return controller_->current_protocol() == target_ && !controller_->protocol_ui_updating() && content != nullptr
               && content->isVisible() && !busy(*content) && lock_row != nullptr && lock_row->isVisible();
    }

    void tick()
    {
        if (!waiting_ || drawing_)
            return;
        if (clicked_.elapsed() > open_cap_ms) {
            waiting_ = false;
            fail("the protocol's page did not complete within a minute");
            return;
        }
        if (checked_.elapsed() < check_interval_ms)
            return;
        checked_.start();
        if (page_complete())
            draw_complete_page();
    }

    // The page is complete once the window has drawn it.
    void draw_complete_page()
    {
        drawing_ = true;
        QObject::connect(window_, &QQuickWindow::frameSwapped, window_, [this] {
            // Up to the frame: a window kept from its loop until then had no beat since.
            heartbeat_.beat();
            heartbeat_.stop();
            waiting_ = false;
            open_.complete_ms = static_cast<double>(clicked_.nsecsElapsed()) / 1e6;
            open_.gap_ms = heartbeat_.longest_gap_ms();
            open_.gap_besides_frames_ms = heartbeat_.longest_gap_besides_frames_ms();
            open_.cpu_besides_frames_ms = heartbeat_.most_cpu_besides_frames_ms();
            if (counted_)
                opens_.push_back(open_);
            // Outside the frame's presentation, and after a rest, as a user's next click comes.
            QTimer::singleShot(200, window_, [this] { next(); });
        }, Qt::SingleShotConnection);
        window_->update();
    }

    void next()
    {
        if (opens_left_ == 0) {
            report();
            return;
        }
        --opens_left_;
        choose(plan_[next_++ % plan_.size()], true);
    }

    void report() const
    {
        auto const row = [this](char const* what, bool other_class) {
            std::vector<double> complete;
            std::vector<double> gaps;
            std::vector<double> besides;
            std::vector<double> cpu;
            for (auto const& open : opens_) {
                if (open.other_class != other_class)
                    continue;
                complete.push_back(open.complete_ms);
                gaps.push_back(open.gap_ms);
                besides.push_back(open.gap_besides_frames_ms);
                cpu.push_back(open.cpu_besides_frames_ms);
            }
            if (complete.empty())
                return;
            std::printf("  %-22s %5zu %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f\n", what, complete.size(),
                        kivo::bench::median(complete), *std::ranges::max_element(complete), kivo::bench::median(gaps),
                        *std::ranges::max_element(gaps), kivo::bench::median(besides),
                        *std::ranges::max_element(besides), kivo::bench::median(cpu), *std::ranges::max_element(cpu));
        };
        std::printf("load average %s\n", kivo::bench::load_average().c_str());
        std::printf("  %-22s %5s %19s %19s %19s %19s\n", "", "", "click to complete", "longest GUI gap",
                    "gap besides frames", "its CPU, besides");
        std::printf("  %-22s %5s %9s %9s %9s %9s %9s %9s %9s %9s\n", "opens, ms", "count", "median", "max", "median",
                    "max", "median", "max", "median", "max");
        row("of another class", true);
        row("of the same class", false);
        double worst = 0;
        double worst_cpu = 0;
        for (auto const& open : opens_) {
            worst = std::max(worst, open.gap_besides_frames_ms);
            worst_cpu = std::max(worst_cpu, open.cpu_besides_frames_ms);
        }
        std::printf("GUI-thread stall opening a protocol: longest gap besides frames %.1f ms (the most CPU in a gap "
                    "besides frames %.1f ms), %.2fx the goal of no gap over %.0f ms on a quiet machine (load average "
                    "%s): %s\n",
                    worst, worst_cpu, worst / goal_gap_ms, goal_gap_ms, kivo::bench::load_average().c_str(),
                    worst <= goal_gap_ms ? "met" : "missed");
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QQuickWindow* window_;
    int opens_left_;
    kivo::bench::FrameTime frames_;
    kivo::bench::GuiHeartbeat heartbeat_;
    ProtocolController* controller_ = nullptr;
    std::vector<BaseProtocol*> plan_;
    std::size_t next_ = 0;
    std::vector<Open> opens_;
    Open open_;
    BaseProtocol const* target_ = nullptr;
    bool counted_ = false;
    bool waiting_ = false;
    bool drawing_ = false;
    QElapsedTimer clicked_;
    QElapsedTimer checked_;
};

void attach_probe()
{
    kivo::bench::when_protocols_listed(4, [](QQuickWindow* window) {
        auto* probe = new Probe(window, std::max(4, qEnvironmentVariableIntValue(opens_variable)));
        if (!probe->ready()) {
            std::printf("the protocols page does not list the stored protocols: nothing measured\n");
            std::fflush(stdout);
            QCoreApplication::exit(1);
            return;
        }
        probe->start();
    });
}

} // namespace

int main(int argc, char** argv)
{
    auto const opens = argc > 1 ? std::max(4, std::atoi(argv[1])) : 40;
    return kivo::bench::run_bench(argc, argv,
                                  {.child_variable = child_variable,
                                   .probe = &attach_probe,
                                   .fill = &fill_store,
                                   .seeded = 4,
                                   .variables = {{QString::fromLatin1(opens_variable), QString::number(opens)}},
                                   .limit_ms = 600'000});
}
