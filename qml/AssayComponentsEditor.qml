import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The components of a plate protocol in three lists of chips (known: standards; unknown:
// samples; control: blanks and the B0 reference) and, for the one selected, its input table and
// its options. Which components exist is the protocol controller's business; this editor shows
// them as they are.
Item {
    id: editor

    required property PlateProtocol protocol

    readonly property var knownComponentsModel: editor.protocol ? editor.protocol.knownComponentsModel : null
    readonly property var unknownComponentsModel: editor.protocol ? editor.protocol.unknownComponentsModel : null
    readonly property var controlComponentsModel: editor.protocol ? editor.protocol.controlComponentsModel : null

    property int selectedCategory: -1
    property int selectedConfigType: -1
    property var selectedConfig: null
    property string selectedUuid: ""
    readonly property bool hasSelection: editor.selectedUuid !== ""
    readonly property string currentComponentUuid: editor.selectedUuid
    readonly property bool tableActive: editor.selectedCategory === WellDataComponentModel.Known
                                        || editor.selectedCategory === WellDataComponentModel.Unknown
    property bool detailCommitsEnabled: true
    property string pendingSelectUuid: ""
    readonly property bool optionsEditable: editor.hasSelection && editor.categoryDetailEditable(editor.selectedCategory)
    readonly property bool plateLayoutReadOnly: editor.protocol !== null
                                                && editor.protocol.restriction_policy(Protocol.PlateLayout).read_only

    function categoryDetailEditable(category) {
        if (!editor.protocol)
            return true;
        switch (category) {
        case WellDataComponentModel.Known:
            return !editor.protocol.restriction_policy(Protocol.AssayKnownComponents).read_only;
        case WellDataComponentModel.Unknown:
            return !editor.protocol.restriction_policy(Protocol.AssayUnknownComponents).read_only;
        case WellDataComponentModel.Control:
            return !editor.protocol.restriction_policy(Protocol.AssayControlComponents).read_only;
        default:
            return true;
        }
    }

    function categoryVisible(key) {
        return editor.protocol !== null && !editor.protocol.restriction_policy(key).hidden;
    }

    function resolveComponentByUuid(uuid) {
        if (!uuid)
            return null;
        for (const model of [editor.knownComponentsModel, editor.unknownComponentsModel, editor.controlComponentsModel]) {
            if (!model)
                continue;
            for (let row = 0; row < model.rowCount(); ++row) {
                const index = model.index(row, 0);
                if (model.data(index, WellDataComponentModel.IdRole) !== uuid)
                    continue;
                const category = model.data(index, WellDataComponentModel.CategoryRole) ?? -1;
                const configType = model.data(index, WellDataComponentModel.ConfigTypeRole) ?? -1;
                const needsTable = category === WellDataComponentModel.Known
                                   || category === WellDataComponentModel.Unknown;
                return {
                    category: category,
                    configType: configType,
                    uuid: uuid,
                    config: model.config_object_for_uuid(uuid),
                    table: needsTable ? model.table_model_for_uuid(uuid) : null,
                    needsTable: needsTable
                };
            }
        }
        return null;
    }

    function attachResolved(resolved) {
        const standards = resolved && resolved.category === WellDataComponentModel.Known ? resolved.table : null;
        const samples = resolved && resolved.category === WellDataComponentModel.Unknown ? resolved.table : null;
        if (standardsEditor.model !== standards)
            standardsEditor.model = standards;
        if (samplesEditor.model !== samples)
            samplesEditor.model = samples;
    }

    function releaseTables() {
        editor.selectedConfig = null;
        standardsEditor.releaseTable();
        samplesEditor.releaseTable();
    }

    function selectComponentByUuid(uuid) {
        if (ProtocolController.protocolUiUpdating || !editor.protocol)
            return;
        if (!uuid) {
            editor.discardSelectionNow();
            return;
        }
        // The latest choice wins: one still waiting would otherwise replace it.
        if (uuid === editor.selectedUuid) {
            editor.pendingSelectUuid = "";
            debounce.stop();
            return;
        }
        editor.pendingSelectUuid = uuid;
        debounce.restart();
    }

    function applyPendingSelection() {
        if (ProtocolController.protocolUiUpdating || !editor.protocol)
            return;
        const uuid = editor.pendingSelectUuid;
        editor.pendingSelectUuid = "";
        if (!uuid)
            return;
        const resolved = editor.resolveComponentByUuid(uuid);
        if (!resolved || uuid === editor.selectedUuid)
            return;
        editor.detailCommitsEnabled = false;
        editor.selectedConfig = null;
        editor.selectedCategory = resolved.category;
        editor.selectedConfigType = resolved.configType;
        editor.attachResolved(resolved);
        editor.selectedConfig = resolved.config;
        editor.detailCommitsEnabled = true;
        editor.selectedUuid = uuid;
    }

    function clearSelection() {
        editor.pendingSelectUuid = "";
        debounce.stop();
        editor.detailCommitsEnabled = false;
        editor.selectedUuid = "";
        editor.selectedConfigType = -1;
        editor.selectedConfig = null;
        editor.selectedCategory = -1;
        editor.releaseTables();
    }

    function discardSelectionNow() {
        editor.clearSelection();
        editor.detailCommitsEnabled = true;
    }

    // Option writes stay blocked until the next selection is applied.
    function prepareTeardown() {
        editor.clearSelection();
    }

    function restoreSelectedTable() {
        if (ProtocolController.protocolUiUpdating || !editor.hasSelection || !editor.protocol)
            return;
        const resolved = editor.resolveComponentByUuid(editor.selectedUuid);
        // The component is gone (the standards of a regression that was switched off): nothing
        // of it is left to show or to write.
        if (!resolved) {
            editor.discardSelectionNow();
            return;
        }
        editor.attachResolved(resolved);
        editor.selectedConfig = resolved.config;
        editor.selectedConfigType = resolved.configType;
    }

    // Writes an option of the selected component's configuration.
    function writeOption(property, checked) {
        if (!editor.detailCommitsEnabled || !editor.selectedConfig)
            return;
        editor.selectedConfig[property] = checked;
    }

    onProtocolChanged: {
        if (standardsEditor && samplesEditor)
            editor.discardSelectionNow();
    }
    Component.onDestruction: debounce.stop()

    // The lists beside the details at the width they ask for, and the table at its least height
    // above the options, or the lists' height where that is more: worked out from the parts' own
    // sizes, never from the editor's height, so that a host may place the editor by them.
    implicitWidth: details.x + details.preferredWidth
    implicitHeight: Math.max(lists.implicitHeight, details.leastHeight)
    enabled: !ProtocolController.protocolUiUpdating

    Timer {
        id: debounce
        interval: 40
        onTriggered: editor.applyPendingSelection()
    }
    // A choice that came while the protocol was being updated is applied once it is settled.
    Connections {
        target: ProtocolController
        function onProtocol_ui_updating_changed() {
            if (!ProtocolController.protocolUiUpdating && editor.pendingSelectUuid !== "")
                debounce.restart();
        }
    }

    // Adding or removing a component resets all three lists, which drops their tables and options.
    Connections {
        target: editor.knownComponentsModel
        function onModelAboutToBeReset() { editor.releaseTables(); }
        function onModelReset() { editor.restoreSelectedTable(); }
    }
    Connections {
        target: editor.unknownComponentsModel
        function onModelAboutToBeReset() { editor.releaseTables(); }
        function onModelReset() { editor.restoreSelectedTable(); }
    }
    Connections {
        target: editor.controlComponentsModel
        function onModelAboutToBeReset() { editor.releaseTables(); }
        function onModelReset() { editor.restoreSelectedTable(); }
    }

    component ComponentListView: Column {
        id: list

        required property string title
        required property var sourceModel
        property bool columnVisible: true
        property string selectedUuid: ""

        signal chosen(string uuid)

        visible: list.columnVisible
        spacing: 4

        Label {
            visible: chipRepeater.count > 0
            text: list.title
            textFormat: Text.PlainText
            font: H.Theme.font.small
            color: H.Theme.shadedForeground
        }
        // Qt 6.4's qmllint reads the ids of this file as unqualified inside the delegates.
        // qmllint disable unqualified
        Repeater {
            id: chipRepeater
            model: list.sourceModel
            delegate: AssayComponentButton {
                id: chip
                required property string component_id

                selected: list.selectedUuid === chip.component_id
                onClicked: list.chosen(chip.component_id)
            }
        }
        // qmllint enable unqualified
    }

    component CheckOption: RowLayout {
        id: option

        required property string optionName
        property var config: null
        property bool editable: true
        property alias text: label.text
        property alias helpText: help.text

        signal toggledTo(string optionName, bool checked)

        spacing: H.Theme.spacing

        H.CheckBox {
            id: box
            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
            enabled: option.editable
            onToggled: option.toggledTo(option.optionName, box.checked)

            // Shows the stored option again after every write, also one that was refused.
            Binding on checked {
                value: option.config ? option.config[option.optionName] === true : false
                restoreMode: Binding.RestoreNone
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                id: label
                Layout.fillWidth: true
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            Label {
                id: help
                Layout.fillWidth: true
                visible: help.text !== ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Material.hintTextColor
            }
        }
    }

    // Placed by widths worked out from the editor's own width and the table's content only: in a
    // RowLayout, the wrapped option texts (height for width) and a table whose width follows the
    // rows its height loads changed their implicit sizes while the layout placed them, and the
    // layout went round in a polish loop.
    Item {
        id: layout

        anchors.fill: parent

        Column {
            id: lists
            objectName: "componentLists"
            width: 140
            spacing: H.Theme.spacing

            ComponentListView {
                id: knownList
                selectedUuid: editor.selectedUuid
                onChosen: uuid => editor.selectComponentByUuid(uuid)
                //% "Known"
                title: qsTrId("assay-components-known")
                sourceModel: editor.knownComponentsModel
                columnVisible: editor.categoryVisible(Protocol.AssayKnownComponents)
            }
            ComponentListView {
                id: unknownList
                selectedUuid: editor.selectedUuid
                onChosen: uuid => editor.selectComponentByUuid(uuid)
                //% "Unknown"
                title: qsTrId("assay-components-unknown")
                sourceModel: editor.unknownComponentsModel
                columnVisible: editor.categoryVisible(Protocol.AssayUnknownComponents)
            }
            ComponentListView {
                id: controlList
                selectedUuid: editor.selectedUuid
                onChosen: uuid => editor.selectComponentByUuid(uuid)
                //% "Control"
                title: qsTrId("assay-components-control")
                sourceModel: editor.controlComponentsModel
                columnVisible: editor.categoryVisible(Protocol.AssayControlComponents)
            }
        }

        H.Divider {
            id: divider
            x: lists.width + H.Theme.spacing
            // The card may leave the editor no height of its own: the line runs along what it parts.
            height: Math.max(layout.height, lists.height, details.height)
            orientation: Qt.Vertical
            visible: knownList.visible || unknownList.visible || controlList.visible
        }

        Column {
            id: details

            readonly property real preferredWidth: Math.max(400, tableHost.editorWidth)
            readonly property real leastHeight: (editor.tableActive ? tableHost.leastHeight + details.spacing : 0)
                                                + options.height

            x: divider.visible ? divider.x + divider.width + H.Theme.spacing : lists.width + H.Theme.spacing
            width: Math.max(0, layout.width - details.x)
            spacing: H.Theme.spacing

            // A long number widens its field and the table with it: past the card's edge the table
            // scrolls sideways within its place, with a scroll bar below it.
            Flickable {
                id: tableHost
                objectName: "componentTableScroller"

                readonly property real editorWidth: standardsEditor.visible ? standardsEditor.implicitWidth
                                                    : samplesEditor.visible ? samplesEditor.implicitWidth : 280
                readonly property bool narrowerThanTable: tableHost.editorWidth > tableHost.width + 0.5
                // A header, a row and the Add button; more rows scroll within the table.
                readonly property real leastHeight: 160

                // The field of the table that has the keys, or null.
                readonly property Item focusedField: {
                    const item = tableHost.Window.activeFocusItem;
                    for (let at = item; at; at = at.parent) {
                        if (at === tableHost.contentItem)
                            return item;
                    }
                    return null;
                }

                function scrollTo(x) {
                    tableHost.contentX = Math.max(0, Math.min(tableHost.contentWidth - tableHost.width, x));
                }

                // The least scroll from `from` that shows what lies from `left` to `right`, its left
                // end where both do not fit.
                function reach(from, left, right) {
                    return Math.min(left, Math.max(from, right - tableHost.width));
                }

                // Keeps the field that has the keys in sight, and its caret before the rest of it: as
                // the table outgrows its place, when the keys move (Add gives them to a field that may
                // lie beside what is scrolled into view), and at every key typed, where a long number
                // widens its field past the card's edge or a field wider than the card is typed at its end.
                function showFocusedField() {
                    const field = tableHost.focusedField;
                    if (!field)
                        return;
                    const box = field.mapToItem(tableHost.contentItem, 0, 0, field.width, field.height);
                    let x = tableHost.reach(tableHost.contentX, box.x, box.x + box.width);
                    const input = field as TextInput;
                    if (input) {
                        // With the field's margin beyond it, so that a number typed at its end shows the
                        // field's edge after it.
                        const cursor = input.cursorRectangle;
                        const caret = input.mapToItem(tableHost.contentItem, cursor.x, cursor.y, Math.max(1, cursor.width),
                                                      cursor.height);
                        const end = Math.min(box.x + box.width, caret.x + caret.width + input.rightPadding);
                        x = tableHost.reach(x, caret.x, Math.max(caret.x + caret.width, end));
                    }
                    tableHost.scrollTo(x);
                }

                visible: editor.tableActive
                width: Math.min(details.width, tableHost.editorWidth)
                // The editor's height below the options.
                height: Math.max(tableHost.leastHeight, layout.height - options.height - details.spacing)
                contentWidth: tableHost.editorWidth
                contentHeight: tableHost.height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                // Drags belong to the fields; the scroll bar and the wheel scroll.
                interactive: false
                clip: tableHost.narrowerThanTable
                onNarrowerThanTableChanged: {
                    if (tableHost.narrowerThanTable)
                        tableHost.showFocusedField();
                    else
                        tableHost.contentX = 0;
                }
                ScrollBar.horizontal: H.ScrollBar {
                    id: sidewaysBar
                    objectName: "sidewaysScrollBar"
                    visible: tableHost.narrowerThanTable
                    policy: ScrollBar.AlwaysOn
                }

                // The table takes a widened field's width after the field has it: only then can it
                // scroll as far as the caret.
                onContentWidthChanged: {
                    if (tableHost.narrowerThanTable)
                        tableHost.showFocusedField();
                }
                Connections {
                    target: tableHost.Window.window
                    function onActiveFocusItemChanged() {
                        if (tableHost.narrowerThanTable)
                            tableHost.showFocusedField();
                    }
                }
                // The caret moves at every key typed, and as its field widens.
                Connections {
                    target: tableHost.focusedField
                    ignoreUnknownSignals: true
                    function onCursorRectangleChanged() {
                        if (tableHost.narrowerThanTable)
                            tableHost.showFocusedField();
                    }
                }
                WheelHandler {
                    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                    enabled: tableHost.narrowerThanTable
                    orientation: Qt.Horizontal
                    onWheel: event => {
                        const across = event.pixelDelta.x !== 0 ? event.pixelDelta.x : event.angleDelta.x / 120 * 55;
                        tableHost.scrollTo(tableHost.contentX - across);
                    }
                }

                TableEditor {
                    id: standardsEditor
                    objectName: "standardsEditor"
                    width: tableHost.contentWidth
                    height: tableHost.height - (sidewaysBar.visible ? sidewaysBar.height : 0)
                    visible: editor.selectedCategory === WellDataComponentModel.Known
                    fillViewport: true
                    delegate: StandardsInputTableDelegate {}
                    editingEnabled: editor.categoryDetailEditable(WellDataComponentModel.Known)
                    rowChangesEnabled: !editor.plateLayoutReadOnly
                }
                TableEditor {
                    id: samplesEditor
                    objectName: "samplesEditor"
                    width: tableHost.contentWidth
                    height: tableHost.height - (sidewaysBar.visible ? sidewaysBar.height : 0)
                    visible: editor.selectedCategory === WellDataComponentModel.Unknown
                    fillViewport: true
                    delegate: SamplesInputTableDelegate {}
                    editingEnabled: editor.categoryDetailEditable(WellDataComponentModel.Unknown)
                    rowChangesEnabled: !editor.plateLayoutReadOnly
                }
            }

            Column {
                id: options
                objectName: "componentOptions"
                width: details.width
                spacing: H.Theme.spacing

                Column {
                    width: details.width
                    visible: editor.selectedConfigType === WellDataComponentConfigObject.Standard
                    spacing: H.Theme.spacing

                    CheckOption {
                        width: details.width
                        optionName: "useAsBlank"
                        config: editor.selectedConfig
                        editable: editor.optionsEditable
                        //% "Use the zero-concentration standard for blank correction"
                        text: qsTrId("assay-components-config-standard-blank")
                        //% "Subtract the average measured value of the zero-concentration standard from all measurements"
                        helpText: qsTrId("assay-components-config-subtract-standard")
                        onToggledTo: (name, checked) => editor.writeOption(name, checked)
                    }
                    ProtocolWarning {
                        width: details.width
                        isNew: editor.protocol ? editor.protocol.isNew : false
                        protocolError: ProtocolController.currentProtocolError
                        errorType: ProtocolError.StandardBlankUndefined
                    }
                    ProtocolWarning {
                        width: details.width
                        isNew: editor.protocol ? editor.protocol.isNew : false
                        protocolError: ProtocolController.currentProtocolError
                        errorType: ProtocolError.BlankReferenceConflict
                    }
                }
                Column {
                    width: details.width
                    visible: editor.selectedConfigType === WellDataComponentConfigObject.Subtraction
                    spacing: H.Theme.spacing

                    CheckOption {
                        width: details.width
                        optionName: "subtract"
                        config: editor.selectedConfig
                        editable: editor.optionsEditable
                        //% "Subtract average measured value from all measurements"
                        text: qsTrId("assay-components-config-subtract")
                        onToggledTo: (name, checked) => editor.writeOption(name, checked)
                    }
                    ProtocolWarning {
                        width: details.width
                        isNew: editor.protocol ? editor.protocol.isNew : false
                        protocolError: ProtocolController.currentProtocolError
                        errorType: ProtocolError.BlankReferenceConflict
                    }
                }
                CheckOption {
                    width: details.width
                    visible: editor.selectedConfigType === WellDataComponentConfigObject.B0
                    optionName: "applyB0"
                    config: editor.selectedConfig
                    editable: editor.optionsEditable
                    //% "Calculate %B0"
                    text: qsTrId("assay-components-config-b0")
                    onToggledTo: (name, checked) => editor.writeOption(name, checked)
                }
                ProtocolWarning {
                    width: details.width
                    isNew: editor.protocol ? editor.protocol.isNew : false
                    protocolError: ProtocolController.currentProtocolError
                    errorType: ProtocolError.FittingStandardUndefined
                }
            }
        }
    }
}
