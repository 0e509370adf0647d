import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Ostrel.Highlight

// A warning box: the warning sign and `text`, wrapped, on the warning background.
T.Control {
    id: control

    property string text

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 12
    leftPadding: 14
    rightPadding: 14

    contentItem: RowLayout {
        spacing: 10

        Icon {
            Layout.alignment: Qt.AlignTop
            name: "warning"
            weight: Icon.Fill
            size: 20
            color: Theme.warningForeground
        }
        Text {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: control.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.font.body
            color: Theme.foreground
        }
    }

    background: Rectangle {
        radius: 8
        color: Theme.warningBackground
        border.width: 1
        border.color: Theme.withAlpha(Theme.warningForeground, 0.35)
    }
}
