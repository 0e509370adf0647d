import QtQuick
import QtQuick.Layouts
import Ostrel.Highlight as H

// A bound of a plot axis or of a colour scale as text: the number in full, so that reading and
// writing it back changes nothing, in the application's locale for display, validation and parsing
// ("1,5" under German is 1.5). Only what the user typed is written: leaving the field untouched
// writes nothing. An emptied field asks for its bound to be cleared.
H.StoredTextField {
    id: field

    // Not-a-number shows an empty field.
    property real bound: NaN

    signal valueCommitted(real value)
    signal cleared()

    Layout.fillWidth: true
    Layout.topMargin: 10
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    validator: DoubleValidator {
        locale: Qt.locale().name
        notation: DoubleValidator.ScientificNotation
    }
    stored: isNaN(field.bound) ? "" : H.MathUtil.formatNumber(field.bound, { omitGroupSeparator: true })
    acceptsEmpty: true
    onCommitted: text => {
        if (text.trim() === "")
            field.cleared();
        else
            field.valueCommitted(Number.fromLocaleString(Qt.locale(), text.trim()));
    }
}
