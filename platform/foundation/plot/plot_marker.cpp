/*
 * Turns a data point into an item position through the parent plot's viewport, and works it out
 * anew when the point, the parent or the item's size changes, or when follow_plot is called from
 * outside.
 */
#include "foundation/plot/plot_marker.h"

#include "foundation/plot/plot.h"
#include "foundation/plot/viewport.h"

namespace osr::foundation::plot {

PlotMarker::PlotMarker(QQuickItem* parent)
    : QQuickItem(parent)
{
    setZ(1);
    // While the base constructor sets the parent, the itemChange override below is not yet
    // reachable, so the first placement happens here.
    follow_plot();
}

QPointF PlotMarker::area() const
{
    return area_;
}

void PlotMarker::set_area(QPointF area)
{
    if (area == area_)
        return;
    area_ = area;
    follow_plot();
    Q_EMIT areaChanged();
}

void PlotMarker::follow_plot()
{
    auto const* plot = qobject_cast<Plot const*>(parentItem());
    if (!plot)
        return;
    // A point that a logarithmic axis cannot show keeps the marker where it was.
    if (auto const centre = plot->viewport().to_px(area_))
        setPosition(*centre - QPointF(width() / 2, height() / 2));
}

void PlotMarker::itemChange(ItemChange change, ItemChangeData const& value)
{
    if (change == ItemParentHasChanged)
        follow_plot();
    QQuickItem::itemChange(change, value);
}

void PlotMarker::geometryChange(QRectF const& new_geometry, QRectF const& old_geometry)
{
    QQuickItem::geometryChange(new_geometry, old_geometry);
    // follow_plot moves the item and so re-enters here; a pure move stops at this check.
    if (new_geometry.size() != old_geometry.size())
        follow_plot();
}

} // namespace osr::foundation::plot
