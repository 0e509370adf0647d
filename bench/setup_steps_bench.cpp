// Opening a protocol of 2,001 workflow steps on the protocols page against one of 20, in the
// application's own window (its own process). Both are the single-cuvette protocol filled in every
// part a user fills (tests/app/full_protocols.cpp, two custom steps of its own, one with a
// picture): at its most readouts, 1,000 with the 999 timers between them, and at 9 readouts with
// one custom step more. Each open starts from a plate protocol, whose cards hold no single-cuvette
// workflow, the two in turn; per open:
//   - the time from choosing the protocol to the first frame that shows its workflow card done;
//   - the longest gap of the GUI thread's event loop meanwhile (a heartbeat every millisecond), in
//     wall time and the GUI thread's CPU time in it;
//   - the peak resident memory meanwhile, above that of the start before any protocol was chosen;
//   - the step cards made.
// Then the page of the 2,001 steps is scrolled from its workflow card on, three quarters of a screen
// per frame for 150 frames (a fifth of the steps), with the frames' times and the step cards made
// by the end.
// Usage: bench_setup_steps [rounds]

#include "bench_timing.h"
#include "gui_heartbeat.h"
#include "probed_application.h"
#include "step_protocols.h"
#include "window_probe.h"

#include "controllers/protocol/protocol_controller.h"
#include "data/document_list/document_sort_filter_model.h"
#include "data/protocol/miravex/miravex_protocol_manager.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"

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
#include <memory>
#include <string>
#include <vector>

using controllers::protocol::ProtocolController;
using data::protocol::BaseProtocol;
using data::protocol::pelquin::PelquinProtocol;

Q_IMPORT_QML_PLUGIN(Ostrel_AppPlugin)

namespace {

using kivo::test::find_item;
using kivo::test::main_window;

constexpr char const* child_variable = "KIVO_BENCH_STEPS_CHILD";
constexpr char const* rounds_variable = "KIVO_BENCH_STEPS_ROUNDS";
constexpr int role_protocol = 258;
constexpr std::size_t long_steps = 2001;
constexpr std::size_t short_steps = 20;
// The longest an open may take before the bench gives up on it.
constexpr qint64 open_cap_ms = 300'000;
constexpr std::size_t scroll_frames = 150;

// Stores the two single-cuvette protocols and a plate protocol through the application's own data
// managers, so that the next start shows the workspace on the protocols page.
void fill_store(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    auto const store = kivo::bench::open_application_store({0, 4});
    auto const pelquin = store.protocols->manager<data::protocol::pelquin::PelquinProtocolManager>();
    auto const [longest, shorter] = kivo::bench::add_step_protocols(*pelquin);
    auto const miravex = store.protocols->manager<data::protocol::miravex::MiravexProtocolManager>();
    auto const plate = miravex->list_model().emplace(0);
    plate->set_name("Plate");
    plate->q_set_new(false);
    // Waits for every write asked for before.
    (void)pelquin->stored(shorter->id());
    (void)miravex->stored(plate->id());
    std::printf("stored protocols of %zu and %zu workflow steps\n", longest->workflow_steps().size(),
                shorter->workflow_steps().size());
}

struct Open {
    std::size_t steps = 0;
    double ms = 0;
    double gap_ms = 0;
    double gap_cpu_ms = 0;
    double peak_above_empty_mb = 0;
    double growth_mb = 0;
    double cards = 0;
};

// The step cards the window holds, shown or kept by a view.
int step_cards(QQuickItem* item)
{
    int count = 0;
    for (auto* child : item->childItems())
        count += (child->objectName() == QStringLiteral("stepCard") ? 1 : 0) + step_cards(child);
    return count;
}

// The workflow card of the protocol shown: there, with its steps, and not loading.
bool workflow_done()
{
    auto* card = find_item(QStringLiteral("customWorkflowCard"));
    return card != nullptr && card->isVisible() && !card->property("sectionLoading").toBool()
           && find_item(QStringLiteral("stepList")) != nullptr;
}

class Probe {
public:
    Probe(QQuickWindow* window, int rounds) : window_(window), rounds_(rounds), heartbeat_([this] { tick(); })
    {
        controller_ = ProtocolController::create(nullptr, nullptr);
        auto* model = controller_->protocols();
        for (int row = 0; row < model->rowCount(); ++row) {
            auto* protocol = model->data(model->index(row, 0), role_protocol).value<BaseProtocol*>();
            if (qobject_cast<PelquinProtocol*>(protocol) == nullptr)
                plate_ = protocol;
            else if (protocol->workflow_steps().size() == long_steps)
                long_ = protocol;
            else if (protocol->workflow_steps().size() == short_steps)
                short_ = protocol;
        }
        QObject::connect(window_, &QQuickWindow::frameSwapped, window_, [this] { on_frame(); });
        QObject::connect(controller_, &ProtocolController::protocol_ui_updating_changed, window_,
                         [this] { window_->update(); });
        empty_mb_ = kivo::bench::status_mb("self", "VmRSS");
    }

