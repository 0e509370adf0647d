// Linked into a copy of the application (the same main and start-up) for bench_result_open: it
// opens results from the result list with the mouse, as a user does, when its standard input asks
// ("open <name>", one line each), and tells on its standard output:
//   "ready <rows>"     the result page is shown, with every stored result listed;
//   "opened <name> <complete> <GUI CPU> <gap> <gap CPU> <gap besides frames> <frames ms> <frames>
//    <frames turning> <frames after> <moves> <median move> <longest move>"
//                      the click on the result's row and its page complete, in ms: from the
//                      press to the frame that shows the page complete, the GUI thread's CPU time
//                      over that span, the longest gap between two turns of its event loop by
//                      wall time with the CPU time in it and without the frames drawn in it, the
//                      time spent drawing frames on it and the frames drawn (the complete one
//                      included), those of them drawn while a busy indicator turned or a result
//                      was read whole off the GUI thread (as many as the read and the rebuild of
//                      the models take time), the frames the window drew in the second after (none when the
//                      page was complete), and the mouse moves sent meanwhile with the median and
//                      longest time each took to reach the window;
//   "failed <name> <why>"
//   "clicked <monotonic s>"
//                      as the click is sent: when it was by the monotonic clock, to find the open
//                      in a profile taken with that clock (perf record -k CLOCK_MONOTONIC).
// The page is complete by its own state: the result current with its models bound, none of the
// page's asynchronous loaders loading, none of its busy indicators turning, none of its cards
// settling towards its content's height and its tables neither made nor measured; the frame
// after that is the last of the open. The state is looked at again only when one of those
// changes, so that looking does not load the GUI thread it measures.
// A heartbeat on the GUI thread (a timer of 1 ms) finds the gaps. A frame counts from the scene
// graph's sync to its swap, where the window draws on the GUI thread (Qt's basic render loop,
// which it takes for a software OpenGL such as Xvfb's). The mouse moves come from a thread of
// their own every 10 ms, as the window system's reader hands them over: queued to the GUI thread,
// which takes them in its next turn.

#include "bench_timing.h"
#include "window_probe.h"

#include "controllers/result/result_controller.h"
#include "data/assay/base_assay.h"
#include "data/document_list/document_sort_filter_model.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using controllers::result::ResultController;
using kivo::bench::milliseconds;
using kivo::bench::thread_cpu_milliseconds;
using kivo::test::find_item;

namespace {

using Clock = std::chrono::steady_clock;

// The results page's place in the workspace's page stack.
constexpr int result_page = 2;
// How long the window is watched after an open for frames it should no longer draw.
constexpr int quiet_after_ms = 1000;

void post_mouse(QQuickWindow* window, QEvent::Type type, QPointF position, Qt::MouseButton button)
{
    auto const buttons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons();
    auto* event = new QMouseEvent(type, position, window->mapToGlobal(position), button, buttons, Qt::NoModifier);
    event->setTimestamp(static_cast<quint64>(milliseconds(Clock::now().time_since_epoch())));
    QCoreApplication::postEvent(window, event);
}

// A press and a release in the middle of the item, through the window's event queue.
void post_click(QQuickWindow* window, QQuickItem const& item)
{
    auto const centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    post_mouse(window, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    post_mouse(window, QEvent::MouseButtonRelease, centre, Qt::LeftButton);
}

// Mouse moves over `area` from a thread of their own, every 10 ms until stopped; each is timed
// from its sending to the GUI thread taking it in, where it goes to the window.
class MouseMoves {
public:
    MouseMoves(QQuickWindow* window, QRectF area)
        : state_(std::make_shared<State>())
    {
        state_->window = window;
        thread_ = std::thread([state = state_, area] {
            for (int move = 0; state->moving; ++move) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                auto const position = area.center() + QPointF(move % 2 == 0 ? -20 : 20, 0);
                auto const sent = Clock::now();
                ++state->sent;
                QMetaObject::invokeMethod(
                    state->window,
                    [state, position, sent] {
                        state->latencies.push_back(milliseconds(Clock::now() - sent));
                        QMouseEvent event(QEvent::MouseMove, position, state->window->mapToGlobal(position),
                                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                        QCoreApplication::sendEvent(state->window, &event);
                    },
                    Qt::QueuedConnection);
            }
        });
    }

    ~MouseMoves() { stop(); }
    MouseMoves(MouseMoves const&) = delete;
    MouseMoves& operator=(MouseMoves const&) = delete;

    void stop()
    {
        state_->moving = false;
        if (thread_.joinable())
            thread_.join();
    }

    // On the GUI thread, once stopped: every move sent has reached the window.
    [[nodiscard]] bool arrived() const { return state_->latencies.size() == static_cast<std::size_t>(state_->sent.load()); }
    [[nodiscard]] std::vector<double> const& latencies() const { return state_->latencies; }

private:
    struct State {
        QQuickWindow* window = nullptr;
        std::atomic<bool> moving = true;
        std::atomic<int> sent = 0;
        // Filled on the GUI thread.
        std::vector<double> latencies;
    };
    std::shared_ptr<State> state_;
    std::thread thread_;
};

// The frames the GUI thread drew, and the time it spent drawing them: from the scene graph's sync
// to the swap; apart, those drawn while `turning` held.
struct Frames {
    Clock::time_point began{};
    bool drawing = false;
    std::function<bool()> turning = [] { return false; };
    double total_ms = 0;
    int count = 0;
    int count_turning = 0;

    void watch(QQuickWindow* window)
    {
        auto const on_gui_thread = [] { return QThread::currentThread() == QCoreApplication::instance()->thread(); };
        QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [this, on_gui_thread] {
            if (on_gui_thread() && !drawing) {
                drawing = true;
                began = Clock::now();
            }
        }, Qt::DirectConnection);
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [this, on_gui_thread] {
            if (on_gui_thread() && std::exchange(drawing, false)) {
                total_ms += milliseconds(Clock::now() - began);
                ++count;
                count_turning += turning() ? 1 : 0;
            }
        }, Qt::DirectConnection);
    }
};

