import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// One entry of the workspace's notification list: its message, an OK button that dismisses it
// (none for a notice that stays while what it tells of lasts) and, when it has one, its longer
// text behind a button that unfolds it.
Pane {
    id: entry

    required property var modelData
    required property int index
    property bool expanded: false
    // A warning or an error is filled with its colour; an information keeps the transparent
    // ground of the list, and its colours are chosen for the page that shows through.
    readonly property bool filled: modelData.type === AppNotification.Warning || modelData.type === AppNotification.Error
    readonly property color tint: modelData.type === AppNotification.Warning ? H.Theme.warningForeground
        : modelData.type === AppNotification.Error ? H.Theme.errorForeground
        : H.Theme.background

    // An entry with an id is closed by it, so the service that raised it hears of it; one
    // without is closed at its place.
    function dismiss() {
        if (modelData.id !== "")
            AppController.close_notification_by_id(modelData.id);
        else
            AppController.close_notification(index);
    }

    topPadding: 14
    bottomPadding: 14
    leftPadding: 20
    rightPadding: 16
    Material.background: filled ? tint : "transparent"
    Material.foreground: H.Theme.textColor(tint)

    background: Rectangle {
        radius: 12
        color: entry.filled ? entry.tint : "transparent"
    }

    RowLayout {
        anchors.fill: parent
        spacing: H.Theme.spacing

        H.Button {
            objectName: "dismissButton"
            visible: !entry.modelData.persistent
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: 200
            Layout.preferredHeight: 42
            implicitWidth: 200
            implicitHeight: 42
            leftPadding: 32
            rightPadding: 32
            radius: height / 2
            highlighted: true
            //% "OK"
            text: qsTrId("action-ok")
            Material.accent: H.Theme.mix(H.Theme.background, entry.tint, 0.85)
            Material.background: H.Theme.mix(entry.tint, H.Theme.foreground, 0.85)
            onClicked: entry.dismiss()
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                Layout.fillWidth: true
                text: entry.modelData.message
                textFormat: Text.PlainText
                font: H.Theme.font.body
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            Label {
                objectName: "extendedMessage"
                Layout.fillWidth: true
                visible: entry.expanded
                text: entry.modelData.extended_message
                textFormat: Text.PlainText
                font: H.Theme.font.body
                wrapMode: Text.Wrap
            }
        }
        H.Button {
            objectName: "expandButton"
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            visible: entry.modelData.extended_message !== ""
            highlighted: true
            radius: height / 2
            Material.accent: H.Theme.mix(entry.tint, H.Theme.foreground, 0.9)
            Material.background: H.Theme.background
            icon.name: entry.expanded ? "caret-up" : "caret-down"
            //% "Show less"
            toolTip.text: entry.expanded ? qsTrId("action-expand-view")
                                         //% "Show more"
                                         : qsTrId("action-collapse-view")
            onClicked: entry.expanded = !entry.expanded
        }
    }
}
