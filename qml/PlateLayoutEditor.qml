import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// Paints a plate protocol's components onto its wells. Hovering previews the next block of the
// replication pattern, pressing and dragging spreads blocks numbered with consecutive component
// rows, releasing writes them; in delete mode the same gestures clear wells. The preview and the
// writing are the overlay model's; this editor only decides when a preview begins, grows, is
// written or is thrown away.
Item {
    id: editor

    required property PlateProtocol protocol
    property int nextIndex: 1
    property string selectedComponentUuid: ""
    property bool assignmentDeleteMode: false
    property int assignmentReplicationX: 1
    property int assignmentReplicationY: 1

    readonly property int rows: editor.protocol ? editor.protocol.plateLayoutRowCount : 0
    readonly property int cols: editor.protocol ? editor.protocol.plateLayoutColumnCount : 0
    // The wells follow the card's width, so that a narrow window still shows all the plate's
    // columns in it; they stay large enough to aim at and no larger than the picture is drawn for.
    readonly property real pitchPx: editor.width > 0 && editor.cols > 0
                                    ? Math.max(28, Math.min(48, Math.floor(editor.width * (1 - 2 * plate.horizontalPaddingRatio)
                                                                           / editor.cols)))
                                    : 48
    readonly property PlateLayoutOverlayModel model: overlay
    readonly property var knownComponentsModel: editor.protocol ? editor.protocol.knownComponentsModel : null
    readonly property var unknownComponentsModel: editor.protocol ? editor.protocol.unknownComponentsModel : null
    readonly property var controlComponentsModel: editor.protocol ? editor.protocol.controlComponentsModel : null
    // Counts the changes of the component lists, so that what is read from them is read again.
    property int componentsRevision: 0
    readonly property var selectedComponentData: {
        void editor.componentsRevision;
        return editor.findComponentByUuid(editor.selectedComponentUuid);
    }
    readonly property bool layoutEditingEnabled: editor.protocol !== null
                                                 && !editor.protocol.restriction_policy(Protocol.PlateLayout).read_only
    readonly property var componentRestrictionKeys: ({
        [WellDataComponentModel.Known]: Protocol.AssayKnownComponents,
        [WellDataComponentModel.Unknown]: Protocol.AssayUnknownComponents,
        [WellDataComponentModel.Control]: Protocol.AssayControlComponents
    })
    readonly property bool selectedComponentCreationRestricted: {
        if (!editor.protocol || !editor.selectedComponentData)
            return false;
        const key = editor.componentRestrictionKeys[editor.selectedComponentData.category];
        if (key === undefined)
            return false;
        const policy = editor.protocol.restriction_policy(key);
        return policy.read_only || policy.hidden;
    }
    readonly property int selectedComponentRowCount: editor.protocol && editor.selectedComponentUuid !== ""
                                                     && editor.selectedComponentCreationRestricted
                                                     ? editor.protocol.component_table_row_count(editor.selectedComponentUuid)
                                                     : 0
    readonly property bool overlayInteractionAvailable: editor.layoutEditingEnabled
                                                        && (editor.selectedComponentUuid !== "" || editor.assignmentDeleteMode)
    readonly property bool selectedIsControl: editor.selectedComponentData !== null
                                              && editor.selectedComponentData.category === WellDataComponentModel.Control
    // Counts the changes of the wells' assignments, so that what is read from them is read again.
    property int layoutRevision: 0
    // Whether wells of the selected component already carry the next index: a choice of the chip
    // starts the numbers from 1 again, and the user is told that the wells painted next join them.
    readonly property bool nextIndexOnPlate: {
        void editor.layoutRevision;
        const layout = editor.protocol ? editor.protocol.plateLayoutModel : null;
        if (!layout || editor.selectedComponentUuid === "")
            return false;
        for (let well = 0; well < layout.rowCount(); ++well) {
            const index = layout.index(well, 0);
            if (layout.data(index, PlateLayoutModel.AssignedRole)
                    && layout.data(index, PlateLayoutModel.IdRole) === editor.selectedComponentUuid
                    && layout.data(index, PlateLayoutModel.RowIndexRole) === editor.nextIndex)
                return true;
        }
        return false;
    }

    function selectComponent(uuid) {
        if (uuid === editor.selectedComponentUuid)
            return;
        chips.select(uuid);
    }

    // The component lists changed: what is read from them is read again, and a selection whose
    // component is gone (the standards of a regression switched off) ends.
    function followComponents() {
        ++editor.componentsRevision;
        if (editor.selectedComponentUuid !== "" && editor.findComponentByUuid(editor.selectedComponentUuid) === null)
            editor.selectedComponentUuid = "";
    }

    function clampNextIndex() {
        if (!editor.selectedComponentCreationRestricted)
            return;
        editor.nextIndex = editor.selectedComponentRowCount > 0
                ? Math.min(Math.max(0, editor.nextIndex), editor.selectedComponentRowCount - 1) : 0;
    }

    function findComponentInModel(model, uuid) {
        if (!model || !uuid)
            return null;
        const count = model.rowCount ? model.rowCount() : 0;
        for (let row = 0; row < count; ++row) {
            const index = model.index(row, 0);
            if (model.data(index, WellDataComponentModel.IdRole) === uuid)
                return {
                    name: model.data(index, WellDataComponentModel.NameRole),
                    label: model.data(index, WellDataComponentModel.LabelRole),
                    color: model.data(index, WellDataComponentModel.ColorRole),
                    category: model.data(index, WellDataComponentModel.CategoryRole)
                };
        }
        return null;
    }

    function findComponentByUuid(uuid) {
        for (const model of [editor.knownComponentsModel, editor.unknownComponentsModel, editor.controlComponentsModel]) {
            const found = editor.findComponentInModel(model, uuid);
            if (found)
                return found;
        }
        return null;
    }

    onProtocolChanged: {
        editor.selectedComponentUuid = "";
        editor.assignmentDeleteMode = false;
        editor.nextIndex = 0;
    }
    Component.onCompleted: editor.nextIndex = 0
    onSelectedComponentCreationRestrictedChanged: editor.clampNextIndex()
    onSelectedComponentRowCountChanged: editor.clampNextIndex()
    onSelectedComponentUuidChanged: editor.clampNextIndex()

    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight

    Connections {
        target: editor.protocol ? editor.protocol.plateLayoutModel : null
        function onModelReset() { ++editor.layoutRevision; }
        function onDataChanged() { ++editor.layoutRevision; }
    }
    Connections {
        target: editor.knownComponentsModel
        function onModelReset() { editor.followComponents(); }
        function onRowsInserted() { editor.followComponents(); }
        function onRowsRemoved() { editor.followComponents(); }
        function onDataChanged() { editor.followComponents(); }
    }
    Connections {
        target: editor.unknownComponentsModel
        function onModelReset() { editor.followComponents(); }
        function onRowsInserted() { editor.followComponents(); }
        function onRowsRemoved() { editor.followComponents(); }
        function onDataChanged() { editor.followComponents(); }
    }
    Connections {
        target: editor.controlComponentsModel
        function onModelReset() { editor.followComponents(); }
        function onRowsInserted() { editor.followComponents(); }
        function onRowsRemoved() { editor.followComponents(); }
        function onDataChanged() { editor.followComponents(); }
    }

    // Qt 6.4's qmllint reads the ids of this file as unqualified inside the delegates.
    // qmllint disable unqualified
    Component {
        id: chipDelegate
        AssayComponentButton {
            required property string component_id

            selected: editor.selectedComponentUuid === component_id
            enabled: editor.layoutEditingEnabled
            Material.accent: color
            Material.foreground: H.Theme.textColor(color)
            onClicked: chips.select(component_id)
        }
    }
    // qmllint enable unqualified

    PlateLayoutOverlayModel {
        id: overlay
        sourceModel: editor.protocol ? editor.protocol.plateLayoutModel : null
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        spacing: 0

        PlateView {
            id: plate
            objectName: "plateView"

            pitchPx: editor.pitchPx
            rows: editor.rows
            cols: editor.cols
            model: overlay
            delegate: PlateLayoutDelegate {
                required property string label
                required property string component_name
                required property int row_index
                required property bool assigned
                required property int neighbor_mask
                required property bool marked_for_deletion
                required property bool is_overlayed

                identifier: label !== "" ? label : (component_name ?? "")
                identifierIndex: assigned ? row_index + 1 : -1
                hasContent: assigned
                neighborMask: neighbor_mask
                markedForDeletion: marked_for_deletion
                isOverlayed: is_overlayed
                // Qt 6.4's qmllint reads the ids of this file as unqualified inside the delegates.
                // qmllint disable unqualified
                // The plate's grid places each well by its layout size, and places it again when
                // that changes: a well made over several frames may get its size only after the
                // grid has placed it, which its bare width and height would not tell the grid.
                Layout.preferredWidth: editor.pitchPx
                Layout.preferredHeight: editor.pitchPx
                Layout.minimumWidth: editor.pitchPx
                Layout.minimumHeight: editor.pitchPx
                width: editor.pitchPx
                height: editor.pitchPx
                // qmllint enable unqualified
            }

            onCurrentCellChanged: {
                if (plate.currentCell === -1) {
                    if (!plate.pressed)
                        overlay.discard_overlay();
                    return;
                }
                if (!editor.layoutEditingEnabled) {
                    overlay.discard_overlay();
                    return;
                }
                if (!editor.overlayInteractionAvailable)
                    return;
                if (plate.pressed) {
                    overlay.update_overlay(plate.currentCell);
                    return;
                }
                const deleting = editor.assignmentDeleteMode;
                overlay.begin_overlay(plate.currentCell, editor.selectedComponentUuid, editor.nextIndex, deleting,
                                      deleting ? 1 : editor.assignmentReplicationX,
                                      deleting ? 1 : editor.assignmentReplicationY);
            }
            onPressedChanged: {
                if (plate.pressed)
                    return;
                if (plate.currentCell === -1) {
                    overlay.discard_overlay();
                    return;
                }
                const next = overlay.commit_overlay();
                if (!editor.selectedIsControl && next >= 0) {
                    editor.nextIndex = next;
                    editor.clampNextIndex();
                }
            }
        }

        RowLayout {
            id: chips

            function select(uuid) {
                const chosen = uuid === editor.selectedComponentUuid ? "" : uuid;
                editor.assignmentDeleteMode = false;
                editor.selectedComponentUuid = chosen;
                editor.nextIndex = 0;
            }

            Layout.preferredWidth: plate.implicitWidth
            Layout.fillWidth: false
            Layout.topMargin: H.Theme.spacing
            spacing: H.Theme.padding

            // The chips wrap onto further lines rather than cut a name short, whatever the
            // language and however many components there are.
            Flow {
                objectName: "componentChips"
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                Layout.alignment: Qt.AlignTop
                spacing: H.Theme.padding

                // One repeater per list, in the lists' order: the chips keep that order.
                Repeater {
                    model: editor.knownComponentsModel
                    delegate: chipDelegate
                }
                Repeater {
                    model: editor.unknownComponentsModel
                    delegate: chipDelegate
                }
                Repeater {
                    model: editor.controlComponentsModel
                    delegate: chipDelegate
                }
            }
            H.Button {
                objectName: "deleteModeButton"
                Layout.alignment: Qt.AlignTop
                //% "Delete"
                text: qsTrId("action-delete")
                icon.name: "trash"
                highlighted: editor.assignmentDeleteMode
                radius: 10
                Material.accent: H.Theme.foreground
                enabled: editor.layoutEditingEnabled
                onClicked: {
                    const deleting = !editor.assignmentDeleteMode;
                    chips.select("");
                    editor.assignmentDeleteMode = deleting;
                }
            }
        }

        RowLayout {
            Layout.topMargin: H.Theme.spacing
            visible: editor.overlayInteractionAvailable && !editor.assignmentDeleteMode
            spacing: H.Theme.spacing

            Label {
                //% "Replication"
                text: qsTrId("well-replication")
            }
            ReplicationSelector {
                id: replication
                objectName: "replicationSelector"
                columns: editor.cols
                rows: editor.rows
                selectedColumns: editor.assignmentReplicationX
                selectedRows: editor.assignmentReplicationY
                enabled: editor.layoutEditingEnabled
                onSelectedColumnsChanged: editor.assignmentReplicationX = replication.selectedColumns
                onSelectedRowsChanged: editor.assignmentReplicationY = replication.selectedRows
            }
        }

        RowLayout {
            Layout.topMargin: H.Theme.spacing
            visible: editor.overlayInteractionAvailable && !editor.assignmentDeleteMode && !editor.selectedIsControl
            spacing: H.Theme.spacing

            Label {
                //% "Next index to be assigned"
                text: qsTrId("next-assay-component-index")
            }
            H.TextField {
                id: nextIndexField
                objectName: "nextIndexField"
                Layout.preferredWidth: 60
                horizontalAlignment: TextInput.AlignRight
                readOnly: !editor.layoutEditingEnabled
                validator: IntValidator {
                    bottom: 1
                    top: editor.selectedComponentCreationRestricted ? Math.max(0, editor.selectedComponentRowCount)
                                                                    : 2147483647
                }
                onTextEdited: {
                    const typed = parseInt(nextIndexField.text, 10);
                    editor.nextIndex = Math.max(0, (isNaN(typed) ? 0 : typed) - 1);
                    editor.clampNextIndex();
                }
                Connections {
                    target: editor
                    function onNextIndexChanged() { nextIndexField.text = String(editor.nextIndex + 1); }
                }
                Component.onCompleted: nextIndexField.text = String(editor.nextIndex + 1)
            }
            Label {
                objectName: "nextIndexOnPlateNote"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                visible: editor.nextIndexOnPlate
                //% "Number %1 is on the plate already: the wells painted next join it."
                text: qsTrId("next-assay-component-index-on-plate").arg(editor.nextIndex + 1)
                font: H.Theme.font.small
                color: H.Theme.shadedForeground
                wrapMode: Text.Wrap
            }
        }
    }
}
