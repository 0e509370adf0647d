pragma Singleton
import QtQuick
import QtQuick.Templates as T
import Ostrel.Highlight

// The edit in progress, taken before an action reads what it edits. A field hands its text back
// when it is left, but a click on a button leaves the keys where they are: whatever reads a
// document (a run, an export, a copy, a page or the window that goes) asks take() first. A field
// that can hold an edit of its own answers `takeEdit()`: "" once its edit is handed back, or when
// it holds none; else why its text cannot be, which it keeps for the user to correct.
QtObject {
    id: edits

    // Takes the edit in progress in the window of `within` (any item of it), leaving the keys in
    // its field: true when the action may go on. False when the field cannot take its text (a
    // letter in a number): the field keeps the text and says why beside it, and the action does
    // not go on, least of all with the value the field held before.
    function take(within: Item): bool {
        const window = within ? within.Window.window : null;
        for (let at = window ? window.activeFocusItem : null; at; at = at.parent) {
            if (typeof at.takeEdit !== "function")
                continue;
            const refusal = at.takeEdit();
            if (refusal === "")
                return true;
            edits.refusalNotice.createObject(at, { text: refusal });
            return false;
        }
        return true;
    }

    // Why a field cannot take `text` where nothing more particular says so. (The text is untyped:
    // Qt 6.4's qmllint crashes on the trim() of a typed one here.)
    function refusal(text): string {
        if (text.trim() === "")
            //% "This field cannot be left empty. Type a value, then try again."
            return qsTrId("edit-refused-empty");
        //% "“%1” is not a value this field can take. Correct it, then try again."
        return qsTrId("edit-refused").arg(text);
    }

    // The word beside a field whose text an action could not take, until the text changes or the
    // field is left.
    readonly property Component refusalNotice: Component {
        ToolTip {
            id: notice
            objectName: "editRefusal"
            delay: 0
            closePolicy: T.Popup.NoAutoClose
            onClosed: notice.destroy()
            Component.onCompleted: notice.open()

            Connections {
                target: notice.parent
                ignoreUnknownSignals: true
                function onTextChanged() {
                    notice.close();
                }
                function onActiveFocusChanged() {
                    notice.close();
                }
            }
        }
    }
}
