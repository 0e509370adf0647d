/*
 * Passes the four bounds of a visible range between QML and the plot: reads take the viewport's
 * current value and writes go to write_bound, so no copy is held here that could go stale.
 */
#include "foundation/plot/plot_range.h"

#include "foundation/plot/plot.h"
#include "foundation/plot/viewport.h"

namespace osr::foundation::plot {

PlotRange::PlotRange(Plot& plot)
    : QObject(&plot)
    , plot_(plot)
{
}

double PlotRange::left() const
{
    return plot_.viewport().x.lower;
}

double PlotRange::right() const
{
    return plot_.viewport().x.upper;
}

double PlotRange::bottom() const
{
    return plot_.viewport().y.lower;
}

double PlotRange::top() const
{
    return plot_.viewport().y.upper;
}

void PlotRange::set_left(double value)
{
    // The first flag picks the x axis, the second the lower bound of that axis.
    plot_.write_bound(true, true, value);
}

void PlotRange::set_right(double value)
{
    plot_.write_bound(true, false, value);
}

void PlotRange::set_bottom(double value)
{
    plot_.write_bound(false, true, value);
}

void PlotRange::set_top(double value)
{
    plot_.write_bound(false, false, value);
}

} // namespace osr::foundation::plot
