import QtQuick
import Ostrel.Highlight

// A multi-line field that edits a stored text (see StoredText): bind `stored`, write in
// `committed`. Return starts a new line; leaving the field ends the edit.
TextArea {
    id: control

    property alias stored: binder.stored
    readonly property alias edited: binder.edited

    signal committed(string text)

    // Hands back a pending edit before an action reads what the field edits (see Edits).
    function takeEdit(): string {
        return binder.take();
    }

    StoredText {
        id: binder
        input: control
        onCommitted: text => control.committed(text)
    }
}
