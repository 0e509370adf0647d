import QtQuick
import QtQuick.Controls.Material
import Ostrel.App
import Ostrel.Highlight as H

// The time points of a kinetic plate under its heat map: a tick per time point, a playhead on the
// selected one and time labels thinned so that they do not collide. Pressing or dragging on the
// track selects the nearest time point in the model, so the selection is the model's own and every
// view of the model shares it.
Item {
    id: timeline

    required property PlateResultModel plateResultModel
    readonly property int count: plateResultModel ? plateResultModel.kineticCount : 0
    readonly property int currentIndex: plateResultModel ? plateResultModel.currentKineticIndex : 0
    readonly property var kineticLabels: plateResultModel ? plateResultModel.kineticLabels : []
    readonly property var visibleLabelIndices: timeline.computeVisibleLabels(labelRow.width, track.width, timeline.step)

    readonly property real playheadWidth: 14
    readonly property real usableWidth: Math.max(1, track.width - timeline.playheadWidth)
    readonly property real step: timeline.count > 1 ? timeline.usableWidth / (timeline.count - 1) : 0
    readonly property bool denseTicks: timeline.count > 1 && timeline.step < 8

    function tickCenterX(index: int): real {
        if (timeline.count <= 1)
            return track.width / 2;
        return index * timeline.step + timeline.playheadWidth / 2;
    }
    function indexAt(x: real): int {
        if (timeline.count <= 1)
            return 0;
        const position = Math.max(0, Math.min((x - timeline.playheadWidth / 2) / timeline.step, timeline.count - 1));
        return Math.floor(position + 0.5);
    }
    function labelText(index: int): string {
        return index >= 0 && index < timeline.kineticLabels.length ? timeline.kineticLabels[index] : "";
    }
    function labelWidth(index: int): real {
        const text = timeline.labelText(index);
        return text === "" ? 0 : metrics.advanceWidth(text);
    }
    function labelLeft(index: int, rowWidth: real): real {
        const width = timeline.labelWidth(index);
        const centred = timeline.tickCenterX(index) - width / 2;
        return Math.max(0, Math.min(centred, Math.max(0, rowWidth - width)));
    }
    // The first, the last and two in between, as room allows.
    function baseLabelIndices(): var {
        const n = timeline.count;
        if (n <= 0)
            return [];
        if (n === 1)
            return [0];
        let indices = [0, n - 1];
        if (n === 3) {
            indices = [0, 1, n - 1];
        } else if (n > 3) {
            const first = Math.floor((n - 1) / 3 + 0.5);
            const second = Math.floor(2 * (n - 1) / 3 + 0.5);
            const middles = [];
            if (first > 0 && first < n - 1)
                middles.push(first);
            if (second > 0 && second < n - 1 && second !== first)
                middles.push(second);
            indices = [0].concat(middles, [n - 1]);
        }
        return indices;
    }
    function labelsOverlap(a: int, b: int, rowWidth: real): bool {
        const widthA = timeline.labelWidth(a);
        const widthB = timeline.labelWidth(b);
        if (widthA <= 0 || widthB <= 0)
            return false;
        const leftA = timeline.labelLeft(a, rowWidth);
        const leftB = timeline.labelLeft(b, rowWidth);
        const gap = H.Theme.spacing / 2;
        return !(leftA + widthA + gap < leftB || leftB + widthB + gap < leftA);
    }
    // The selected label always; each base label that does not collide with it. The geometry is
    // passed in so that the list follows it.
    function computeVisibleLabels(rowWidth: real, trackWidth: real, step: real): var {
        const n = timeline.count;
        if (n <= 0)
            return [];
        const selected = timeline.currentIndex;
        const selectedShown = selected >= 0 && selected < n ? [selected] : [];
        const others = timeline.baseLabelIndices().filter(
            index => index !== selected && !timeline.labelsOverlap(index, selected, rowWidth));
        return selectedShown.concat(others).sort((a, b) => a - b);
    }
    function select(x: real) {
        if (timeline.plateResultModel)
            timeline.plateResultModel.currentKineticIndex = timeline.indexAt(x);
    }

    implicitWidth: 240
    implicitHeight: rows.implicitHeight
    visible: timeline.plateResultModel !== null && timeline.plateResultModel.isKinetic && timeline.count > 0

    FontMetrics {
        id: metrics
        font: H.Theme.font.small
    }

    Column {
        id: rows
        width: timeline.width
        spacing: H.Theme.spacing / 2

        Item {
            id: track
            objectName: "track"
            width: timeline.width
            height: 28

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 2
                radius: 1
                color: H.Theme.shadedForeground
                opacity: 0.35
            }
            // Qt 6.4's qmllint reads the ids of this file as unqualified inside the delegates.
            // qmllint disable unqualified
            // Ticks closer than their own width would merge into a band: one band is drawn
            // instead of hundreds of overlapping dots.
            Rectangle {
                objectName: "tickBand"
                visible: timeline.denseTicks
                x: timeline.tickCenterX(0) - 4
                anchors.verticalCenter: parent.verticalCenter
                width: timeline.tickCenterX(timeline.count - 1) - timeline.tickCenterX(0) + 8
                height: 8
                radius: 4
                color: H.Theme.shadedForeground
                opacity: 0.55
            }
            Repeater {
                objectName: "ticks"
                model: timeline.denseTicks ? 0 : timeline.count

                // Unselected: a selection moves only the selected tick below, not hundreds of these.
                Rectangle {
                    required property int index

                    x: timeline.tickCenterX(index) - width / 2
                    // A heat map dropped half made loses its ticks' parent before the ticks.
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    width: 8
                    height: 8
                    radius: 4
                    color: H.Theme.shadedForeground
                    opacity: 0.55
                }
            }
            // qmllint enable unqualified
            Rectangle {
                objectName: "selectedTick"
                x: timeline.tickCenterX(timeline.currentIndex) - width / 2
                anchors.verticalCenter: parent.verticalCenter
                width: 8
                height: 8
                radius: 4
                color: Material.accent
            }
            Rectangle {
                id: playhead
                objectName: "playhead"
                x: timeline.tickCenterX(timeline.currentIndex) - width / 2
                anchors.verticalCenter: parent.verticalCenter
                width: timeline.playheadWidth
                height: timeline.playheadWidth
                radius: width / 2
                color: Material.accent
                border.width: 2
                border.color: H.Theme.background

                Behavior on x {
                    NumberAnimation { duration: 80 }
                }
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                // A surrounding scroll view must not take a scrubbing drag over.
                preventStealing: true
                onPressed: mouse => timeline.select(mouse.x)
                onPositionChanged: mouse => {
                    if (pressed)
                        timeline.select(mouse.x);
                }
            }
        }
        Item {
            id: labelRow
            objectName: "labelRow"
            width: timeline.width
            height: metrics.height

            // qmllint disable unqualified
            // Only the shown labels are made: a long run has hundreds of time points.
            Repeater {
                objectName: "labels"
                model: timeline.visibleLabelIndices

                Text {
                    required property int modelData

                    x: timeline.labelLeft(modelData, labelRow.width)
                    text: timeline.labelText(modelData)
                    textFormat: Text.PlainText
                    font: H.Theme.font.small
                    color: modelData === timeline.currentIndex ? Material.accent : H.Theme.shadedForeground
                }
            }
            // qmllint enable unqualified
        }
    }
}
