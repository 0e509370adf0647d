// Linked into a copy of the application (the same main and start-up) for bench_archive_startup:
// tells on the standard output, as they happen,
//   "first-frame"                              the window's first frame is out;
//   "stall <at> <gap> <gap cpu> <end> <render cpu>"
//                                              the GUI thread was kept from its event loop for
//                                              over 50 ms of wall time or over 16 ms of its CPU
//                                              time, <at> ms after the first frame, until <end> s
//                                              of the monotonic clock (to find what kept it in a
//                                              profile taken with that clock), <render cpu> ms of
//                                              it rendering frames (see below);
//   "loaded <gap> <gap cpu> <stalls> <cpu> <stalls without rendering> <cpu at first frame>
//    <render cpu> <wall stalls>"               every protocol and result list is loaded, with the
//                                              longest the GUI thread was kept from its event loop
//                                              since the first frame (wall and the GUI thread's own
//                                              CPU time, ms), how many such gaps were over 16 ms of
//                                              the GUI thread's CPU, with and without its time
//                                              rendering, and the GUI thread's CPU time from the
//                                              process start until then and until the first frame,
//                                              and rendering since the first frame (ms), and how
//                                              many gaps were over 50 ms of wall time: what a user
//                                              feels, whether the thread worked or waited (for a
//                                              lock, the disk or a core) in them;
//   "signals <insertions> <layouts> <resets>"  the insertions, layout changes and resets the sorted
//                                              protocol and result lists sent from the first frame
//                                              until they loaded (what their views had to follow);
//   "opened <results> <ms>"                     with KIVO_PROBE_OPEN_RESULTS=<n>, once the lists are
//                                              loaded the results page is shown and the first n
//                                              results of its list are opened one after another,
//                                              each once the page shows the last; then how long
//                                              that took (ms);
//   "watched <stalls> <stalls without rendering> <wall stalls>"
//                                              with KIVO_PROBE_WATCH_MS set, the ticks go on until
//                                              that long after the first frame, also when the
//                                              lists loaded earlier (an empty store's start, as
//                                              the baseline of an archive's): the gaps over 16 ms
//                                              of CPU and over 50 ms of wall time since the first
//                                              frame.
// Rendering: where the window renders on the GUI thread (Qt's basic render loop, which it takes for
// a software OpenGL such as Xvfb's), the GUI thread's CPU from the scene graph's rendering of a
// frame to the frame's swap. A threaded render loop, which a graphics card gets, does that on a
// thread of its own, so the stalls without it are what the application's own work costs there.
// The process then runs until it is ended (SIGTERM).

#include "controllers/protocol/protocol_controller.h"
#include "controllers/result/result_controller.h"
#include "data/assay/base_assay.h"
#include "window_probe.h"

#include "data/document_list/document_sort_filter_model.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

using controllers::protocol::ProtocolController;
using controllers::result::ResultController;

namespace {

double thread_cpu_ms()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A frame's share of the GUI thread at 60 Hz.
constexpr double frame_ms = 16.0;
// A wait of the window a user notices between an input and its answer.
constexpr double noticed_ms = 50.0;

// Opens results from the list of the results page as a user does, one after another.
class ResultOpener {
public:
    ResultOpener(QQuickWindow* window, int count) : window_(window), count_(count) {}

    void start()
    {
        timer_.start();
        kivo::test::click(QStringLiteral("navigationButton2"));
        open_next();
    }

private:
    void open_next()
    {
        auto* controller = ResultController::create(nullptr, nullptr);
        auto* list = controller->assays();
        if (opened_ == count_ || opened_ >= list->rowCount()) {
            std::printf("opened %d %.1f\n", opened_, static_cast<double>(timer_.nsecsElapsed()) / 1e6);
            std::fflush(stdout);
            return;
        }
        constexpr int assay_role = Qt::UserRole + 2;
        auto* assay = list->data(list->index(opened_++, 0), assay_role).value<data::assay::BaseAssay*>();
        controller->set_current_assay(assay);
        wait_until_shown(assay);
    }

    void wait_until_shown(data::assay::BaseAssay* assay)
    {
        QTimer::singleShot(10, window_, [this, assay] {
            auto const* controller = ResultController::create(nullptr, nullptr);
            if (controller->current_assay() != assay || controller->result_models_updating())
                wait_until_shown(assay);
            else
                open_next();
        });
    }

    QQuickWindow* window_;
    int count_;
    int opened_ = 0;
    QElapsedTimer timer_;
};

struct Probe {
    // Set on the thread that renders, read on the GUI thread.
    std::atomic<bool> framed = false;
    bool ticking = false;
    bool reported = false;
    std::chrono::steady_clock::time_point first_frame;
    std::chrono::steady_clock::time_point last_tick;
    double last_cpu = 0;
    double longest_gap = 0;
    double longest_cpu_gap = 0;
    int stalls = 0;
    int stalls_without_rendering = 0;
    int wall_stalls = 0;
    double first_frame_cpu = 0;
    // The GUI thread's CPU rendering frames since the first frame; where a frame began rendering.
    double render_cpu = 0;
    double render_began = -1;
    double last_render_cpu = 0;
    std::unique_ptr<ResultOpener> opener;
    // How long after the first frame the ticks go on at the least.
    double watch_ms = std::getenv("KIVO_PROBE_WATCH_MS") != nullptr ? std::atof(std::getenv("KIVO_PROBE_WATCH_MS")) : 0.0;

