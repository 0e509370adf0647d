#include "gui_heartbeat.h"

#include "bench_timing.h"

#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <utility>

namespace kivo::bench {

GuiHeartbeat::GuiHeartbeat(std::function<void()> on_beat) : on_beat_(std::move(on_beat))
{
    timer_.setInterval(1);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        beat();
        if (on_beat_)
            on_beat_();
    });
}

void GuiHeartbeat::start()
{
    longest_gap_ms_ = 0;
    longest_gap_cpu_ms_ = 0;
    last_beat_.start();
    last_cpu_ms_ = thread_cpu_milliseconds();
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
    longest_gap_ms_ = std::max(longest_gap_ms_, gap);
    longest_gap_cpu_ms_ = std::max(longest_gap_cpu_ms_, cpu - last_cpu_ms_);
    last_beat_.start();
    last_cpu_ms_ = cpu;
}

void reset_peak_memory()
{
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace kivo::bench
