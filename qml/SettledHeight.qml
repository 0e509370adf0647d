import QtQuick

// Whether an item's height has come to rest: once `active`, unchanged over a whole frame of its
// window, that frame's layouts and what they set off included. A card made over several frames
// takes a reserved height, then its own, and its content may lay itself out once more; a page
// shows what lies below the card only once it rests, so that nothing shows where it will not stay.
QtObject {
    id: watch

    required property Item target
    // The item is complete apart from its layout (made, nothing of it loading).
    property bool active: true
    readonly property bool settled: watch.active && watch.rested

    property bool rested: false
    property bool changed: true

    // After the frame that found the height unchanged: what shows then is laid out before the
    // next frame draws it.
    function settle() {
        if (watch.active && !watch.changed)
            watch.rested = true;
    }
    // Looks again at the next frame, which a change of height draws anyway.
    function unrest() {
        watch.rested = false;
        watch.changed = true;
        watch.target.Window.window?.update();
    }

    onActiveChanged: {
        if (watch.active)
            watch.unrest();
        else
            watch.rested = false;
    }
    Component.onCompleted: watch.unrest()

    property Timer settleLater: Timer {
        interval: 0
        onTriggered: watch.settle()
    }
    property Connections heightChanges: Connections {
        target: watch.target
        function onHeightChanged() {
            watch.unrest();
        }
    }
    // After a frame's layouts, before it is drawn: the height has not changed since the frame
    // before.
    property Connections frames: Connections {
        target: watch.target.Window.window
        enabled: watch.active && !watch.rested
        function onAfterAnimating() {
            if (!watch.changed) {
                watch.settleLater.restart();
                return;
            }
            watch.changed = false;
            watch.target.Window.window.update();
        }
    }
}
