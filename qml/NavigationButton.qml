import QtQuick
import QtQuick.Controls.Material
import Ostrel.Highlight as H

// A button of the workspace's navigation pane: filled in the accent colour while its page shows.
H.Button {
    id: control

    required property bool active

    radius: 10
    implicitWidth: 160
    implicitHeight: 40
    spacing: 30
    flat: true
    highlighted: active
    labelItem.horizontalAlignment: Text.AlignLeft
    Material.accent: active ? H.Theme.accent : H.Theme.foreground
}
