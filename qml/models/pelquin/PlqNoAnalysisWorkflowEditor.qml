import QtQuick
import QtQuick.Layouts
import Ostrel.App

// A single-cuvette protocol without analysis: only whether a blank is measured.
ColumnLayout {
    id: noAnalysisEditor

    required property PelquinProtocol protocol
    readonly property bool active: visible && !ProtocolController.protocolUiUpdating && protocol !== null
                                   && protocol.analysis === Protocol.NoAnalysis

    AnalysisOptionBlock {
        objectName: "withBlank"
        Layout.fillWidth: true
        value: noAnalysisEditor.active && noAnalysisEditor.protocol.withBlank
        //% "Measure Blank"
        text: qsTrId("with-blank")
        //% "During the readout process the user will be prompted to measure a blank control cuvette."
        help: qsTrId("help-with-blank")
        onToggled: checked => noAnalysisEditor.protocol.withBlank = checked
    }
}
