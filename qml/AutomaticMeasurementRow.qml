import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// Whether a measurement starts by itself when the cuvette or plate is inserted: a check box (or,
// for the single-cuvette reader, a switch) beside its label and help text. It always shows the
// protocol's value and writes each toggle.
RowLayout {
    id: row

    // A device-model protocol; each of them has `automaticMeasurement`.
    property var protocol: null
    property string helpText
    property bool useSwitch: false
    readonly property var policy: protocol ? protocol.restriction_policy(Protocol.AutomaticMeasurement) : null
    readonly property bool checked: protocol ? protocol.automaticMeasurement === true : false

    function write(value) {
        if (protocol)
            protocol.automaticMeasurement = value;
    }

    objectName: "automaticMeasurementRow"
    visible: protocol !== null && policy !== null && !policy.hidden
    spacing: H.Theme.spacing

    H.CheckBox {
        objectName: "automaticMeasurementBox"
        Layout.alignment: Qt.AlignTop | Qt.AlignLeft
        visible: !row.useSwitch
        enabled: row.policy !== null && !row.policy.read_only
        checked: row.checked
        onToggled: {
            row.write(checked);
            checked = Qt.binding(() => row.checked);
        }
    }
    H.Switch {
        objectName: "automaticMeasurementSwitch"
        Layout.alignment: Qt.AlignTop | Qt.AlignLeft
        visible: row.useSwitch
        enabled: row.policy !== null && !row.policy.read_only
        checked: row.checked
        onToggled: {
            row.write(checked);
            checked = Qt.binding(() => row.checked);
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Label {
            Layout.fillWidth: true
            //% "Automatic Measurement"
            text: qsTrId("auto-measure")
            font: H.Theme.font.body
        }
        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: row.helpText
            font: H.Theme.font.small
            color: H.Theme.shadedForeground
            wrapMode: Text.Wrap
        }
    }
}
