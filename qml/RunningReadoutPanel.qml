import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The running readout of the current reader: the assay's synopsis, the workflow's steps with their
// timers, the current step's error, picture and instructions, the cuvette readings or the plate's
// heat map, the kinetic plot, and a floating bar with the workflow's answers. Every value follows
// the workflow; without one (for the moment before the page moves on) everything falls back.
Item {
    id: panel

    readonly property var workflow: ReadoutController.current_workflow
    readonly property var assay: workflow ? workflow.assay : null
    readonly property var protocol: assay ? assay.protocol : null

    readonly property var stepsModel: workflow ? workflow.stepsModel : null
    readonly property var stepIndex: stepsModel && workflow.step >= 0 && workflow.step < stepsModel.rowCount()
                                     ? stepsModel.index(workflow.step, 0) : null
    readonly property int stepType: stepRole(StepsModel.Type) ?? StepsModel.ReadoutStep
    readonly property var subSteps: workflow ? workflow.subSteps : []
    readonly property string subStepDescription: workflow ? workflow.currentSubStepDescription : ""
    readonly property string description: stepRole(StepsModel.Description) ?? ""
    readonly property string fullDescription: (description + "\n\n" + subStepDescription).trim()
    readonly property bool customImageEnabled: stepRole(StepsModel.ImageEnabled) ?? false
    readonly property bool isAutoMeasurement: protocol ? protocol.automaticMeasurement ?? true : true
    readonly property var views: ReaderModels.of_protocol(protocol)
    readonly property bool withBlank: views !== null && views.kineticBlank && protocol.withBlank
    readonly property bool isKinetic: workflow !== null && workflow.isKinetic && stepType === StepsModel.ReadoutStep
    readonly property bool showKineticBlank: isKinetic && withBlank
    readonly property bool showKineticStartMessage: workflow !== null && workflow.isKineticStartable
    readonly property bool isLastSubStep: subSteps.length === 0 || workflow.currentSubStep >= subSteps.length - 1
    readonly property bool showKineticGraph: isKinetic && isLastSubStep && validDate(workflow.timerStartTime)
    readonly property var cuvetteMeasurementModel: views !== null && views.singleCuvette ? workflow.measurementModel : null
    readonly property bool showCuvetteMeasurements: cuvetteMeasurementModel !== null
        && ((stepType === StepsModel.ReadoutStep && (!isKinetic || showKineticBlank))
            || stepType === StepsModel.TimerStep)
    readonly property bool showPlateResults: stepType === StepsModel.ReadoutStep
        && ReadoutController.plate_result_model !== null
    readonly property bool inError: workflow !== null && workflow.error
    // The tools do not know the plot type of the controller's property.
    // qmllint disable type
    readonly property var kineticPlot: ReadoutController.currentKineticPlot
    // qmllint enable type

    // Abort was pressed (the page leaves its quick set-up).
    signal aborted()

    function stepRole(role) {
        return stepIndex ? stepsModel.data(stepIndex, role) : undefined;
    }
    function validDate(value) {
        return value instanceof Date && !isNaN(value.getTime());
    }

    ScrollView {
        id: scrollView
        objectName: "readoutScrollView"
        anchors.fill: parent
        contentWidth: availableWidth
        contentHeight: column.implicitHeight + 2 * H.Theme.spacing + actionBar.height
                       + actionBar.anchors.bottomMargin + H.Theme.padding
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        ScrollBar.vertical: H.ScrollBar {
            parent: scrollView
            view: scrollView.contentItem as Flickable
            x: scrollView.width - width
            height: scrollView.height
        }

        ColumnLayout {
            id: column
            x: H.Theme.spacing
            y: H.Theme.spacing
            width: scrollView.availableWidth - 2 * H.Theme.spacing
            spacing: H.Theme.spacing

            AssaySynopsis {
                objectName: "readoutSynopsis"
                Layout.fillWidth: true
                assay: panel.assay
            }

            ViewContainer {
                objectName: "workflowCard"
                Layout.fillWidth: true
                //% "Protocol Workflow"
                title: qsTrId("protocol-workflow-title")

                ColumnLayout {
                    id: workflowContent
                    spacing: H.Theme.verticalMargin

                    // The strip scrolls itself: it is the list of the step cards.
                    ScrollView {
                        id: stepStrip
                        objectName: "stepStrip"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.maximumWidth: parent.width
                        Layout.preferredWidth: progressStrip.implicitWidth
                        Layout.fillHeight: true
                        Layout.preferredHeight: progressStrip.implicitHeight + topPadding + bottomPadding
                        visible: (panel.stepsModel !== null && panel.stepsModel.rowCount() > 1) || panel.isKinetic
                                 || (panel.stepType === StepsModel.ReadoutStep && panel.subSteps.length > 0)
                        clip: true
                        topPadding: H.Theme.spacing
                        bottomPadding: H.Theme.spacing
                        ScrollBar.vertical.policy: ScrollBar.AlwaysOff
                        ScrollBar.horizontal: H.ScrollBar {
                            parent: stepStrip
                            view: stepStrip.contentItem as Flickable
                            orientation: Qt.Horizontal
                            y: stepStrip.height - height
                            width: stepStrip.width
                        }

                        ReadoutProgress {
                            id: progressStrip
                            objectName: "readoutProgress"
                            leftMargin: H.Theme.spacing
                            rightMargin: H.Theme.spacing
                            step: panel.workflow ? panel.workflow.step : -1
                            subStep: panel.workflow ? panel.workflow.currentSubStep : -1
                            subSteps: panel.subSteps
                            progress: panel.workflow ? panel.workflow.progress : 0
                            timerStartTime: panel.workflow ? panel.workflow.timerStartTime : new Date()
                            timerEndTime: panel.workflow ? panel.workflow.timerEndTime : new Date()
                            timerTotalSeconds: panel.workflow ? panel.workflow.timerTotalSeconds : 0
                            subTimerStartTime: panel.workflow ? panel.workflow.subTimerStartTime : new Date()
                            subTimerEndTime: panel.workflow ? panel.workflow.subTimerEndTime : new Date()
                            subTimerTotalSeconds: panel.workflow ? panel.workflow.subTimerTotalSeconds : 0
                            isKinetic: panel.isKinetic
                            readoutWithProgress: panel.workflow ? panel.workflow.readoutWithProgress : false
                            model: panel.stepsModel
                        }
                    }

                    Pane {
                        objectName: "errorPane"
                        Layout.preferredWidth: 425
                        Layout.alignment: Qt.AlignHCenter
                        visible: panel.inError
                        Material.foreground: H.Theme.warningForeground
                        background: Rectangle {
                            radius: 12
                            color: H.Theme.warningBackground
                        }

                        RowLayout {
                            anchors.fill: parent
                            spacing: H.Theme.spacing

                            H.Icon {
                                Layout.alignment: Qt.AlignTop
                                name: "warning"
                                weight: H.Icon.Fill
                                size: 36
                                color: H.Theme.warningForeground
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: H.Theme.spacing

                                Label {
                                    objectName: "errorTitle"
                                    Layout.fillWidth: true
                                    text: panel.workflow ? panel.workflow.errorTitle : ""
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    font.bold: true
                                }
                                // The workflow escapes the reader's part of the description; the
                                // rest is its own italics and line breaks.
                                Label {
                                    objectName: "errorDescription"
                                    Layout.fillWidth: true
                                    text: panel.workflow ? panel.workflow.errorDescription : ""
                                    textFormat: Text.StyledText
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                    }

                    H.ImageItem {
                        id: stepImage
                        objectName: "stepImage"
                        Layout.preferredWidth: 425
                        Layout.preferredHeight: 425
                        Layout.alignment: Qt.AlignHCenter
                        visible: panel.customImageEnabled && has_image

                        // qmllint disable property
                        Binding on image {
                            when: panel.stepIndex !== null
                            value: panel.stepRole(StepsModel.Image)
                            restoreMode: Binding.RestoreBindingOrValue
                        }
                        // qmllint enable property
                    }

                    ViewContainer {
                        objectName: "instructionContainer"
                        // Up to a width that reads well; a narrow window narrows it, Run in sight.
                        Layout.fillWidth: true
                        Layout.maximumWidth: 625
                        Layout.alignment: Qt.AlignHCenter
                        visible: panel.showKineticStartMessage || panel.showKineticGraph
                                 || (panel.workflow !== null && panel.workflow.needsConfirmation)
                                 || panel.fullDescription !== ""
                        padding: H.Theme.spacing
                        shadow.blurRadius: 10
                        shadow.opacity: 0.1

                        RowLayout {
                            spacing: H.Theme.spacing

                            Label {
                                objectName: "instructionLabel"
                                Layout.fillWidth: true
                                visible: (panel.showKineticStartMessage
                                          || (panel.workflow !== null && panel.workflow.needsConfirmation)
                                          || panel.fullDescription !== "") && !panel.showKineticGraph
                                wrapMode: Text.Wrap
                                textFormat: Text.PlainText
                                text: panel.fullDescription !== "" ? panel.fullDescription
                                    : panel.isAutoMeasurement
                                      //% "Insert the cuvette to start the kinetic measurement."
                                      ? qsTrId("instruction-kinetic-auto-start")
                                      //% "Insert the cuvette and press the run button to start the kinetic measurement."
                                      : qsTrId("instruction-kinetic-manual-start")
                            }
                            H.Button {
                                objectName: "confirmRunButton"
                                Layout.alignment: Qt.AlignVCenter
                                visible: !panel.inError && ((panel.showKineticStartMessage && !panel.isAutoMeasurement)
                                                            || (panel.workflow !== null && panel.workflow.needsConfirmation))
                                highlighted: true
                                //% "Run"
                                text: qsTrId("action-run")
                                onClicked: {
                                    panel.workflow.confirm();
                                    panel.workflow.measure();
                                }
                            }
                            Loader {
                                id: kineticPlotLoader
                                objectName: "kineticPlotLoader"
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                active: panel.showKineticGraph && panel.kineticPlot !== null
                                visible: active
                                // Qt 6.4's qmllint reads the ids of this file as unqualified inside the loader's component.
                                // qmllint disable unqualified
                                sourceComponent: PlotViewer {
                                    objectName: "kineticPlotViewer"
                                    implicitWidth: 400
                                    implicitHeight: 300
                                    plot: panel.kineticPlot
                                    showCurveList: false
                                    showLogXOption: false
                                    showLogYOption: false
                                }
                                // qmllint enable unqualified
                            }
                        }
                    }

                    ListView {
                        id: measurementList
                        objectName: "measurementList"
                        Layout.preferredWidth: 425
                        Layout.preferredHeight: contentHeight
                        Layout.alignment: Qt.AlignHCenter
                        visible: panel.showCuvetteMeasurements
                        interactive: false
                        spacing: H.Theme.spacing
                        model: panel.cuvetteMeasurementModel

                        // qmllint disable unqualified
                        delegate: ReadoutDataDelegate {
                            required property int index
                            required property int well_type

                            width: ListView.view.width
                            type: well_type
                            timerMode: progressStrip.timerRunning
                            onRemoveTriggered: panel.workflow.delete_last_measurement()
                            onMeasurementTriggered: panel.workflow.measure()
                        }
                        // qmllint enable unqualified

                        add: Transition {
                            id: addTransition
                            SequentialAnimation {
                                PropertyAction { property: "opacity"; value: 0 }
                                NumberAnimation { property: "y"; from: -(addTransition.ViewTransition.item ? addTransition.ViewTransition.item.height : 0) }
                                ScriptAction { script: addTransition.ViewTransition.item.forceActiveFocus() }
                                NumberAnimation { property: "opacity"; from: 0; to: 1 }
                            }
                        }
                        displaced: Transition {
                            NumberAnimation { property: "y" }
                        }
                        remove: Transition {
                            id: removeTransition
                            SequentialAnimation {
                                NumberAnimation { property: "opacity"; from: 1; to: 0 }
                                NumberAnimation { property: "y"; to: -(removeTransition.ViewTransition.item ? removeTransition.ViewTransition.item.height : 0) }
                            }
                        }
                    }

                    // The heat map of the running plate, in raw values; its wells cannot be excluded here.
                    Loader {
                        objectName: "plateResultLoader"
                        Layout.alignment: Qt.AlignHCenter
                        active: ReadoutController.plate_result_model !== null
                        visible: panel.showPlateResults
                        // qmllint disable unqualified
                        sourceComponent: PlateResultViewer {
                            objectName: "plateResultViewer"
                            availableWidth: workflowContent.width
                            plateResultModel: ReadoutController.plate_result_model
                        }
                        // qmllint enable unqualified
                    }
                }
            }
        }
    }

    H.GlassPane {
        id: actionBar
        objectName: "readoutActionBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: H.Theme.spacing + H.Theme.padding
        anchors.rightMargin: H.Theme.spacing + H.Theme.padding
        anchors.bottomMargin: H.Theme.spacing
        backdropSource: scrollView
        radius: height / 2
        Material.background: H.Theme.shadedBackground

        RowLayout {
            anchors.fill: parent
            spacing: 20

            H.Button {
                objectName: "abortButton"
                visible: !panel.showKineticGraph || panel.inError
                flat: true
                icon.name: "hand"
                Material.accent: Material.Red
                //% "Abort"
                text: qsTrId("action-abort")
                onClicked: {
                    ReadoutController.abort_current_workflow();
                    panel.aborted();
                }
            }
            H.Button {
                objectName: "retryButton"
                visible: panel.inError && panel.workflow.errorRecoverable
                //% "Retry"
                text: qsTrId("action-retry")
                onClicked: panel.workflow.retry()
            }
            H.Button {
                objectName: "runIndefinitelyButton"
                visible: panel.isKinetic && !panel.workflow.isTimerInfinite && panel.workflow.nextStepAvailable
                highlighted: true
                icon.name: "infinity"
                Material.accent: H.Theme.shadedForeground
                Material.background: Material.primaryTextColor
                //% "Run Indefinitely"
                text: qsTrId("action-run-indefinitely")
                onClicked: panel.workflow.run_infinitly()
            }
            H.Spacer {
                Layout.preferredHeight: 1
            }
            H.Button {
                objectName: "pauseButton"

                readonly property bool paused: panel.workflow !== null && panel.workflow.skipMeasurements

                visible: panel.isKinetic && progressStrip.timerRunning
                icon.name: paused ? "play" : "pause"
                iconWeight: paused ? H.Icon.Bold : H.Icon.Fill
                //% "Continue Measurements"
                text: paused ? qsTrId("action-continue-measurements")
                             //% "Pause Measurements"
                             : qsTrId("action-pause-measurements")
                onClicked: panel.workflow.skipMeasurements = !paused
            }
            H.Button {
                objectName: "stepButton"

                readonly property bool timerRunning: progressStrip.timerRunning
                readonly property bool customStep: progressStrip.currentStep !== undefined
                    && progressStrip.currentStep !== null && progressStrip.currentStep.type === StepsModel.CustomStep

                visible: panel.workflow !== null && panel.workflow.nextStepAvailable && !panel.inError
                highlighted: true
                icon.name: timerRunning && !panel.isKinetic ? "clock-clockwise" : "check"
                //% "Stop Kinetic"
                text: panel.isKinetic && timerRunning ? qsTrId("action-stop-kinetic")
                    //% "Skip Timer"
                    : timerRunning ? qsTrId("action-skip-timer")
                    //% "Next"
                    : customStep ? qsTrId("action-next")
                    //% "Finish Readout"
                    : qsTrId("action-finish-readout")
                onClicked: panel.workflow.next_step()
            }
        }
    }
}
