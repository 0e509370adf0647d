#pragma once

#include <QObject>

namespace osr::foundation::plot {

class Plot;

// The visible range of a plot as QML sees it (`plot.range.left` ...): x from `left` to `right`,
// y from `bottom` to `top`, in data units. Writing a bound sets it on the plot, which clamps the
// range it is given (see AxisRange); while the plot's automatic range is on, the next change of
// its curves fits the range again. Owned by its plot.
class PlotRange : public QObject {
    Q_OBJECT
    Q_PROPERTY(double left READ left WRITE set_left NOTIFY changed)
    Q_PROPERTY(double right READ right WRITE set_right NOTIFY changed)
    Q_PROPERTY(double bottom READ bottom WRITE set_bottom NOTIFY changed)
    Q_PROPERTY(double top READ top WRITE set_top NOTIFY changed)

public:
    explicit PlotRange(Plot& plot);

    [[nodiscard]] double left() const;
    [[nodiscard]] double right() const;
    [[nodiscard]] double bottom() const;
    [[nodiscard]] double top() const;
    void set_left(double value);
    void set_right(double value);
    void set_bottom(double value);
    void set_top(double value);

Q_SIGNALS:
    void changed();

private:
    Plot& plot_;
};

} // namespace osr::foundation::plot
