import QtQuick
import QtQuick.Layouts
import Ostrel.Highlight as H

// A bound of a plot axis or of a colour scale as text: the number in full, so that reading and
// writing it back changes nothing, in the application's locale for display, validation and parsing
// ("1,5" under German is 1.5). Only what the user typed is written: leaving the field untouched
// writes nothing. An emptied field asks for its bound to be cleared.
H.TextField {
    id: field

    // Not-a-number shows an empty field.
    property real bound: NaN
    // The user typed since the field last showed its bound.
    property bool edited: false

    signal committed(real value)
    signal cleared()

    function show() {
        field.text = isNaN(field.bound) ? "" : H.MathUtil.formatNumber(field.bound, { omitGroupSeparator: true });
        field.edited = false;
    }
    function finish() {
        if (!field.edited)
            return;
        if (field.text.trim() === "") {
            field.edited = false;
            field.cleared();
        } else if (field.acceptableInput) {
            field.edited = false;
            field.committed(Number.fromLocaleString(Qt.locale(), field.text.trim()));
        }
        // The written bound may have been clamped, or may not have changed at all.
        field.show();
    }

    Layout.fillWidth: true
    Layout.topMargin: 10
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    validator: DoubleValidator {
        locale: Qt.locale().name
        notation: DoubleValidator.ScientificNotation
    }

    onBoundChanged: {
        if (!field.edited)
            field.show();
    }
    onTextEdited: field.edited = true
    // An empty text is no acceptable number, so the field's own editingFinished does not cover it.
    Keys.onReturnPressed: event => {
        event.accepted = false;
        field.finish();
    }
    Keys.onEnterPressed: event => {
        event.accepted = false;
        field.finish();
    }
    onActiveFocusChanged: {
        if (!field.activeFocus)
            field.finish();
    }
    Component.onCompleted: field.show()
}
