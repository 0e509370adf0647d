import QtQuick
import QtQuick.Controls.Material as M
import Ostrel.Highlight

// A text field for a password: the text is hidden unless `echo` is on; the eye button at its
// right end switches `echo`.
TextField {
    id: control

    property bool echo: false

    echoMode: echo ? TextInput.Normal : TextInput.Password
    passwordCharacter: "\u2022"
    inputMethodHints: Qt.ImhHiddenText | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
    rightPadding: echoButton.width + 10

    Button {
        id: echoButton
        objectName: "passwordEchoButton"
        anchors.right: parent.right
        anchors.rightMargin: 6
        y: control.topInset + (control.height - control.topInset - height) / 2
        width: 28
        height: 28
        radius: 14
        padding: 0
        flat: true
        focusPolicy: Qt.NoFocus
        icon.name: control.echo ? "eye-closed" : "eye"
        icon.width: 18
        icon.height: 18
        M.Material.accent: Theme.shadedForeground
        //% "Hide password"
        readonly property string hideText: qsTrId("action-hide-password")
        //% "Show password"
        readonly property string showText: qsTrId("action-show-password")
        toolTip.text: control.echo ? hideText : showText
        onClicked: control.echo = !control.echo
    }
}
