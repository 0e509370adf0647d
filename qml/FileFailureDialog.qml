import QtQuick
import QtQuick.Dialogs

// The message after a file could not be written or read: what failed, naming the file, and below
// it why, in the user's language.
MessageDialog {
    function show(what, reason) {
        text = what;
        informativeText = reason;
        open();
    }
}
