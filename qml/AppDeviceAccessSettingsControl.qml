import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The settings row of the system's device access rules, where they apply: their state, the
// installation, and after a failed one its reason and the command to run by hand.
ColumnLayout {
    id: row

    readonly property bool required: UdevRules.status === UdevRules.Missing || UdevRules.status === UdevRules.Outdated
    property string failure: ""
    property string manualCommand: ""
    readonly property string explanation: UdevRules.status === UdevRules.Missing
        //% "Ostrel devices may not appear in Kivo until a udev rule grants your user account access to them. Installing the rule needs administrator rights and is only necessary once."
        ? qsTrId("info-udev-rules-missing")
        : UdevRules.status === UdevRules.Outdated
        //% "The device access rules on this computer are older than the ones this version of Kivo ships. Until they are updated, some devices may not appear in Kivo."
        ? qsTrId("info-udev-rules-outdated")
        //% "The device access rules are installed and up to date."
        : qsTrId("info-udev-rules-up-to-date")

    function failureText(failure) {
        switch (failure) {
        case UdevRules.NoPolkit:
            //% "This system cannot ask for administrator rights automatically."
            return qsTrId("warning-udev-rules-no-polkit");
        case UdevRules.NotPrepared:
            //% "The device access rules could not be prepared for installation."
            return qsTrId("warning-udev-rules-not-prepared");
        default:
            //% "The device access rules were not installed."
            return qsTrId("warning-udev-rules-rejected");
        }
    }

    visible: UdevRules.status !== UdevRules.NotApplicable
    spacing: H.Theme.spacing

    Connections {
        target: UdevRules

        function onInstall_finished(success, failure) {
            if (success) {
                row.failure = "";
                row.manualCommand = "";
            } else {
                row.failure = row.failureText(failure);
                row.manualCommand = UdevRules.manual_command();
            }
        }
    }

    H.Divider {
        gradiated: true
        Layout.preferredWidth: 600
        Layout.fillWidth: false
    }
    // A positioner, not a layout: a language change alters the label and the button together,
    // and a row layout then keeps the width one of them had before.
    Row {
        spacing: H.Theme.spacing

        Label {
            anchors.verticalCenter: parent.verticalCenter
            //% "Device Access"
            text: qsTrId("app-device-access")
            font: H.Theme.font.body
        }
        H.Button {
            objectName: "installRulesButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: row.required
            enabled: !UdevRules.installing
            icon.name: "plugs"
            text: UdevRules.status === UdevRules.Outdated
                  //% "Update Rules"
                  ? qsTrId("action-update-udev-rules")
                  //% "Install Rules"
                  : qsTrId("action-install-udev-rules")
            onClicked: {
                row.failure = "";
                row.manualCommand = "";
                UdevRules.install();
            }
        }
    }
    Label {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: row.explanation
        font: H.Theme.font.body
        color: H.Theme.shadedForeground
        wrapMode: Text.Wrap
    }
    H.WarningPane {
        objectName: "udevFailurePane"
        Layout.fillWidth: true
        visible: row.failure !== ""
        text: row.failure
    }
    ColumnLayout {
        Layout.fillWidth: true
        visible: row.manualCommand !== ""
        spacing: 2

        Label {
            Layout.fillWidth: true
            //% "Run this in a terminal instead:"
            text: qsTrId("info-udev-rules-manual-command")
            font: H.Theme.font.body
            color: H.Theme.shadedForeground
            wrapMode: Text.Wrap
        }
        H.TextArea {
            Layout.fillWidth: true
            readOnly: true
            wrapMode: TextEdit.WrapAnywhere
            font: H.Theme.font.small
            text: row.manualCommand
        }
        H.Button {
            Layout.topMargin: 4
            icon.name: "copy"
            //% "Copy Command"
            text: qsTrId("action-copy-command")
            onClicked: UdevRules.copy_manual_command()
        }
    }
}
