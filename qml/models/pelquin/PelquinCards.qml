import QtQuick
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The cards of a single-cuvette protocol below its device parameters: the analysis, the workflow
// and the assay validation. The analysis and the validation are sections of their own files.
ColumnLayout {
    id: cards

    property var protocol: null

    spacing: H.Theme.spacing

    ViewContainer {
        objectName: "analysisParametersCard"
        Layout.fillWidth: true
        //% "Analysis Parameters"
        title: qsTrId("analysis-parameters")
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
        Layout.fillWidth: true
        protocol: cards.protocol
    }
    SectionSlot {
        objectName: "assayValidationSlot"
        Layout.fillWidth: true
        protocol: cards.protocol
        file: "AssayValidationSetup.qml"
    }
}
