import QtQuick
import Ostrel.App
import Ostrel.Highlight as H

// The warning beside an input for one error type of a protocol; silent while the protocol is new.
H.WarningPane {
    id: pane

    property bool isNew: false
    property ProtocolError protocolError: null
    property int errorType: ProtocolError.General
    // Counts the error object's updates, so that the pane asks again.
    property int errorRevision: 0

    visible: {
        errorRevision;
        return !isNew && protocolError !== null && protocolError.has_error(errorType);
    }
    text: {
        errorRevision;
        return protocolError !== null ? protocolError.error_text(errorType) : "";
    }

    // A pane made over several frames asks once it is complete: the errors may have been updated
    // while it was made, before it listened.
    Component.onCompleted: ++pane.errorRevision

    Connections {
        target: pane.protocolError
        function onError_updated() {
            ++pane.errorRevision;
        }
    }
}
