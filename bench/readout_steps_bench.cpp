// Running a protocol of 2,001 workflow steps on the readout page against one of 20, in the
// application's own window (its own process), on the simulated readers it starts with:
//   - single-cuvette: the protocol filled in every part a user fills (tests/app/full_protocols.cpp,
//     two custom steps of its own) at its most readouts, 1,000 with the 999 timers between them,
//     and at 9 readouts with one custom step more; both stored, read at 405 nm;
//   - plate: the plate reader's ready-to-run protocol with custom steps before its readout step,
//     2,000 of them and 19.
// The four in turn, `rounds` times; per run:
//   - the time from the start to the first frame that shows the readout page with the card of the
//     step the run stands at in the strip's view, and the part of it the workflow's own start took
//     (its state machine of a few states per step is built there);
//   - the longest gap of the GUI thread's event loop meanwhile (a heartbeat every millisecond), in
//     wall time and the GUI thread's CPU time in it;
//   - the peak resident memory meanwhile, above that of the start before any run;
//   - the step cards made;
// then, on the plate runs, the run advanced by Next through 15 custom steps, each as soon as the
// last one shows: the time from a Next to the frame that shows the next step's card, the longest
// GUI-thread gap over the 15, and how many of the 15 cards came into the strip's view by
// themselves (within 2 s).
// Usage: bench_readout_steps [rounds]

#include "bench_timing.h"
#include "gui_heartbeat.h"
#include "probed_application.h"
#include "step_protocols.h"
#include "window_probe.h"

#include "controllers/readout/readout_controller.h"
#include "data/document_list/document_sort_filter_model.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"
#include "data/protocol/protocol_list_model.h"
#include "readout/base_workflow.h"
#include "device/typed_device_model.h"

#include "devices/device.h"
#include "foundation/device/device_model.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using controllers::readout::ReadoutController;
using data::protocol::BaseProtocol;
using data::protocol::pelquin::PelquinProtocol;
using osr::devices::Device;

Q_IMPORT_QML_PLUGIN(Ostrel_AppPlugin)

