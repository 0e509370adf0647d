import QtQuick
import QtQuick.Controls.Material as M
import Ostrel.Highlight

// One icon of the kit's set by name, `size` pixels square, in `color`.
Item {
    id: icon

    enum Weight {
        Light,
        Regular,
        Bold,
        Fill
    }

    property string name
    property real size: 20
    property int weight: Icon.Regular
    property color color: M.Material.foreground
    readonly property ToolTipText toolTip: ToolTipText {}

    implicitWidth: size
    implicitHeight: size

    Text {
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: IconSet.glyph(icon.name, icon.weight)
        color: icon.color
        font.family: IconSet.fontFamily
        font.pixelSize: icon.size
        // The font has one weight: Bold draws the glyph with an outline of its own colour.
        style: icon.weight === Icon.Bold ? Text.Outline : Text.Normal
        styleColor: icon.color
    }

    // Most icons only show: the pointer handlers and the tool tip's loader are made for an icon
    // that has a tool tip, so that a list's rows carry none of them.
    Loader {
        anchors.fill: parent
        active: icon.toolTip.text !== ""
        // Qt 6.4's qmllint reads the ids of this file as unqualified inside nested components.
        // qmllint disable unqualified
        sourceComponent: Item {
            HoverHandler {
                id: hover
            }
            TapHandler {
                id: tap
            }
            ToolTipLoader {
                target: icon
                toolTip: icon.toolTip
                shown: hover.hovered || tap.pressed
            }
        }
        // qmllint enable unqualified
    }
}
