import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Ostrel.Highlight as H

// The message after a file, or a stored result being opened, could not be written or read: what
// failed, naming it, and below it why, in the user's language, over the window until the user
// closes it.
H.GlassPopup {
    id: message

    property string text
    property string informativeText

    function show(what, reason) {
        text = what;
        informativeText = reason;
        open();
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(480, parent ? parent.width - 2 * H.Theme.spacing : 480)
    modal: true
    padding: H.Theme.spacing + H.Theme.padding
    closePolicy: Popup.CloseOnEscape

    onOpened: okButton.forceActiveFocus()

    contentItem: ColumnLayout {
        spacing: H.Theme.spacing

        RowLayout {
            Layout.fillWidth: true
            spacing: H.Theme.padding

            H.Icon {
                Layout.alignment: Qt.AlignTop
                name: "warning-circle"
                weight: H.Icon.Fill
                size: 22
                color: H.Theme.errorForeground
            }
            Label {
                objectName: "fileFailureText"
                Layout.fillWidth: true
                text: message.text
                // Names a file as the user typed it.
                textFormat: Text.PlainText
                font: H.Theme.font.heading
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }
        }
        Label {
            objectName: "fileFailureReason"
            Layout.fillWidth: true
            visible: message.informativeText !== ""
            text: message.informativeText
            textFormat: Text.PlainText
            font: H.Theme.font.body
            color: H.Theme.shadedForeground
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }
        H.Button {
            id: okButton
            objectName: "fileFailureOkButton"
            Layout.alignment: Qt.AlignRight
            highlighted: true
            text: qsTrId("action-ok")
            onClicked: message.close()
            Keys.onReturnPressed: message.close()
            Keys.onEnterPressed: message.close()
        }
    }
}
