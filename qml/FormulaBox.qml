import QtQuick
import QtQuick.Controls
import Ostrel.App
import Ostrel.Highlight as H

// A formula shown read-only in a framed field; a click opens the formula editor on it. Both show
// the same formula object, so the box follows every edit made in the editor. A formula wider
// than the box shows whole in a tool tip, in the words the field shows it in.
Item {
    id: box

    property Formula formula: null
    property alias expectedResultType: boxField.expectedResultType
    property FormulaVariableTableModel variablesModel: null
    property alias minFormulaWidth: boxField.minFormulaWidth
    property alias maxFormulaWidth: boxField.maxFormulaWidth
    property bool withUnit: false
    property bool withBlank: false
    property bool withDilution: false
    property bool readOnly: false
    readonly property FormulaEditor editor: formulaEditor
    readonly property FormulaField field: boxField

    implicitWidth: Math.max(boxField.width, 150)
    implicitHeight: boxField.height
    baselineOffset: 35

    FormulaField {
        id: boxField
        anchors.verticalCenter: parent.verticalCenter
        width: implicitWidth
        height: implicitHeight
        formula: box.formula
        variablesModel: box.variablesModel
        readOnly: box.readOnly
    }

    FormulaEditor {
        id: formulaEditor
        formula: box.formula
        variablesModel: box.variablesModel
        expectedResultType: boxField.expectedResultType
        withUnit: box.withUnit
        withBlank: box.withBlank
        withDilution: box.withDilution
    }

    // Takes every click: the box's field never gets a caret; all editing happens in the editor.
    MouseArea {
        id: boxMouse
        anchors.fill: parent
        enabled: !box.readOnly && box.enabled
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: formulaEditor.open()
    }

    H.ToolTip {
        id: wholeFormula
        objectName: "wholeFormulaToolTip"
        visible: boxMouse.containsMouse && boxField.cut && !formulaEditor.visible
        text: wholeFormula.visible ? boxField.shownText() : ""
    }
}
