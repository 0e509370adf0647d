#pragma once

#include "foundation/plot/detail/axes_layout.h"

#include <QColor>
#include <QQuickPaintedItem>

namespace osr::foundation::plot::detail {

struct AxesColors {
    QColor text;
    QColor axis;
    QColor grid;
};

// The plot's axes, painted below its curves: grid lines at the major ticks, the left and bottom
// axis lines with their ticks and labels, and the titles. Repainted when the plot's layout,
// range or colours change; the curves never are.
class AxesLayer : public QQuickPaintedItem {
    Q_OBJECT

public:
    explicit AxesLayer(QQuickItem* parent);

    void set_content(AxesLayout layout, Viewport const& view, AxesFonts const& fonts, AxesColors const& colors);
    void paint(QPainter* painter) override;

private:
    void paint_grid(QPainter& painter) const;
    void paint_x_axis(QPainter& painter) const;
    void paint_y_axis(QPainter& painter) const;

    AxesLayout layout_;
    Viewport view_;
    AxesFonts fonts_;
    AxesColors colors_;
};

} // namespace osr::foundation::plot::detail
