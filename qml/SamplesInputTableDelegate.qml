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
            // The field is as wide as the table gives it: an identifier wider than that shows
            // from its start while the field is left, and whole in a tool tip. The cursor stays
            // at the start meanwhile: the field scrolls to its cursor whenever its width changes,
            // and a new row's field gets its width after its text.
            onActiveFocusChanged: {
                if (identifierField.activeFocus)
                    cell.focusTaken(identifierField);
                else
                    identifierField.cursorPosition = 0;
            }
            onTextChanged: {
                if (!identifierField.activeFocus)
                    identifierField.cursorPosition = 0;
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
                else
                    identifierField.cursorPosition = 0;
            }

            H.ToolTip {
                objectName: "wholeIdentifierToolTip"
                visible: identifierField.hovered
                         && identifierField.contentWidth > identifierField.width - identifierField.leftPadding
                                                           - identifierField.rightPadding
                text: identifierField.text
            }
        }
    }
    Component {
        H.StoredTextField {
            id: dilutionField
            objectName: "dilutionField"

            // The last text the field handed back was refused.
            property bool refusedLast: false

            width: 83
            implicitWidth: 83
            enabled: cell.tableEditingEnabled
            selectByMouse: true
            horizontalAlignment: TextInput.AlignRight
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            frame.color: H.Theme.shadedBackground
            Keys.onPressed: event => cell.navigationKey(event, false)
            onActiveFocusChanged: {
                if (dilutionField.activeFocus)
                    cell.focusTaken(dilutionField);
            }
            onTextEdited: refusedLast = false
            stored: H.MathUtil.formatNumber(cell.dilution)
            // An emptied factor is one not entered.
            acceptsEmpty: true
            refusalOf: text => dilutionRule.refuses(text) ? dilutionRule.refusal : ""
            onCommitted: text => {
                if (!cell.canCommit)
                    return;
                if (text.trim() === "") {
                    cell.model.dilution = NaN;
                } else if (dilutionRule.refuses(text)) {
                    // The field shows the stored factor again; the word stays a while to say why.
                    dilutionField.refusedLast = true;
                    refusalShown.restart();
                } else {
                    cell.model.dilution = dilutionRule.read(text);
                }
            }
            Connections {
                target: cell
                function onCommitRequested() { dilutionField.finish(); }
            }

            DilutionRule {
                id: dilutionRule
            }
            Timer {
                id: refusalShown
                interval: 8000
                onTriggered: dilutionField.refusedLast = false
            }
            H.ToolTip {
                objectName: "dilutionRefusal"
                delay: 0
                closePolicy: Popup.NoAutoClose
                visible: (dilutionField.activeFocus && dilutionRule.refuses(dilutionField.text)) || dilutionField.refusedLast
                text: dilutionRule.refusal
            }
        }
    }
    // qmllint enable unqualified
}
