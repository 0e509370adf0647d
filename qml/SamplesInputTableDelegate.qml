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
        H.TextField {
            id: identifierField
            objectName: "identifierField"

            function commit() {
                if (cell.canCommit)
                    cell.model.identifier = identifierField.text;
            }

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
            onEditingFinished: identifierField.commit()
            Binding on text {
                when: !identifierField.activeFocus
                value: cell.identifier
                restoreMode: Binding.RestoreNone
            }
            Connections {
                target: cell
                function onCommitRequested() { identifierField.commit(); }
                function onIsCurrentChanged() {
                    if (cell.isCurrent)
                        identifierField.forceActiveFocus();
                }
            }
            Component.onCompleted: {
                if (cell.isCurrent)
                    identifierField.forceActiveFocus();
            }
        }
    }
    Component {
        H.TextField {
            id: dilutionField
            objectName: "dilutionField"

            function commit() {
                if (!cell.canCommit)
                    return;
                const number = cell.readNumber(dilutionField.text);
                if (number !== undefined)
                    cell.model.dilution = number;
            }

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
            onEditingFinished: dilutionField.commit()
            Binding on text {
                when: !dilutionField.activeFocus
                value: H.MathUtil.formatNumber(cell.dilution)
                restoreMode: Binding.RestoreNone
            }
            Connections {
                target: cell
                function onCommitRequested() { dilutionField.commit(); }
            }
        }
    }
    // qmllint enable unqualified
}