// The gaps between the turns of the GUI thread's event loop, by wall time.
struct Heartbeat {
    Clock::time_point last{};
    double last_cpu = 0;
    double last_frames = 0;
    double longest = 0;
    double longest_cpu = 0;
    double longest_besides_frames = 0;

    void start(double frames)
    {
        last = Clock::now();
        last_cpu = thread_cpu_milliseconds();
        last_frames = frames;
        longest = longest_cpu = longest_besides_frames = 0;
    }

    void beat(double frames)
    {
        auto const now = Clock::now();
        auto const cpu = thread_cpu_milliseconds();
        auto const gap = milliseconds(now - last);
        longest = std::max(longest, gap);
        longest_cpu = std::max(longest_cpu, cpu - last_cpu);
        longest_besides_frames = std::max(longest_besides_frames, gap - (frames - last_frames));
        last = now;
        last_cpu = cpu;
        last_frames = frames;
    }
};

// The parts of the result page whose state tells whether it is still being made, found once
// (the page declares them all): its asynchronous loaders, its busy indicators, its cards and its
// tables' card. Each tells a `check` timer when it changes.
class PageParts {
public:
    void find(QQuickItem& pane, QTimer& check)
    {
        collect(pane);
        tables_ = find_item(QStringLiteral("tableContainer"));
        auto const start = check.metaObject()->method(check.metaObject()->indexOfSlot("start()"));
        auto const tell = [&](QQuickItem* item, char const* property) {
            auto const notifier = item->metaObject()->property(item->metaObject()->indexOfProperty(property)).notifySignal();
            QObject::connect(item, notifier, &check, start);
        };
        for (auto* loader : loaders_)
            tell(loader, "status");
        for (auto* indicator : indicators_) {
            tell(indicator, "running");
            tell(indicator, "visible");
        }
        for (auto* card : cards_)
            tell(card, "settling");
        if (tables_ != nullptr)
            tell(tables_, "tablesLoading");
    }

    [[nodiscard]] bool found() const { return tables_ != nullptr && !loaders_.empty(); }

    // A busy indicator turns where it shows.
    [[nodiscard]] bool turning() const
    {
        return std::ranges::any_of(indicators_, [](QQuickItem const* indicator) {
            return indicator->isVisible() && indicator->property("running").toBool();
        });
    }

    // Nothing is being made or waited for, and no card moves.
    [[nodiscard]] bool settled() const
    {
        return std::ranges::none_of(loaders_, [](QQuickItem const* loader) { return loader->property("status").toInt() == 2; })
               && !turning() && std::ranges::none_of(cards_, [](QQuickItem const* card) { return card->property("settling").toBool(); })
               && !tables_->property("tablesLoading").toBool();
    }

private:
    void collect(QQuickItem& item)
    {
        for (auto* child : item.childItems()) {
            if (child->inherits("QQuickLoader") && child->property("asynchronous").toBool())
                loaders_.push_back(child);
            else if (child->inherits("QQuickBusyIndicator"))
                indicators_.push_back(child);
            else if (child->metaObject()->indexOfProperty("settling") >= 0)
                cards_.push_back(child);
            collect(*child);
        }
    }

