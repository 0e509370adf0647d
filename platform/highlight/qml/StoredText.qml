import QtQuick
import Ostrel.Highlight

// What every field that edits a stored text does, a line or an area alike: it shows `stored`,
// focused or not, until the user changes the text, and hands a changed text back once (`committed`)
// when the user leaves the field, ends the line with Return or Enter, or the host calls finish().
// Leaving a field without a change hands back nothing, so a click into a field never rewrites a
// document; a text the validator does not accept is not handed back either. Afterwards the field
// shows `stored` again: the value the host took, as it keeps it, or the old one after a refusal.
// An action about to read what the field edits takes the edit first (take(), see Edits): the
// field keeps the keys, and a text it cannot hand back stays in it and stops the action.
QtObject {
    id: binder

    // The TextField or TextArea this edits through.
    required property var input
    property string stored
    // An emptied field is handed back even though its validator does not accept an empty text.
    property bool acceptsEmpty: false
    // `stored` is a name the user gave: while the field is not being edited it shows the name as
    // the lists do (UserText.shown), so that no direction control in it reorders the name; the
    // field edits, and hands back, the name exactly as it is stored.
    property bool userName: false
    // The host's own rule beside the validator: a function of a text that gives why the field
    // cannot hand it back, or "" where it can.
    property var refusalOf: null
    // The text last shown from `stored`: any other text in the field is the user's.
    property string shown
    readonly property bool edited: binder.input.text !== binder.shown

    signal committed(string text)

    function show() {
        binder.shown = binder.userName && !binder.input.activeFocus ? UserText.shown(binder.stored) : binder.stored;
        binder.input.text = binder.shown;
    }
    // Why an action cannot take the text, or "" where it can.
    function refusal(text: string): string {
        const rule = binder.refusalOf;
        const own = rule ? rule(text) : "";
        if (own !== "")
            return own;
        if ((binder.input.acceptableInput ?? true) || (binder.acceptsEmpty && text.trim() === ""))
            return "";
        return Edits.refusal(text);
    }
    // Hands a changed text back for an action, as finish() does, and gives "": the keys stay in
    // the field. A text that cannot be handed back stays in the field, and is why the action
    // cannot go on.
    function take(): string {
        if (!binder.edited)
            return "";
        const why = binder.refusal(binder.input.text);
        if (why === "")
            binder.finish();
        return why;
    }
    function finish() {
        const text = binder.input.text;
        const acceptable = binder.input.acceptableInput ?? true;
        if (binder.edited && (acceptable || (binder.acceptsEmpty && text.trim() === "")))
            binder.committed(text);
        binder.show();
    }

    onStoredChanged: {
        if (!binder.edited)
            binder.show();
    }
    Component.onCompleted: binder.show()

    // Return and Enter end a line that its validator accepts; leaving the field ends any edit.
    property Connections ends: Connections {
        target: binder.input
        ignoreUnknownSignals: true
        function onEditingFinished() {
            binder.finish();
        }
        function onActiveFocusChanged() {
            if (!binder.input.activeFocus)
                binder.finish();
            else if (binder.userName && !binder.edited)
                binder.show();
        }
    }
}
