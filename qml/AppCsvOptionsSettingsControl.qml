import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The settings row of the CSV exports' decimal point and delimiter: the language's own, or two
// characters of the user's. A decimal point equal to the delimiter would make the numbers
// unreadable, so that pair is refused and the field returns to the stored character.
ColumnLayout {
    id: row

    property real characterInputWidth: 40
    readonly property var options: HomeController.settings.csvOptions
    property bool clashShown: false

    // Writes `text` through `write` unless it equals the other character.
    function commit(field, other, write) {
        if (!field.acceptableInput)
            return;
        if (field.text === other) {
            clashShown = true;
            field.text = field.stored;
            return;
        }
        clashShown = false;
        write(field.text);
    }

    spacing: H.Theme.padding

    RowLayout {
        Layout.fillWidth: true
        spacing: H.Theme.spacing

        Label {
            Layout.fillWidth: false
            bottomPadding: 5
            //% "CSV Option"
            text: qsTrId("app-csv-option")
            font: H.Theme.font.body
        }
        H.SelectionBar {
            id: modeBar
            objectName: "csvModeBar"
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
        RowLayout {
            visible: row.options.customEnabled
            spacing: H.Theme.padding

            Label {
                //% "Decimal point"
                text: qsTrId("app-csv-option-custom-decimal-point")
                font: H.Theme.font.body
            }
            CharacterField {
                id: decimalPointField
                objectName: "decimalPointField"
                stored: row.options.decimalPoint
                Layout.preferredWidth: row.characterInputWidth
                onEditingFinished: row.commit(this, row.options.delimiter,
                                              text => row.options.decimalPoint = text)
            }
        }
        RowLayout {
            visible: row.options.customEnabled
            spacing: H.Theme.padding

            Label {
                //% "Delimiter"
                text: qsTrId("app-csv-option-custom-delimiter")
                font: H.Theme.font.body
            }
            CharacterField {
                id: delimiterField
                objectName: "delimiterField"
                stored: row.options.delimiter
                Layout.preferredWidth: row.characterInputWidth
                onEditingFinished: row.commit(this, row.options.decimalPoint,
                                              text => row.options.delimiter = text)
            }
        }
        H.Spacer {}
    }
    Label {
        objectName: "csvClashNote"
        Layout.fillWidth: true
        visible: row.clashShown && row.options.customEnabled
        //% "The decimal point and the delimiter must be different characters."
        text: qsTrId("app-csv-option-same-characters")
        font: H.Theme.font.small
        color: H.Theme.errorForeground
        wrapMode: Text.Wrap
    }

    component CharacterField: H.TextField {
        id: field

        property string stored

        Binding on text {
            value: field.stored
        }
        selectByMouse: true
        horizontalAlignment: TextInput.AlignRight
        validator: RegularExpressionValidator { regularExpression: /^.{1}$/ }
    }
}