    std::vector<QQuickItem*> loaders_;
    std::vector<QQuickItem*> indicators_;
    std::vector<QQuickItem*> cards_;
    QQuickItem* tables_ = nullptr;
};

QQuickItem* result_list()
{
    auto* selector = find_item(QStringLiteral("resultSelector"));
    return selector != nullptr ? selector->findChild<QQuickItem*>(QStringLiteral("documentList")) : nullptr;
}

int role(QAbstractItemModel const& model, QByteArray const& name)
{
    return model.roleNames().key(name, -1);
}

class Probe : public QObject {
public:
    Probe()
    {
        ticks_.setInterval(1);
        ticks_.setTimerType(Qt::PreciseTimer);
        connect(&ticks_, &QTimer::timeout, this, [this] { tick(); });
        ticks_.start();
        connect(&input_, &QSocketNotifier::activated, this, [this] { read_input(); });
        check_.setSingleShot(true);
        check_.setInterval(0);
        connect(&check_, &QTimer::timeout, this, [this] { check_page(); });
    }

private:
    enum class Stage { Starting, ShowingPage, Idle, Positioning, Opening, Drawing, Reporting, Quiet };

    void tick()
    {
        heartbeat_.beat(frames_.total_ms);
        switch (stage_) {
        case Stage::Starting: show_page(); return;
        case Stage::ShowingPage: report_ready(); return;
        case Stage::Idle: next_command(); return;
        case Stage::Reporting: watch_quiet_window(); return;
        case Stage::Positioning:
        case Stage::Opening:
        case Stage::Drawing:
        case Stage::Quiet: return;
        }
    }

    [[nodiscard]] static ResultController* controller() { return ResultController::create(nullptr, nullptr); }

    // Once every stored result is listed, the user goes to the results page.
    void show_page()
    {
        auto* window = kivo::test::main_window();
        auto* button = find_item(QStringLiteral("navigationButton%1").arg(result_page));
        auto const* results = controller();
        if (window == nullptr || button == nullptr || results == nullptr || results->loading() || !button->isVisible())
            return;
        window_ = window;
        frames_.watch(window);
        auto* results_controller = controller();
        connect(results_controller, &ResultController::current_assay_changed, &check_, qOverload<>(&QTimer::start));
        connect(results_controller, &ResultController::result_models_updating_changed, &check_, qOverload<>(&QTimer::start));
        post_click(window, *button);
        stage_ = Stage::ShowingPage;
    }

    void report_ready()
    {
        auto const* list = result_list();
        auto* pane = find_item(QStringLiteral("resultPane"));
        if (list == nullptr || pane == nullptr || !list->isVisible()
            || list->property("count").toInt() != controller()->assays()->rowCount())
            return;
        parts_.find(*pane, check_);
        if (!parts_.found()) {
            std::printf("failed the result page shows no loaders and tables\n");
            std::fflush(stdout);
            stage_ = Stage::Idle;
            return;
        }
        // The first result is read before the pane shows an indicator.
        frames_.turning = [this] { return controller()->result_opening() || parts_.turning(); };
        std::printf("ready %d\n", controller()->assays()->rowCount());
        std::fflush(stdout);
        stage_ = Stage::Idle;
    }