    void on_frame()
    {
        if (framed.exchange(true))
            return;
        std::printf("first-frame\n");
        std::fflush(stdout);
    }

    [[nodiscard]] static bool lists_loaded()
    {
        auto const* protocols = ProtocolController::create(nullptr, nullptr);
        auto const* results = ResultController::create(nullptr, nullptr);
        return protocols != nullptr && results != nullptr && !protocols->loading() && !results->loading();
    }

    // Called on the thread that renders; counted only where that is the GUI thread.
    void on_render_begins()
    {
        if (QThread::currentThread() == QCoreApplication::instance()->thread() && ticking)
            render_began = thread_cpu_ms();
    }

    void on_render_ends()
    {
        if (render_began >= 0 && QThread::currentThread() == QCoreApplication::instance()->thread())
            render_cpu += thread_cpu_ms() - std::exchange(render_began, -1.0);
    }

    int insertions = 0;
    int layouts = 0;
    int resets = 0;

    void count_signals()
    {
        for (QAbstractItemModel* list : {static_cast<QAbstractItemModel*>(ProtocolController::create(nullptr, nullptr)->protocols()),
                                         static_cast<QAbstractItemModel*>(ResultController::create(nullptr, nullptr)->assays())}) {
            QObject::connect(list, &QAbstractItemModel::rowsInserted, list, [this] { ++insertions; });
            QObject::connect(list, &QAbstractItemModel::layoutChanged, list, [this] { ++layouts; });
            QObject::connect(list, &QAbstractItemModel::modelReset, list, [this] { ++resets; });
        }
    }

    // Every millisecond on the GUI thread: the gaps between ticks are what the event loop waited.
    void tick(QTimer& timer)
    {
        if (!framed)
            return;
        auto const now = std::chrono::steady_clock::now();
        auto const cpu = thread_cpu_ms();
        if (!std::exchange(ticking, true)) {
            first_frame = now;
            last_tick = now;
            last_cpu = cpu;
            first_frame_cpu = cpu;
            count_signals();
        }
        auto const gap = std::chrono::duration<double, std::milli>(now - last_tick).count();
        longest_gap = std::max(longest_gap, gap);
        longest_cpu_gap = std::max(longest_cpu_gap, cpu - last_cpu);
        auto const rendering = render_cpu - last_render_cpu;
        if (cpu - last_cpu > frame_ms) {
            ++stalls;
            if (cpu - last_cpu - rendering > frame_ms)
                ++stalls_without_rendering;
        }
        if (gap > noticed_ms)
            ++wall_stalls;
        if (cpu - last_cpu > frame_ms || gap > noticed_ms)
            std::printf("stall %.1f %.3f %.3f %.6f %.3f\n", std::chrono::duration<double, std::milli>(now - first_frame).count(),
                        gap, cpu - last_cpu, std::chrono::duration<double>(now.time_since_epoch()).count(), rendering);
        last_tick = now;
        last_cpu = cpu;
        last_render_cpu = render_cpu;
        if (!reported && lists_loaded()) {
            reported = true;
            std::printf("loaded %.3f %.3f %d %.1f %d %.1f %.1f %d\n", longest_gap, longest_cpu_gap, stalls, cpu,
                        stalls_without_rendering, first_frame_cpu, render_cpu, wall_stalls);
            std::printf("signals %d %d %d\n", insertions, layouts, resets);
            std::fflush(stdout);
            if (opener)
                opener->start();
        }
        if (reported && std::chrono::duration<double, std::milli>(now - first_frame).count() >= watch_ms) {
            timer.stop();
            if (watch_ms > 0)
                std::printf("watched %d %d %d\n", stalls, stalls_without_rendering, wall_stalls);
            std::fflush(stdout);
        }
    }
};

// Watches the window from its first event on, before it can draw anything, then ticks.
class WindowWatch : public QObject {
public:
    explicit WindowWatch(std::shared_ptr<Probe> probe)
        : probe_(std::move(probe))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QQuickWindow*>(watched);
        if (window == nullptr)
            return QObject::eventFilter(watched, event);
        QCoreApplication::instance()->removeEventFilter(this);
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [probe = probe_] { probe->on_frame(); },
                         Qt::DirectConnection);
        if (auto const results = qEnvironmentVariableIntValue("KIVO_PROBE_OPEN_RESULTS"); results > 0)
            probe_->opener = std::make_unique<ResultOpener>(window, results);
        QObject::connect(window, &QQuickWindow::beforeRendering, window, [probe = probe_] { probe->on_render_begins(); },
                         Qt::DirectConnection);
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [probe = probe_] { probe->on_render_ends(); },
                         Qt::DirectConnection);
        auto* ticks = new QTimer(QCoreApplication::instance());
        ticks->setInterval(1);
        ticks->setTimerType(Qt::PreciseTimer);
        QObject::connect(ticks, &QTimer::timeout, ticks, [probe = probe_, ticks] { probe->tick(*ticks); });
        ticks->start();
        deleteLater();
        return QObject::eventFilter(watched, event);
    }

private:
    std::shared_ptr<Probe> probe_;
};

void install_probe()
{
    QCoreApplication::instance()->installEventFilter(new WindowWatch(std::make_shared<Probe>()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install_probe)
