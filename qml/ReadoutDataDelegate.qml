import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// One entry of a single-cuvette readout: its label tag, a sample's number, name and dilution, a
// standard's concentration, and the reading with its time. An entry that waits for its cuvette or
// for the user's trigger is drawn in its label's colours and says what it waits for.
Item {
    id: row

    required property var model
    required property int type
    required property bool timerMode

    readonly property alias _private: _private

    signal measurementTriggered()
    signal removeTriggered()

    // The dilution factor is shown, checked and read in the application's locale only, so that
    // what the field shows is what it reads back.
    readonly property DilutionRule dilutionRule: DilutionRule {}

    implicitWidth: 425
    implicitHeight: (_private.expanded ? 100 : 55) + (model.with_dilution ? 35 : 0)

    Component.onCompleted: _private.ready = true

    QtObject {
        id: _private

        readonly property int status: row.model.status ?? ReadoutsModel.Done
        readonly property bool isPreMeasurement: status === ReadoutsModel.WaitingForCuvette
            || status === ReadoutsModel.WaitingForMeasurementTrigger
        readonly property bool isManual: status === ReadoutsModel.WaitingForMeasurementTrigger
        readonly property bool inMeasuring: status === ReadoutsModel.Measuring
        readonly property bool inProgress: status >= ReadoutsModel.Measuring
        readonly property bool removable: !isPreMeasurement && (row.model.removable ?? false) && !row.timerMode
        readonly property bool expanded: isPreMeasurement || removable || inProgress
        readonly property bool isSample: row.type === ReadoutsModel.Sample
        property bool ready: false
    }

    ViewContainer {
        id: content
        objectName: "content"
        anchors.fill: parent
        padding: H.Theme.spacing
        shadow.blurRadius: 10
        shadow.opacity: 0.1
        animateContentHeight: false
        Material.foreground: _private.isPreMeasurement ? tag.background : row.Material.foreground
        Material.accent: _private.isPreMeasurement ? tag.background : row.Material.accent
        Material.background: _private.isPreMeasurement ? tag.foreground : row.Material.background

        Item {
            RowLayout {
                id: statusRow
                objectName: "statusRow"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: indexLabel.width + H.Theme.spacing
                height: _private.expanded ? implicitHeight : 0
                opacity: _private.expanded ? 1 : 0
                visible: opacity > 0
                spacing: H.Theme.spacing

                Behavior on height {
                    enabled: _private.ready
                    NumberAnimation {}
                }
                Behavior on opacity {
                    enabled: _private.ready
                    NumberAnimation {}
                }

                Label {
                    objectName: "statusText"
                    visible: _private.isPreMeasurement
                    textFormat: Text.PlainText
                    text: _private.isManual
                          //% "Measure"
                          ? qsTrId("action-measure")
                          //% "Waiting for"
                          : qsTrId("action-wait-for")
                    color: tag.background
                }
                H.Spacer {
                    Layout.preferredHeight: 1
                }
                H.Button {
                    objectName: "measureButton"
                    Layout.preferredWidth: 45
                    Layout.preferredHeight: 30
                    visible: _private.isManual
                    highlighted: true
                    icon.name: "play"
                    //% "Start measurement"
                    toolTip.text: qsTrId("action-trigger-measurement")
                    Material.accent: row.Material.background
                    Material.background: content.Material.background
                    onClicked: row.measurementTriggered()
                }
                H.Button {
                    objectName: "deleteButton"
                    Layout.preferredWidth: 45
                    Layout.preferredHeight: 30
                    visible: _private.removable
                    flat: true
                    icon.name: "trash"
                    //% "Delete measurement"
                    toolTip.text: qsTrId("action-delete-measurement")
                    Material.accent: H.Theme.errorForeground
                    onClicked: row.removeTriggered()
                }
            }

            RowLayout {
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: H.Theme.spacing

                Label {
                    id: indexLabel
                    objectName: "indexLabel"
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 25
                    Layout.alignment: Qt.AlignTop
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    text: (row.model.number ?? "") + "."
                    opacity: _private.isSample ? 1 : 0
                }
                WellLabelTag {
                    id: tag
                    objectName: "tag"
                    Layout.preferredWidth: 80
                    Layout.preferredHeight: 25
                    Layout.alignment: Qt.AlignTop
                    type: row.type
                    active: _private.isPreMeasurement
                }
                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    spacing: H.Theme.padding
                    visible: nameEditor.visible || dilutionEditor.visible

                    EntryField {
                        id: nameEditor
                        objectName: "nameEditor"
                        visible: _private.isSample
                        //% "Name"
                        placeholderText: qsTrId("sample-name")
                        storedText: row.model.name ?? ""
                        Component.onCompleted: {
                            if (visible)
                                forceActiveFocus();
                        }
                        onTextEdited: row.model.name = text
                    }
                    EntryField {
                        id: dilutionEditor
                        objectName: "dilutionEditor"
                        visible: row.model.with_dilution ?? false
                        enabled: nameEditor.visible
                        //% "Dilution Factor"
                        placeholderText: qsTrId("dilution-factor")
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        storedText: row.dilutionRule.text(row.model.sample_dilution)
                        onTextEdited: {
                            const value = row.dilutionRule.read(text);
                            if (!isNaN(value))
                                row.model.sample_dilution = value;
                        }

                        H.ToolTip {
                            objectName: "dilutionRefusal"
                            delay: 0
                            closePolicy: Popup.NoAutoClose
                            visible: dilutionEditor.activeFocus && row.dilutionRule.refuses(dilutionEditor.text)
                            text: row.dilutionRule.refusal
                        }
                    }
                }
                H.Spacer {
                    Layout.preferredHeight: 1
                }
                Label {
                    id: concentrationLabel
                    objectName: "concentrationLabel"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    visible: row.model.with_concentration ?? false
                    text: String(row.model.concentration ?? "") + " " + (row.model.concentration_unit ?? "")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight

                    HoverHandler {
                        id: concentrationLabelMouse
                        enabled: concentrationLabel.truncated
                    }
                    H.ToolTip {
                        visible: concentrationLabelMouse.hovered
                        text: concentrationLabel.text
                    }
                }
                ColumnLayout {
                    id: measurementLayout
                    objectName: "measurementLayout"
                    Layout.alignment: Qt.AlignTop | Qt.AlignRight
                    Layout.topMargin: -5
                    spacing: 5
                    opacity: _private.isPreMeasurement ? 0 : 1

                    Behavior on opacity {
                        enabled: _private.ready
                        NumberAnimation {}
                    }

                    Label {
                        objectName: "valueText"
                        Layout.alignment: Qt.AlignRight
                        readonly property var workflow: ReadoutController.current_workflow
                        text: (_private.inMeasuring && workflow ? workflow.transientMeasurementValue
                                                                 : (row.model.measurement_value ?? "")) + " OD"
                        textFormat: Text.PlainText
                        color: _private.inMeasuring ? H.Theme.shadedForeground : measurementLayout.Material.foreground
                    }
                    Label {
                        id: timestampDisplay
                        objectName: "timestampDisplay"
                        Layout.alignment: Qt.AlignRight
                        horizontalAlignment: Text.AlignRight
                        readonly property var stamp: row.model.measurement_timestamp
                        textFormat: Text.PlainText
                        text: stamp instanceof Date && !isNaN(stamp.getTime()) ? Qt.formatTime(stamp, "hh:mm") : ""
                        font: H.Theme.font.small
                        color: H.Theme.shadedForeground
                    }
                }
            }
        }
    }

    // A field that shows the entry's value while the user is not typing in it, and the user's
    // text while they are; it selects its whole text when it gets the focus.
    component EntryField: H.TextField {
        id: field

        property string storedText

        Layout.preferredWidth: 150
        Layout.preferredHeight: 25 + titleRoom
        topPadding: titleRoom + 2
        bottomPadding: 2
        text: storedText
        onActiveFocusChanged: {
            if (activeFocus)
                selectAll();
            else
                text = Qt.binding(() => field.storedText);
        }
        // The user's text is the field's own while it has the focus.
        onTextEdited: text = text
    }
}