namespace {

using kivo::test::find_item;
using kivo::test::main_window;

constexpr char const* child_variable = "KIVO_BENCH_READOUT_STEPS_CHILD";
constexpr char const* rounds_variable = "KIVO_BENCH_READOUT_STEPS_ROUNDS";
constexpr int readout_page = 1;
constexpr std::size_t long_steps = 2001;
constexpr std::size_t short_steps = 20;
constexpr int advances = 15;
// The longest a start or an advance may take before the bench gives up on it, and the readers' opening.
constexpr qint64 cap_ms = 300'000;
constexpr qint64 readers_cap_ms = 60'000;
constexpr qint64 in_view_cap_ms = 2'000;

ReadoutController* readout()
{
    return ReadoutController::create(nullptr, nullptr);
}

// Stores the two single-cuvette protocols through the application's own data managers, at a
// wavelength the simulated reader offers.
void fill_store(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    auto const store = kivo::bench::open_application_store({0, 4});
    auto const pelquin = store.protocols->manager<data::protocol::pelquin::PelquinProtocolManager>();
    auto const [longest, shorter] = kivo::bench::add_step_protocols(*pelquin);
    for (auto const& protocol : {longest, shorter})
        protocol->set_wavelength(405);
    // Waits for every write asked for before.
    (void)pelquin->stored(shorter->id());
    std::printf("stored protocols of %zu and %zu workflow steps\n", longest->workflow_steps().size(),
                shorter->workflow_steps().size());
}

// The listed open reader that measures with the feature; null before it is listed.
Device* reader_with(Device::DeviceFeature feature)
{
    auto const* model = readout()->devices();
    for (int row = 0; row < model->rowCount(); ++row) {
        auto* device = model->index(row, 0).data(osr::foundation::device::DeviceModel::DeviceRole).value<Device*>();
        if (device && device->isOpen() && device->hasFeature(feature))
            return device;
    }
    return nullptr;
}

// The stored single-cuvette protocol of that many workflow steps; null before it is listed.
BaseProtocol* stored_protocol(std::size_t steps)
{
    auto const* model = readout()->protocols();
    for (int row = 0; row < model->rowCount(); ++row) {
        auto* protocol = model->index(row, 0).data(data::protocol::ProtocolListModel::ProtocolRole).value<BaseProtocol*>();
        if (qobject_cast<PelquinProtocol*>(protocol) && protocol->workflow_steps().size() == steps)
            return protocol;
    }
    return nullptr;
}

// The step cards the item holds, shown or kept by a view.
int step_cards(QQuickItem* item)
{
    int count = 0;
    for (auto* child : item->childItems())
        count += (child->objectName().startsWith(QStringLiteral("stepCard")) ? 1 : 0) + step_cards(child);
    return count;
}

// Whether the card lies whole within the strip's view.
bool in_strip_view(QQuickItem* card)
{
    auto* strip = find_item(QStringLiteral("stepStrip"));
    if (!card || !strip)
        return false;
    auto const box = card->mapRectToItem(strip, QRectF(0, 0, card->width(), card->height()));
    return box.left() >= -0.5 && box.right() <= strip->width() + 0.5;
}

// The card of the step the run stands at, made and shown on the running readout panel.
QQuickItem* current_card()
{
    auto* workflow = readout()->current_workflow();
    auto* panel = find_item(QStringLiteral("runningReadoutPanel"));
    if (!workflow || workflow->step() < 0 || !panel || !panel->isVisible())
        return nullptr;
    auto* card = find_item(QStringLiteral("stepCard%1").arg(workflow->step()));
    return card && card->isVisible() ? card : nullptr;
}

bool current_step_in_view()
{
    return in_strip_view(current_card());
}

struct Kind {
    char const* name;
    bool plate;
};

constexpr Kind cuvette{"single-cuvette", false};
constexpr Kind plate{"plate", true};

struct Run {
    Kind kind;
    std::size_t steps = 0;
    double ms = 0;
    double start_ms = 0;
    double gap_ms = 0;
    double gap_cpu_ms = 0;
    double peak_above_empty_mb = 0;
    double growth_mb = 0;
    double cards = 0;
    double advance_ms = 0;
    double advance_gap_ms = 0;
    double advances_in_view = 0;
};

class Probe {
public:
    Probe(QQuickWindow* window, int rounds) : window_(window), rounds_(rounds), heartbeat_([this] { tick(); })
    {
        QObject::connect(window_, &QQuickWindow::frameSwapped, window_, [this] { on_frame(); });
    }

    void start()
    {
        auto* stack = find_item(QStringLiteral("mainViewStack"));
        if (!stack || !reader_with(Device::DF_AbsorbanceMeasurement) || !reader_with(Device::DF_FluorescenceMeasurement)
            || !stored_protocol(long_steps) || !stored_protocol(short_steps)) {
            std::printf("the readout page lists no simulated readers or not the stored protocols: nothing measured\n");
            QCoreApplication::exit(1);
            return;
        }
        stack->setProperty("currentIndex", readout_page);
        empty_mb_ = kivo::bench::status_mb("self", "VmRSS");
        std::printf("load average %s\n", kivo::bench::load_average().c_str());
        for (int round = 0; round < rounds_; ++round)
            for (auto const& kind : {cuvette, plate})
                for (auto const steps : {short_steps, long_steps})
                    plan_.push_back({.kind = kind, .steps = steps});
        QTimer::singleShot(200, window_, [this] { next(); });
    }

private:
    void next()
    {
        if (plan_.empty()) {
            report();
            return;
        }
        run_ = plan_.front();
        plan_.erase(plan_.begin());
        if (!choose())
            return;
        kivo::bench::reset_peak_memory();
        auto const before_mb = kivo::bench::status_mb("self", "VmRSS");
        wait_for(&current_step_in_view, [this, before_mb] {
            run_.ms = static_cast<double>(timer_.nsecsElapsed()) / 1e6;
            run_.gap_ms = heartbeat_.longest_gap_ms();
            run_.gap_cpu_ms = heartbeat_.longest_gap_cpu_ms();
            run_.peak_above_empty_mb = kivo::bench::status_mb("self", "VmHWM") - empty_mb_;
            run_.growth_mb = kivo::bench::status_mb("self", "VmHWM") - before_mb;
            run_.cards = step_cards(find_item(QStringLiteral("runningReadoutPanel")));
            std::printf("%s run of %zu steps: page in %.0f ms (the workflow's start %.0f ms), longest GUI gap %.1f ms (CPU "
                        "%.1f ms), peak %.0f MB above the empty start (%.0f MB above the run's start), %.0f step cards\n",
                        run_.kind.name, run_.steps, run_.ms, run_.start_ms, run_.gap_ms, run_.gap_cpu_ms,
                        run_.peak_above_empty_mb, run_.growth_mb, run_.cards);
            std::fflush(stdout);
            if (run_.kind.plate)
                advance(0, 0);
            else
                finish();
        });
        QElapsedTimer start;
        start.start();
        readout()->start_workflow();
        run_.start_ms = static_cast<double>(start.nsecsElapsed()) / 1e6;
    }

