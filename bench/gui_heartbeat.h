#pragma once

// The GUI thread's event loop watched by a beat every millisecond: the longest gap between two
// beats is how long a user's input would have waited, in wall time, whatever kept the loop (its
// own work or a loaded machine); beside it, the most CPU time the GUI thread spent in one gap.

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

namespace kivo::bench {

class GuiHeartbeat {
public:
    // `on_beat` is called after every beat.
    explicit GuiHeartbeat(std::function<void()> on_beat = {});

    // Starts beating anew, with no gap counted yet.
    void start();
    void stop();
    // Counts the gap up to now, as a beat would: for the moments the loop cannot beat at, such as
    // the end of a frame that was being waited for.
    void beat();

    [[nodiscard]] double longest_gap_ms() const { return longest_gap_ms_; }
    [[nodiscard]] double longest_gap_cpu_ms() const { return longest_gap_cpu_ms_; }

private:
    std::function<void()> on_beat_;
    QTimer timer_;
    QElapsedTimer last_beat_;
    double last_cpu_ms_ = 0;
    double longest_gap_ms_ = 0;
    double longest_gap_cpu_ms_ = 0;
};

// From now on the process's VmHWM is its peak from here. The heap gives back what was freed
// before, so that the peak of a run after a larger one is its own, not a reuse of the larger's.
void reset_peak_memory();

} // namespace kivo::bench
