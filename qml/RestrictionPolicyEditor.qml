import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The lock popup's content: for each restrictable part of the protocol whether the user may edit
// it, only see it, or not see it, and the password that guards these settings.
ScrollView {
    id: editor

    required property var protocol
    // The device parameters are the reader model's own.
    readonly property var views: ReaderModels.of_protocol(protocol)
    readonly property bool plate: protocol instanceof PlateProtocol
    readonly property bool locked: protocol !== null && protocol.locked

    // Shown, hidden or reopened: no warning, an empty field, the typed text hidden.
    function reset() {
        wrongPassword.visible = false;
        emptyPassword.visible = false;
        passwordField.clear();
        passwordField.echo = false;
    }

    function lockOrUnlock() {
        wrongPassword.visible = false;
        emptyPassword.visible = false;
        if (!protocol)
            return;
        if (locked) {
            if (!protocol.q_unlock(passwordField.text)) {
                wrongPassword.visible = true;
                return;
            }
        } else if (!protocol.q_lock(passwordField.text)) {
            emptyPassword.visible = true;
            return;
        }
        // The password did its work: it does not stay beside the button for the next one.
        passwordField.clear();
        passwordField.echo = false;
    }

    // The rows by section, in the order shown; `shown` tells which protocols have the row.
    readonly property var sections: [
        //% "Protocol Details"
        { heading: qsTrId("protocol-details"), shown: true, rows: [
            //% "Protocol Name"
            { name: qsTrId("protocol-name"), policy: Protocol.ProtocolName, shown: true },
            //% "Protocol Description"
            { name: qsTrId("protocol-description"), policy: Protocol.ProtocolDescription, shown: true },
            //% "Manual Link"
            { name: qsTrId("protocol-manual-link"), policy: Protocol.ManualLink, shown: true },
            //% "Supplier Name"
            { name: qsTrId("protocol-supplier-name"), policy: Protocol.Supplier, shown: true },
            //% "Supplier logo"
            { name: qsTrId("protocol-supplier-logo"), policy: Protocol.Logo, shown: true }
        ] },
        //% "Device Parameters"
        { heading: qsTrId("device-parameters"), shown: true,
          rows: (views ? views.restrictedSettings : []).map(row => ({ name: row.name, policy: row.policy, shown: true })) },
        //% "Analysis Parameters"
        { heading: qsTrId("analysis-parameters"), shown: true, rows: [
            { name: qsTrId("analysis-parameters"), policy: Protocol.EvaluationMethod, shown: true }
        ] },
        //% "Assay Components"
        { heading: qsTrId("protocol-assay-components"), shown: plate, rows: [
            //% "Known"
            { name: qsTrId("assay-components-known"), policy: Protocol.AssayKnownComponents, shown: plate },
            //% "Unknown"
            { name: qsTrId("assay-components-unknown"), policy: Protocol.AssayUnknownComponents, shown: plate },
            //% "Control"
            { name: qsTrId("assay-components-control"), policy: Protocol.AssayControlComponents, shown: plate }
        ] },
        //% "Plate Layout"
        { heading: qsTrId("protocol-plate-layout"), shown: plate, rows: [
            { name: qsTrId("protocol-plate-layout"), policy: Protocol.PlateLayout, shown: plate }
        ] },
        //% "Workflow"
        { heading: qsTrId("protocol-custom-workflow"), shown: true, rows: [
            { name: qsTrId("protocol-custom-workflow"), policy: Protocol.CustomWorkflow, shown: true }
        ] },
        //% "Assay Validation"
        { heading: qsTrId("assay-validation"), shown: true, rows: [
            { name: qsTrId("assay-validation"), policy: Protocol.AssayValidation, shown: true }
        ] }
    ]

    contentWidth: column.width + 2 * H.Theme.spacing
    contentHeight: column.implicitHeight
    implicitHeight: column.implicitHeight
    implicitWidth: 420
    ScrollBar.vertical.policy: ScrollBar.AlwaysOff
    ScrollBar.horizontal: H.ScrollBar {
        parent: editor
        y: editor.height - height
        width: editor.availableWidth
    }

    ColumnLayout {
        id: column
        x: H.Theme.spacing
        width: editor.width - 2 * H.Theme.spacing
        spacing: 0

        // The sections are made anew as the lock or the language changes, also while the popup
        // is closed: they sit in positioners, which let go of a removed item at once. Qt 6.4's
        // layouts keep it until they are next polished, which a closed popup's are not, and read
        // it again, deleted, when the popup is resized.
        Column {
            Layout.fillWidth: true

            Repeater {
                model: editor.locked || editor.protocol === null ? [] : editor.sections

                // qmllint disable unqualified
                delegate: ColumnLayout {
                    id: section

                    required property var modelData
                    required property int index

                    width: parent ? parent.width : 0
                    visible: modelData.shown
                    spacing: 2

                    H.Divider {
                        Layout.topMargin: H.Theme.spacing
                        Layout.bottomMargin: 5
                        visible: section.index > 0
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 18

                        Label {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: section.modelData.heading
                            font: H.Theme.font.small
                            color: H.Theme.shadedForeground
                        }
                        Row {
                            spacing: 18

                            Repeater {
                                model: section.index === 0 ? [
                                    //% "Editable"
                                    { icon: "pencil-simple", tip: qsTrId("restriction-policy-option-editable") },
                                    //% "Read-only"
                                    { icon: "lock", tip: qsTrId("restriction-policy-option-lock") },
                                    //% "Hidden"
                                    { icon: "eye-closed", tip: qsTrId("restriction-policy-option-hide") }
                                ] : []

                                delegate: H.Icon {
                                    required property var modelData
                                    name: modelData.icon
                                    size: 14
                                    weight: H.Icon.Bold
                                    color: H.Theme.shadedForeground
                                    toolTip.text: modelData.tip
                                    toolTip.delay: 100
                                }
                            }
                        }
                    }
                    Column {
                        Layout.fillWidth: true

                        Repeater {
                            model: section.modelData.rows

                            delegate: RestrictionPolicyDelegate {
                                required property var modelData

                                width: parent ? parent.width : 0
                                visible: modelData.shown
                                protocol: editor.protocol
                                model: modelData
                            }
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }
        Item {
            Layout.preferredHeight: editor.locked ? 5 : 40
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: H.Theme.padding

            H.PasswordField {
                id: passwordField
                objectName: "passwordField"
                Layout.fillWidth: true
                //% "Password"
                placeholderText: qsTrId("protocol-restriction-password")
                onTextEdited: {
                    wrongPassword.visible = false;
                    emptyPassword.visible = false;
                }
                onAccepted: editor.lockOrUnlock()
            }
            H.Button {
                objectName: "lockButton"
                flat: true
                //% "Unlock"
                text: editor.locked ? qsTrId("action-unlock")
                                    //% "Lock"
                                    : qsTrId("action-lock")
                icon.name: editor.locked ? "lock-open" : "lock"
                onClicked: editor.lockOrUnlock()
            }
        }
        H.WarningPane {
            id: wrongPassword
            objectName: "wrongPasswordWarning"
            Layout.fillWidth: true
            Layout.topMargin: H.Theme.padding
            visible: false
            //% "Password incorrect"
            text: qsTrId("prompt-wrong-password")
        }
        H.WarningPane {
            id: emptyPassword
            objectName: "emptyPasswordWarning"
            Layout.fillWidth: true
            Layout.topMargin: H.Theme.padding
            visible: false
            //% "Password must not be empty"
            text: qsTrId("prompt-password-empty")
        }
        Label {
            Layout.fillWidth: true
            Layout.topMargin: H.Theme.padding
            visible: !editor.locked
            //% "Protect individual protocol settings from being changed or hide them all together. Hidden settings retain their respective values. Additionally, you may set a password to protect the settings in this dialog."
            text: qsTrId("help-restriction-editor")
            font: H.Theme.font.small
            color: H.Theme.shadedForeground
            wrapMode: Text.Wrap
        }
    }
}
