import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// A cell of a standards table: the standard's label, its concentration, and the unit, which is
// one for the whole series and is typed in the first row.
InputTableDelegate {
    id: cell

    required property string name
    required property real value
    required property string unit
    // The row's number follows the name, unless the name carries its own: a single-cuvette
    // protocol names its standards "Standard #1", "Standard #2", ...
    property bool numbered: true

    //% "Delete Standard"
    deleteToolTip: qsTrId("action-delete-standard")

    // Qt 6.4's qmllint reads the ids of this file as unqualified inside the column editors.
    // qmllint disable unqualified
    Component {
        Label {
            objectName: "rowName"
            text: cell.numbered ? cell.name + " " + (cell.row + 1) : cell.name
            textFormat: Text.PlainText
        }
    }
    Component {
        H.StoredTextField {
            id: valueField
            objectName: "valueField"

            // Grows with the number; never narrower than the other fields, so an empty one can
            // still be hit.
            implicitWidth: Math.max(83, valueField.contentWidth + valueField.leftPadding + valueField.rightPadding)
            enabled: cell.tableEditingEnabled
            selectByMouse: true
            horizontalAlignment: TextInput.AlignRight
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: DoubleValidator {}
            frame.color: H.Theme.shadedBackground
            Keys.onPressed: event => cell.navigationKey(event, true)
            onActiveFocusChanged: {
                if (valueField.activeFocus)
                    cell.focusTaken(valueField);
            }
            stored: H.MathUtil.formatNumber(cell.value)
            // An emptied concentration is one not entered.
            acceptsEmpty: true
            onCommitted: text => {
                const number = cell.readNumber(text);
                if (cell.canCommit && number !== undefined)
                    cell.model.value = number;
            }
            Connections {
                target: cell
                function onCommitRequested() { valueField.finish(); }
                function onIsCurrentChanged() {
                    if (cell.isCurrent)
                        cell.takeKeysLater(valueField);
                }
            }
            Component.onCompleted: {
                if (cell.isCurrent)
                    valueField.forceActiveFocus();
            }
        }
    }
    Component {
        StackLayout {
            currentIndex: cell.row === 0 ? 0 : 1

            H.StoredTextField {
                id: unitField
                objectName: "unitField"

                implicitWidth: 83
                enabled: cell.tableEditingEnabled
                selectByMouse: true
                frame.color: H.Theme.shadedBackground
                onActiveFocusChanged: {
                    if (unitField.activeFocus) {
                        unitField.selectAll();
                        if (cell.view)
                            cell.view.activeRow = cell.row;
                    }
                }
                stored: cell.unit
                onCommitted: text => {
                    if (cell.canCommit)
                        cell.model.unit = text;
                }
            }
            Label {
                Layout.alignment: Qt.AlignVCenter
                leftPadding: unitField.leftPadding
                text: cell.unit
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
    // qmllint enable unqualified
}
