#pragma once

// The GUI thread's event loop watched by a beat every millisecond: the longest gap between two
// beats is how long a user's input would have waited, in wall time, whatever kept the loop (its
// own work or a loaded machine); beside it, the most CPU time the GUI thread spent in one gap,
// and, given the frames the window draws, the longest gap without the time spent drawing them, by
// wall time and by the GUI thread's CPU time (what a quiet machine would have taken).

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

class QQuickWindow;

namespace kivo::bench {

// The time the GUI thread spent drawing a window's frames, from the scene graph's sync to the
// swap: where the window draws on the GUI thread (Qt's basic render loop, which it takes for a
// software OpenGL such as Xvfb's), a gap that holds frames is that long for them, not for the
// application's own work.
class FrameTime {
public:
    void watch(QQuickWindow* window);

    [[nodiscard]] double total_ms() const { return total_ms_; }
    [[nodiscard]] double total_cpu_ms() const { return total_cpu_ms_; }

private:
    QElapsedTimer began_;
    double began_cpu_ms_ = 0;
    bool drawing_ = false;
    double total_ms_ = 0;
    double total_cpu_ms_ = 0;
};

class GuiHeartbeat {
public:
    // `on_beat` is called after every beat.
    explicit GuiHeartbeat(std::function<void()> on_beat = {});
    // Also counts each gap without the frames drawn in it.
    GuiHeartbeat(FrameTime const& frames, std::function<void()> on_beat);

    // Starts beating anew, with no gap counted yet.
    void start();
    void stop();
    // Counts the gap up to now, as a beat would: for the moments the loop cannot beat at, such as
    // the end of a frame that was being waited for.
    void beat();

    [[nodiscard]] double longest_gap_ms() const { return longest_gap_ms_; }
    [[nodiscard]] double longest_gap_cpu_ms() const { return longest_gap_cpu_ms_; }
    [[nodiscard]] double longest_gap_besides_frames_ms() const { return longest_gap_besides_frames_ms_; }
    [[nodiscard]] double most_cpu_besides_frames_ms() const { return most_cpu_besides_frames_ms_; }

private:
    [[nodiscard]] double frames_ms() const { return frames_ ? frames_->total_ms() : 0.0; }
    [[nodiscard]] double frames_cpu_ms() const { return frames_ ? frames_->total_cpu_ms() : 0.0; }

    FrameTime const* frames_ = nullptr;
    std::function<void()> on_beat_;
    QTimer timer_;
    QElapsedTimer last_beat_;
    double last_cpu_ms_ = 0;
    double last_frames_ms_ = 0;
    double last_frames_cpu_ms_ = 0;
    double longest_gap_ms_ = 0;
    double longest_gap_cpu_ms_ = 0;
    double longest_gap_besides_frames_ms_ = 0;
    double most_cpu_besides_frames_ms_ = 0;
};

// From now on the process's VmHWM is its peak from here. The heap gives back what was freed
// before, so that the peak of a run after a larger one is its own, not a reuse of the larger's.
void reset_peak_memory();

} // namespace kivo::bench
