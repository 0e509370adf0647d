import QtQuick
import QtQuick.Layouts
import Ostrel.Highlight

// A line 1 pixel wide across a layout; `gradiated` fades it out towards both ends.
Rectangle {
    id: divider

    property bool gradiated: false
    property int orientation: Qt.Horizontal
    readonly property bool horizontal: orientation === Qt.Horizontal

    implicitWidth: horizontal ? 100 : 1
    implicitHeight: horizontal ? 1 : 100
    Layout.fillWidth: horizontal
    Layout.fillHeight: !horizontal

    color: gradiated ? "transparent" : Theme.separator
    gradient: gradiated ? fade : null

    Gradient {
        id: fade
        orientation: divider.horizontal ? Gradient.Horizontal : Gradient.Vertical
        GradientStop { position: 0.0; color: Theme.withAlpha(Theme.subtleBorder, 0) }
        GradientStop { position: 0.5; color: Theme.subtleBorder }
        GradientStop { position: 1.0; color: Theme.withAlpha(Theme.subtleBorder, 0) }
    }
}
