import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// A cell of a samples table: the group's label, its identifier, its dilution factor.
InputTableDelegate {
    id: cell

    required property string name
    required property string identifier
    required property real dilution

    //% "Delete Sample"
    deleteToolTip: qsTrId("action-delete-sample")

    // Qt 6.4's qmllint reads the ids of this file as unqualified inside the column editors.
    // qmllint disable unqualified
    Component {
        Label {
            text: cell.name + " " + (cell.row + 1)
            textFormat: Text.PlainText
        }
    }
    Component {
        H.StoredTextField {
            id: identifierField
            objectName: "identifierField"

            width: 83
            implicitWidth: 83
            enabled: cell.tableEditingEnabled
            selectByMouse: true
            frame.color: H.Theme.shadedBackground
            Keys.onPressed: event => cell.navigationKey(event, false)
            onActiveFocusChanged: {
                if (identifierField.activeFocus)
                    cell.focusTaken(identifierField);
            }
            stored: cell.identifier
            onCommitted: text => {
                if (cell.canCommit)
                    cell.model.identifier = text;
            }
            Connections {
                target: cell
                function onCommitRequested() { identifierField.finish(); }
                function onIsCurrentChanged() {
                    if (cell.isCurrent)
                        cell.takeKeysLater(identifierField);
                }
            }
            Component.onCompleted: {
                if (cell.isCurrent)
                    identifierField.forceActiveFocus();
            }
        }
    }
    Component {
        H.StoredTextField {
            id: dilutionField
            objectName: "dilutionField"

            width: 83
            implicitWidth: 83
            enabled: cell.tableEditingEnabled
            selectByMouse: true
            horizontalAlignment: TextInput.AlignRight
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: DoubleValidator {}
            frame.color: H.Theme.shadedBackground
            Keys.onPressed: event => cell.navigationKey(event, false)
            onActiveFocusChanged: {
                if (dilutionField.activeFocus)
                    cell.focusTaken(dilutionField);
            }
            stored: H.MathUtil.formatNumber(cell.dilution)
            acceptsEmpty: true
            onCommitted: text => {
                const number = cell.readNumber(text);
                if (cell.canCommit && number !== undefined)
                    cell.model.dilution = number;
            }
            Connections {
                target: cell
                function onCommitRequested() { dilutionField.finish(); }
            }
        }
    }
    // qmllint enable unqualified
}
