import QtQuick
import QtQuick.Controls.Material as M
import Ostrel.Highlight

// The outlined frame of an input with its title: inside the frame while the input is empty, and
// `displaced` onto the frame's top edge once it holds something or has the focus.
Item {
    id: frame

    property string text
    property bool displaced: false
    // The input has the focus: the frame and the title take the accent colour.
    property bool active: false
    property bool hovered: false
    property real radius: 8
    property color color: M.Material.background
    // Where the title stands inside the frame while not displaced.
    property real textLeftMargin: 12
    property real textVerticalCenter: height / 2

    // The title moves only on the user's account, not while the page around it is laid out.
    property bool animated: false

    implicitWidth: 200
    implicitHeight: 40

    Timer {
        interval: 0
        running: true
        onTriggered: frame.animated = true
    }

    Rectangle {
        anchors.fill: parent
        radius: frame.radius
        color: frame.color
        border.width: frame.active ? 2 : 1
        border.color: !frame.enabled ? Theme.subtleBorder
                      : frame.active ? M.Material.accent
                      : frame.hovered ? Theme.mix(Theme.shadedForeground, Theme.foreground)
                      : Theme.inputBorder

        Behavior on border.color {
            ColorAnimation { duration: 120 }
        }
    }

    // The gap in the top edge behind the displaced title.
    Rectangle {
        visible: frame.displaced && frame.text !== ""
        x: title.x - 4
        y: -1
        width: title.width + 8
        height: 3
        color: frame.color
    }

    Text {
        id: title
        text: frame.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        width: Math.min(implicitWidth, frame.width - 2 * frame.textLeftMargin)
        x: frame.displaced ? 10 : frame.textLeftMargin
        y: frame.displaced ? -height / 2 : frame.textVerticalCenter - height / 2
        font.family: Theme.font.body.family
        font.pixelSize: frame.displaced ? Theme.font.small.pixelSize : Theme.font.body.pixelSize
        color: !frame.enabled ? Theme.withAlpha(Theme.shadedForeground, 0.6)
               : frame.active ? M.Material.accent : Theme.shadedForeground

        Behavior on y {
            enabled: frame.animated
            NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
        }
        Behavior on x {
            enabled: frame.animated
            NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
        }
    }
}