    // Makes the run's reader and protocol current; false (the bench ended) when they cannot run.
    bool choose()
    {
        auto* controller = readout();
        controller->set_current_device(reader_with(run_.kind.plate ? Device::DF_FluorescenceMeasurement
                                                                   : Device::DF_AbsorbanceMeasurement));
        if (run_.kind.plate) {
            controller->set_default_device_protocol();
            auto* protocol = controller->current_protocol_ptr();
            while (protocol && protocol->workflow_steps().size() < run_.steps)
                protocol->add_workflow_step(0, osr::foundation::data::module::v1::WorkflowSteps::Custom{});
        } else {
            controller->set_current_protocol(stored_protocol(run_.steps));
        }
        auto const* protocol = controller->current_protocol_ptr();
        if (!protocol || protocol->workflow_steps().size() != run_.steps
            || !controller->current_protocol_errors_list().isEmpty()) {
            std::printf("the %s protocol of %zu steps cannot run (%s): nothing measured\n", run_.kind.name, run_.steps,
                        qPrintable(controller->current_protocol_errors_list().join(QStringLiteral("; "))));
            QCoreApplication::exit(1);
            return false;
        }
        return true;
    }

    // Next, as soon as the step before shows, until the run stands `advances` steps further.
    void advance(int done, double slowest_gap)
    {
        if (done == advances) {
            run_.advance_ms /= advances;
            run_.advance_gap_ms = slowest_gap;
            std::printf("  advanced %d steps: %.1f ms per step, longest GUI gap %.1f ms, %.0f came into view\n", advances,
                        run_.advance_ms, run_.advance_gap_ms, run_.advances_in_view);
            std::fflush(stdout);
            finish();
            return;
        }
        auto const target = readout()->current_workflow()->step() + 1;
        wait_for(
            [target] {
                auto* workflow = readout()->current_workflow();
                return workflow && workflow->step() == target && current_card() != nullptr;
            },
            [this, done, slowest_gap] {
                run_.advance_ms += static_cast<double>(timer_.nsecsElapsed()) / 1e6;
                auto const gap = std::max(slowest_gap, heartbeat_.longest_gap_ms());
                wait_for(
                    &current_step_in_view,
                    [this, done, gap] {
                        ++run_.advances_in_view;
                        advance(done + 1, std::max(gap, heartbeat_.longest_gap_ms()));
                    },
                    in_view_cap_ms, [this, done, gap] { advance(done + 1, gap); });
            });
        readout()->current_workflow()->next_step();
    }

    void finish()
    {
        runs_.push_back(run_);
        readout()->abort_current_workflow();
        wait_for([] { return readout()->current_workflow() == nullptr; },
                 [this] { QTimer::singleShot(200, window_, [this] { next(); }); });
    }

    // Starts the clock and the heartbeat; calls `then` on the first frame at which `done` holds,
    // outside the frame's presentation, as a user's next input comes. After `cap` ms it calls
    // `instead`, or ends the bench without one.
    void wait_for(std::function<bool()> done, std::function<void()> then, qint64 cap = cap_ms,
                  std::function<void()> instead = {})
    {
        done_ = std::move(done);
        then_ = std::move(then);
        cap_ = cap;
        instead_ = std::move(instead);
        waiting_ = true;
        heartbeat_.start();
        timer_.start();
        window_->update();
    }

