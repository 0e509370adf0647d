import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The coloured chip of one assay component: its label above its name, framed while selected.
FocusScope {
    id: chip

    required property string name
    required property string label
    required property color color
    property bool selected: false
    readonly property color textColor: H.Theme.textColor(chip.color)

    signal clicked

    // Wide enough for the name: a lab tells "Standard" from "Stand..." only whole.
    implicitWidth: Math.max(84, content.implicitWidth + content.anchors.leftMargin + content.anchors.rightMargin)
    implicitHeight: content.implicitHeight + 8

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: chip.color
        opacity: chip.enabled ? 1 : 0.5
        border.width: chip.selected ? 2 : 0
        border.color: H.Theme.mix(chip.textColor, chip.color, 0.4)
    }
    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        anchors.leftMargin: 15
        anchors.rightMargin: 15
        spacing: 0

        Label {
            Layout.fillWidth: true
            text: chip.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: chip.textColor
            font: H.Theme.font.body
        }
        Label {
            Layout.fillWidth: true
            text: H.UserText.shown(chip.name)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: chip.textColor
            font: H.Theme.font.small
        }
    }
    MouseArea {
        anchors.fill: parent
        onPressed: chip.forceActiveFocus()
        onClicked: chip.clicked()
    }
}
