import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The settings row of the CSV exports' decimal point and delimiter: the language's own, or two
// characters of the user's. A character that would make the file unreadable (the other one, a
// quotation mark, a line break, a space) is refused with the reason, and the field returns to the
// stored character.
ColumnLayout {
    id: row

    property real characterInputWidth: 40
    readonly property var options: HomeController.settings.csvOptions
    // Why the last typed character was refused; empty when it was taken.
    property string refusal

    // Writes `text` through `write` unless the options refuse it beside the other character; the
    // field then shows the stored character again.
    function commit(text, other, write) {
        refusal = row.options.refusal(text, other);
        if (refusal === "")
            write(text);
    }

    spacing: H.Theme.padding

    // A positioner, not a layout: a language change alters the label and the bar together, and
    // a row layout then keeps the width one of them had before.
    Row {
        spacing: H.Theme.spacing

        Label {
            anchors.verticalCenter: parent.verticalCenter
            bottomPadding: 5
            //% "CSV Option"
            text: qsTrId("app-csv-option")
            font: H.Theme.font.body
        }
        H.SelectionBar {
            id: modeBar
            objectName: "csvModeBar"
            anchors.verticalCenter: parent.verticalCenter
            model: [
                //% "Default"
                qsTrId("app-csv-option-default"),
                //% "Custom"
                qsTrId("app-csv-option-custom")
            ]
            onActivated: index => row.options.customEnabled = currentIndex === 1

            Binding on currentIndex {
                when: row.visible
                value: row.options.customEnabled ? 1 : 0
            }
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            visible: row.options.customEnabled
            spacing: H.Theme.padding

            Label {
                anchors.verticalCenter: parent.verticalCenter
                //% "Decimal point"
                text: qsTrId("app-csv-option-custom-decimal-point")
                font: H.Theme.font.body
            }
            CharacterField {
                id: decimalPointField
                objectName: "decimalPointField"
                anchors.verticalCenter: parent.verticalCenter
                stored: row.options.decimalPoint
                width: row.characterInputWidth
                onCommitted: text => row.commit(text, row.options.delimiter,
                                                typed => row.options.decimalPoint = typed)
            }
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            visible: row.options.customEnabled
            spacing: H.Theme.padding

            Label {
                anchors.verticalCenter: parent.verticalCenter
                //% "Delimiter"
                text: qsTrId("app-csv-option-custom-delimiter")
                font: H.Theme.font.body
            }
            CharacterField {
                id: delimiterField
                objectName: "delimiterField"
                anchors.verticalCenter: parent.verticalCenter
                stored: row.options.delimiter
                width: row.characterInputWidth
                onCommitted: text => row.commit(text, row.options.decimalPoint,
                                                typed => row.options.delimiter = typed)
            }
        }
    }
    Label {
        objectName: "csvClashNote"
        Layout.fillWidth: true
        visible: row.refusal !== "" && row.options.customEnabled
        textFormat: Text.PlainText
        text: row.refusal
        font: H.Theme.font.small
        color: H.Theme.errorForeground
        wrapMode: Text.Wrap
    }

    component CharacterField: H.StoredTextField {
        selectByMouse: true
        horizontalAlignment: TextInput.AlignRight
        validator: RegularExpressionValidator { regularExpression: /^.{1}$/ }
    }
}
