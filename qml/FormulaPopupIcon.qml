import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ostrel.App
import Ostrel.Highlight as H

// A small round "function" button of a formula cell: hovering it shows the formula in a popup,
// clicking pins the popup open. The icons of one table share `group`, so one is pinned at a time.
H.Button {
    id: icon

    property alias formula: popupField.formula
    property alias variablesModel: popupField.variablesModel
    // The icons of one view; the view gives each the same group.
    property ButtonGroup group: null
    // The widest the popup's formula may grow: the width of the view's table.
    property real maxFormulaWidth: 413

    width: 20
    height: 20
    leftPadding: 0
    rightPadding: 0
    Material.accent: H.Theme.shadedForeground
    flat: !checked
    checkable: true
    ButtonGroup.group: group

    contentItem: Item {}
    background: Rectangle {
        radius: height
        color: "transparent"
        border.width: icon.checked ? 2 : 1
        border.color: icon.checked ? H.Theme.accent : H.Theme.shadedForeground

        H.Icon {
            anchors.centerIn: parent
            name: "function"
            size: 12
            color: H.Theme.shadedForeground
            weight: H.Icon.Bold
        }
    }

    Popup {
        id: formulaPopup
        objectName: "formulaPopup"
        visible: icon.checked || icon.hovered
        implicitHeight: Math.max(popupField.implicitHeight, 45)
        topPadding: H.Theme.padding / 2
        y: icon.height + 5
        x: icon.x - width

        // Pinning: a popup that closes (also by a press elsewhere) unpins every icon of the group.
        onVisibleChanged: {
            if ((!visible || !icon.checked) && icon.group)
                icon.group.checkState = Qt.Unchecked;
        }

        background: Rectangle {
            radius: 10
            color: "white"
            border.width: 1
            border.color: H.Theme.subtleBorder
        }

        FormulaField {
            id: popupField
            readOnly: true
            withBackground: false
            minFormulaWidth: 100
            maxFormulaWidth: icon.maxFormulaWidth
        }
    }
}
