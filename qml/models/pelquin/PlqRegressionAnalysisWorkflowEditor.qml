import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The regression analysis of a single-cuvette protocol: the fitting method with its options, and
// the standard curve, measured from standards or predefined.
ColumnLayout {
    id: regressionEditor

    required property PelquinProtocol protocol
    readonly property bool active: visible && !ProtocolController.protocolUiUpdating && protocol !== null
                                   && protocol.analysis === Protocol.Regression

    spacing: H.Theme.spacing

    H.Divider {
        gradiated: true
        Layout.topMargin: 5
        Layout.bottomMargin: 5
    }

    RowLayout {
        spacing: H.Theme.spacing

        Label {
            //% "Fitting Method"
            text: qsTrId("evaluation-fitting-method")
        }
        FittingAlgorithmCombo {
            objectName: "fittingCombo"
            bindWhen: regressionEditor.active
            fittingMode: regressionEditor.active ? regressionEditor.protocol.fittingMode : -1
            onActivated: index => regressionEditor.protocol.fittingMode = index
        }
        ProtocolWarning {
            Layout.fillWidth: true
            isNew: regressionEditor.protocol ? regressionEditor.protocol.isNew : false
            protocolError: ProtocolController.currentProtocolError
            errorType: ProtocolError.FittingMethodUndefined
        }
    }

    FittingCurveOptions {
        objectName: "fittingOptions"
        Layout.fillWidth: true
        visible: regressionEditor.active
        // Only a regression protocol has fitting settings to ask for.
        protocol: regressionEditor.active ? regressionEditor.protocol : null
    }

    H.Divider {
        gradiated: true
        Layout.topMargin: 5
        Layout.bottomMargin: 5
    }

    GridLayout {
        columns: 2
        columnSpacing: H.Theme.spacing
        rowSpacing: H.Theme.spacing

        Label {
            //% "Standard"
            text: qsTrId("standard")
        }
        H.SelectionBar {
            id: standardBar
            objectName: "standardBar"
            textRole: "name"
            valueRole: "value"
            model: [
                //% "Measured"
                { name: qsTrId("standard-input-measure"), value: true },
                //% "Predefined"
                { name: qsTrId("standard-input-predefined"), value: false }
            ]

            Binding on currentIndex {
                value: regressionEditor.active ? (regressionEditor.protocol.withStandard ? 0 : 1) : -1
            }
            onActivated: index => regressionEditor.protocol.withStandard = model[index].value
        }

        Item {
            implicitWidth: 1
        }
        StackLayout {
            id: standardPages
            Layout.fillWidth: true
            currentIndex: standardBar.currentIndex

            TableEditor {
                objectName: "standardsTable"
                Layout.maximumWidth: implicitWidth
                Layout.preferredHeight: StackLayout.isCurrentItem ? implicitHeight : 0
                model: regressionEditor.active ? ProtocolController.standardsModel : null
                delegate: StandardsInputTableDelegate {
                    numbered: false
                }
                isNew: regressionEditor.protocol ? regressionEditor.protocol.isNew : false
                protocolError: ProtocolController.currentProtocolError
                errorType: ProtocolError.FittingStandardUndefined
            }
            PredefinedCurveEditor {
                objectName: "predefinedCurveEditor"
                Layout.fillWidth: true
                Layout.preferredHeight: StackLayout.isCurrentItem ? implicitHeight : 0
                parameterModel: ProtocolController.fitting_parameter_model
                formulaSource: regressionEditor.active && ProtocolController.current_protocol
                               ? ProtocolController.current_protocol.fittingFormulaSource : ""
                assayModel: ProtocolController.assays_similar_to_current_protocol
                isNew: regressionEditor.protocol ? regressionEditor.protocol.isNew : false
                protocolError: ProtocolController.currentProtocolError
                errorType: ProtocolError.FittingParameterUndefined
                onAssaySelected: assay => ProtocolController.load_fitting_parameters_into_current_protocol(assay)
            }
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
        value: regressionEditor.active && regressionEditor.protocol.withDilution
        //% "Dilution Factor"
        text: qsTrId("with-dilution")
        //% "During the readout process the user will be able to set the dilution factor for each sample."
        help: qsTrId("help-with-dilution")
        onToggled: checked => regressionEditor.protocol.withDilution = checked
    }
    AnalysisOptionBlock {
        objectName: "withBlank"
        Layout.fillWidth: true
        value: regressionEditor.active && regressionEditor.protocol.withBlank
        //% "Measure Blank"
        text: qsTrId("with-blank")
        //% "During the readout process the user will be prompted to measure a blank control cuvette."
        help: qsTrId("help-with-blank")
        onToggled: checked => regressionEditor.protocol.withBlank = checked
    }
}
