/*
 * Makes the plot types known to the QML engine; it has to run before a QML document that imports
 * the module is loaded.
 */
#include "foundation/plot/register_qml_types.h"

#include "foundation/plot/plot.h"
#include "foundation/plot/plot_curve.h"
#include "foundation/plot/plot_marker.h"
#include "foundation/plot/plot_range.h"

#include <QtQml/qqml.h>

namespace osr::foundation::plot {

void register_qml_types()
{
    qmlRegisterType<Plot>("Ostrel.Foundation", 1, 0, "Plot");
    qmlRegisterType<PlotMarker>("Ostrel.Foundation", 1, 0, "PlotMarker");
    qmlRegisterUncreatableType<PlotCurve>("Ostrel.Foundation", 1, 0, "PlotCurve",
                                          QStringLiteral("Plot curves are made in C++ with their plot."));
    // Without a name QML cannot create the type, but it can still use an instance that a property
    // hands out.
    qmlRegisterAnonymousType<PlotRange>("Ostrel.Foundation", 1);
}

} // namespace osr::foundation::plot
