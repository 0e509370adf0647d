import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Templates as T
import Ostrel.App
import Ostrel.Highlight as H

// A whole number of seconds, minutes or hours: a number field and a unit menu. It converts
// nothing and keeps nothing: the host binds `durationValue` and `durationUnit` to what it stores
// and stores what the user enters (`valueEdited`, `unitEdited`). An entry whose time in seconds falls outside
// `minimumSeconds`..`maximumSeconds` is refused: the field and the menu show the host's values
// again and `refused` is emitted.
RowLayout {
    id: input

    property int durationValue: 0
    property int durationUnit: Protocol.Seconds
    property real minimumSeconds: 0
    property real maximumSeconds: 2147483647
    readonly property int waitTimeWidth: 68
    // The unit menu is made on its first press: a list of steps shows many of these.
    property bool menuOnDemand: false
    readonly property alias field: valueField
    readonly property var units: [
        //% "seconds"
        { text: qsTrId("unit-seconds"), value: Protocol.Seconds },
        //% "minutes"
        { text: qsTrId("unit-minutes"), value: Protocol.Minutes },
        //% "hours"
        { text: qsTrId("unit-hours"), value: Protocol.Hours }
    ]

    signal valueEdited(int value)
    signal unitEdited(int unit)
    signal refused

    function unitSeconds(unit) {
        return unit === Protocol.Hours ? 3600 : unit === Protocol.Minutes ? 60 : 1;
    }
    function openUnitMenu() {
        unitLoader.made = true;
        (unitLoader.item as H.ComboBox).popup.open();
    }
    function accepts(value, unit) {
        const seconds = value * unitSeconds(unit);
        return seconds >= minimumSeconds && seconds <= maximumSeconds;
    }

    spacing: 5

    H.StoredTextField {
        id: valueField
        objectName: "durationField"
        Layout.preferredWidth: input.waitTimeWidth
        horizontalAlignment: TextInput.AlignRight
        inputMethodHints: Qt.ImhDigitsOnly
        validator: IntValidator {
            bottom: 0
        }
        stored: String(input.durationValue)
        refusalOf: text => {
            const value = parseInt(text, 10);
            return isNaN(value) || input.accepts(value, input.durationUnit) ? "" : H.Edits.refusal(text);
        }
        onCommitted: text => {
            const value = parseInt(text, 10);
            if (isNaN(value))
                return;
            if (input.accepts(value, input.durationUnit))
                input.valueEdited(value);
            else
                input.refused();
        }
    }
    // The face stands in for the menu until its first press when `menuOnDemand`, and the menu
    // stays from then on.
    Loader {
        id: unitLoader

        property bool made: !input.menuOnDemand

        sourceComponent: unitLoader.made ? unitMenu : unitFace
    }

    // Qt 6.4's qmllint reads the ids of this file as unqualified inside nested components.
    // qmllint disable unqualified
    Component {
        id: unitMenu

        H.ComboBox {
            id: unitBox
            objectName: "durationUnitMenu"
            textRole: "text"
            valueRole: "value"
            model: input.units
            onActivated: index => {
                const unit = valueAt(index);
                if (unit === input.durationUnit)
                    return;
                if (!input.accepts(input.durationValue, unit)) {
                    currentIndex = indexOfValue(input.durationUnit);
                    input.refused();
                    return;
                }
                input.unitEdited(unit);
            }

            // Also once the entries are there: the first look may come before them.
            Binding on currentIndex {
                delayed: true
                value: unitBox.count > 0 ? unitBox.indexOfValue(input.durationUnit) : -1
            }
        }
    }
    // The unit in a frame of the menu's look: a text and a rectangle, where the menu holds a list
    // and a popup.
    Component {
        id: unitFace

        T.AbstractButton {
            id: face
            objectName: "durationUnitFace"
            implicitWidth: 160
            implicitHeight: 44
            topInset: 4
            bottomInset: 4
            leftPadding: 12
            rightPadding: 32
            font: H.Theme.font.body
            text: input.units.find(unit => unit.value === input.durationUnit)?.text ?? ""
            // After the press: the face goes when the menu comes.
            onClicked: Qt.callLater(input.openUnitMenu)

            contentItem: Text {
                text: face.text
                textFormat: Text.PlainText
                font: face.font
                color: face.enabled ? Material.foreground : H.Theme.withAlpha(Material.foreground, 0.45)
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            indicator: H.Icon {
                x: face.width - width - 10
                y: face.topInset + (face.height - face.topInset - face.bottomInset - height) / 2
                name: "caret-down"
                size: 18
                color: face.enabled ? H.Theme.shadedForeground : H.Theme.withAlpha(H.Theme.shadedForeground, 0.5)
            }
            background: Rectangle {
                radius: 8
                color: face.Material.background
                border.width: face.visualFocus ? 2 : 1
                border.color: !face.enabled ? H.Theme.subtleBorder
                              : face.visualFocus ? face.Material.accent
                              : face.hovered ? H.Theme.mix(H.Theme.shadedForeground, H.Theme.foreground)
                              : H.Theme.inputBorder
            }
        }
    }
    // qmllint enable unqualified
}
