/*
 * Running totals tie the two classes together: FrameTime adds up the wall and CPU time of finished
 * frames, and GuiHeartbeat subtracts what those totals grew by since the last beat. Starting takes
 * the baselines; each beat compares with them, then renews them. CPU time is read for the calling
 * thread, so beats belong on the GUI thread.
 */
#include "gui_heartbeat.h"

#include "bench_timing.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QThread>

#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <utility>

namespace kivo::bench {

void FrameTime::watch(QQuickWindow* window)
{
    auto const on_gui_thread = [] { return QThread::currentThread() == QCoreApplication::instance()->thread(); };
    // Direct connections run the slot on the emitting thread; a queued one would run on the GUI
    // thread and pass the check even for frames a render thread drew.
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [this, on_gui_thread] {
        if (on_gui_thread() && !drawing_) {
            drawing_ = true;
            began_.start();
            began_cpu_ms_ = thread_cpu_milliseconds();
        }
    }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [this, on_gui_thread] {
        // A swap with no counted start adds nothing.
        if (on_gui_thread() && std::exchange(drawing_, false)) {
            total_ms_ += static_cast<double>(began_.nsecsElapsed()) / 1e6;
            total_cpu_ms_ += thread_cpu_milliseconds() - began_cpu_ms_;
        }
    }, Qt::DirectConnection);
}

GuiHeartbeat::GuiHeartbeat(std::function<void()> on_beat) : on_beat_(std::move(on_beat))
{
    timer_.setInterval(1);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // Beating first puts the callback's own time into the next gap.
        beat();
        if (on_beat_)
            on_beat_();
    });
}

GuiHeartbeat::GuiHeartbeat(FrameTime const& frames, std::function<void()> on_beat) : GuiHeartbeat(std::move(on_beat))
{
    // Only the address is kept, so the FrameTime must outlive the beats.
    frames_ = &frames;
}

void GuiHeartbeat::start()
{
    longest_gap_ms_ = 0;
    longest_gap_cpu_ms_ = 0;
    longest_gap_besides_frames_ms_ = 0;
    most_cpu_besides_frames_ms_ = 0;
    last_beat_.start();
    last_cpu_ms_ = thread_cpu_milliseconds();
    last_frames_ms_ = frames_ms();
    last_frames_cpu_ms_ = frames_cpu_ms();
    timer_.start();
}

void GuiHeartbeat::stop()
{
    timer_.stop();
}

void GuiHeartbeat::beat()
{
    auto const gap = static_cast<double>(last_beat_.nsecsElapsed()) / 1e6;
    auto const cpu = thread_cpu_milliseconds();
    auto const frames = frames_ms();
    auto const frames_cpu = frames_cpu_ms();
    longest_gap_ms_ = std::max(longest_gap_ms_, gap);
    longest_gap_cpu_ms_ = std::max(longest_gap_cpu_ms_, cpu - last_cpu_ms_);
    // A 20 ms gap in which the frame total went from 100 to 112 ms counts as 8 ms.
    longest_gap_besides_frames_ms_ = std::max(longest_gap_besides_frames_ms_, gap - (frames - last_frames_ms_));
    most_cpu_besides_frames_ms_ =
        std::max(most_cpu_besides_frames_ms_, cpu - last_cpu_ms_ - (frames_cpu - last_frames_cpu_ms_));
    last_beat_.start();
    last_cpu_ms_ = cpu;
    last_frames_ms_ = frames;
    last_frames_cpu_ms_ = frames_cpu;
}

void reset_peak_memory()
{
    ::malloc_trim(0);
    // Writing 5 lowers VmHWM to the current resident size, so the trim must come first.
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace kivo::bench
