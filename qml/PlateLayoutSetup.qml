import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The "Plate Layout" card of a plate protocol: the plate layout editor, built only while the
// protocol is settled, and the warnings about wells. The selected component is held here, so that
// it outlives a rebuild of the editor and the setup view can keep it in step with the assay
// components card.
ViewContainer {
    id: card

    property BaseProtocol protocol: null
    property alias selectedComponentUuid: holder.uuid
    readonly property bool sectionActive: card.protocol !== null && !ProtocolController.protocolUiUpdating
    readonly property bool sectionLoading: ProtocolController.protocolUiUpdating
                                           || (card.sectionActive && section.status !== Loader.Ready
                                               && section.status !== Loader.Error)
    readonly property real reservedHeight: 520
    readonly property PlateLayoutEditor editor: section.item as PlateLayoutEditor

    function selectComponent(uuid) {
        holder.uuid = uuid;
        if (section.status === Loader.Ready && card.editor)
            card.editor.selectComponent(uuid);
    }

    //% "Plate Layout"
    title: qsTrId("protocol-plate-layout")
    // Grown animated, the card would push the cards below it on from under the pointer.
    animateContentHeight: false
    Layout.fillWidth: true
    Layout.minimumHeight: card.sectionLoading ? card.reservedHeight + 80 : 0
    visible: card.protocol !== null && !card.protocol.restriction_policy(Protocol.PlateLayout).hidden

    onProtocolChanged: holder.uuid = ""

    QtObject {
        id: holder
        property string uuid: ""
    }

    Connections {
        target: ProtocolController
        function onProtocol_ui_updating_changed() {
            if (ProtocolController.protocolUiUpdating)
                holder.uuid = "";
        }
    }

    ColumnLayout {
        spacing: H.Theme.spacing

        SetupSectionLoader {
            id: section

            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            Layout.minimumHeight: implicitHeight
            sectionActive: card.sectionActive
            sectionLoading: card.sectionLoading
            reservedHeight: card.reservedHeight
            asynchronous: true
            // Qt 6.4's qmllint reads the ids of this file as unqualified inside the loader's component.
            // qmllint disable unqualified
            sourceComponent: PlateLayoutEditor {
                objectName: "plateLayoutEditor"
                width: section.width
                protocol: card.protocol as PlateProtocol

                onSelectedComponentUuidChanged: holder.uuid = selectedComponentUuid
                Component.onCompleted: {
                    if (holder.uuid !== "")
                        selectComponent(holder.uuid);
                }
            }
            // qmllint enable unqualified
        }
        ProtocolWarning {
            Layout.fillWidth: true
            isNew: card.protocol ? card.protocol.isNew : false
            protocolError: ProtocolController.currentProtocolError
            errorType: ProtocolError.NoPlateAssignment
        }
        ProtocolWarning {
            Layout.fillWidth: true
            isNew: card.protocol ? card.protocol.isNew : false
            protocolError: ProtocolController.currentProtocolError
            errorType: ProtocolError.StandardNotAssigned
        }
    }
}
