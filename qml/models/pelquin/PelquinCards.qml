import QtQuick
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The cards of a single-cuvette protocol below its device parameters: the analysis, the workflow
// and the assay validation. The analysis and the validation are sections of their own files.
ColumnLayout {
    id: cards

    property var protocol: null
    // Each card shows once the cards above it are complete, made and at rest: a card still being
    // made holds a reserved height and then takes its own, which would push the cards below it on.
    readonly property bool analysisDone: !analysisCard.visible || analysisRest.settled
    readonly property bool workflowDone: analysisDone && (!workflowCard.visible || workflowRest.settled)
    readonly property bool complete: workflowDone && (!validationSlot.visible || validationRest.settled)

    spacing: H.Theme.spacing

    ViewContainer {
        id: analysisCard
        objectName: "analysisParametersCard"
        Layout.fillWidth: true
        //% "Analysis Parameters"
        title: qsTrId("analysis-parameters")
        // Grown animated, the card would push the cards below it on from under the pointer.
        animateContentHeight: false
        visible: pelquinAnalysisSlot.item !== null && cards.protocol !== null
                 && cards.protocol.measurementMethod === Protocol.Endpoint
                 && !cards.protocol.restriction_policy(Protocol.EvaluationMethod).hidden

        SectionSlot {
            id: pelquinAnalysisSlot
            objectName: "plqAnalysisSlot"
            protocol: cards.protocol
            file: "models/pelquin/PlqAnalysisEditor.qml"
        }
    }
    CustomWorkflowSetup {
        id: workflowCard
        Layout.fillWidth: true
        visible: shown && cards.analysisDone
        protocol: cards.protocol
    }
    SectionSlot {
        id: validationSlot
        objectName: "assayValidationSlot"
        Layout.fillWidth: true
        visible: item !== null && section.shown !== false && cards.workflowDone
        protocol: cards.protocol
        file: "AssayValidationSetup.qml"
    }

    SettledHeight {
        id: analysisRest
        target: analysisCard
        active: analysisCard.visible && pelquinAnalysisSlot.status === Loader.Ready
    }
    SettledHeight {
        id: workflowRest
        target: workflowCard
        active: workflowCard.visible && !workflowCard.sectionLoading
    }
    SettledHeight {
        id: validationRest
        target: validationSlot
        active: validationSlot.visible && validationSlot.status === Loader.Ready && !validationSlot.section.sectionLoading
    }
}
