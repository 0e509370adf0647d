#pragma once

#include <QPointF>
#include <QQuickItem>

namespace osr::foundation::plot {

// An overlay item that its parent plot keeps centred on the data point `area` (in data units),
// through pans, zooms and layout changes; e.g. a cross-hair. Drawn above the curves.
class PlotMarker : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QPointF area READ area WRITE set_area NOTIFY areaChanged)

public:
    explicit PlotMarker(QQuickItem* parent = nullptr);

    [[nodiscard]] QPointF area() const;
    void set_area(QPointF area);

    // Moves the marker to where its plot shows `area`; nothing without a plot as parent.
    void follow_plot();

Q_SIGNALS:
    void areaChanged();

protected:
    void itemChange(ItemChange change, ItemChangeData const& value) override;
    void geometryChange(QRectF const& new_geometry, QRectF const& old_geometry) override;

private:
    QPointF area_;
};

} // namespace osr::foundation::plot