    void tick()
    {
        if (waiting_ && timer_.elapsed() > cap_) {
            waiting_ = false;
            heartbeat_.stop();
            if (instead_) {
                QTimer::singleShot(0, window_, [instead = std::move(instead_)] { instead(); });
                return;
            }
            std::printf("the %s run of %zu steps did not show within %lld s: nothing measured\n", run_.kind.name,
                        run_.steps, cap_ / 1000);
            std::fflush(stdout);
            QCoreApplication::exit(1);
            return;
        }
        // A frame after the page is done tells when the user sees it.
        if (waiting_ && done_())
            window_->update();
    }

    void on_frame()
    {
        if (!waiting_ || !done_())
            return;
        waiting_ = false;
        // Up to the frame: a window kept from its loop until then had no beat since the start.
        heartbeat_.beat();
        heartbeat_.stop();
        QTimer::singleShot(0, window_, [then = std::move(then_)] { then(); });
    }

    [[nodiscard]] std::vector<double> of(bool plate_runs, std::size_t steps, double Run::*field) const
    {
        std::vector<double> values;
        for (auto const& run : runs_)
            if (run.kind.plate == plate_runs && run.steps == steps)
                values.push_back(run.*field);
        return values;
    }

    void report() const
    {
        std::printf("load average %s\nmedians of %d runs each, interleaved        20 steps  2001 steps\n",
                    kivo::bench::load_average().c_str(), rounds_);
        for (auto const& kind : {cuvette, plate}) {
            auto const row = [this, &kind](char const* what, double Run::*field) {
                auto const longer = kivo::bench::median(of(kind.plate, long_steps, field));
                auto const shorter = kivo::bench::median(of(kind.plate, short_steps, field));
                // A count that is nought for the short protocol has no ratio.
                if (shorter > 0)
                    std::printf("  %-42s %9.1f %9.1f  (%.2fx)\n", what, shorter, longer, longer / shorter);
                else
                    std::printf("  %-42s %9.1f %9.1f\n", what, shorter, longer);
            };
            std::printf("%s\n", kind.name);
            row("start to the readout page shown, ms", &Run::ms);
            row("  the workflow's own start in it, ms", &Run::start_ms);
            row("longest GUI-thread gap, ms", &Run::gap_ms);
            row("  the GUI thread's CPU in it, ms", &Run::gap_cpu_ms);
            row("peak RSS above the empty start, MB", &Run::peak_above_empty_mb);
            row("peak RSS above the run's start, MB", &Run::growth_mb);
            row("step cards made", &Run::cards);
            if (!kind.plate)
                continue;
            row("Next to the next step shown, ms per step", &Run::advance_ms);
            row("longest GUI-thread gap advancing, ms", &Run::advance_gap_ms);
            row("of the 15 next steps, came into view", &Run::advances_in_view);
        }
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QQuickWindow* window_;
    int rounds_;
    kivo::bench::GuiHeartbeat heartbeat_;
    std::vector<Run> plan_;
    std::vector<Run> runs_;
    Run run_{.kind = cuvette};
    std::function<bool()> done_;
    std::function<void()> then_;
    qint64 cap_ = cap_ms;
    std::function<void()> instead_;
    bool waiting_ = false;
    QElapsedTimer timer_;
    double empty_mb_ = 0;
};

void attach_probe()
{
    kivo::bench::when_protocols_listed(2, [](QQuickWindow* window) {
        // The simulated readers open a moment after the window shows.
        auto* poll = new QTimer(window);
        QElapsedTimer since;
        since.start();
        QObject::connect(poll, &QTimer::timeout, [poll, window, since] {
            auto const open = reader_with(Device::DF_AbsorbanceMeasurement) && reader_with(Device::DF_FluorescenceMeasurement);
            if (!open && since.elapsed() < readers_cap_ms)
                return;
            poll->stop();
            poll->deleteLater();
            if (!open) {
                std::printf("the simulated readers did not open: nothing measured\n");
                QCoreApplication::exit(1);
                return;
            }
            auto* probe = new Probe(window, std::max(1, qEnvironmentVariableIntValue(rounds_variable)));
            probe->start();
        });
        poll->start(10);
    });
}

} // namespace

int main(int argc, char** argv)
{
    auto const rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    return kivo::bench::run_bench(argc, argv,
                                  {.child_variable = child_variable,
                                   .probe = &attach_probe,
                                   .fill = &fill_store,
                                   .seeded = 2,
                                   .variables = {{QString::fromLatin1(rounds_variable), QString::number(rounds)}},
                                   .limit_ms = -1});
}