    [[nodiscard]] bool ready() const { return plate_ && long_ && short_; }

    void start()
    {
        std::printf("load average %s\n", kivo::bench::load_average().c_str());
        for (int round = 0; round < rounds_; ++round)
            for (auto* protocol : {short_, long_})
                plan_.push_back(protocol);
        next();
    }

private:
    // The plate protocol first, then the next protocol of the plan.
    void next()
    {
        if (plan_.empty()) {
            scroll_through();
            return;
        }
        choose(plate_, [this] { QTimer::singleShot(200, [this] { open(plan_.front()); }); });
    }

    // Makes the protocol current and calls `then` on the first frame that shows it done.
    void choose(BaseProtocol* protocol, std::function<void()> then)
    {
        then_ = std::move(then);
        waiting_ = true;
        heartbeat_.start();
        timer_.start();
        controller_->set_current_protocol(protocol);
        window_->update();
    }

    void open(BaseProtocol* protocol)
    {
        plan_.erase(plan_.begin());
        kivo::bench::reset_peak_memory();
        auto const before_mb = kivo::bench::status_mb("self", "VmRSS");
        choose(protocol, [this, protocol, before_mb] {
            Open open{.steps = protocol->workflow_steps().size(),
                      .ms = static_cast<double>(timer_.nsecsElapsed()) / 1e6,
                      .gap_ms = heartbeat_.longest_gap_ms(),
                      .gap_cpu_ms = heartbeat_.longest_gap_cpu_ms(),
                      .peak_above_empty_mb = kivo::bench::status_mb("self", "VmHWM") - empty_mb_,
                      .growth_mb = kivo::bench::status_mb("self", "VmHWM") - before_mb,
                      .cards = static_cast<double>(step_cards(window_->contentItem()))};
            std::printf("open of %zu steps: %.0f ms, longest GUI gap %.1f ms (CPU %.1f ms), peak %.0f MB above the "
                        "empty start (%.0f MB above the open's start), %.0f step cards\n",
                        open.steps, open.ms, open.gap_ms, open.gap_cpu_ms, open.peak_above_empty_mb, open.growth_mb,
                        open.cards);
            std::fflush(stdout);
            opens_.push_back(open);
            next();
        });
    }

    void tick()
    {
        if (waiting_ && timer_.elapsed() > open_cap_ms) {
            std::printf("the protocol did not open within %lld s: nothing measured\n", open_cap_ms / 1000);
            std::fflush(stdout);
            QCoreApplication::exit(1);
        }
        // A frame after the protocol is done tells when the user sees it.
        if (waiting_ && workflow_done())
            window_->update();
    }

    void on_frame()
    {
        if (scrolling_) {
            scrolled_frame();
            return;
        }
        if (!waiting_ || controller_->protocol_ui_updating() || !workflow_shown())
            return;
        waiting_ = false;
        // Up to the frame: a window kept from its loop until then had no beat since the choice.
        heartbeat_.beat();
        heartbeat_.stop();
        // Outside the frame's presentation, as a user's next input comes.
        QTimer::singleShot(0, window_, [then = std::move(then_)] { then(); });
    }

    // The plate protocol shows no single-cuvette workflow; a single-cuvette protocol shows it done.
    [[nodiscard]] bool workflow_shown() const
    {
        return controller_->current_protocol() == plate_ || workflow_done();
    }

