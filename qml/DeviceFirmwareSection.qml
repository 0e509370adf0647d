import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The firmware section of a reader's card: the release note, the button that applies the update
// and each step's progress. A click on the card's check during an update flashes it.
Item {
    id: section

    // The DeviceManagerDelegate it belongs to; untyped, since that type is made of this one.
    required property var card

    implicitHeight: firmwareContent.implicitHeight

    // A click on the check during an update points at the update instead.
    Connections {
        target: section.card

        function onAttentionRequested() {
            if (!attentionAnimation.running)
                attentionAnimation.start();
        }
    }

    Rectangle {
        id: attentionBox
        anchors.fill: parent
        anchors.margins: -5
        anchors.topMargin: 20
        radius: 10
        color: H.Theme.warningBackground
        border.width: 2
        border.color: H.Theme.warningForeground
        opacity: 0
    }
    ColumnLayout {
        id: firmwareContent
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: H.Theme.verticalMargin

        H.Divider {
            gradiated: true
            Layout.preferredWidth: 600
            Layout.fillWidth: false
            visible: section.card.updateAvailable
        }
        Label {
            //% "Firmware Update"
            text: qsTrId("device-fw-update")
            font: H.Theme.font.body
        }
        RowLayout {
            spacing: 60

            Label {
                Layout.preferredWidth: 455
                text: section.card.updater ? section.card.updater.releaseNote : ""
                textFormat: Text.PlainText
                font: H.Theme.font.body
                color: H.Theme.shadedForeground
                wrapMode: Text.Wrap
            }
            H.Button {
                objectName: "applyUpdateButton"
                Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                visible: section.card.open && section.card.updateAvailable
                         && (section.card.checkDone || section.card.updateError)
                         && !section.card.showTooManyDevicesWarning
                icon.name: "play"
                Material.accent: H.Theme.goodForeground
                //% "Apply Update"
                text: qsTrId("action-device-apply-fw-update")
                onClicked: section.card.updater.execute()
            }
        }
        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: 455
            spacing: H.Theme.padding

            Repeater {
                model: section.card.updater ? section.card.updater.stepsModel : null

                // qmllint disable unqualified
                RowLayout {
                    id: step

                    required property string name
                    required property bool done
                    required property real currentProgress
                    required property real maxProgress
                    readonly property bool failed: !done && section.card.updateError

                    Layout.fillWidth: true

                    Label {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: qsTrId(step.name)
                        font: H.Theme.font.body
                    }
                    Item {
                        Layout.preferredWidth: 50
                        Layout.preferredHeight: 18

                        H.Icon {
                            anchors.centerIn: parent
                            visible: step.done || step.failed
                            name: step.done ? "check-circle" : "x-circle"
                            size: 18
                            weight: H.Icon.Fill
                            color: step.done ? H.Theme.goodForeground : H.Theme.errorForeground
                        }
                        H.ProgressBar {
                            anchors.centerIn: parent
                            width: 50
                            visible: !step.done && !step.failed
                            from: 0
                            to: step.maxProgress > 0 ? step.maxProgress : 1
                            value: step.currentProgress
                            indeterminate: step.maxProgress === -1
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }
    }
    ParallelAnimation {
        id: attentionAnimation
        alwaysRunToEnd: true
        NumberAnimation { target: attentionBox; property: "scale"; from: 0.8; to: 1; easing.type: Easing.OutBack }
        SequentialAnimation {
            NumberAnimation { target: attentionBox; property: "opacity"; from: 0; to: 1; easing.type: Easing.OutQuad }
            PauseAnimation { duration: 500 }
            NumberAnimation { target: attentionBox; property: "opacity"; from: 1; to: 0; easing.type: Easing.InQuad }
        }
    }
}