    void read_input()
    {
        char buffer[4096];
        auto const count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            input_.setEnabled(false);
            return;
        }
        pending_input_.append(buffer, static_cast<std::size_t>(count));
        for (auto end = pending_input_.find('\n'); end != std::string::npos; end = pending_input_.find('\n')) {
            commands_.push_back(pending_input_.substr(0, end));
            pending_input_.erase(0, end + 1);
        }
    }

    void next_command()
    {
        if (commands_.empty())
            return;
        auto command = std::move(commands_.front());
        commands_.pop_front();
        if (!command.starts_with("open ")) {
            fail(command, "unknown command");
            return;
        }
        position(command.substr(5));
    }

    void fail(std::string const& name, char const* why)
    {
        std::printf("failed %s %s\n", name.c_str(), why);
        std::fflush(stdout);
        stage_ = Stage::Idle;
    }

    // Scrolls the list to the result's row, as the user does before the click; the click comes
    // once the window has drawn the scrolled list and rested.
    void position(std::string const& name)
    {
        auto* model = controller()->assays();
        auto const names = role(*model, "name");
        auto const documents = role(*model, "assay");
        auto const text = QString::fromStdString(name);
        int row = 0;
        while (row < model->rowCount() && model->index(row, 0).data(names).toString() != text)
            ++row;
        auto* list = result_list();
        if (row == model->rowCount() || list == nullptr) {
            fail(name, "no such row");
            return;
        }
        name_ = name;
        target_ = model->index(row, 0).data(documents).value<data::assay::BaseAssay*>();
        row_ = row;
        stage_ = Stage::Positioning;
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1 /* ListView.Center */));
        QTimer::singleShot(1000, this, [this] { click(); });
    }

    void click()
    {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(result_list(), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, row_));
        auto const* pane = find_item(QStringLiteral("resultPane"));
        if (row == nullptr || pane == nullptr) {
            fail(name_, "the row is not shown");
            return;
        }
        moves_ = std::make_unique<MouseMoves>(window_, pane->mapRectToScene(pane->boundingRect()));
        heartbeat_.start(frames_.total_ms);
        frames_at_click_ = frames_.total_ms;
        frame_count_at_click_ = frames_.count;
        turning_count_at_click_ = frames_.count_turning;
        clicked_ = Clock::now();
        cpu_at_click_ = thread_cpu_milliseconds();
        post_click(window_, *row);
        std::printf("clicked %.6f\n", std::chrono::duration<double>(clicked_.time_since_epoch()).count());
        std::fflush(stdout);
        stage_ = Stage::Opening;
    }

    [[nodiscard]] bool page_complete() const
    {
        auto const* results = controller();
        auto const* pane = find_item(QStringLiteral("resultPane"));
        return results->current_assay() == target_ && !results->result_models_updating() && pane != nullptr
               && pane->isVisible() && parts_.settled();
    }

    // Whenever a part of the page changed: is the page complete now?
    void check_page()
    {
        if (stage_ == Stage::Opening && page_complete())
            draw_complete_page();
    }

    // The page is complete once the window has drawn it: a frame is asked for, which joins one
    // that the last change asked for already.
    void draw_complete_page()
    {
        stage_ = Stage::Drawing;
        connect(window_, &QQuickWindow::frameSwapped, this, [this] {
            if (stage_ != Stage::Drawing)
                return;
            complete_ms_ = milliseconds(Clock::now() - clicked_);
            gui_cpu_ms_ = thread_cpu_milliseconds() - cpu_at_click_;
            frames_drawn_ = frames_.count - frame_count_at_click_;
            frames_turning_ = frames_.count_turning - turning_count_at_click_;
            moves_->stop();
            stage_ = Stage::Reporting;
        }, Qt::SingleShotConnection);
        window_->update();
    }

    // Once every move sent has reached the window, the window is watched for a while: a complete
    // page draws no more frames.
    void watch_quiet_window()
    {
        if (!moves_->arrived())
            return;
        stage_ = Stage::Quiet;
        frame_count_at_quiet_ = frames_.count;
        QTimer::singleShot(quiet_after_ms, this, [this] { report_open(); });
    }

    void report_open()
    {
        auto latencies = moves_->latencies();
        std::ranges::sort(latencies);
        std::printf("opened %s %.1f %.1f %.1f %.1f %.1f %.1f %d %d %d %zu %.2f %.2f\n", name_.c_str(), complete_ms_,
                    gui_cpu_ms_, heartbeat_.longest, heartbeat_.longest_cpu, heartbeat_.longest_besides_frames,
                    frames_.total_ms - frames_at_click_, frames_drawn_, frames_turning_, frames_.count - frame_count_at_quiet_,
                    latencies.size(), latencies.empty() ? 0.0 : kivo::bench::median(latencies),
                    latencies.empty() ? 0.0 : latencies.back());
        std::fflush(stdout);
        moves_.reset();
        stage_ = Stage::Idle;
    }

    QTimer ticks_;
    // Started by every change of the page's state; looks at it in the next turn.
    QTimer check_;
    PageParts parts_;
    QSocketNotifier input_{STDIN_FILENO, QSocketNotifier::Read};
    std::string pending_input_;
    std::deque<std::string> commands_;
    Stage stage_ = Stage::Starting;
    QQuickWindow* window_ = nullptr;
    Frames frames_;
    Heartbeat heartbeat_;
    std::unique_ptr<MouseMoves> moves_;
    std::string name_;
    data::assay::BaseAssay const* target_ = nullptr;
    int row_ = 0;
    Clock::time_point clicked_{};
    double cpu_at_click_ = 0;
    double frames_at_click_ = 0;
    int frame_count_at_click_ = 0;
    int turning_count_at_click_ = 0;
    int frames_drawn_ = 0;
    int frames_turning_ = 0;
    int frame_count_at_quiet_ = 0;
    double complete_ms_ = 0;
    double gui_cpu_ms_ = 0;
};

void install_probe()
{
    new Probe();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install_probe)
