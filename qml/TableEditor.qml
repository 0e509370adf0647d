import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// A small input table (the standards or samples of a component): column headers, the rows with
// their value fields and delete buttons, an "Add" button and a warning underneath. The editor
// does not own its model: whoever sets `model` calls releaseTable() before that object goes.
// While hidden, or while its model is exchanged, the table is frozen: no layout, no scrolling and
// no writes.
Control {
    id: editor

    property bool isNew: false
    property ProtocolError protocolError: null
    property int errorType: ProtocolError.General
    property var model: null
    property alias delegate: table.delegate
    property bool editingEnabled: true
    property bool rowChangesEnabled: true
    property bool fillViewport: false
    readonly property bool footerVisible: (editor.editingEnabled && editor.rowChangesEnabled) || warning.visible
    readonly property bool deleteColumnShown: editor.editingEnabled && editor.rowChangesEnabled

    // Several requests in one turn of the event loop lay out once, at its end.
    function scheduleLayout() {
        layoutLater.restart();
    }

    function relayout() {
        if (table.layoutFrozen || !editor.visible || !table.model)
            return;
        table.forceLayout();
    }

    function freeze() {
        table.layoutFrozen = true;
        table.focus = false;
        table.settleEdits();
    }

    function applyModel(newModel) {
        const edited = newModel ?? null;
        const wanted = edited ? table : null;
        if (table.editedModel === edited && header.syncView === wanted)
            return;
        editor.freeze();
        header.syncView = null;
        if (table.model) {
            table.contentX = 0;
            table.contentY = 0;
            table.activeRow = -1;
        }
        // The view lets go of the proxy first, so that it reads the roles of the model shown next.
        table.model = null;
        shown.sourceModel = edited;
        table.model = edited ? shown : null;
        if (!editor.visible)
            return;
        table.layoutFrozen = false;
        if (table.model) {
            header.syncView = table;
            editor.scheduleLayout();
        }
    }

    // The page that scrolls the table, the innermost that scrolls up and down.
    function pageScroller() {
        for (let at = editor.parent; at; at = at.parent)
            if (at instanceof Flickable && at.flickableDirection !== Flickable.HorizontalFlick)
                return at;
        return null;
    }

    // Keeps Add where it was clicked in the window: the page scrolls by what the new row adds
    // above it, so that a second click lands on Add again and not on what slid under the pointer.
    function keepAddInPlace() {
        const page = addAnchor.page;
        if (!page || isNaN(addAnchor.windowY))
            return;
        const shift = addButton.mapToItem(null, 0, 0).y - addAnchor.windowY;
        if (Math.abs(shift) < 0.5)
            return;
        addAnchor.shifting = true;
        page.contentY = Math.max(0, Math.min(page.contentHeight - page.height, page.contentY + shift));
        addAnchor.shifting = false;
    }

    function releaseTable() {
        editor.freeze();
        if (editor.model !== null)
            editor.model = null;
        else
            editor.applyModel(null);
    }

    onModelChanged: editor.applyModel(editor.model)
    Component.onCompleted: editor.applyModel(editor.model)
    onEditingEnabledChanged: editor.scheduleLayout()
    onRowChangesEnabledChanged: editor.scheduleLayout()
    onVisibleChanged: {
        if (!editor.visible) {
            // A cell still being edited as its page is left keeps what was typed: it goes into the
            // model before the table stops taking edits.
            table.settleEdits();
            editor.freeze();
        } else if (table.model) {
            table.layoutFrozen = false;
            header.syncView = table;
            editor.scheduleLayout();
        }
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    topPadding: 0
    bottomPadding: 0
    leftPadding: H.Theme.spacing
    rightPadding: 0
    // The delete buttons stand outside the shaded table.
    rightInset: editor.deleteColumnShown ? 40 : 0
    topInset: header.visible ? header.height + 5 : 0
    bottomInset: footer.visible ? footer.height + footer.Layout.topMargin : 0

    // Where Add stood in the window when it was last clicked; let go once the page scrolls by
    // anything else.
    QtObject {
        id: addAnchor

        property var page: null
        property real windowY: NaN
        property bool shifting: false

        // A table that fills a view of its own grows inside it: the page has nothing to follow.
        function hold() {
            if (editor.fillViewport)
                return;
            addAnchor.page = editor.pageScroller();
            addAnchor.windowY = addButton.mapToItem(null, 0, 0).y;
        }
    }
    Connections {
        target: addAnchor.page
        function onContentYChanged() {
            if (!addAnchor.shifting)
                addAnchor.windowY = NaN;
        }
        function onContentHeightChanged() {
            editor.keepAddInPlace();
        }
    }

    Timer {
        id: layoutLater
        interval: 0
        onTriggered: editor.relayout()
    }

    background: Rectangle {
        visible: table.visible
        color: H.Theme.shadedForeground
        opacity: 0.1
        radius: 10
    }

    contentItem: ColumnLayout {
        spacing: 5

        HorizontalHeaderView {
            id: header

            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            visible: table.visible
            clip: true
            interactive: false
            // The header reads its titles from the table's model while it follows the table: a
            // model of its own would be shown as rows of data.
            syncView: null

            delegate: Label {
                required property var display

                text: display === undefined || display === null || display === "" ? " " : display
                textFormat: Text.PlainText
                color: H.Theme.shadedForeground
                font: H.Theme.font.small
                verticalAlignment: Text.AlignBottom
            }
        }

        TableView {
            id: table

            // The model the table edits, shown through `shown`; null while none is attached.
            readonly property var editedModel: table.model ? shown.sourceModel : null
            property bool editingEnabled: editor.editingEnabled
            property bool rowChangesEnabled: editor.rowChangesEnabled
            property bool layoutFrozen: false
            property int activeRow: -1
            // Add asked for the new row's field to take the keys, though they are outside the table.
            property bool focusRequested: false
            // The keyboard focus is in the table: one of its fields has it.
            readonly property bool holdsFocus: {
                for (let item = table.Window.activeFocusItem; item; item = item.parent) {
                    if (item === table)
                        return true;
                }
                return false;
            }

            // A field of the table hands back what was typed into it before rows come or go: the
            // table makes its fields anew then, and a field that goes with the focus hands back nothing.
            function settleEdits() {
                if (table.holdsFocus)
                    editor.forceActiveFocus();
            }

            // Gives the keys to the first value field of the row now, the row brought into sight
            // and, where it was just added, laid out first.
            function giveKeysTo(row) {
                if (table.layoutFrozen || !table.model || row < 0)
                    return;
                if (row >= table.rows)
                    table.forceLayout();
                if (row >= table.rows)
                    return;
                table.positionViewAtRow(row, TableView.Contain);
                let cell = table.itemAtCell(Qt.point(1, row));
                if (!cell) {
                    table.forceLayout();
                    cell = table.itemAtCell(Qt.point(1, row));
                }
                if (cell)
                    cell.takeKeys();
                // A row just added makes the content taller only as the table lays it out: it is
                // brought into sight once more then.
                scrollLater.restart();
            }

            // Brings the active row whole into sight: by its cell where the table has made it, which
            // holds also while the table's height changes (the view's own reckoning then still
            // goes by the height before), else by the view.
            function scrollToActiveRow() {
                if (table.layoutFrozen || !table.model || table.activeRow < 0 || table.activeRow >= table.rows)
                    return;
                const cell = table.itemAtCell(Qt.point(0, table.activeRow));
                if (!cell) {
                    table.positionViewAtRow(table.activeRow, TableView.Contain);
                    return;
                }
                if (cell.y < table.contentY)
                    table.contentY = cell.y;
                else if (cell.y + cell.height > table.contentY + table.height)
                    table.contentY = Math.min(cell.y, cell.y + cell.height - table.height);
            }

            onActiveRowChanged: scrollLater.restart()
            // A table that fills its place and loses height (a warning shows below it) keeps the
            // field being typed in sight, rather than letting go of it and of its keys.
            onHeightChanged: {
                if (table.holdsFocus)
                    table.scrollToActiveRow();
            }

            // Qt 6.4's header view stays connected to the model it heads after it is destroyed,
            // and the next header change of a longer-lived model (every header changes with the
            // language) reaches the freed view. The table shows its model through a proxy of its
            // own, which goes together with the header.
            RangeProxyModel {
                id: shown
            }

            Timer {
                id: scrollLater
                interval: 0
                onTriggered: table.scrollToActiveRow()
            }

            Layout.fillWidth: false
            Layout.preferredWidth: Math.max(table.contentWidth, 1) + (editor.deleteColumnShown ? 0 : H.Theme.spacing)
            Layout.fillHeight: editor.fillViewport
            Layout.preferredHeight: editor.fillViewport ? 0 : table.contentHeight
            implicitWidth: Math.max(table.contentWidth, 1) + (editor.deleteColumnShown ? 0 : H.Theme.spacing)
            implicitHeight: table.contentHeight
            visible: table.rows > 0
            clip: true
            reuseItems: false
            // The row brought into sight is there at once, not after a scroll that a row added or
            // a height changed meanwhile would leave short of it.
            animate: false
            // Clicks belong to the fields; the scroll bar and the wheel scroll.
            interactive: false
            columnSpacing: H.Theme.spacing
            rowSpacing: 1
            ScrollBar.vertical: H.ScrollBar {}

            // A table that does not take drags ignores the wheel of its own: the wheel scrolls it here.
            WheelHandler {
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                onWheel: event => {
                    const step = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 120 * 55;
                    const bottom = Math.max(0, table.contentHeight - table.height);
                    table.contentY = Math.max(0, Math.min(bottom, table.contentY - step));
                }
            }
        }

        ColumnLayout {
            id: footer

            Layout.fillWidth: true
            Layout.topMargin: 10
            Layout.leftMargin: -editor.leftPadding
            Layout.rightMargin: -editor.rightPadding + editor.rightInset
            visible: editor.footerVisible
            spacing: 5
            onYChanged: editor.keepAddInPlace()

            H.DashedButton {
                id: addButton
                objectName: "addRowButton"
                Layout.fillWidth: true
                visible: editor.editingEnabled && editor.rowChangesEnabled
                //% "Add"
                text: qsTrId("action-add-row")
                icon.name: "plus"
                onClicked: {
                    if (!table.model || table.layoutFrozen)
                        return;
                    table.settleEdits();
                    addAnchor.hold();
                    table.focusRequested = true;
                    table.activeRow = table.rows;
                    table.editedModel.append();
                    // The new row's field takes the keys now, brought into sight where the rows
                    // fill the table's place: keys typed right after the click go into it.
                    table.giveKeysTo(table.activeRow);
                }
            }
            ProtocolWarning {
                id: warning
                Layout.fillWidth: true
                isNew: editor.isNew
                protocolError: editor.protocolError
                errorType: editor.errorType
            }
        }

        H.Spacer {
            visible: table.rows === 0
        }
    }
}
