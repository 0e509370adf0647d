import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The diagnostics panel of a reader's card: what the run needs, its progress, the button that
// asks where to write the report, and why the last run failed.
ColumnLayout {
    id: panel

    // The DeviceManagerDelegate it belongs to; untyped, since that type is made of this one.
    required property var card

    spacing: H.Theme.verticalMargin

    H.Divider {
        gradiated: true
        Layout.preferredWidth: 600
        Layout.fillWidth: false
    }
    Label {
        text: qsTrId("device-diagnostics")
        font: H.Theme.font.body
    }
    RowLayout {
        spacing: 60

        Label {
            Layout.preferredWidth: 455
            //% "Please ensure the device is empty and closed before running the diagnostic function. The process can take up to a minute to complete."
            text: qsTrId("help-device-diagnostics")
            font: H.Theme.font.body
            color: H.Theme.shadedForeground
            wrapMode: Text.Wrap
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: H.Theme.padding

            H.ProgressBar {
                objectName: "diagnosticsProgress"
                Layout.preferredWidth: 200
                Layout.alignment: Qt.AlignTop | Qt.AlignHCenter
                visible: panel.card.diagnosticsState.inProgress
                from: 0
                to: panel.card.diagnosticsState.to
                value: panel.card.diagnosticsState.value
                indeterminate: panel.card.diagnosticsState.indeterminate
            }
            H.Button {
                objectName: "runDiagnosticsButton"
                Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                visible: panel.card.open && !panel.card.diagnosticsState.inProgress
                icon.name: "export"
                Material.accent: H.Theme.goodForeground
                //% "Generate Device Diagnostics Report"
                text: qsTrId("run-device-diagnostics")
                onClicked: {
                    panel.card.diagnosticsState.inProgress = true;
                    panel.card.diagnosticsState.failure = "";
                    diagnosticsDialog.open();
                }

                H.FileDialog {
                    id: diagnosticsDialog
                    objectName: "diagnosticsDialog"
                    fileMode: H.FileDialog.SaveFile
                    //% "Export Device Diagnostic Report"
                    title: qsTrId("file-dialog-title-export-device-diagnostic")
                    //% "Text files"
                    nameFilters: [qsTrId("file-dialog-filter-text-file") + " (*.txt)"]
                    defaultSuffix: "txt"
                    onRejected: panel.card.cancelDiagnostics()
                    onAccepted: panel.card.runDiagnostics(selectedFile)
                }
            }
        }
    }
    H.WarningPane {
        objectName: "diagnosticsFailure"
        Layout.preferredWidth: 455 + 60 + 200
        visible: panel.card.diagnosticsState.failure !== ""
        text: panel.card.diagnosticsState.failure
    }
}
