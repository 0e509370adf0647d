import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Foundation
import Ostrel.Highlight as H

// One plot with the tools to inspect it: the axis settings (typed bounds, logarithmic scales),
// zoom, reset and pan modes, and a legend that shows and hides the curves. Range, scales and
// hidden curves live in the plot object; the viewer keeps only the pointer mode.
Control {
    id: viewer

    required property Plot plot
    property alias mode: mouseHandler.mode
    property bool showCurveList: true
    property bool showLogXOption: true
    property bool showLogYOption: true
    readonly property alias mouseHandler: mouseHandler
    readonly property alias overflowPopup: overflowPopup

    // A typed bound holds: the automatic range is off before it is written.
    function writeBound(bound: string, value: real) {
        if (!viewer.plot)
            return;
        viewer.plot.autoRange = false;
        viewer.plot.range[bound] = value;
    }

    padding: 0

    // The plot shown, taken into the container; a replaced one leaves it at once.
    property Plot _shown: null
    function adopt() {
        if (viewer._shown !== null && viewer._shown !== viewer.plot)
            viewer._shown.parent = null;
        viewer._shown = viewer.plot;
        if (viewer.plot !== null)
            viewer.plot.parent = plotContainer;
    }
    onPlotChanged: viewer.adopt()
    Component.onCompleted: viewer.adopt()

    // The plot draws its axes in the page's colours.
    Binding {
        target: viewer.plot
        property: "textColor"
        value: H.Theme.foreground
        when: viewer.plot !== null
    }
    Binding {
        target: viewer.plot
        property: "axisColor"
        value: H.Theme.shadedForeground
        when: viewer.plot !== null
    }
    Binding {
        target: viewer.plot
        property: "gridColor"
        value: H.Theme.separator
        when: viewer.plot !== null
    }

    // The plot and, on the right, the tools as wide as their widest part. Not a row layout: Qt 6.4's
    // layouts keep a child's width from before a change that comes while they wait for their own
    // pass, and the legend's width changes whenever a plot comes, so the tools took the width of
    // their buttons and the chips' labels lay under their check marks.
    contentItem: Item {
        implicitWidth: tools.width + 2 * tools.margin
        implicitHeight: tools.implicitHeight + 2 * tools.margin

        // The plot sits at the container's padding. It stays the controller's: a control would
        // take its content item over and destroy it with itself.
        Item {
            id: plotContainer

            readonly property real padding: 10

            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: tools.left
            anchors.rightMargin: tools.margin

            Binding {
                target: viewer.plot
                property: "x"
                value: plotContainer.padding
                when: viewer.plot !== null
            }
            Binding {
                target: viewer.plot
                property: "y"
                value: plotContainer.padding
                when: viewer.plot !== null
            }
            Binding {
                target: viewer.plot
                property: "width"
                value: Math.max(0, plotContainer.width - 2 * plotContainer.padding)
                when: viewer.plot !== null
            }
            Binding {
                target: viewer.plot
                property: "height"
                value: Math.max(0, plotContainer.height - 2 * plotContainer.padding)
                when: viewer.plot !== null
            }

            PlotMouseHandler {
                id: mouseHandler
                objectName: "plotMouseHandler"
                plot: viewer.plot
                z: 1
                x: viewer.plot ? viewer.plot.canvasRect.x : 0
                y: viewer.plot ? viewer.plot.canvasRect.y : 0
                width: viewer.plot ? viewer.plot.canvasRect.width + 2 * plotContainer.padding : 0
                height: viewer.plot ? viewer.plot.canvasRect.height + 2 * plotContainer.padding : 0
            }
        }

        ColumnLayout {
            id: tools

            readonly property real margin: 10
            // The tool buttons' width.
            readonly property real buttonWidth: 30

            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: margin
            width: Math.max(buttonWidth, legendColumn.chipsWidth)
            spacing: 6

            PlotToolButton {
                id: overflowButton
                objectName: "overflowButton"
                icon.name: "list"
                //% "Show additional settings"
                toolTip.text: qsTrId("action-plot-menu")
                onClicked: overflowPopup.open()

                H.GlassPopup {
                    id: overflowPopup
                    objectName: "overflowPopup"
                    x: overflowButton.width - overflowPopup.width
                    y: overflowButton.height + 4
                    width: 150

                    // Made on the first opening: most plots are never set by hand.
                    property bool used: false
                    onAboutToShow: used = true

                    // qmllint disable unqualified
                    contentItem: Loader {
                        active: overflowPopup.used
                        sourceComponent: ColumnLayout {
                            spacing: H.Theme.padding

                            Label {
                                Layout.fillWidth: true
                                //% "X-Axis"
                                text: qsTrId("axis-x")
                                font: H.Theme.font.small
                            }
                            BoundField {
                                objectName: "xLowerBoundField"
                                bound: viewer.plot ? viewer.plot.range.left : NaN
                                //% "Minimum"
                                placeholderText: qsTrId("axis-lower-bound")
                                onValueCommitted: value => viewer.writeBound("left", value)
                            }
                            BoundField {
                                objectName: "xUpperBoundField"
                                bound: viewer.plot ? viewer.plot.range.right : NaN
                                //% "Maximum"
                                placeholderText: qsTrId("axis-upper-bound")
                                onValueCommitted: value => viewer.writeBound("right", value)
                            }
                            H.CheckBox {
                                objectName: "xLogCheckBox"
                                Layout.fillWidth: true
                                visible: viewer.showLogXOption
                                //% "Logarithmic"
                                text: qsTrId("axis-logarithmic")
                                checked: viewer.plot ? viewer.plot.xLog : false
                                onToggled: {
                                    if (!viewer.plot)
                                        return;
                                    // A logarithmic axis starts above zero.
                                    if (checked && viewer.plot.range.left <= 0)
                                        viewer.plot.range.left = 0.001;
                                    viewer.plot.xLog = checked;
                                }
                            }
                            H.Divider {
                                Layout.fillWidth: true
                            }
                            Label {
                                Layout.fillWidth: true
                                //% "Y-Axis"
                                text: qsTrId("axis-y")
                                font: H.Theme.font.small
                            }
                            BoundField {
                                objectName: "yLowerBoundField"
                                bound: viewer.plot ? viewer.plot.range.bottom : NaN
                                placeholderText: qsTrId("axis-lower-bound")
                                onValueCommitted: value => viewer.writeBound("bottom", value)
                            }
                            BoundField {
                                objectName: "yUpperBoundField"
                                bound: viewer.plot ? viewer.plot.range.top : NaN
                                placeholderText: qsTrId("axis-upper-bound")
                                onValueCommitted: value => viewer.writeBound("top", value)
                            }
                            H.CheckBox {
                                objectName: "yLogCheckBox"
                                Layout.fillWidth: true
                                visible: viewer.showLogYOption
                                text: qsTrId("axis-logarithmic")
                                checked: viewer.plot ? viewer.plot.yLog : false
                                onToggled: {
                                    if (!viewer.plot)
                                        return;
                                    if (checked && viewer.plot.range.bottom <= 0)
                                        viewer.plot.range.bottom = 0.001;
                                    viewer.plot.yLog = checked;
                                }
                            }
                        }
                    }
                    // qmllint enable unqualified
                }
            }
            PlotToolButton {
                objectName: "zoomButton"
                icon.name: "magnifying-glass-plus"
                //% "Activate zoom mode. Click and drag on the plot to zoom into the selected region."
                toolTip.text: qsTrId("action-plot-enable-zoom")
                active: viewer.mode === PlotMouseHandler.ZoomIn
                onClicked: viewer.mode = viewer.mode === PlotMouseHandler.ZoomIn ? PlotMouseHandler.Select
                                                                                  : PlotMouseHandler.ZoomIn
            }
            PlotToolButton {
                objectName: "resetZoomButton"
                icon.name: "magnifying-glass-minus"
                //% "Reset zoom"
                toolTip.text: qsTrId("action-plot-reset-zoom")
                onClicked: {
                    viewer.mode = PlotMouseHandler.Select;
                    if (viewer.plot)
                        viewer.plot.autoRange = true;
                }
            }
            PlotToolButton {
                objectName: "panButton"
                icon.name: "hand"
                //% "Activate pan mode. Click and drag on the plot to move the plot's visible area."
                toolTip.text: qsTrId("action-plot-pan")
                active: viewer.mode === PlotMouseHandler.Pan
                onClicked: viewer.mode = viewer.mode === PlotMouseHandler.Pan ? PlotMouseHandler.Select
                                                                               : PlotMouseHandler.Pan
            }
            // The legend takes the room the tools leave, down to one chip, its chips at the
            // bottom, and scrolls when they need more: a chip keeps its height, so none is drawn
            // over another, over the tools or outside the viewer.
            Flickable {
                id: legendView
                objectName: "legendView"

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: legendColumn.implicitHeight
                Layout.minimumHeight: Math.min(legendColumn.implicitHeight, legendColumn.chipHeight)
                visible: viewer.showCurveList
                contentWidth: width
                contentHeight: legendColumn.y + legendColumn.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height
                ScrollBar.vertical: H.ScrollBar {
                    policy: legendView.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
                }

                // A column, not a layout: the flickable, which the tools' layout sizes, moves and
                // widens it in the middle of that layout's pass, and a layout laid out from there
                // went on with a chip that a change of plot had taken away (Qt 6.4 crashed on it).
                Column {
                    id: legendColumn

                    readonly property real chipHeight: 25
                    // The widest chip's own width, which the tools take. A chip counts whether or not
                    // the viewer shows now: one scrolled out of sight keeps its width for its return.
                    readonly property real chipsWidth: {
                        const chips = legendColumn.children;
                        let widest = 0;
                        for (let index = 0; index < chips.length; ++index)
                            if (chips[index] !== legend && !chips[index].skipModel)
                                widest = Math.max(widest, chips[index].implicitWidth);
                        return widest;
                    }

                    y: Math.max(0, legendView.height - legendColumn.implicitHeight)
                    width: legendView.width
                    spacing: 6

                    // Qt 6.4's qmllint reads the ids of this file as unqualified inside the delegates.
                    // qmllint disable unqualified
                    // Without the list no button is made: a plate's plot has 96 curves.
                    Repeater {
                        id: legend
                        objectName: "legend"
                        model: viewer.showCurveList && viewer.plot ? viewer.plot.curves : null

                        delegate: H.Button {
                            id: curveButton

                            required property var model
                            required property string name
                            required property color color
                            required property bool hidden
                            required property bool skipModel

                            width: legendColumn.width
                            height: legendColumn.chipHeight
                            visible: !curveButton.skipModel
                            text: H.UserText.shown(curveButton.name)
                            checkable: true
                            checked: !curveButton.hidden
                            icon.name: curveButton.checked ? "check-circle" : "circle"
                            icon.width: 20
                            icon.height: 20
                            Material.accent: curveButton.color
                            radius: 10
                            topPadding: 2
                            bottomPadding: 2
                            leftPadding: 2
                            rightPadding: 0
                            onClicked: curveButton.model.hidden = !curveButton.hidden
                        }
                    }
                }
            }
            // qmllint enable unqualified
            // Keeps the legend above the plot's axis band.
            Item {
                readonly property real axisBand: viewer.plot ? Math.max(0, viewer.plot.height - viewer.plot.canvasRect.height) : 0

                Layout.preferredHeight: axisBand
                Layout.maximumHeight: axisBand
            }
        }
    }

    component PlotToolButton: H.Button {
        // Rings the button of the active pointer mode.
        property bool active: false

        Layout.preferredWidth: 30
        Layout.preferredHeight: 30
        Layout.alignment: Qt.AlignRight
        flat: true
        icon.width: 16
        icon.height: 16
        Material.accent: Material.foreground

        Rectangle {
            anchors.fill: parent
            anchors.margins: -2
            visible: parent.active
            radius: width
            color: "transparent"
            border.width: 2
            border.color: H.Theme.accent
        }
    }
}
