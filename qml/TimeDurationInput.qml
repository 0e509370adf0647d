import QtQuick
import QtQuick.Layouts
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
    readonly property alias field: valueField
    readonly property alias unitMenu: unitBox

    signal valueEdited(int value)
    signal unitEdited(int unit)
    signal refused

    function unitSeconds(unit) {
        return unit === Protocol.Hours ? 3600 : unit === Protocol.Minutes ? 60 : 1;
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
    H.ComboBox {
        id: unitBox
        objectName: "durationUnitMenu"
        textRole: "text"
        valueRole: "value"
        model: [
            //% "seconds"
            { text: qsTrId("unit-seconds"), value: Protocol.Seconds },
            //% "minutes"
            { text: qsTrId("unit-minutes"), value: Protocol.Minutes },
            //% "hours"
            { text: qsTrId("unit-hours"), value: Protocol.Hours }
        ]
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
