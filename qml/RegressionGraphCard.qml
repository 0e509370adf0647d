import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The standard curve of a regression result with its fitted parameters beside the equation (or,
// where the curve would be, why none was fitted and what to try, over the points that stay), and,
// where the protocol allows it, the popup that changes the fitting method, the curve options or a
// predefined curve. The choice being made lives in the result controller; Apply writes it into the
// result, which is evaluated again, while Cancel, Esc and a click beside the popup drop it.
ViewContainer {
    id: regressionGraphContainer

    readonly property real graphHeight: 300
    readonly property BaseAssay assay: ResultController.current_assay
    readonly property bool regression: assay !== null && assay.protocol !== null
                                       && assay.protocol.analysis === Protocol.Regression
    // The controller rebuilds the models for another result, or reads that result whole first.
    readonly property bool rebuilding: ResultController.resultModelsUpdating
    readonly property bool graphLoading: visible && (rebuilding || regressionPlotLoader.status === Loader.Loading)
    readonly property alias plotLoader: regressionPlotLoader
    // False while the card lies beyond its page's viewport: the plot is then not drawn.
    property bool plotDrawn: true
    readonly property alias fittingModePopup: fittingModePopup

    objectName: "regressionGraphContainer"

    Connections {
        target: ResultController
        function onResult_models_updating_changed() {
            regressionPlotLoader.keep = ResultController.resultModelsUpdating
                                        && regressionPlotLoader.status === Loader.Ready;
        }
    }
    //% "Graph Results"
    title: qsTrId("regression-result-title")
    visible: regressionGraphContainer.regression

    ColumnLayout {
        spacing: H.Theme.spacing

        Item {
            id: regressionGraphHost
            objectName: "regressionGraphHost"
            Layout.fillWidth: true
            Layout.preferredHeight: regressionGraphContainer.graphHeight
            implicitHeight: regressionGraphContainer.graphHeight

            Loader {
                id: regressionPlotLoader
                objectName: "regressionPlotLoader"
                // While the result's models are rebuilt a ready plot stays until the new one comes;
                // decided when the rebuild starts, so that the activity never depends on the status.
                property bool keep: false

                anchors.fill: parent
                asynchronous: true
                active: regressionGraphContainer.visible
                        && (ResultController.regressionPlot !== null || regressionPlotLoader.keep)

                // Qt 6.4's qmllint reads the ids of this file as unqualified inside the loader's component.
                // qmllint disable unqualified
                sourceComponent: PlotViewer {
                    visible: regressionGraphContainer.plotDrawn
                    implicitWidth: 400
                    implicitHeight: regressionGraphContainer.graphHeight
                    plot: ResultController.regressionPlot
                }
                // qmllint enable unqualified
            }
            H.BusyIndicator {
                anchors.centerIn: parent
                z: 1
                running: regressionGraphContainer.graphLoading
            }
            H.WarningPane {
                objectName: "fitFailurePane"
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.topMargin: 40
                width: Math.min(parent.width - 2 * H.Theme.spacing, 560)
                z: 1
                // What an evaluation under way replaces is no reason yet: a readout's last readings
                // arrive while the one before them is still being told.
                visible: ResultController.fitFailure !== "" && regressionGraphContainer.assay !== null
                         && !regressionGraphContainer.assay.evaluationRunning
                text: ResultController.fitFailure
            }
        }
        Item {
            id: parameterItem
            Layout.fillWidth: true
            implicitHeight: fittingParameterRow.implicitHeight
            visible: regressionGraphContainer.regression

            RowLayout {
                id: fittingParameterRow
                objectName: "fittingParameterRow"
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: H.Theme.spacing

                FittingParameter {
                    id: fittingParameterView
                    objectName: "fittingParameterView"
                    visible: fittingParameterView.rows > 0
                    model: ResultController.fitting_parameter_model
                    formula_source: regressionGraphContainer.assay ? regressionGraphContainer.assay.effectiveFittingFormulaSource : ""
                    editable: false
                }
                H.Button {
                    id: changeFittingButton
                    objectName: "changeFittingButton"
                    Layout.alignment: Qt.AlignTop
                    visible: ResultController.canChangeFittingMethod
                    flat: true
                    icon.name: "pencil-simple"
                    //% "Change fitting method"
                    toolTip.text: qsTrId("action-change-fitting-method")
                    onClicked: {
                        ResultController.prepare_fitting_popup();
                        fittingModePopup.open();
                    }

                    H.GlassPopup {
                        id: fittingModePopup

                        // Set by Apply, so that the close that follows does not cancel.
                        property bool applying: false

                        objectName: "fittingModePopup"
                        y: changeFittingButton.height
                        padding: H.Theme.spacing
                        // Takes the keys while open, so that Esc cancels.
                        focus: true
                        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

                        onOpened: fittingAlgorithmCombo.currentIndex = regressionGraphContainer.assay
                                  ? regressionGraphContainer.assay.effectiveFittingMode : -1
                        onClosed: {
                            if (!fittingModePopup.applying)
                                ResultController.cancel_fitting_popup();
                            fittingModePopup.applying = false;
                        }

                        contentItem: ColumnLayout {
                            spacing: H.Theme.spacing

                            RowLayout {
                                spacing: H.Theme.spacing

                                Label {
                                    //% "Fitting Method"
                                    text: qsTrId("evaluation-fitting-method")
                                }
                                FittingAlgorithmCombo {
                                    id: fittingAlgorithmCombo
                                    objectName: "fittingAlgorithmCombo"
                                    bindWhen: false
                                    fittingMode: regressionGraphContainer.assay ? regressionGraphContainer.assay.effectiveFittingMode : -1
                                    onActivated: ResultController.set_fitting_mode(fittingAlgorithmCombo.currentIndex)
                                }
                            }
                            FittingCurveOptions {
                                objectName: "fittingCurveOptions"
                                Layout.fillWidth: true
                                visible: !ResultController.usesPredefinedCurve
                                fittingMode: fittingAlgorithmCombo.currentIndex
                                forceZeroIntercept: ResultController.overlayForceZeroIntercept
                                fittingWeightMode: ResultController.overlayFittingWeightMode
                                onForceZeroInterceptEdited: checked => ResultController.set_overlay_force_zero_intercept(checked)
                                onFittingWeightModeEdited: index => ResultController.set_overlay_fitting_weight_mode(index)
                            }
                            PredefinedCurveEditor {
                                objectName: "predefinedCurveEditor"
                                visible: ResultController.usesPredefinedCurve
                                parameterModel: ResultController.overlayFittingParameterModel
                                formulaSource: ResultController.overlayFittingFormulaSource
                                assayModel: ResultController.assaysSimilarToCurrent
                                onAssaySelected: assay => ResultController.load_fitting_parameters_from_assay(assay)
                            }
                            RowLayout {
                                Layout.alignment: Qt.AlignRight
                                spacing: H.Theme.spacing

                                H.Button {
                                    objectName: "cancelFittingButton"
                                    flat: true
                                    //% "Cancel"
                                    text: qsTrId("action-cancel")
                                    onClicked: fittingModePopup.close()
                                }
                                H.Button {
                                    id: applyButton
                                    objectName: "applyFittingButton"
                                    highlighted: true
                                    //% "Apply"
                                    text: qsTrId("action-apply")
                                    onClicked: {
                                        if (!H.Edits.take(applyButton))
                                            return;
                                        fittingModePopup.applying = true;
                                        ResultController.apply_fitting_popup();
                                        fittingModePopup.close();
                                    }
                                }
                            }
                        }
                    }
                }
                H.Spacer {
                    Layout.fillHeight: false
                }
            }
            H.BusyIndicator {
                anchors.centerIn: parent
                z: 1
                running: regressionGraphContainer.rebuilding && parameterItem.visible
            }
        }
    }
}
