#include "foundation/plot/plot.h"
#include "foundation/plot/plot_curve.h"
#include "foundation/plot/plot_marker.h"
#include "foundation/plot/plot_range.h"
#include "foundation/plot/register_qml_types.h"
#include "foundation/plot/viewport.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace osr::foundation::plot {
namespace {

// What the plot viewer and its mouse handler do with a plot in QML: read and write the range,
// toggle a curve through the legend's model, call the gestures and place a marker.
TEST(PlotQml, QmlDrivesThePlotThroughItsPropertiesModelAndGestures)
{
    register_qml_types();
    auto const plot = std::make_unique<Plot>();
    plot->setSize(QSizeF(400, 300));
    plot->set_x_unit(QStringLiteral("minutes"));
    plot->set_range({0, 10}, {0, 10});
    auto* samples = new PlotCurve(plot.get());
    samples->set_name(QStringLiteral("Samples"));
    samples->set_color(Qt::black);
    samples->set_samples(std::vector<QPointF>{{5, 5}});
    auto* standards = new PlotCurve(plot.get());
    standards->set_name(QStringLiteral("Standards"));

    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("thePlot"), plot.get());
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Ostrel.Foundation 1.0
        Item {
            id: root
            property Plot plot: thePlot
            property real rangeLeft: plot.range.left
            property string unit: plot.xUnit
            property int curveCount: plot.curves.rowCount()
            property PlotMarker marker: PlotMarker {
                parent: root.plot
                width: 10; height: 10
                area.x: 4; area.y: 3
            }
            Repeater {
                id: legend
                model: root.plot.curves
                delegate: Item {
                    property string curveName: model.name
                    property bool skip: model.skipModel
                    function toggle() { model.hidden = !model.hidden }
                }
            }
            function typeLeft(value) { root.plot.autoRange = false; root.plot.range.left = value }
            function toggleStandards() { legend.itemAt(1).toggle() }
            function zoomOutAt(x, y) { root.plot.zoom_towards_px(Qt.point(x, y), -20) }
            function nearestColor(x, y) {
                const found = root.plot.nearest_point(Qt.point(x, y))
                return found === null ? "none" : found.color + " " + found.logical.x + " " + found.logical.y
            }
        })",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();

    EXPECT_EQ(root->property("unit").toString(), QStringLiteral("minutes"));
    EXPECT_EQ(root->property("curveCount").toInt(), 2);
    QMetaObject::invokeMethod(root.get(), "typeLeft", Q_ARG(QVariant, 2.5));
    EXPECT_DOUBLE_EQ(plot->range()->left(), 2.5);
    EXPECT_DOUBLE_EQ(root->property("rangeLeft").toDouble(), 2.5);

    QMetaObject::invokeMethod(root.get(), "toggleStandards");
    EXPECT_TRUE(standards->hidden());
    EXPECT_FALSE(samples->hidden());

    auto* marker = root->property("marker").value<PlotMarker*>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->position() + QPointF(5, 5), *plot->viewport().to_px({4, 3}));

    auto const five = *plot->viewport().to_px({5, 5});
    QVariant found;
    QMetaObject::invokeMethod(root.get(), "nearestColor", Q_RETURN_ARG(QVariant, found), Q_ARG(QVariant, five.x()),
                              Q_ARG(QVariant, five.y()));
    EXPECT_EQ(found.toString(), QStringLiteral("#000000 5 5"));
    QMetaObject::invokeMethod(root.get(), "nearestColor", Q_RETURN_ARG(QVariant, found), Q_ARG(QVariant, -100),
                              Q_ARG(QVariant, -100));
    EXPECT_EQ(found.toString(), QStringLiteral("none"));

    auto const span = plot->range()->right() - plot->range()->left();
    QMetaObject::invokeMethod(root.get(), "zoomOutAt", Q_ARG(QVariant, five.x()), Q_ARG(QVariant, five.y()));
    EXPECT_NEAR(plot->range()->right() - plot->range()->left(), 2 * span, 1e-9);
    EXPECT_EQ(marker->position() + QPointF(5, 5), *plot->viewport().to_px({4, 3}));
}

} // namespace
} // namespace osr::foundation::plot
