import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The "Formula Editor" popup: an editable formula field above the variables, brackets and
// operators that can be inserted at its caret, and, as the caller asks, the result's unit and the
// blank and dilution switches. Every change goes to the formula at once; there is nothing to
// confirm or cancel, and the way back is Undo in the field.
Popup {
    id: formulaPopup

    property Formula formula: null
    property alias expectedResultType: editorField.expectedResultType
    property FormulaVariableTableModel variablesModel: null
    // Qt 6.4's header view stays connected to its table's model after it is destroyed, and the
    // protocol's variables outlive an editor whose criterion is removed: the table shows them
    // through a proxy of its own, which goes together with the header.
    readonly property RangeProxyModel variablesView: RangeProxyModel {
        sourceModel: formulaPopup.variablesModel
    }
    property bool withUnit: false
    property bool withBlank: false
    property bool withDilution: false
    readonly property FormulaField field: editorField

    // The page behind the frosted overlay: the workspace's layout, or the whole window.
    readonly property Item backdrop: {
        const content = ApplicationWindow.contentItem;
        if (!content)
            return null;
        const layouts = content.children.length > 0 ? findLayout(content) : null;
        return layouts ?? content;
    }

    function findLayout(item: Item): Item {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (child.objectName === "mainLayout")
                return child;
            const found = findLayout(child);
            if (found)
                return found;
        }
        return null;
    }

    // A click in the popup may take the focus from the field: give it back with its caret.
    function insert(text: string) {
        editorField.controller.insert_at_cursor(text);
        editorField.forceActiveFocus();
    }

    modal: true
    // The keys go to the formula from the click that opens the editor on, also while it grows in:
    // none lands in the field left behind.
    focus: true
    anchors.centerIn: Overlay.overlay
    padding: 30
    topPadding: 20
    implicitWidth: Math.max(contentItem.implicitWidth + 2 * 30, 652)
    implicitHeight: Math.max(contentItem.implicitHeight + 2 * 30, 303)

    // qmllint disable unqualified
    Overlay.modal: H.GlassPane {
        radius: 0
        Material.background: H.Theme.shadedBackground
        backdropSource: formulaPopup.visible ? formulaPopup.backdrop : null
    }
    // qmllint enable unqualified

    background: Rectangle {
        radius: 23
        color: formulaPopup.Material.background
    }

    // Each opening starts in the formula, at its end, whichever field had the keys last time.
    onAboutToShow: {
        editorField.focus = true;
        editorField.controller.move_cursor_to_end();
    }

    contentItem: ColumnLayout {
        spacing: 34

        Label {
            Layout.preferredHeight: 33
            //% "Formula Editor"
            text: qsTrId("formulaeditor-mainheading")
            font: H.Theme.font.heading
        }

        ColumnLayout {
            spacing: 20

            GridLayout {
                columns: 2
                rowSpacing: 20
                columnSpacing: H.Theme.padding

                H.Icon {
                    Layout.alignment: Qt.AlignVCenter
                    name: "function"
                    weight: H.Icon.Bold
                }
                FormulaField {
                    id: editorField
                    objectName: "editorField"
                    focus: true
                    Layout.fillWidth: true
                    formula: formulaPopup.formula
                    variablesModel: formulaPopup.variablesModel
                    editableField: true
                    minFormulaWidth: 340
                    maxFormulaWidth: 850
                    onEditingFinished: formulaPopup.close()
                }

                Item {
                    Layout.preferredWidth: 1
                }
                RowLayout {
                    spacing: 40

                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        Layout.minimumWidth: 250
                        spacing: H.Theme.padding

                        HorizontalHeaderView {
                            id: variableHeader
                            Layout.fillWidth: true
                            clip: true
                            interactive: false
                            syncView: formulaPopup.variablesModel ? variableTable : null
                            // A table of one readout has empty headers; the row keeps its height.
                            // qmllint disable unqualified
                            delegate: Item {
                                required property var model
                                implicitWidth: Math.max(1, headerLabel.implicitWidth)
                                implicitHeight: headerLabel.implicitHeight

                                Label {
                                    id: headerLabel
                                    textFormat: Text.PlainText
                                    text: parent.model.name ?? ""
                                    font: H.Theme.font.body
                                }
                            }
                            // qmllint enable unqualified
                        }

                        TableView {
                            id: variableTable
                            objectName: "variableTable"
                            Layout.fillWidth: true
                            implicitWidth: contentWidth
                            implicitHeight: contentHeight
                            Layout.preferredHeight: contentHeight
                            columnSpacing: 40
                            rowSpacing: H.Theme.padding
                            interactive: false
                            model: formulaPopup.variablesView

                            // qmllint disable unqualified
                            delegate: Rectangle {
                                id: variableChip

                                required property string name
                                required property string formulaName
                                required property color background
                                required property color foreground

                                implicitWidth: chipLabel.implicitWidth + 2 * H.Theme.spacing
                                implicitHeight: 25
                                radius: 10
                                color: background
                                border.width: 1
                                border.color: Qt.colorEqual(background, formulaPopup.Material.background)
                                              ? H.Theme.formulaOperator : background

                                Label {
                                    id: chipLabel
                                    anchors.centerIn: parent
                                    textFormat: Text.PlainText
                                    text: variableChip.name
                                    font: H.Theme.font.body
                                    Material.foreground: variableChip.foreground
                                }
                                TapHandler {
                                    onTapped: formulaPopup.insert(variableChip.formulaName)
                                }
                            }
                            // qmllint enable unqualified
                        }
                    }

                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        spacing: H.Theme.padding

                        Label {
                            //% "Symbols"
                            text: qsTrId("formulaeditor-heading-symbols")
                        }
                        GridLayout {
                            columns: 2
                            rowSpacing: H.Theme.padding
                            columnSpacing: H.Theme.padding

                            Repeater {
                                model: ["(", ")"]
                                // qmllint disable unqualified
                                delegate: FormulaEditorChip {
                                    required property string modelData
                                    text: modelData
                                    onClicked: formulaPopup.insert(modelData)
                                }
                                // qmllint enable unqualified
                            }
                        }
                        FormulaEditorChip {
                            objectName: "dilutionChip"
                            visible: formulaPopup.formula !== null && formulaPopup.formula.dilutionManualProcessing
                            wide: true
                            //% "Dilution"
                            text: qsTrId("formula-variable-dilution")
                            onClicked: formulaPopup.insert("DILUTION[0]")
                        }
                    }

                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        spacing: H.Theme.padding

                        Label {
                            //% "Operators"
                            text: qsTrId("formulaeditor-heading-operators")
                        }
                        // The operators are made anew as the language or the expected result
                        // changes, also while the popup is closed: they sit in a positioner,
                        // which lets go of a removed one at once. Qt 6.4's layouts keep it until
                        // they are next polished, which a closed popup's are not, and read it
                        // again, deleted, when the popup opens resized.
                        Grid {
                            objectName: "operatorGrid"
                            columns: 2
                            rowSpacing: H.Theme.padding
                            columnSpacing: H.Theme.padding

                            Repeater {
                                model: {
                                    const all = [
                                        //% "Addition"
                                        { sign: "+", shown: "+", tip: qsTrId("tooltip-formula-operator-addition") },
                                        //% "Subtraction"
                                        { sign: "-", shown: "-", tip: qsTrId("tooltip-formula-operator-subtraction") },
                                        //% "Multiplication"
                                        { sign: "*", shown: "×", tip: qsTrId("tooltip-formula-operator-multiplication") },
                                        //% "Division"
                                        { sign: "/", shown: "/", tip: qsTrId("tooltip-formula-operator-division") },
                                        //% "Less than"
                                        { sign: "<", shown: "<", tip: qsTrId("tooltip-formula-operator-less-than") },
                                        //% "Greater than"
                                        { sign: ">", shown: ">", tip: qsTrId("tooltip-formula-operator-greater-than") },
                                        //% "Less than or equal"
                                        { sign: "<=", shown: "≤", tip: qsTrId("tooltip-formula-operator-less-or-equal") },
                                        //% "Greater than or equal"
                                        { sign: ">=", shown: "≥", tip: qsTrId("tooltip-formula-operator-greater-or-equal") }
                                    ];
                                    return formulaPopup.expectedResultType === Formula.Numeric ? all.slice(0, 4) : all;
                                }
                                // qmllint disable unqualified
                                delegate: FormulaEditorChip {
                                    required property var modelData
                                    operator: true
                                    text: modelData.shown
                                    toolTipText: modelData.tip
                                    onClicked: formulaPopup.insert(modelData.sign)
                                }
                                // qmllint enable unqualified
                            }
                        }
                    }
                }
            }

            H.Divider {
                gradiated: true
                visible: formulaPopup.withUnit
            }
            RowLayout {
                visible: formulaPopup.withUnit
                spacing: H.Theme.spacing

                Label {
                    //% "Unit"
                    text: qsTrId("evaluation-unit")
                }
                H.StoredTextField {
                    id: unitField
                    objectName: "unitField"
                    Layout.preferredWidth: 74
                    stored: formulaPopup.formula ? formulaPopup.formula.unit : ""
                    onCommitted: text => {
                        if (formulaPopup.formula)
                            formulaPopup.formula.unit = text;
                    }
                }
            }

            H.Divider {
                gradiated: true
                visible: formulaPopup.withBlank || formulaPopup.withDilution
            }
            FormulaEditorSwitch {
                objectName: "blankSwitch"
                visible: formulaPopup.withBlank
                value: formulaPopup.formula ? formulaPopup.formula.blankAutoProcessing : false
                //% "Automatic Blank Correction"
                title: qsTrId("formula-editor-auto-blank-processing")
                //% "All measurements are corrected by the blank measurement."
                help: qsTrId("help-formula-editor-auto-blank-processing")
                onToggled: if (formulaPopup.formula) formulaPopup.formula.blankAutoProcessing = checked
            }
            FormulaEditorSwitch {
                objectName: "dilutionSwitch"
                visible: formulaPopup.withDilution
                value: formulaPopup.formula ? formulaPopup.formula.dilutionManualProcessing : false
                //% "Manual Dilution Calculation"
                title: qsTrId("formula-editor-manual-dilution-processing")
                //% "The dilution factor is not automatically multiplied with the result."
                help: qsTrId("help-formula-editor-manual-dilution-processing")
                onToggled: if (formulaPopup.formula) formulaPopup.formula.dilutionManualProcessing = checked
            }
        }
        // There is nothing to confirm: the user is told how the editor goes.
        Label {
            objectName: "closingHint"
            Layout.fillWidth: true
            //% "Every change is kept as you make it. Return, Escape or a click outside closes the editor."
            text: qsTrId("formula-editor-closing-hint")
            font: H.Theme.font.small
            color: H.Theme.shadedForeground
            wrapMode: Text.Wrap
        }
    }
}
