import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// One cell of an input table: the editor of its column, keyboard moves between rows (Return,
// Enter and Down go on, Up goes back, Return on the last row adds one), pasting the clipboard
// into the table from this cell on, and the delete button of its row in the last column.
Item {
    id: cell

    readonly property var view: TableView.view
    readonly property bool tableEditingEnabled: cell.view ? cell.view.editingEnabled : false
    readonly property bool rowChangesEnabled: cell.view ? cell.view.rowChangesEnabled : true
    readonly property bool canCommit: cell.view !== null && cell.view.model !== null && cell.view.model !== undefined
                                      && !cell.view.layoutFrozen
    required property int row
    required property int column
    required property var model
    default property list<Component> components
    required property string deleteToolTip
    readonly property bool isCurrent: cell.view !== null && (cell.view.holdsFocus || cell.view.focusRequested)
                                      && cell.view.activeRow === cell.row
    readonly property bool isLast: cell.view !== null && cell.row === cell.view.rows - 1
    readonly property bool isFirst: cell.row === 0
    readonly property bool isRightMost: cell.view !== null && cell.column === cell.view.columns - 1

    signal commitRequested

    // The cell's content is its components; the timer goes with the cell.
    readonly property Timer keysLater: Timer {
        property Item field: null

        interval: 0
        onTriggered: {
            if (field && cell.isCurrent && !cell.rowHoldsFocus())
                field.forceActiveFocus();
        }
    }

    // Pastes the clipboard's lines and tab-separated cells into the table from this cell on.
    function pasteKeyHandler(event) {
        // Qt 6.4's qmllint does not know QtQuick's StandardKey.
        // qmllint disable unqualified
        if (!cell.canCommit || !event.matches(StandardKey.Paste))
        // qmllint enable unqualified
            return;
        event.accepted = true;
        // The field writes what it holds before the paste writes over it.
        if (editorLoader.item)
            editorLoader.item.focus = false;
        cell.view.editedModel.paste(cell.row, cell.column, H.Clipboard.text,
                                    cell.rowChangesEnabled && cell.tableEditingEnabled);
        cell.view.positionViewAtRow(cell.view.rows - 1, TableView.Contain);
    }

    // The keys move with next() and previous() at once, before the next key is taken: keys typed
    // quickly after Tab or Return go to the row they move to. Giving them may lay the table out
    // anew and let go of this cell, so it comes last.
    function next(create = true) {
        if (!cell.canCommit)
            return;
        cell.commitRequested();
        if (cell.isLast) {
            if (create && cell.rowChangesEnabled && cell.tableEditingEnabled) {
                cell.view.editedModel.append();
                cell.view.activeRow += 1;
                cell.view.giveKeysTo(cell.view.activeRow);
            }
            return;
        }
        cell.view.activeRow += 1;
        cell.view.giveKeysTo(cell.view.activeRow);
    }

    function previous() {
        if (!cell.canCommit)
            return;
        const row = Math.max(0, cell.view.activeRow - 1);
        cell.view.activeRow = row;
        if (row !== cell.row)
            cell.view.giveKeysTo(row);
    }

    // Gives the keys to the cell's field (the first value field, in the first value column).
    function takeKeys() {
        const field = editorLoader.item as Item;
        if (field)
            field.forceActiveFocus();
    }

    function relayout() {
        if (cell.view && cell.view.model && !cell.view.layoutFrozen)
            cell.view.forceLayout();
    }

    // The keys of a value field, before the field sees them.
    function navigationKey(event, tabs) {
        switch (event.key) {
        case Qt.Key_Return:
        case Qt.Key_Enter:
            event.accepted = true;
            cell.next();
            return;
        case Qt.Key_Up:
            event.accepted = true;
            cell.previous();
            return;
        case Qt.Key_Down:
            event.accepted = true;
            cell.next(false);
            return;
        case Qt.Key_Tab:
            if (tabs && !cell.isLast) {
                event.accepted = true;
                cell.next();
            }
            return;
        case Qt.Key_Backtab:
            if (tabs && !cell.isFirst) {
                event.accepted = true;
                cell.previous();
            }
            return;
        default:
            cell.pasteKeyHandler(event);
        }
    }

    // A number typed in the current locale's form; not-a-number for an empty text, undefined for
    // a text that is no number there (nothing is written then).
    function readNumber(text) {
        if (text.trim() === "")
            return NaN;
        try {
            return Number.fromLocaleString(Qt.locale(), text);
        } catch (error) {
            return undefined;
        }
    }

    // A value field took the focus: its row becomes the active one.
    // Whether a field of this cell's row has the keys: a row made current by a click into
    // another of its fields keeps them there.
    function rowHoldsFocus(): bool {
        for (let item = cell.Window.activeFocusItem; item; item = item.parent) {
            if (item.view === cell.view && item.row !== undefined && item.column !== undefined)
                return item.row === cell.row;
        }
        return false;
    }

    // Gives the row's field the keys once the row is current, unless a field of the row has
    // them. Asked a turn after the row became current: the table works out whether it holds the
    // keys from where they are, and taking them while it does would change its own answer.
    function takeKeysLater(field) {
        keysLater.field = field;
        keysLater.restart();
    }

    function focusTaken(field) {
        field.selectAll();
        if (cell.view) {
            cell.view.focusRequested = false;
            cell.view.activeRow = cell.row;
        }
        field.forceActiveFocus();
    }

    // A field scrolled out of sight goes with its cell, and what was typed into it would go
    // unwritten: it hands it back first, as leaving the field does. The table lets go of a cell
    // once it lies outside the part that shows; the focused field is a cell's own only while it
    // is one of its items (another cell's field may be gone already).
    Component.onDestruction: {
        const view = cell.view;
        if (!view || !cell.canCommit)
            return;
        const outOfSight = cell.y + cell.height <= view.contentY || cell.y >= view.contentY + view.height
                           || cell.x + cell.width <= view.contentX || cell.x >= view.contentX + view.width;
        const field = view.Window.activeFocusItem;
        let own = false;
        for (let at = field ? field.parent : null; at && !own; at = at.parent)
            own = at === cell;
        if (outOfSight && own && field.finish !== undefined)
            field.finish();
    }

    implicitHeight: 55
    implicitWidth: Math.max(85, content.implicitWidth)
    // The columns widen with their content, once per turn of the event loop.
    onImplicitWidthChanged: relayoutLater.restart()

    Timer {
        id: relayoutLater
        interval: 0
        onTriggered: cell.relayout()
    }

    RowLayout {
        id: content

        anchors.fill: parent
        spacing: 20

        Loader {
            id: editorLoader
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: true
            sourceComponent: cell.column < cell.components.length ? cell.components[cell.column] : null
        }
        H.Button {
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            visible: cell.isRightMost && cell.tableEditingEnabled && cell.rowChangesEnabled
            flat: true
            icon.name: "trash"
            Material.accent: H.Theme.errorForeground
            toolTip.text: cell.deleteToolTip
            onClicked: {
                if (!cell.canCommit)
                    return;
                cell.view.settleEdits();
                cell.view.editedModel.remove(cell.row);
            }
        }
    }
}
