import QtQuick
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The analysis of a single-cuvette protocol: the method bars above the editor of the chosen
// analysis (none, direct or regression).
ColumnLayout {
    id: analysis

    property PelquinProtocol protocol: null
    readonly property RestrictionPolicy restriction: protocol ? protocol.restriction_policy(Protocol.EvaluationMethod)
                                                              : null
    readonly property bool shown: protocol !== null && !(restriction && restriction.hidden)
    readonly property bool writable: protocol !== null && !(restriction && restriction.read_only)

    Layout.fillWidth: true
    spacing: H.Theme.spacing

    PlqAnalysisSelector {
        objectName: "analysisSelector"
        Layout.fillWidth: true
        visible: analysis.shown
        enabled: analysis.writable
        protocol: analysis.protocol
    }

    // Only the chosen editor is laid out, so the card is as tall as that editor whenever the
    // analysis changes (a stack keeps the height of its tallest page).
    ColumnLayout {
        id: editors

        readonly property int analysis: analysis.protocol ? analysis.protocol.analysis : -1

        Layout.fillWidth: true
        visible: analysis.shown
        enabled: analysis.writable
        spacing: 0

        PlqNoAnalysisWorkflowEditor {
            objectName: "noAnalysisEditor"
            Layout.fillWidth: true
            visible: editors.analysis === Protocol.NoAnalysis
            protocol: analysis.protocol
        }
        PlqDirectAnalysisWorkflowEditor {
            objectName: "directAnalysisEditor"
            Layout.fillWidth: true
            visible: editors.analysis === Protocol.Direct
            protocol: analysis.protocol
        }
        PlqRegressionAnalysisWorkflowEditor {
            objectName: "regressionAnalysisEditor"
            Layout.fillWidth: true
            visible: editors.analysis === Protocol.Regression
            protocol: analysis.protocol
        }
    }
}
