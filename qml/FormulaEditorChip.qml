import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ostrel.Highlight as H

// A bracket, operator or dilution chip of the formula editor. It never takes the keyboard focus,
// so the formula field keeps its caret while the user clicks.
Rectangle {
    id: chip

    property string text
    property bool operator: false
    property bool wide: false
    property string toolTipText

    signal clicked()

    implicitWidth: wide ? label.implicitWidth + 2 * H.Theme.padding : 25
    implicitHeight: 25
    radius: 10
    color: operator ? H.Theme.formulaOperator : "white"
    border.width: operator ? 0 : 1
    border.color: H.Theme.formulaOperator

    Label {
        id: label
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: chip.text
        font: H.Theme.font.body
        Material.foreground: chip.operator ? H.Theme.textColor(H.Theme.formulaOperator) : "black"
    }

    HoverHandler {
        id: hover
    }
    TapHandler {
        id: tap
        onTapped: chip.clicked()
    }
    H.ToolTip {
        visible: chip.toolTipText !== "" && (hover.hovered || tap.pressed)
        text: chip.toolTipText
    }
}
