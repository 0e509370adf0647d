import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The protocol's workflow as numbered step cards. The readout and timer steps come from the
// protocol's own settings; the user adds, edits and deletes custom steps (headline, description,
// timer, picture) between them, which the readout page shows to guide through the assay.
ColumnLayout {
    id: editor

    required property var protocol
    property StepsModel stepsModel: null
    readonly property int stepWidth: 612

    function unitSeconds(unit) {
        return unit === Protocol.Hours ? 3600 : unit === Protocol.Minutes ? 60 : 1;
    }

    spacing: H.Theme.padding
    enabled: protocol !== null && stepsModel !== null
             && !protocol.restriction_policy(Protocol.CustomWorkflow).read_only

    Column {
        objectName: "stepList"
        Layout.preferredWidth: editor.stepWidth
        spacing: H.Theme.padding

        Repeater {
            id: steps
            model: editor.stepsModel

            // qmllint disable unqualified
            delegate: Column {
                id: step

                required property var model
                required property int index
                required property int type
                required property string name
                required property string description
                required property var wait_time_in_sec
                required property var wait_time_enabled
                required property var wait_time_unit
                required property var image
                required property var image_enabled
                required property bool removable

                readonly property bool custom: type === StepsModel.CustomStep
                readonly property bool timer: type === StepsModel.TimerStep
                readonly property bool hasTimeInput: timer || (custom && wait_time_enabled === true)
                // The unit the wait time is shown in; readout steps have none.
                property int viewUnit: -1

                width: editor.stepWidth
                spacing: H.Theme.padding

                Binding {
                    target: step
                    property: "viewUnit"
                    delayed: true
                    when: step.wait_time_unit !== undefined && step.wait_time_unit !== null
                    value: step.wait_time_unit
                }

                H.DashedButton {
                    objectName: "addStepButton"
                    width: editor.stepWidth
                    visible: step.index === 0 && editor.enabled
                    icon.name: "plus"
                    //% "Add Workflow Step"
                    text: qsTrId("protocol-new-workflow-step")
                    onClicked: editor.stepsModel.add_step(StepsModel.CustomStep, 0)
                }
                ViewContainer {
                    objectName: "stepCard"
                    width: editor.stepWidth
                    leftPadding: H.Theme.spacing
                    rightPadding: H.Theme.spacing
                    topPadding: H.Theme.spacing
                    bottomPadding: H.Theme.spacing
                    shadow.blurRadius: 10
                    shadow.opacity: 0.1

                    RowLayout {
                        spacing: H.Theme.spacing

                        GridLayout {
                            Layout.fillWidth: true
                            columns: 2
                            columnSpacing: H.Theme.spacing
                            rowSpacing: H.Theme.padding

                            Label {
                                objectName: "stepNumber"
                                Layout.preferredWidth: timerBox.implicitWidth
                                Layout.preferredHeight: headline.implicitHeight
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                textFormat: Text.PlainText
                                text: (step.index + 1) + "."
                                font: H.Theme.font.heading
                            }
                            H.StoredTextField {
                                id: headline
                                objectName: "stepHeadline"
                                Layout.preferredWidth: 170
                                //% "Headline"
                                placeholderText: qsTrId("protocol-workflow-step-headline")
                                stored: step.name
                                onCommitted: text => step.model.name = text
                            }
                            Item {
                                Layout.preferredWidth: timerBox.implicitWidth
                            }
                            H.StoredTextArea {
                                objectName: "stepDescription"
                                Layout.fillWidth: true
                                verticalAlignment: TextEdit.AlignTop
                                wrapMode: TextEdit.Wrap
                                //% "Description"
                                placeholderText: qsTrId("protocol-workflow-description")
                                stored: step.description
                                onCommitted: text => step.model.description = text
                            }
                            Item {
                                Layout.preferredWidth: timerBox.implicitWidth
                                Layout.preferredHeight: headline.implicitHeight
                                visible: step.custom || step.timer

                                H.CheckBox {
                                    id: timerBox
                                    objectName: "timerCheckBox"
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: step.custom
                                    topPadding: 0
                                    bottomPadding: 0
                                    checked: step.wait_time_enabled === true
                                    onToggled: step.model.wait_time_enabled = checked
                                }
                            }
                            RowLayout {
                                visible: step.custom || step.timer
                                spacing: H.Theme.spacing

                                Label {
                                    //% "Timer"
                                    text: qsTrId("protocol-workflow-step-timer")
                                    font: H.Theme.font.body
                                }
                                TimeDurationInput {
                                    objectName: "waitTimeInput"
                                    visible: step.hasTimeInput
                                    durationUnit: Math.max(step.viewUnit, 0)
                                    // Rounded up, so that a wait never shows shorter than it is.
                                    durationValue: step.viewUnit < 0 || step.wait_time_in_sec === undefined ? 0
                                        : Math.ceil(step.wait_time_in_sec / editor.unitSeconds(step.viewUnit))
                                    onValueEdited: value => step.model.wait_time_in_sec = value * editor.unitSeconds(step.viewUnit)
                                    // The number shown stays and takes the new unit.
                                    onUnitEdited: unit => {
                                        const shown = durationValue;
                                        step.model.wait_time_unit = unit;
                                        step.model.wait_time_in_sec = shown * editor.unitSeconds(unit);
                                    }
                                }
                            }
                            H.CheckBox {
                                objectName: "imageCheckBox"
                                Layout.alignment: Qt.AlignTop
                                visible: step.custom
                                topPadding: 0
                                bottomPadding: 0
                                checked: step.image_enabled === true
                                onToggled: step.model.image_enabled = checked
                            }
                            RowLayout {
                                visible: step.custom
                                spacing: H.Theme.spacing

                                Label {
                                    Layout.alignment: Qt.AlignTop
                                    //% "Image"
                                    text: qsTrId("protocol-workflow-step-image")
                                    font: H.Theme.font.body
                                }
                                H.ImageSelector {
                                    objectName: "stepImageSelector"
                                    visible: step.image_enabled === true
                                    placeHolderText: qsTrId("protocol-workflow-step-image")
                                    dialogTitle: qsTrId("file-dialog-title-open-image")
                                    dialogNameFilters: [qsTrId("file-dialog-filter-images") + " (*.jpg *.jpeg *.png *.bmp *.gif)"]
                                    image: step.image
                                    onAccepted: editor.stepsModel.set_custom_image(selectedFile, step.index)
                                }
                            }
                        }
                        Item {
                            Layout.alignment: Qt.AlignTop
                            Layout.preferredWidth: deleteButton.implicitWidth
                            Layout.preferredHeight: deleteButton.implicitHeight

                            H.Button {
                                id: deleteButton
                                objectName: "deleteStepButton"
                                visible: step.removable
                                flat: true
                                icon.name: "trash"
                                Material.accent: H.Theme.errorForeground
                                //% "Delete Workflow Step"
                                toolTip.text: qsTrId("action-delete-workflow-step")
                                onClicked: editor.stepsModel.remove_step(step.index)
                            }
                        }
                    }
                }
                H.DashedButton {
                    objectName: "addStepBelowButton"
                    width: editor.stepWidth
                    visible: editor.enabled
                    icon.name: "plus"
                    text: qsTrId("protocol-new-workflow-step")
                    onClicked: editor.stepsModel.add_step(StepsModel.CustomStep, step.index + 1)
                }
                Item {
                    width: 1
                    height: H.Theme.padding
                }
            }
            // qmllint enable unqualified
        }
    }
    Label {
        Layout.fillWidth: true
        //% "Here you can design a workflow, which will guide you through your assay."
        text: qsTrId("protocol-workflow-step-info")
        font: H.Theme.font.body
        color: H.Theme.shadedForeground
        wrapMode: Text.Wrap
    }
}
