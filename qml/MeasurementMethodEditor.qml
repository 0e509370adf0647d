import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// How a protocol measures: once ("Endpoint") or repeatedly over time ("Kinetic") with interval,
// duration or an indefinite run and, for the single-cuvette reader, a blank. Every input shows and
// writes the protocol at once. An interval is at least 1 s, a duration at least the interval, and
// neither exceeds what a 32-bit count of seconds holds.
ColumnLayout {
    id: editor

    property var protocol: null
    property bool showWithBlank: false
    readonly property bool kinetic: protocol !== null && protocol.measurementMethod === Protocol.Kinetic
    readonly property bool editable: protocol !== null && !protocol.restriction_policy(Protocol.MeasurementMethod).read_only
    readonly property real maximumSeconds: 2147483647
    readonly property real intervalSeconds: kinetic ? protocol.kineticIntervalValue * unitSeconds(protocol.kineticIntervalUnit) : 0
    readonly property real durationSeconds: kinetic ? protocol.kineticDurationValue * unitSeconds(protocol.kineticDurationUnit) : 0
    // The last kinetic entry was refused; cleared by the next accepted one.
    property bool timeRefused: false

    signal measurementMethodChanged

    function unitSeconds(unit) {
        return unit === Protocol.Hours ? 3600 : unit === Protocol.Minutes ? 60 : 1;
    }

    spacing: 20

    RowLayout {
        spacing: H.Theme.spacing

        Label {
            //% "Measurement Method"
            text: qsTrId("measurement-method")
            font: H.Theme.font.body
        }
        H.SelectionBar {
            id: methodBar
            objectName: "measurementMethodBar"
            textRole: "name"
            valueRole: "value"
            enabled: editor.editable
            model: [
                //% "Endpoint"
                { name: qsTrId("measurement-method-endpoint"), value: Protocol.Endpoint },
                //% "Kinetic"
                { name: qsTrId("measurement-method-kinetic"), value: Protocol.Kinetic }
            ]
            onActivated: index => {
                if (!editor.protocol)
                    return;
                editor.protocol.measurementMethod = methodBar.currentValue;
                editor.timeRefused = false;
                editor.measurementMethodChanged();
            }

            Binding on currentIndex {
                when: editor.visible
                value: editor.protocol ? editor.protocol.measurementMethod : -1
            }
        }
    }
    RowLayout {
        id: timeRow
        objectName: "kineticTimeRow"
        Layout.topMargin: 10
        Layout.bottomMargin: 10
        visible: editor.kinetic
        enabled: editor.editable
        spacing: 15

        Label {
            //% "Interval"
            text: qsTrId("protocol-kinetic-interval")
            font: H.Theme.font.body
        }
        TimeDurationInput {
            id: intervalInput
            objectName: "intervalInput"
            minimumSeconds: 1
            maximumSeconds: editor.kinetic && !editor.protocol.kineticInfiniteDuration
                            ? Math.min(editor.maximumSeconds, editor.durationSeconds) : editor.maximumSeconds
            onValueEdited: value => {
                editor.timeRefused = false;
                editor.protocol.kineticIntervalValue = value;
            }
            onUnitEdited: unit => {
                editor.timeRefused = false;
                editor.protocol.kineticIntervalUnit = unit;
            }
            onRefused: editor.timeRefused = true

            Binding on durationValue {
                when: timeRow.visible
                value: editor.kinetic ? editor.protocol.kineticIntervalValue : 0
            }
            Binding on durationUnit {
                when: timeRow.visible
                value: editor.kinetic ? editor.protocol.kineticIntervalUnit : Protocol.Seconds
            }
        }
        H.Spacer {
            Layout.maximumWidth: 34
            Layout.preferredHeight: 1
        }
        Label {
            visible: editor.kinetic && !editor.protocol.kineticInfiniteDuration
            //% "Duration"
            text: qsTrId("protocol-kinetic-duration")
            font: H.Theme.font.body
        }
        TimeDurationInput {
            id: durationInput
            objectName: "durationInput"
            visible: editor.kinetic && !editor.protocol.kineticInfiniteDuration
            minimumSeconds: Math.max(1, editor.intervalSeconds)
            maximumSeconds: editor.maximumSeconds
            onValueEdited: value => {
                editor.timeRefused = false;
                editor.protocol.kineticDurationValue = value;
            }
            onUnitEdited: unit => {
                editor.timeRefused = false;
                editor.protocol.kineticDurationUnit = unit;
            }
            onRefused: editor.timeRefused = true

            Binding on durationValue {
                when: timeRow.visible
                value: editor.kinetic ? editor.protocol.kineticDurationValue : 0
            }
            Binding on durationUnit {
                when: timeRow.visible
                value: editor.kinetic ? editor.protocol.kineticDurationUnit : Protocol.Seconds
            }
        }
        H.Spacer {
            Layout.preferredHeight: 1
        }
    }
    Label {
        objectName: "kineticTimeHint"
        Layout.fillWidth: true
        Layout.topMargin: -20
        visible: editor.kinetic && editor.timeRefused
        //% "The interval must be at least 1 second, the duration at least the interval."
        text: qsTrId("protocol-kinetic-time-refused")
        font: H.Theme.font.small
        color: H.Theme.warningForeground
        wrapMode: Text.Wrap
    }
    GridLayout {
        visible: editor.kinetic
        enabled: editor.editable
        columns: 2
        columnSpacing: H.Theme.spacing
        rowSpacing: 0

        H.CheckBox {
            id: infiniteBox
            objectName: "infiniteDurationBox"
            onToggled: {
                if (editor.protocol)
                    editor.protocol.kineticInfiniteDuration = checked;
            }

            Binding on checked {
                when: infiniteBox.parent.visible
                value: editor.kinetic && editor.protocol.kineticInfiniteDuration
            }
        }
        RowLayout {
            spacing: H.Theme.padding

            Label {
                //% "Run Indefinitely"
                text: qsTrId("protocol-kinetic-infinite-duration")
                font: H.Theme.font.body
            }
            H.Icon {
                name: "infinity"
                size: 18
            }
        }
        Item {
            Layout.preferredWidth: 1
        }
        Label {
            Layout.fillWidth: true
            //% "The kinetic assay runs until it is manually stopped."
            text: qsTrId("protocol-kinetic-infinite-duration-help")
            font: H.Theme.font.small
            color: H.Theme.shadedForeground
            wrapMode: Text.Wrap
        }
    }
    GridLayout {
        visible: editor.showWithBlank && editor.kinetic
        enabled: editor.editable
        columns: 2
        columnSpacing: H.Theme.spacing
        rowSpacing: 0

        H.CheckBox {
            id: blankBox
            objectName: "withBlankBox"
            // Only a model whose protocols measure a blank shows the box.
            onToggled: {
                if (editor.protocol)
                    editor.protocol.withBlank = checked;
            }

            Binding on checked {
                when: blankBox.parent.visible
                value: editor.protocol !== null && editor.protocol.withBlank === true
            }
        }
        Label {
            Layout.fillWidth: true
            //% "Measure Blank"
            text: qsTrId("with-blank")
            font: H.Theme.font.body
        }
        Item {
            Layout.preferredWidth: 1
        }
        Label {
            Layout.fillWidth: true
            //% "During the readout process the user will be prompted to measure a blank control cuvette."
            text: qsTrId("help-with-blank")
            font: H.Theme.font.small
            color: H.Theme.shadedForeground
            wrapMode: Text.Wrap
        }
    }
}
