import QtQuick
import Ostrel.Foundation
import Ostrel.Highlight as H

// The pointer over a plot's canvas: a cross-hair on the nearest data point (Select), a dragged
// zoom rectangle or a one-step zoom (ZoomIn, then back to Select), panning (Pan) and a one-step
// zoom out (ZoomOut). Laid by the plot viewer over the canvas and a band of 10 px around it.
// The wheel is left to the items beneath (a scrolling page scrolls, the plot never zooms).
MouseArea {
    id: handler

    enum Mode {
        Select,
        Pan,
        ZoomIn,
        ZoomOut
    }

    required property Plot plot
    property int mode: PlotMouseHandler.Select

    readonly property QtObject _private: QtObject {
        id: gesture

        property point origin: Qt.point(0, 0)
        property point current: Qt.point(0, 0)
        readonly property rect canvasRect: {
            // The positions are read so that the mapping follows every new layout.
            const placed = handler.x + handler.y + (handler.plot ? handler.plot.x + handler.plot.y : 0);
            return handler.plot && !isNaN(placed) ? handler.mapFromItem(handler.plot, handler.plot.canvasRect)
                                                  : Qt.rect(0, 0, 0, 0);
        }
    }
    readonly property alias cursorContainer: marker
    readonly property alias lasso: lasso

    // Presses and zoom gestures stay on the canvas, however far the pointer went.
    function clamped(x: real, y: real): point {
        const canvas = gesture.canvasRect;
        return Qt.point(Math.max(canvas.x, Math.min(x, canvas.x + canvas.width)),
                        Math.max(canvas.y, Math.min(y, canvas.y + canvas.height)));
    }
    function toPlot(p: point): point {
        return handler.mapToItem(handler.plot, p.x, p.y);
    }
    function markNearest(x: real, y: real) {
        const found = handler.plot.nearest_point(handler.toPlot(Qt.point(x, y)));
        if (!found) {
            marker.active = false;
            return;
        }
        marker.color = found.color;
        marker.area = Qt.point(found.logical.x, found.logical.y);
        marker.active = true;
    }

    acceptedButtons: Qt.LeftButton
    hoverEnabled: true
    // A surrounding flickable must not take a zoom or pan drag over.
    preventStealing: true
    cursorShape: handler.mode === PlotMouseHandler.Pan ? (handler.pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor)
               : handler.mode === PlotMouseHandler.ZoomIn ? Qt.BlankCursor
               : Qt.ArrowCursor

    // Moving back in looks the nearest point up again.
    onContainsMouseChanged: {
        if (handler.containsMouse && handler.plot && handler.mode === PlotMouseHandler.Select)
            handler.markNearest(handler.mouseX, handler.mouseY);
    }
    onPressed: mouse => {
        gesture.origin = handler.clamped(mouse.x, mouse.y);
        gesture.current = gesture.origin;
    }
    onPositionChanged: mouse => {
        if (!handler.plot)
            return;
        switch (handler.mode) {
        case PlotMouseHandler.Select:
            handler.markNearest(mouse.x, mouse.y);
            break;
        case PlotMouseHandler.Pan:
            if (!handler.pressed)
                break;
            // Incremental: each move shifts by the pointer's way since the previous one.
            gesture.current = Qt.point(mouse.x, mouse.y);
            handler.plot.move_px(gesture.origin.x - gesture.current.x,
                                 gesture.origin.y - gesture.current.y);
            gesture.origin = gesture.current;
            break;
        case PlotMouseHandler.ZoomIn:
            if (handler.pressed)
                gesture.current = handler.clamped(mouse.x, mouse.y);
            break;
        }
    }
    onReleased: {
        if (!handler.plot)
            return;
        const origin = gesture.origin;
        const current = gesture.current;
        if (handler.mode === PlotMouseHandler.ZoomIn) {
            const width = current.x - origin.x;
            const height = current.y - origin.y;
            if (Math.abs(width) < 10 || Math.abs(height) < 10) {
                handler.plot.zoom_towards_px(handler.toPlot(current), 20);
            } else {
                const start = handler.toPlot(origin);
                handler.plot.zoom_to_rect_px(Qt.rect(start.x, start.y, width, height));
            }
            handler.mode = PlotMouseHandler.Select;
        } else if (handler.mode === PlotMouseHandler.ZoomOut) {
            handler.plot.zoom_towards_px(handler.toPlot(current), -20);
        }
    }

    Rectangle {
        id: lasso
        visible: handler.pressed && handler.mode === PlotMouseHandler.ZoomIn
        x: Math.min(gesture.origin.x, gesture.current.x)
        y: Math.min(gesture.origin.y, gesture.current.y)
        width: Math.abs(gesture.current.x - gesture.origin.x)
        height: Math.abs(gesture.current.y - gesture.origin.y)
        radius: 10
        color: H.Theme.subtleShade(H.Theme.accent, 0.1)
        border.width: 1
        border.color: H.Theme.accent
    }

    H.Icon {
        visible: handler.mode === PlotMouseHandler.ZoomIn && handler.containsMouse
        name: "magnifying-glass-plus"
        size: 24
        x: handler.mouseX - width / 2
        y: handler.mouseY - height / 2
    }

    // The cross-hair: the plot keeps it on its data point through pans and zooms.
    PlotMarker {
        id: marker

        property bool active: false
        property color color: "transparent"
        property real size: 40

        parent: handler.plot
        width: marker.size
        height: marker.size
        visible: marker.active && handler.containsMouse

        Rectangle {
            objectName: "cursorVertical"
            anchors.centerIn: parent
            width: 1
            height: marker.size
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.5; color: marker.color }
                GradientStop { position: 1; color: "transparent" }
            }
        }
        Rectangle {
            objectName: "cursorHorizontal"
            anchors.centerIn: parent
            width: marker.size
            height: 1
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.5; color: marker.color }
                GradientStop { position: 1; color: "transparent" }
            }
        }

        H.ToolTip {
            id: cursorPopup

            // Every digit the point has: a reading is shown as it was taken.
            readonly property string yText: H.MathUtil.formatNumber(marker.area.y)
            readonly property string xText: H.MathUtil.formatNumber(marker.area.x)

            objectName: "cursorPopup"
            visible: marker.visible
            delay: 0
            timeout: -1
            text: cursorPopup.xText + " / " + cursorPopup.yText
            contentItem: Column {
                Text {
                    text: cursorPopup.yText + " " + (handler.plot ? handler.plot.yUnit : "")
                    textFormat: Text.PlainText
                    font: H.Theme.font.small
                    color: H.Theme.background
                }
                Text {
                    text: cursorPopup.xText + " " + (handler.plot ? handler.plot.xUnit : "")
                    textFormat: Text.PlainText
                    font: H.Theme.font.small
                    // The secondary line, dimmed on the tool tip's dark ground.
                    color: H.Theme.withAlpha(H.Theme.background, 0.7)
                }
            }
        }
    }
}
