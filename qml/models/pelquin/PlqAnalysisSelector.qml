import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The evaluation method of a single-cuvette protocol and, for a quantitative one, its analysis.
ColumnLayout {
    id: selector

    required property PelquinProtocol protocol
    readonly property bool isQuantitative: protocol !== null && protocol.evaluation === Protocol.Quantitative

    spacing: H.Theme.spacing

    RowLayout {
        spacing: H.Theme.spacing

        Label {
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
                when: selector.visible
                value: selector.protocol ? evaluationBar.indexOfValue(selector.protocol.evaluation) : -1
            }
            onActivated: index => selector.protocol.evaluation = model[index].value
        }
    }

    RowLayout {
        visible: selector.isQuantitative
        spacing: H.Theme.spacing

        Label {
            //% "Analysis Method"
            text: qsTrId("analysis-method")
        }
        H.SelectionBar {
            id: analysisBar
            objectName: "analysisBar"
            textRole: "name"
            valueRole: "value"
            model: [
                //% "Direct"
                { name: qsTrId("analysis-method-direct"), value: Protocol.Direct },
                //% "Regression"
                { name: qsTrId("analysis-method-regression"), value: Protocol.Regression }
            ]

            Binding on currentIndex {
                when: selector.visible
                value: selector.protocol ? selector.protocol.analysis - 1 : -1
            }
            onActivated: index => selector.protocol.analysis = model[index].value
        }
    }
}
