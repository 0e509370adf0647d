import QtQuick
import Ostrel.Highlight

// A one-line field that edits a stored text (see StoredText): bind `stored`, write in `committed`.
TextField {
    id: control

    property alias stored: binder.stored
    property alias acceptsEmpty: binder.acceptsEmpty
    property alias userName: binder.userName
    property alias refusalOf: binder.refusalOf
    readonly property alias edited: binder.edited

    signal committed(string text)

    // Hands back a pending edit now, as leaving the field would.
    function finish() {
        binder.finish();
    }
    // Hands back a pending edit before an action reads what the field edits (see Edits).
    function takeEdit(): string {
        return binder.take();
    }

    // Also a text the validator does not accept, such as an empty one that `acceptsEmpty` takes.
    Keys.onReturnPressed: event => {
        event.accepted = false;
        binder.finish();
    }
    Keys.onEnterPressed: event => {
        event.accepted = false;
        binder.finish();
    }

    StoredText {
        id: binder
        input: control
        onCommitted: text => control.committed(text)
    }
}
