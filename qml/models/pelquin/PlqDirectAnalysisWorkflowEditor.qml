import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The direct analysis of a single-cuvette protocol: each sample read one to three times, the
// result computed by the evaluation formula.
ColumnLayout {
    id: directEditor

    required property PelquinProtocol protocol
    readonly property bool active: visible && !ProtocolController.protocolUiUpdating && protocol !== null
                                   && protocol.analysis === Protocol.Direct

    spacing: H.Theme.spacing

    RowLayout {
        spacing: H.Theme.spacing

        Label {
            //% "Readouts"
            text: qsTrId("readout-count")
        }
        H.SelectionBar {
            objectName: "readoutCountBar"
            model: ["1", "2", "3"]

            Binding on currentIndex {
                value: directEditor.active ? directEditor.protocol.readoutCount - 1 : -1
            }
            onActivated: index => directEditor.protocol.readoutCount = index + 1
        }
    }

    H.Divider {
        gradiated: true
        Layout.topMargin: 5
        Layout.bottomMargin: 5
    }

    AnalysisOptionBlock {
        objectName: "withDilution"
        Layout.fillWidth: true
        value: directEditor.active && directEditor.protocol.withDilution
        //% "Dilution Factor"
        text: qsTrId("with-dilution")
        //% "During the readout process the user will be able to set the dilution factor for each sample."
        help: qsTrId("help-with-dilution")
        onToggled: checked => directEditor.protocol.withDilution = checked
    }
    AnalysisOptionBlock {
        objectName: "withBlank"
        Layout.fillWidth: true
        value: directEditor.active && directEditor.protocol.withBlank
        text: qsTrId("with-blank")
        help: qsTrId("help-with-blank")
        onToggled: checked => directEditor.protocol.withBlank = checked
    }
    AnalysisOptionBlock {
        objectName: "withStandard"
        Layout.fillWidth: true
        value: directEditor.active && directEditor.protocol.withStandard
        //% "Measure Standard"
        text: qsTrId("with-standard")
        //% "During the readout process the user will be prompted to measure a standard calibration cuvette."
        help: qsTrId("help-with-standard")
        onToggled: checked => directEditor.protocol.withStandard = checked
    }

    H.Divider {
        gradiated: true
        Layout.topMargin: 5
        Layout.bottomMargin: 5
    }

    RowLayout {
        spacing: H.Theme.spacing

        Label {
            id: formulaLabel
            //% "Evaluation Formula"
            text: qsTrId("evaluation-formula")
        }
        FormulaBox {
            objectName: "evaluationFormula"
            formula: directEditor.active ? directEditor.protocol.evaluationFormula : null
            expectedResultType: Formula.Numeric
            variablesModel: directEditor.active ? ProtocolController.evaluationVariableModel : null
            withUnit: true
            withBlank: directEditor.active && directEditor.protocol.withBlank
            withDilution: directEditor.active && directEditor.protocol.withDilution
            maxFormulaWidth: directEditor.width - H.Theme.spacing - formulaLabel.width
        }
    }
}
