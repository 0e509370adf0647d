import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The "Assay Components" card of a plate protocol: the components editor, and the selected
// component's id, held here so that it outlives the editor and the setup view can keep it in
// step with the plate layout card.
ViewContainer {
    id: card

    property BaseProtocol protocol: null
    readonly property bool sectionLoading: ProtocolController.protocolUiUpdating
                                           || (loader.active && loader.status !== Loader.Ready
                                               && loader.status !== Loader.Error)
    property alias currentComponentUuid: bridge.currentComponentUuid
    readonly property AssayComponentsEditor editor: loader.item as AssayComponentsEditor
    // 500, or where the editor's table at its least height and its options with their warnings need
    // more (wrapped in a narrow window or a longer language), as high as they are: they would
    // otherwise be drawn over the card below.
    readonly property real fittingHeight: Math.max(500, card.heightAround(card.editor ? card.editor.implicitHeight : 0))

    function selectComponentByUuid(uuid) {
        bridge.currentComponentUuid = uuid;
        if (loader.status === Loader.Ready && card.editor)
            card.editor.selectComponentByUuid(uuid);
    }

    function hidden(key) {
        return card.protocol.restriction_policy(key).hidden;
    }

    //% "Assay Components"
    title: qsTrId("protocol-assay-components")
    Layout.fillWidth: true
    // The editor takes all of it: the selected component's table what its options leave.
    Layout.preferredHeight: card.fittingHeight
    Layout.minimumHeight: card.fittingHeight
    // Also where a loader, not a layout, places the card.
    implicitHeight: card.fittingHeight
    ownHeight: true
    visible: card.protocol !== null && !(card.hidden(Protocol.AssayKnownComponents)
                                         && card.hidden(Protocol.AssayUnknownComponents)
                                         && card.hidden(Protocol.AssayControlComponents))

    onProtocolChanged: {
        bridge.currentComponentUuid = "";
        if (card.protocol === null && card.editor)
            card.editor.prepareTeardown();
    }

    QtObject {
        id: bridge
        property string currentComponentUuid: ""
    }

    Connections {
        target: ProtocolController
        function onProtocol_ui_updating_changed() {
            if (!ProtocolController.protocolUiUpdating)
                return;
            bridge.currentComponentUuid = "";
            if (card.editor)
                card.editor.prepareTeardown();
        }
    }

    Item {
        H.BusyIndicator {
            anchors.centerIn: parent
            z: 1
            running: card.sectionLoading
            visible: card.sectionLoading
        }
        Loader {
            id: loader

            // Made over the next frames, as the setup sections are, and finished before it goes
            // (SetupSectionLoader says why); the card keeps its height meanwhile.
            property bool making: false

            anchors.fill: parent
            active: card.protocol !== null || loader.making
            asynchronous: true
            visible: loader.status === Loader.Ready
            enabled: !ProtocolController.protocolUiUpdating
            opacity: card.sectionLoading ? 0 : 1
            // Qt 6.4's qmllint reads the ids of this file as unqualified inside the loader's component.
            // qmllint disable unqualified
            sourceComponent: AssayComponentsEditor {
                objectName: "assayComponentsEditor"
                protocol: card.protocol as PlateProtocol

                onCurrentComponentUuidChanged: bridge.currentComponentUuid = currentComponentUuid
            }
            // qmllint enable unqualified
            onLoaded: {
                if (bridge.currentComponentUuid !== "")
                    card.editor.selectComponentByUuid(bridge.currentComponentUuid);
            }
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
    }
}
