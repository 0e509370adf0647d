import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The "Analysis Parameters" card of the plate protocols: whether the readings are evaluated
// quantitatively, and for a quantitative protocol its fitting method, the fitting options and an
// optional predefined standard curve. Each input writes to the protocol at once.
ViewContainer {
    id: card

    // Set by the page, also after the card was built (a loader slot).
    property BaseProtocol protocol: null
    readonly property bool isRegression: protocol !== null && protocol.analysis === Protocol.Regression
    readonly property RestrictionPolicy restriction: protocol ? protocol.restriction_policy(Protocol.EvaluationMethod)
                                                              : null

    Layout.fillWidth: true
    //% "Analysis Parameters"
    title: qsTrId("analysis-parameters")
    // Grown animated, the card would push the cards below it on from under the pointer.
    animateContentHeight: false
    // Whether the card shows, apart from its parents: a page that holds it in a slot follows it.
    readonly property bool shown: protocol !== null && protocol.measurementMethod === Protocol.Endpoint
                                  && !(restriction && restriction.hidden)

    visible: shown

    ColumnLayout {
        width: parent.width
        spacing: 0
        enabled: card.protocol !== null && !(card.restriction && card.restriction.read_only)

        RowLayout {
            spacing: H.Theme.spacing

            Label {
                // The inputs of the card's rows start in one column.
                Layout.minimumWidth: 130
                //% "Evaluation Method"
                text: qsTrId("evaluation-method")
            }
            H.SelectionBar {
                id: evaluationBar
                objectName: "evaluationBar"
                textRole: "name"
                valueRole: "value"
                model: [
                    //% "None"
                    { name: qsTrId("evaluation-method-none"), value: Protocol.NoEvaluation },
                    //% "Quantitative"
                    { name: qsTrId("evaluation-method-quantitative"), value: Protocol.Quantitative }
                ]

                Binding on currentIndex {
                    when: card.visible
                    value: card.protocol ? evaluationBar.indexOfValue(card.protocol.evaluation) : -1
                }
                onActivated: index => card.protocol.evaluation = model[index].value
            }
        }

        H.Divider {
            gradiated: true
            visible: card.isRegression
            Layout.topMargin: H.Theme.spacing
            Layout.bottomMargin: H.Theme.spacing
        }

        RowLayout {
            visible: card.isRegression
            spacing: H.Theme.spacing

            Label {
                // The inputs of the card's rows start in one column.
                Layout.minimumWidth: 130
                //% "Fitting Method"
                text: qsTrId("evaluation-fitting-method")
            }
            FittingAlgorithmCombo {
                objectName: "fittingCombo"
                bindWhen: card.isRegression
                fittingMode: card.isRegression ? card.protocol.fittingMode : -1
                onActivated: index => card.protocol.fittingMode = index
            }
            ProtocolWarning {
                objectName: "fittingMethodWarning"
                Layout.fillWidth: true
                isNew: card.protocol ? card.protocol.isNew : false
                protocolError: ProtocolController.currentProtocolError
                errorType: ProtocolError.FittingMethodUndefined
            }
        }

        FittingCurveOptions {
            objectName: "fittingOptions"
            Layout.fillWidth: true
            Layout.topMargin: H.Theme.spacing
            visible: card.isRegression
            protocol: card.isRegression ? card.protocol : null
        }

        H.Divider {
            gradiated: true
            visible: card.isRegression
            Layout.topMargin: H.Theme.spacing
            Layout.bottomMargin: H.Theme.spacing
        }

        H.CheckBox {
            id: predefinedCheck
            objectName: "predefinedCheck"
            visible: card.isRegression
            //% "Use Predefined Standard Curve"
            text: qsTrId("use-predefined-standard-curve")

            Binding on checked {
                value: card.isRegression && (card.protocol as PlateProtocol)?.predefinedParameters === true
            }
            onToggled: (card.protocol as PlateProtocol).predefinedParameters = checked
        }

        ColumnLayout {
            visible: card.isRegression && predefinedCheck.checked
            spacing: H.Theme.spacing

            PredefinedCurveEditor {
                objectName: "predefinedCurveEditor"
                // qmllint disable type
                parameterModel: ProtocolController.fitting_parameter_model
                // qmllint enable type
                formulaSource: card.isRegression && ProtocolController.current_protocol
                               ? ProtocolController.current_protocol.fittingFormulaSource : ""
                assayModel: ProtocolController.assays_similar_to_current_protocol
                isNew: card.protocol ? card.protocol.isNew : false
                protocolError: ProtocolController.currentProtocolError
                errorType: ProtocolError.FittingParameterUndefined
                onAssaySelected: assay => ProtocolController.load_fitting_parameters_into_current_protocol(assay)
            }
        }
    }
}
