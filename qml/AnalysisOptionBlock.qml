import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.Highlight as H

// One option of a single-cuvette analysis: a check box with its label, and under the label what
// the option does. `value` is what the protocol holds; a toggle is reported for the owner to write.
GridLayout {
    id: block

    property bool value: false
    property string text
    property string help

    signal toggled(bool checked)

    columns: 2
    columnSpacing: H.Theme.spacing
    rowSpacing: 0

    H.CheckBox {
        id: check
        objectName: "optionCheck"

        Binding on checked {
            value: block.value
        }
        onToggled: block.toggled(checked)
    }
    Label {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: block.text
    }
    Item {
        implicitWidth: 1
    }
    Label {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: block.help
        wrapMode: Text.Wrap
        color: block.Material.hintTextColor
    }
}
