import QtQuick
import QtQuick.Controls


// The loader of a heavier setup card: its editor exists only while the protocol is settled
// (`sectionActive`); while the protocol is being switched the card keeps `reservedHeight` and
// shows a busy indicator instead.
Item {
    id: wrapper

    property bool sectionActive: false
    property bool sectionLoading: false
    property real reservedHeight: 0
    property alias sourceComponent: loader.sourceComponent
    // A heavy section is made over the next frames, so the page shows at once with a busy card.
    property alias asynchronous: loader.asynchronous
    readonly property alias item: loader.item
    readonly property alias status: loader.status

    readonly property Item loadedItem: loader.status === Loader.Ready ? loader.item as Item : null

    implicitHeight: Math.max(reservedHeight, loadedItem ? loadedItem.implicitHeight : 0)

    Loader {
        id: loader

        // A section still being made asynchronously is finished before it goes: Qt 6.4 crashes
        // when a loader drops an item it is still incubating (a control half made, such as a
        // combo box whose parts are not complete yet), as a switch of protocol would. A section
        // finished while no longer wanted goes on the next turn of the event loop, outside the
        // loader's own report that it is ready.
        property bool making: false

        objectName: "sectionLoader"
        width: wrapper.width
        height: wrapper.loadedItem ? wrapper.loadedItem.implicitHeight : wrapper.height
        active: wrapper.sectionActive || loader.making
        visible: status === Loader.Ready && wrapper.sectionActive
        onStatusChanged: {
            if (loader.status === Loader.Loading)
                loader.making = true;
            else if (loader.making)
                madeLater.start();
        }
    }
    Timer {
        id: madeLater
        interval: 0
        onTriggered: loader.making = loader.status === Loader.Loading
    }
    PageBusyIndicator {
        objectName: "sectionBusyIndicator"
        anchors.centerIn: parent
        z: 1
        running: wrapper.sectionLoading
    }
}
