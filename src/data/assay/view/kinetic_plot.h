#pragma once

// The kinetic plot of a plate assay: one curve per well, the readings over the time since the
// first cycle.

#include <QList>
#include <QPointer>

#include <cstdint>
#include <memory>

namespace osr::foundation::plot {
class Plot;
class PlotCurve;
} // namespace osr::foundation::plot

namespace data::assay {

class PlateAssay;

using KineticCurves = std::shared_ptr<QList<QPointer<osr::foundation::plot::PlotCurve>>>;

// Makes sure `curves` holds at least `count` curves of the plot, in the plot's kinetic look.
void ensure_kinetic_curves(osr::foundation::plot::Plot& plot, KineticCurves const& curves, std::size_t count);

// Gives curve j the name and readings of well j, in one bulk update of the plot. A reading's x is
// the time from the first scheduled cycle start to the time its plate was read (its cycle's
// scheduled start, moved on by the time since the cycle's first plate; beyond the cycles its own
// time stamp, else the start plus `interval_seconds` per reading) divided by `unit_factor`
// seconds; without a schedule the reading's index times the interval. Points that are not finite
// are left out; curves beyond the wells are emptied.
void fill_kinetic_plot(PlateAssay const& assay, osr::foundation::plot::Plot& plot, KineticCurves const& curves,
                       double unit_factor, std::int64_t interval_seconds);

} // namespace data::assay
