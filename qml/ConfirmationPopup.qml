import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel.Highlight as H

// A question before an action that cannot be undone: the question, Cancel, and the action, which
// emits `confirmed` after the popup closed.
H.GlassPopup {
    id: confirmation

    property string text
    property string actionText

    signal confirmed

    modal: true
    dim: false
    width: 360
    padding: H.Theme.spacing

    contentItem: ColumnLayout {
        spacing: H.Theme.spacing

        Label {
            Layout.fillWidth: true
            text: confirmation.text
            // The question may quote a document's name: shown as written.
            textFormat: Text.PlainText
            font: H.Theme.font.body
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: H.Theme.padding

            H.Button {
                objectName: "cancelButton"
                flat: true
                //% "Cancel"
                text: qsTrId("action-cancel")
                onClicked: confirmation.close()
            }
            H.Button {
                objectName: "confirmButton"
                highlighted: true
                text: confirmation.actionText
                onClicked: {
                    confirmation.close();
                    confirmation.confirmed();
                }
            }
        }
    }
}
