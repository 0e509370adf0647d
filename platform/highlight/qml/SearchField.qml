import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material as M
import QtQuick.Controls.Material.impl
import Ostrel.Highlight

// A rounded search input with a magnifying glass and, while it holds text, a button that clears it.
T.TextField {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    leftPadding: 38
    rightPadding: clearButton.visible ? clearButton.width + 8 : 14
    verticalAlignment: TextInput.AlignVCenter

    //% "Search"
    placeholderText: qsTrId("placeholder-search")
    font: Theme.font.body
    color: M.Material.foreground
    selectionColor: Theme.withAlpha(M.Material.accent, 0.3)
    selectedTextColor: M.Material.foreground
    placeholderTextColor: Theme.shadedForeground
    selectByMouse: true
    hoverEnabled: true

    cursorDelegate: CursorDelegate {}

    Text {
        x: control.leftPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height
        verticalAlignment: Text.AlignVCenter
        visible: control.length === 0 && control.preeditText === ""
        text: control.placeholderText
        textFormat: Text.PlainText
        font: control.font
        color: control.placeholderTextColor
        elide: Text.ElideRight
    }

    Icon {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        name: "magnifying-glass"
        size: 18
        color: Theme.shadedForeground
    }

    Button {
        id: clearButton
        objectName: "searchFieldClearButton"
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        radius: 12
        padding: 0
        flat: true
        visible: control.length > 0 && !control.readOnly
        icon.name: "x"
        icon.width: 16
        icon.height: 16
        M.Material.accent: Theme.shadedForeground
        //% "Clear search"
        toolTip.text: qsTrId("action-clear-search")
        onClicked: {
            control.clear();
            control.forceActiveFocus();
        }
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 36
        radius: height / 2
        color: M.Material.background
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? M.Material.accent
                      : control.hovered ? Theme.inputBorder : Theme.subtleBorder
    }
}
