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

    StackLayout {
        id: editors
        Layout.fillWidth: true
        visible: analysis.shown
        enabled: analysis.writable
        currentIndex: !analysis.protocol ? -1
                      : analysis.protocol.analysis === Protocol.NoAnalysis ? 0
                      : analysis.protocol.analysis === Protocol.Direct ? 1
                      : analysis.protocol.analysis === Protocol.Regression ? 2 : -1

        PlqNoAnalysisWorkflowEditor {
            objectName: "noAnalysisEditor"
            Layout.fillWidth: true
            Layout.preferredHeight: StackLayout.isCurrentItem ? implicitHeight : 0
            protocol: analysis.protocol
        }
        PlqDirectAnalysisWorkflowEditor {
            objectName: "directAnalysisEditor"
            Layout.fillWidth: true
            Layout.preferredHeight: StackLayout.isCurrentItem ? implicitHeight : 0
            protocol: analysis.protocol
        }
        PlqRegressionAnalysisWorkflowEditor {
            objectName: "regressionAnalysisEditor"
            Layout.fillWidth: true
            Layout.preferredHeight: StackLayout.isCurrentItem ? implicitHeight : 0
            protocol: analysis.protocol
        }
    }
}