    void scroll_through()
    {
        choose(long_, [this] {
            auto* view = find_item(QStringLiteral("setupScrollView"));
            flickable_ = view ? view->property("contentItem").value<QQuickItem*>() : nullptr;
            if (flickable_ == nullptr) {
                std::printf("the protocols page has no scrolled cards: nothing measured\n");
                QCoreApplication::exit(1);
                return;
            }
            auto* card = find_item(QStringLiteral("customWorkflowCard"));
            flickable_->setProperty("contentY", card->mapToItem(flickable_->property("contentItem").value<QQuickItem*>(),
                                                                QPointF(0, 0)).y());
            scrolling_ = true;
            scroll_step();
        });
    }

    void scroll_step()
    {
        auto const y = flickable_->property("contentY").toReal();
        auto const end = flickable_->property("contentHeight").toReal() - flickable_->height();
        if (y >= end - 1 || scroll_ms_.size() >= scroll_frames) {
            scrolling_ = false;
            report();
            return;
        }
        timer_.start();
        flickable_->setProperty("contentY", std::min(end, y + 0.75 * flickable_->height()));
        window_->update();
    }

    void scrolled_frame()
    {
        scroll_ms_.push_back(static_cast<double>(timer_.nsecsElapsed()) / 1e6);
        QTimer::singleShot(0, window_, [this] { scroll_step(); });
    }

    [[nodiscard]] std::vector<double> of(std::size_t steps, double Open::*field) const
    {
        std::vector<double> values;
        for (auto const& open : opens_)
            if (open.steps == steps)
                values.push_back(open.*field);
        return values;
    }

    void report() const
    {
        auto const row = [this](char const* what, double Open::*field) {
            auto const longer = kivo::bench::median(of(long_steps, field));
            auto const shorter = kivo::bench::median(of(short_steps, field));
            std::printf("  %-44s %9.1f %9.1f  (%.2fx)\n", what, shorter, longer, longer / shorter);
        };
        std::printf("load average %s\nmedians of %d opens each, interleaved          20 steps  2001 steps\n",
                    kivo::bench::load_average().c_str(), rounds_);
        row("choice to the workflow shown, ms", &Open::ms);
        row("longest GUI-thread gap, ms", &Open::gap_ms);
        row("  the GUI thread's CPU in it, ms", &Open::gap_cpu_ms);
        row("peak RSS above the empty start, MB", &Open::peak_above_empty_mb);
        row("peak RSS above the open's start, MB", &Open::growth_mb);
        row("step cards made", &Open::cards);
        auto frames = scroll_ms_;
        std::ranges::sort(frames);
        auto const n = frames.size();
        std::printf("scrolling through the 2001 steps, 3/4 of a screen per frame: %zu frames, median %.1f ms, p95 %.1f "
                    "ms, max %.1f ms; %d step cards made at the end\n",
                    n, n ? frames[n / 2] : 0.0, n ? frames[n * 95 / 100] : 0.0, n ? frames.back() : 0.0,
                    step_cards(window_->contentItem()));
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QQuickWindow* window_;
    int rounds_;
    ProtocolController* controller_ = nullptr;
    BaseProtocol* plate_ = nullptr;
    BaseProtocol* long_ = nullptr;
    BaseProtocol* short_ = nullptr;
    std::vector<BaseProtocol*> plan_;
    std::vector<Open> opens_;
    std::function<void()> then_;
    bool waiting_ = false;
    QElapsedTimer timer_;
    kivo::bench::GuiHeartbeat heartbeat_;
    double empty_mb_ = 0;
    bool scrolling_ = false;
    QQuickItem* flickable_ = nullptr;
    std::vector<double> scroll_ms_;
};

void attach_probe()
{
    kivo::bench::when_protocols_listed(3, [](QQuickWindow* window) {
        auto* probe = new Probe(window, std::max(1, qEnvironmentVariableIntValue(rounds_variable)));
        if (!probe->ready()) {
            std::printf("the protocols page does not list the stored protocols: nothing measured\n");
            QCoreApplication::exit(1);
            return;
        }
        probe->start();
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
                                   .seeded = 3,
                                   .variables = {{QString::fromLatin1(rounds_variable), QString::number(rounds)}},
                                   .limit_ms = -1});
}
