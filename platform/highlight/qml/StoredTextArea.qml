import QtQuick
import Ostrel.Highlight

// A multi-line field that edits a stored text (see StoredText): bind `stored`, write in
// `committed`. Return starts a new line; leaving the field ends the edit.
TextArea {
    id: control

    property alias stored: binder.stored
    readonly property alias edited: binder.edited

    signal committed(string text)

    StoredText {
        id: binder
        input: control
        onCommitted: text => control.committed(text)
    }
}
