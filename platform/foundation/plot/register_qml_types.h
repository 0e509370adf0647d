#pragma once

namespace osr::foundation::plot {

// Registers the plot types of the QML module "Ostrel.Foundation" 1.0: `Plot`, `PlotMarker` and
// the uncreatable `PlotCurve` (curves are made in C++).
void register_qml_types();

} // namespace osr::foundation::plot
