import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.Highlight as H

// A switch of the formula editor with its title and, below it, what it does.
RowLayout {
    id: row

    // What the switch shows; the user's toggle is reported and the owner writes it.
    property bool value: false
    readonly property alias checked: toggle.checked
    property string title
    property string help

    signal toggled()

    spacing: H.Theme.spacing

    H.Switch {
        id: toggle
        Layout.alignment: Qt.AlignTop | Qt.AlignLeft
        onToggled: row.toggled()

        // Stays in force after the user's toggles, so the switch shows what the formula holds.
        Binding on checked {
            value: row.value
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Label {
            textFormat: Text.PlainText
            text: row.title
        }
        Label {
            Layout.fillWidth: true
            Layout.maximumWidth: 520
            textFormat: Text.PlainText
            text: row.help
            wrapMode: Text.Wrap
            color: row.Material.hintTextColor
        }
    }
}
