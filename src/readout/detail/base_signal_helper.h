#pragma once

#include <QObject>

namespace readout::detail {

// Carries the user's actions and the workflow's internal decisions to the state transitions.
class BaseSignalHelper : public QObject {
    Q_OBJECT

Q_SIGNALS:
    void retry();
    void next_step();
    void measure();
    void confirm();
    void need_more_samples();
    void delete_subsequent_sample();
    void delete_first_sample();
    void delete_non_sample();
    // The step timer reached its end time.
    void step_timer_elapsed();
    // A cuvette's entry is resumed with the reading it had before a re-measure failed.
    void reading_kept();
};

} // namespace readout::detail
