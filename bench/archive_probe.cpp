// Linked into a copy of the application (the same main and start-up) for bench_archive_startup:
// tells on the standard output, as they happen,
//   "first-frame"                              the window's first frame is out;
//   "stall <at> <gap> <gap cpu> <end>"         the GUI thread was kept from its event loop for
//                                              over 16 ms of its CPU time, <at> ms after the
//                                              first frame, until <end> s of the monotonic clock
//                                              (to find what kept it in a profile taken with
//                                              that clock);
//   "loaded <gap> <gap cpu> <stalls> <cpu>"    every protocol and result list is loaded, with the
//                                              longest the GUI thread was kept from its event loop
//                                              since the first frame (wall and the GUI thread's own
//                                              CPU time, ms), how many such gaps were over 16 ms of
//                                              the GUI thread's CPU, and the GUI thread's CPU time
//                                              from the process start (ms).
// The process then runs until it is ended (SIGTERM).

#include "controllers/protocol/protocol_controller.h"
#include "controllers/result/result_controller.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>

namespace {

double thread_cpu_ms()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A frame's share of the GUI thread at 60 Hz.
constexpr double frame_ms = 16.0;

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
        }
        longest_gap = std::max(longest_gap, std::chrono::duration<double, std::milli>(now - last_tick).count());
        longest_cpu_gap = std::max(longest_cpu_gap, cpu - last_cpu);
        if (cpu - last_cpu > frame_ms) {
            ++stalls;
            std::printf("stall %.1f %.3f %.3f %.6f\n", std::chrono::duration<double, std::milli>(now - first_frame).count(),
                        std::chrono::duration<double, std::milli>(now - last_tick).count(), cpu - last_cpu,
                        std::chrono::duration<double>(now.time_since_epoch()).count());
        }
        last_tick = now;
        last_cpu = cpu;
        if (!reported && lists_loaded()) {
            reported = true;
            timer.stop();
            std::printf("loaded %.3f %.3f %d %.1f\n", longest_gap, longest_cpu_gap, stalls, cpu);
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
