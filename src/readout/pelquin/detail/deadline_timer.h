#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

namespace readout::pelquin::detail {

// A single shot towards a moment on a clock. QTimer takes int milliseconds: a longer wait runs as
// a chain of shots of a day at most, and `elapsed` comes only from the shot that reaches the
// moment. Its QTimer is a child named "interval timer", so that tests can fire it at once after
// moving the clock on.
class DeadlineTimer : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    DeadlineTimer(Clock clock, QObject* parent);
    ~DeadlineTimer() override;

    // Restarts the wait towards `due`; a moment already past elapses at the next turn.
    void start(QDateTime const& due);
    void stop();
    [[nodiscard]] bool is_active() const;

Q_SIGNALS:
    void elapsed();

private:
    void shoot();

    Clock clock_;
    QTimer timer_;
    QDateTime due_;
};

} // namespace readout::pelquin::detail
