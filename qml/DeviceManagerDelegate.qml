import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Devices
import Ostrel.Foundation as F
import Ostrel.Highlight as H

// The card of one connected reader: its picture and identity, its initialisation, a diagnostics
// report, the firmware update, and its warnings. It flashes its border when a page asks for it.
Item {
    id: delegate

    required property int index
    required property string name
    required property string serial
    required property string firmware
    required property string refNo
    required property var initialized
    required property int occupied
    required property var device
    required property var updater
    required property int similarOpenDevices
    required property bool corruptedFirmware
    required property bool open
    required property string connectionIcon
    required property var type
    required property var partsAligned

    readonly property int status: updater ? updater.status : F.FirmwareUpdater.Idle
    readonly property bool updateAvailable: updater ? updater.newVersionAvailable : false
    readonly property bool showUpdater: updateAvailable && status !== F.FirmwareUpdater.Idle
    readonly property bool checkDone: status === F.FirmwareUpdater.CheckDone
    readonly property bool updateInProgress: status === F.FirmwareUpdater.UpdateInProgress
    readonly property bool updateDone: status === F.FirmwareUpdater.Success
    readonly property bool updateError: status === F.FirmwareUpdater.Error
    readonly property bool updateCheckError: status === F.FirmwareUpdater.CheckError
    readonly property bool showUpdateError: updateError || updateCheckError
    readonly property bool showTooManyDevicesWarning: showUpdater && similarOpenDevices > 0
        && updater.needsUniqueDevice
    readonly property bool diagnosticsReady: device ? device.availableFeatures.some(
        feature => Number(feature) === Device.DF_Diagnostics) : false
    readonly property bool initializable: initialized === true || initialized === false
    property bool diagnosticsPanelVisible: false

    // The firmware section shows where the running update is.
    signal attentionRequested()
    readonly property DiagnosticsState diagnosticsState: DiagnosticsState {}

    function highlight() {
        ListView.view.positionViewAtIndex(index, ListView.Visible);
        highlightAnimation.restart();
    }

    // Writes the report into the chosen file; a run that cannot start leaves the panel open and
    // says why.
    function runDiagnostics(url) {
        if (HomeController.run_device_diagnostics(device, url))
            return;
        diagnosticsState.inProgress = false;
        diagnosticsState.failure = HomeController.last_file_error();
    }

    // The user chose no file for the report: the panel closes a moment later.
    function cancelDiagnostics() {
        diagnosticsState.inProgress = false;
        diagnosticsProgressReset.restart();
    }

    // The end of a diagnostics run as the controller tells it. A delivered report completes the
    // bar and the panel closes a moment later; a failed or unanswered one leaves the panel open
    // with the reason, the report button offered again.
    function finishDiagnostics(ok, reason) {
        diagnosticsState.indeterminate = false;
        if (ok) {
            diagnosticsState.value = diagnosticsState.to;
            diagnosticsProgressReset.restart();
            return;
        }
        diagnosticsState.reset();
        diagnosticsState.failure = reason;
    }

    implicitWidth: container.implicitWidth + 20
    implicitHeight: container.implicitHeight + 20

    Connections {
        target: HomeController

        function onDevice_highlight_requested(device) {
            if (device === delegate.device)
                delegate.highlight();
        }
        function onDevice_diagnostics_finished(device, ok, reason) {
            if (device === delegate.device && delegate.diagnosticsState.inProgress)
                delegate.finishDiagnostics(ok, reason);
        }
    }
    Connections {
        target: delegate.updater
        ignoreUnknownSignals: true

        function onStatusChanged() {
            if (delegate.updater.status === F.FirmwareUpdater.CheckDone && !delegate.updater.newVersionAvailable) {
                upToDateAnimation.start();
                delegate.updater.acknowledge();
            }
        }
    }
    Connections {
        target: delegate.device
        enabled: delegate.diagnosticsState.inProgress
        ignoreUnknownSignals: true

        function onTransientValue(feature, value) {
            if (feature !== Device.DF_Diagnostics)
                return;
            delegate.diagnosticsState.to = value[1] > 0 ? value[1] : 1;
            delegate.diagnosticsState.value = value[0];
            delegate.diagnosticsState.indeterminate = value[1] === 0;
        }
    }

    Timer {
        id: diagnosticsProgressReset
        interval: 2000
        onTriggered: {
            delegate.diagnosticsState.reset();
            delegate.diagnosticsPanelVisible = false;
        }
    }

    SequentialAnimation {
        id: highlightAnimation
        PropertyAction { target: container.border; property: "width"; value: 2 }
        SequentialAnimation {
            loops: 3
            ColorAnimation { target: container.border; property: "color"; from: H.Theme.shadedBackground; to: H.Theme.accent }
            ColorAnimation { target: container.border; property: "color"; from: H.Theme.accent; to: H.Theme.shadedBackground }
        }
        PropertyAction { target: container.border; property: "width"; value: 0 }
    }

    ViewContainer {
        id: container
        objectName: "deviceCard"
        anchors.fill: parent
        anchors.margins: 10
        shadow.blurRadius: 10
        shadow.opacity: 0.1

        ColumnLayout {
            id: content

            readonly property real warningWidth: picture.width + nameLabel.width + 2 * H.Theme.spacing

            spacing: H.Theme.verticalMargin

            RowLayout {
                Layout.fillWidth: true
                spacing: H.Theme.spacing

                TypedDeviceImage {
                    id: picture
                    objectName: "deviceImage"
                    type: delegate.type ?? -1
                    occupied: delegate.occupied
                    initialized: delegate.initialized === true
                    partsAligned: delegate.partsAligned === true
                    refNo: delegate.refNo
                }
                ColumnLayout {
                    Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                    spacing: H.Theme.padding

                    Label {
                        id: nameLabel
                        Layout.preferredWidth: 240
                        text: delegate.name
                        textFormat: Text.PlainText
                        font: H.Theme.font.heading
                        wrapMode: Text.Wrap
                    }
                    Label {
                        objectName: "simulatedTag"
                        Layout.preferredWidth: 240
                        visible: delegate.device instanceof SimulatedReader
                        text: qsTrId("device-simulated")
                        font: H.Theme.font.body
                        color: H.Theme.shadedForeground
                        wrapMode: Text.Wrap
                    }
                }
                H.Divider {
                    orientation: Qt.Vertical
                }
                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    spacing: H.Theme.padding

                    //% "Serial Number"
                    IdentityPair { caption: qsTrId("device-serial-number"); value: delegate.serial }
                    //% "Product Reference Number"
                    IdentityPair { caption: qsTrId("device-reference-number"); value: delegate.refNo }
                    ColumnLayout {
                        spacing: 0

                        Label {
                            //% "Firmware Version"
                            text: qsTrId("device-firmware-version")
                            font: H.Theme.font.body
                        }
                        RowLayout {
                            spacing: H.Theme.padding

                            Label {
                                text: delegate.firmware
                                textFormat: Text.PlainText
                                font: H.Theme.font.body
                                color: H.Theme.shadedForeground
                            }
                            Label {
                                id: upToDatePill
                                objectName: "upToDatePill"
                                Layout.preferredHeight: 18
                                Layout.alignment: Qt.AlignVCenter
                                opacity: 0
                                leftPadding: 5 + pillIcon.width + H.Theme.padding
                                rightPadding: H.Theme.padding
                                verticalAlignment: Text.AlignVCenter
                                //% "Up-to-date"
                                text: qsTrId("device-fw-up-to-date")
                                font: H.Theme.font.small
                                color: H.Theme.goodForeground
                                background: Rectangle {
                                    radius: height
                                    color: H.Theme.goodBackground
                                }

                                H.Icon {
                                    id: pillIcon
                                    x: 5
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "check"
                                    size: 12
                                    weight: H.Icon.Bold
                                    color: H.Theme.goodForeground
                                }
                            }
                        }
                    }
                }
                H.Spacer {}
                ColumnLayout {
                    Layout.alignment: Qt.AlignTop | Qt.AlignRight
                    spacing: H.Theme.padding

                    H.Button {
                        objectName: "initializeButton"
                        Layout.alignment: Qt.AlignRight
                        visible: delegate.open && delegate.initializable
                        icon.name: "repeat"
                        //% "Initialize Device"
                        text: qsTrId("action-device-initialize")
                        onClicked: HomeController.reinitialize_device(delegate.device)
                    }
                    H.Button {
                        objectName: "diagnosticsButton"
                        Layout.alignment: Qt.AlignRight
                        visible: delegate.open && delegate.diagnosticsReady
                        icon.name: "wrench"
                        //% "Device Diagnostics"
                        text: qsTrId("device-diagnostics")
                        onClicked: delegate.diagnosticsPanelVisible = true
                    }
                    H.Button {
                        id: firmwareCheckButton
                        objectName: "firmwareCheckButton"
                        Layout.alignment: Qt.AlignRight
                        visible: delegate.open
                        icon.name: "arrows-clockwise"
                        Material.accent: H.Theme.goodForeground
                        //% "Check for Firmware Update"
                        text: qsTrId("action-check-for-fw-update")
                        onClicked: {
                            if (delegate.updateInProgress) {
                                delegate.attentionRequested();
                                return;
                            }
                            delegate.updater.acknowledge();
                            delegate.updater.check();
                        }

                        Rectangle {
                            objectName: "updateBadge"
                            anchors.top: parent.top
                            anchors.right: parent.right
                            anchors.topMargin: -2
                            width: 17
                            height: 17
                            radius: height
                            visible: delegate.updateAvailable
                            color: H.Theme.goodForeground
                            border.width: 2
                            border.color: H.Theme.background
                        }
                    }
                }
            }

            // Made on its first opening: most cards never show it.
            KeptLoader {
                objectName: "diagnosticsPanel"
                Layout.fillWidth: true
                shown: delegate.open && delegate.diagnosticsPanelVisible

                // qmllint disable unqualified
                sourceComponent: DeviceDiagnosticsPanel { card: delegate }
                // qmllint enable unqualified
            }

            // Made once the updater first has something to show.
            KeptLoader {
                objectName: "firmwareSection"
                Layout.fillWidth: true
                shown: delegate.showUpdater

                // qmllint disable unqualified
                sourceComponent: DeviceFirmwareSection { card: delegate }
                // qmllint enable unqualified
            }

            DeviceWarning {
                Layout.preferredWidth: content.warningWidth
                objectName: "corruptedWarning"
                shown: delegate.corruptedFirmware
                //% "The firmware of the the device is corrupted. Please update the device."
                text: qsTrId("device-firmware-corrupted")
            }
            DeviceWarning {
                Layout.preferredWidth: content.warningWidth
                objectName: "notInitializedWarning"
                shown: delegate.initialized !== true && !delegate.corruptedFirmware && delegate.open
                       && (ReaderModels.of_device(delegate.type ?? -1)?.initializedByUser ?? false)
                //% "The device is no longer initialized. Please initialize the device using the button on the right to resume normal operation."
                text: qsTrId("device-not-initialized")
            }
            DeviceWarning {
                Layout.preferredWidth: content.warningWidth
                objectName: "deviceErrorWarning"
                shown: delegate.device !== null && delegate.device.errorCode !== 0 && !delegate.updateInProgress
                text: !shown ? "" : delegate.device.errorAdditionalInfoTrId === ""
                      ? qsTrId(delegate.device.errorTrId)
                      : qsTrId(delegate.device.errorTrId) + "\n" + qsTrId(delegate.device.errorAdditionalInfoTrId)
            }
            DeviceWarning {
                Layout.preferredWidth: content.warningWidth
                objectName: "tooManyDevicesWarning"
                shown: delegate.showUpdater && delegate.showTooManyDevicesWarning
                //% "The update can only work if this is the only connected device. Please disconnect other %1 devices."
                text: qsTrId("device-update-too-many-devices").arg(delegate.name)
            }
            DeviceWarning {
                Layout.preferredWidth: content.warningWidth
                objectName: "updateErrorWarning"
                shown: delegate.showUpdateError
                text: delegate.updateError
                      //% "Firmware update failed. Please try again. Keep the device connected throughout the process and do not connect or disconnect any other devices."
                      ? qsTrId("device-fw-update-error")
                      //% "Checking for firmware update failed. Please try again later."
                      : qsTrId("device-fw-update-check-error")
            }

            // Made only once an update succeeded.
            Loader {
                objectName: "updateSuccessPane"
                Layout.fillWidth: true
                active: delegate.updateDone
                visible: delegate.updateDone

                sourceComponent: Pane {
                    Material.background: H.Theme.goodBackground
                    Material.foreground: H.Theme.goodForeground
                    background: Rectangle {
                        radius: 12
                        color: H.Theme.goodBackground
                    }

                    RowLayout {
                        width: parent.width
                        spacing: 15

                        H.Icon {
                            name: "check"
                            weight: H.Icon.Regular
                            size: 36
                            color: H.Theme.goodForeground
                        }
                        Label {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            verticalAlignment: Text.AlignVCenter
                            //% "The firmware was successfully updated."
                            text: qsTrId("device-fw-update-success")
                            font: H.Theme.font.body
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
    }

    H.Icon {
        objectName: "connectionIcon"
        anchors.top: container.top
        anchors.left: container.left
        anchors.margins: H.Theme.padding
        name: delegate.connectionIcon
        color: H.Theme.shadedForeground
        size: 20
        weight: H.Icon.Bold
        //% "USB"
        toolTip.text: delegate.connectionIcon === "usb" ? qsTrId("tooltip-usb-icon")
                                                        //% "WiFi"
                                                        : qsTrId("tooltip-wifi-icon")
    }

    SequentialAnimation {
        id: upToDateAnimation
        alwaysRunToEnd: true
        ParallelAnimation {
            NumberAnimation { target: upToDatePill; property: "opacity"; to: 1 }
            NumberAnimation { target: upToDatePill; property: "scale"; to: 1.2 }
        }
        NumberAnimation { target: upToDatePill; property: "scale"; to: 1 }
        PauseAnimation { duration: 5000 }
        NumberAnimation { target: upToDatePill; property: "opacity"; to: 0 }
    }

    // The view state of a diagnostics run: from the click on the report button to its end.
    component DiagnosticsState: QtObject {
        property bool inProgress: false
        property real value: 0
        property real to: 1
        property bool indeterminate: false
        // Why the last run failed, in the user's language; empty when it did not.
        property string failure

        function reset() {
            inProgress = false;
            value = 0;
            to = 1;
            indeterminate = false;
            failure = "";
        }
    }

    component IdentityPair: ColumnLayout {
        property alias caption: captionLabel.text
        property alias value: valueLabel.text

        spacing: 0

        Label {
            id: captionLabel
            font: H.Theme.font.body
        }
        Label {
            id: valueLabel
            textFormat: Text.PlainText
            font: H.Theme.font.body
            color: H.Theme.shadedForeground
        }
    }

    // A warning of the card, made only while it is shown: most cards show none.
    component DeviceWarning: Loader {
        id: warning

        property bool shown: false
        property string text

        active: warning.shown
        visible: warning.shown

        // qmllint disable unqualified
        sourceComponent: H.WarningPane {
            text: warning.text
        }
        // qmllint enable unqualified
    }
}
