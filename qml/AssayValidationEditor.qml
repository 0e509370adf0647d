import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The validation criteria of a protocol, one row each: on or off, its name, its formula with a
// true/false result and a delete button; "New Validation" appends an empty criterion. Rows are
// written through the validation model only.
Item {
    id: validationEditor

    required property BaseProtocol protocol
    property var validationModel: null
    readonly property RestrictionPolicy restriction: protocol ? protocol.restriction_policy(Protocol.AssayValidation)
                                                              : null
    readonly property bool writable: protocol !== null && !(restriction && restriction.read_only)
    readonly property int nameWidth: 170
    readonly property int formulaWidth: 220

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    enabled: writable

    ColumnLayout {
        id: column
        width: parent.width
        spacing: H.Theme.spacing

        ListView {
            id: criteria
            objectName: "criteriaList"
            Layout.fillWidth: true
            Layout.preferredHeight: contentHeight
            visible: count > 0
            spacing: H.Theme.spacing
            interactive: false
            model: validationEditor.validationModel ? validationEditor.validationModel : []

            // qmllint disable unqualified
            delegate: RowLayout {
                id: criterion

                required property int index
                // The row's roles: name, enabled, formula, formulaVariables.
                required property var model

                spacing: H.Theme.spacing

                H.CheckBox {
                    objectName: "enabledCheck"

                    Binding on checked {
                        value: criterion.model.enabled
                    }
                    onToggled: validationEditor.validationModel.setData(validationEditor.validationModel.index(criterion.index, 0), checked,
                                                              257)
                }
                H.StoredTextField {
                    id: nameField
                    objectName: "nameField"
                    Layout.preferredWidth: validationEditor.nameWidth
                    selectByMouse: true
                    focus: true
                    //% "Name"
                    placeholderText: qsTrId("protocol-validation-name")
                    userName: true
                    stored: criterion.model.name
                    onCommitted: text => validationEditor.validationModel.setData(
                                     validationEditor.validationModel.index(criterion.index, 0), text, 0)
                }
                FormulaBox {
                    objectName: "formulaBox"
                    formula: criterion.model.formula
                    expectedResultType: Formula.Boolean
                    variablesModel: criterion.model.formulaVariables
                    withBlank: validationEditor.protocol ? validationEditor.protocol.useBlankCorrection : false
                    minFormulaWidth: validationEditor.formulaWidth
                    maxFormulaWidth: validationEditor.formulaWidth
                }
                H.Button {
                    objectName: "deleteButton"
                    visible: validationEditor.writable
                    flat: true
                    Material.accent: H.Theme.errorForeground
                    icon.name: "trash"
                    //% "Delete validation"
                    toolTip.text: qsTrId("action-delete-validation")
                    // The row and this button go with the criterion: remove it once the click is done.
                    onClicked: {
                        const model = validationEditor.validationModel;
                        const row = criterion.index;
                        Qt.callLater(() => model.removeRow(row));
                    }
                }
            }
            // qmllint enable unqualified
        }

        H.DashedButton {
            objectName: "newValidationButton"
            visible: validationEditor.writable
            Layout.leftMargin: criteria.count > 0 ? 22 + H.Theme.padding : 0
            Layout.preferredWidth: validationEditor.nameWidth + H.Theme.spacing + validationEditor.formulaWidth + 2 * H.Theme.padding + 2
            icon.name: "plus"
            //% "New Validation"
            text: qsTrId("protocol-new-validation")
            onClicked: validationEditor.validationModel.insertRow(validationEditor.validationModel.rowCount())
        }
    }
}
