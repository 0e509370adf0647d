import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Layouts
import QtQuick.Templates as T
import Ostrel.App
import Ostrel.Highlight as H
import Ostrel.Highlight.FrostedGlass

// One result table of a result (blanks, standards or samples): the name column stays pinned at the
// left while the data columns scroll under it. A tag names the table's kind; the header row runs
// above. The view only displays, apart from the formula icons and the name cells' rename buttons.
//
// The data table is laid out at its full size inside a flickable and never scrolled itself: a
// scrolled table view misplaces columns of varying widths when it rebuilds. Yet only the cells in
// sight are made, and as many again around them: each table view shows the rows and columns of
// that range through a proxy and sits where they belong (a kinetic run's table has a column per
// cycle and a row per well, and the page shows a few of them). A row not made yet takes the usual
// height. The name column is a second table over its own column range, not a hidden column of the
// data table, so that forced layouts do not reload every cell. While the columns scroll, a frosted
// glass under the pinned column, carets in every row and shadows at the edges show that more
// columns continue.
Control {
    id: control

    property alias wellType: titleTag.type
    readonly property bool canRename: wellType === ReadoutsModel.Standard || wellType === ReadoutsModel.Sample
    property alias title: titleTag.text
    property alias titleForeground: titleTag.foreground
    property alias titleBackground: titleTag.background
    property ResultModel model: null
    // The model's rows and data columns (all but the name column), followed as they change.
    readonly property int rows: shape.rows
    readonly property int dataColumns: shape.columns
    // The range of rows and data columns made, both ends included; none while the last is below
    // the first.
    property int firstRow: 0
    property int lastRow: -1
    property int firstColumn: 0
    property int lastColumn: -1
    // The heights of the rows made so far, by row.
    property var rowHeights: []
    // The height of one line of a cell's text, from the first cell that showed some; none before.
    property real cellLineHeight: 0
    // While the columns are measured (cells already made keep their widths until then; other rows
    // are made once they are), the range to make is not placed yet, or a measure, a layout, rows'
    // heights or the range wait for their turn: each of those draws the table anew.
    readonly property bool measuring: measure.pending || !measure.placed || measureTimer.running || relayoutTimer.running
                                      || heightsTimer.running || windowTimer.running
    property real rowHeight: 54
    property bool withLabel: true
    property Flickable scrollContainer: null
    property real bottomObstruction: 0
    property bool scrollBarEnabled: true
    property alias contentX: dataFlickable.contentX
    readonly property real maximumContentX: Math.max(0, dataFlickable.contentWidth + dataFlickable.rightMargin - dataFlickable.width)
    property real viewportTopY: 0
    readonly property real viewportBottomY: scrollContainer ? viewportTopY + scrollContainer.height - bottomObstruction : height
    property bool scrollBarFollowsViewportPastBottom: false
    readonly property bool scrollBarFitsAtViewportBottom:
        viewportBottomY - (scrollBar.hovered || scrollBar.pressed ? 0 : scrollBar.height) >= tableAreaY

    readonly property real readoutColumnWidth: 100
    // A data column is as wide as its widest text, header included, within these bounds: a value
    // with its unit never wraps, and one long text does not push the others out of sight.
    property real minimumColumnWidth: 64
    readonly property real maximumColumnWidth: 260
    readonly property real formulaColumnWidth: 30
    readonly property int formulaColumns: model !== null && model.hasFormula ? 1 : 0
    readonly property int stretchColumn: dataColumns - 2 - formulaColumns
    // The widest text of each data column, from measureColumns().
    property var contentWidths: []
    readonly property real baseColumnsWidth: {
        if (dataColumns <= 0)
            return 0;
        let sum = readoutColumnWidth + dataColumns * dataTable.columnSpacing;
        for (let column = 0; column < dataColumns; ++column)
            sum += baseColumnWidth(column);
        return sum;
    }
    readonly property real stretchAvailableWidth: Math.max(0, tableArea.width - baseColumnsWidth)
    readonly property real nameColumnWidth: readoutColumnWidth + stretchAvailableWidth / 2
    readonly property real pinnedWidth: nameColumnWidth + dataTable.columnSpacing
    readonly property real dataColumnsWidth: baseColumnsWidth + stretchAvailableWidth / 2 - readoutColumnWidth - dataTable.columnSpacing
    // Where each data column and row begins in the table, and the end of the last (spacing
    // included).
    readonly property var columnStarts: {
        const starts = [0];
        for (let column = 0; column < dataColumns; ++column)
            starts.push(starts[column] + dataColumnWidth(column) + dataTable.columnSpacing);
        return starts;
    }
    readonly property var rowStarts: {
        const starts = [0];
        for (let row = 0; row < rows; ++row)
            starts.push(starts[row] + (rowHeights[row] ?? leastRowHeight(row)) + dataTable.rowSpacing);
        return starts;
    }
    readonly property real tableHeight: rows > 0 ? rowStarts[rows] - dataTable.rowSpacing : 0
    // Where the range made begins.
    readonly property real rangeX: firstColumn <= lastColumn ? columnStarts[firstColumn] : 0
    readonly property real rangeY: firstRow <= lastRow ? rowStarts[firstRow] : 0
    readonly property real rangeWidth: firstColumn <= lastColumn
                                        ? columnStarts[lastColumn + 1] - columnStarts[firstColumn] - dataTable.columnSpacing : 0

    // The scroll cues' colours and states.
    readonly property color tableColor: H.Theme.mix(H.Theme.shadedForeground, Material.background, 0.1)
    readonly property bool atEnd: dataFlickable.contentX + dataFlickable.width
                                  >= dataFlickable.contentWidth + dataFlickable.rightMargin - 1
    property real leftCaretOpacity: dataFlickable.contentX > 0 ? 1 : 0
    property real rightCaretOpacity: atEnd ? 0 : 1

    // The table area's top and left edge in the view's coordinates.
    readonly property real tableAreaY: layoutGrid.y + tableArea.y
    readonly property real tableAreaX: layoutGrid.x + tableArea.x
    readonly property real backgroundRadius: 10

    // Reads the geometry at the call, not the bound `atEnd`: inside a `contentX` change handler the
    // bindings on `contentX` may not be updated yet.
    function isScrolledToEnd() {
        return dataFlickable.contentX + dataFlickable.width >= dataFlickable.contentWidth + dataFlickable.rightMargin - 1;
    }

    function updateViewportTopY() {
        viewportTopY = scrollContainer ? scrollContainer.mapToItem(control, 0, 0).y : 0;
    }

    // The page lays its cards out after it has grown or shrunk: any item between the view and the
    // page's content may move, and with it where the viewport lies over the view.
    function followAncestors() {
        for (let item = control.parent; item !== null && item !== scrollContainer; item = item.parent)
            item.yChanged.connect(control, control.updateViewportTopY);
    }

    function relayout() {
        if (!visible)
            return;
        updateWindow(false);
        nameHeader.forceLayout();
        dataHeader.forceLayout();
        nameTable.forceLayout();
        dataTable.forceLayout();
    }

    // One row is as high in the pinned part as in the scrolling part; `row` counts from the first
    // row made. The height measured is kept for the layout of the whole table. A table asks again
    // while its cells come in, so the last measure is the one kept, also over one still to be
    // taken in: a row measured with only some of its cells made would otherwise keep that height.
    function rowHeightFor(row) {
        const measured = Math.max(nameTable.implicitRowHeight(row), dataTable.implicitRowHeight(row));
        const height = Math.max(measured > 0 ? measured : control.rowHeight, leastRowHeight(firstRow + row));
        const index = firstRow + row;
        const known = index in measuredHeights ? measuredHeights[index] : rowHeights[index];
        if (measured > 0 && known !== height) {
            measuredHeights[index] = height;
            heightsTimer.restart();
        }
        return height;
    }

    // A row stands as high as the most lines its cells hold by their line breaks, whichever of
    // its columns are made: a group's positions, one per line, may scroll out of the columns
    // made, and the row would shrink and move the tables below it.
    function leastRowHeight(row) {
        const lines = model !== null && cellLineHeight > 0 ? model.row_lines(row) : 1;
        return lines > 1 ? Math.max(rowHeight, lines * cellLineHeight + 2 * H.Theme.spacing) : rowHeight;
    }

    function takeLineHeight(label) {
        if (cellLineHeight === 0 && label.lineCount > 0 && label.implicitHeight > 0)
            cellLineHeight = label.implicitHeight / label.lineCount;
    }

    function baseColumnWidth(column) {
        if (formulaColumns > 0 && column === dataColumns - 1)
            return formulaColumnWidth;
        const content = column < contentWidths.length ? contentWidths[column] : 0;
        return Math.min(maximumColumnWidth, Math.max(minimumColumnWidth, content));
    }

    function dataColumnWidth(column) {
        return baseColumnWidth(column) + (column === stretchColumn ? stretchAvailableWidth / 2 : 0);
    }

    // Measures the header and the widest lines of the cells of each data column; the pinned name
    // column takes the spare width instead and wraps. The model measures on a worker thread: a
    // kinetic run's table has a column per cycle, and the page is drawn meanwhile.
    function measureColumns() {
        measure.pending = control.model !== null;
        if (measure.pending)
            control.model.measure_columns(H.Theme.font.small, control.font);
        else
            contentWidths = [];
    }

    // The model's size, followed at once; what the range made covers is looked at again.
    function updateShape() {
        shape.rows = control.model !== null ? control.model.rowCount() : 0;
        shape.columns = control.model !== null ? Math.max(0, control.model.columnCount() - 1) : 0;
        windowTimer.restart();
    }

    // The spans among `count` ones beginning at `starts` (and the end of the last) that meet
    // [from, to]: [first, last], the last below the first when none.
    function spansMeeting(starts, count, from, to) {
        let first = 0;
        while (first < count && starts[first + 1] <= from)
            ++first;
        let last = first - 1;
        while (last + 1 < count && starts[last + 1] < to)
            ++last;
        return [first, last];
    }

    // Makes the cells in sight, and as many again on every side, unless those made cover what is
    // in sight; `anew` makes them in any case (the model's rows are others).
    function updateWindow(anew) {
        windowTimer.stop();
        if (measure.pending && !measure.placed)
            return;
        const top = control.viewportTopY - control.tableAreaY;
        const bottom = control.viewportBottomY + control.bottomObstruction - control.tableAreaY;
        const left = dataFlickable.contentX;
        const right = left + dataFlickable.width;
        const rowsInSight = spansMeeting(rowStarts, rows, top, bottom);
        const columnsInSight = spansMeeting(columnStarts, dataColumns, left, right);
        const covers = (range, first, last) => range[1] < range[0] || (first <= range[0] && range[1] <= last);
        measure.placed = true;
        if (!anew && covers(rowsInSight, firstRow, lastRow) && covers(columnsInSight, firstColumn, lastColumn))
            return;
        const rowRange = spansMeeting(rowStarts, rows, 2 * top - bottom, 2 * bottom - top);
        const columnRange = spansMeeting(columnStarts, dataColumns, 2 * left - right, 2 * right - left);
        firstRow = rowRange[0];
        lastRow = rowRange[1];
        firstColumn = columnRange[0];
        lastColumn = columnRange[1];
    }

    function scheduleRelayout() {
        relayoutTimer.restart();
    }

    topPadding: 0
    bottomPadding: 0
    leftPadding: H.Theme.spacing + 5
    rightPadding: H.Theme.spacing
    implicitWidth: layoutGrid.implicitWidth + leftPadding + rightPadding
    implicitHeight: layoutGrid.implicitHeight + topPadding + bottomPadding

    onYChanged: updateViewportTopY()
    onScrollContainerChanged: updateViewportTopY()
    onWidthChanged: scheduleRelayout()
    onVisibleChanged: scheduleRelayout()
    onViewportTopYChanged: windowTimer.restart()
    onViewportBottomYChanged: windowTimer.restart()
    onTableAreaYChanged: windowTimer.restart()
    onContentXChanged: windowTimer.restart()
    onRowStartsChanged: windowTimer.restart()
    onColumnStartsChanged: windowTimer.restart()
    Component.onCompleted: {
        followAncestors();
        updateViewportTopY();
        updateShape();
        measureColumns();
    }

    // The model's size as last seen.
    QtObject {
        id: shape
        property int rows: 0
        property int columns: 0
    }

    // Whether the columns are being measured; whether the range to make was placed since the
    // model's rows changed.
    QtObject {
        id: measure
        property bool pending: false
        property bool placed: false
    }

    // Row heights the tables measured, taken into the layout once per pass of the event loop.
    property var measuredHeights: ({})
    Timer {
        id: heightsTimer
        interval: 0
        onTriggered: {
            const heights = control.rowHeights.slice();
            for (const row in control.measuredHeights)
                heights[row] = control.measuredHeights[row];
            control.measuredHeights = {};
            control.rowHeights = heights;
        }
    }

    // The range made follows the page's and the columns' scrolling once per pass of the event loop.
    Timer {
        id: windowTimer
        interval: 0
        onTriggered: control.updateWindow(false)
    }

    Connections {
        target: control.scrollContainer
        function onContentYChanged() {
            control.updateViewportTopY();
        }
        function onContentHeightChanged() {
            control.updateViewportTopY();
        }
    }

    Behavior on leftCaretOpacity {
        NumberAnimation { duration: 100; easing.type: Easing.OutQuad }
    }
    Behavior on rightCaretOpacity {
        NumberAnimation { duration: 100; easing.type: Easing.OutQuad }
    }

    // Layout refreshes, coalesced into one per pass of the event loop.
    Timer {
        id: relayoutTimer
        interval: 0
        onTriggered: control.relayout()
    }

    // Column measures, coalesced likewise; the texts change with the result and the language.
    Timer {
        id: measureTimer
        interval: 0
        onTriggered: control.measureColumns()
    }
    onModelChanged: {
        reshape();
        measureTimer.restart();
    }
    onBaseColumnsWidthChanged: scheduleRelayout()

    // Other rows: their heights are measured anew, and the range to make is placed anew once the
    // page is laid out for them and their columns are measured. Made at the columns' least widths
    // first, a kinetic run's table would be made and drawn again once its many columns are
    // measured, later the more cycles it has.
    function reshape() {
        rowHeights = [];
        measuredHeights = {};
        firstRow = 0;
        lastRow = -1;
        measure.placed = false;
        measure.pending = control.model !== null;
        updateShape();
    }

    Connections {
        target: control.model
        function onModelReset() {
            control.reshape();
            measureTimer.restart();
        }
        function onDataChanged() { measureTimer.restart(); }
        function onHeaderDataChanged() { measureTimer.restart(); }
        function onRowsInserted() {
            control.reshape();
            measureTimer.restart();
        }
        function onRowsRemoved() {
            control.reshape();
            measureTimer.restart();
        }
        function onColumnsInserted() {
            control.updateShape();
            measureTimer.restart();
        }
        function onColumnsRemoved() {
            control.updateShape();
            measureTimer.restart();
        }
        function onLayoutChanged() {
            control.reshape();
            measureTimer.restart();
        }
        // The widths of all columns, the name column's first.
        function onColumns_measured(widths) {
            control.contentWidths = Array.from(widths).slice(1).map(width => Math.ceil(width) + 2);
            measure.pending = false;
            control.scheduleRelayout();
            // A hidden table is not laid out, yet its range is placed.
            windowTimer.restart();
        }
    }

    ButtonGroup {
        id: formulaPopupGroup
        exclusive: true
    }

    RangeProxyModel {
        id: nameProxy
        sourceModel: control.model
        firstRow: control.firstRow <= control.lastRow ? control.firstRow : 1
        lastRow: control.firstRow <= control.lastRow ? control.lastRow : 0
        lastColumn: 0
    }
    RangeProxyModel {
        id: dataProxy
        sourceModel: control.model
        firstRow: control.firstRow <= control.lastRow ? control.firstRow : 1
        lastRow: control.firstRow <= control.lastRow ? control.lastRow : 0
        firstColumn: 1 + control.firstColumn
        lastColumn: 1 + control.lastColumn
    }

    // Columns continue beyond the right edge: the right corners are square, the rectangle running
    // on past the clip.
    background: Item {
        clip: true

        Rectangle {
            y: control.topPadding + dataHeader.height + 5
            width: parent.width + (control.atEnd ? 0 : control.backgroundRadius)
            height: parent.height - y
            radius: control.backgroundRadius
            color: H.Theme.shadedForeground
            opacity: 0.1
        }
    }

    contentItem: GridLayout {
        id: layoutGrid
        columns: control.withLabel ? 2 : 1
        rowSpacing: 5
        columnSpacing: 32

        Item {
            visible: control.withLabel
            implicitWidth: titleTag.implicitWidth
        }
        Item {
            id: headerArea
            Layout.fillWidth: true
            implicitHeight: dataHeader.implicitHeight

            HorizontalHeaderView {
                id: nameHeader
                width: control.nameColumnWidth
                height: parent.height
                syncView: nameTable
                clip: true
                interactive: false
                delegate: headerTitle
            }
            Item {
                x: control.pinnedWidth
                width: headerArea.width + control.rightPadding - x
                height: parent.height
                clip: true

                HorizontalHeaderView {
                    id: dataHeader
                    objectName: "dataHeader"
                    x: control.rangeX - control.contentX
                    width: control.rangeWidth
                    height: parent.height
                    syncView: dataTable
                    interactive: false
                    delegate: headerTitle
                }
            }
        }

        WellLabelTag {
            id: titleTag
            objectName: "resultTableTitle"
            visible: control.withLabel
            z: 1
            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
            Layout.topMargin: H.Theme.spacing
        }
        Item {
            id: tableArea
            objectName: "tableArea"
            Layout.fillWidth: true
            implicitWidth: 2 * control.readoutColumnWidth + dataTable.columnSpacing
            implicitHeight: control.tableHeight
            onWidthChanged: control.scheduleRelayout()

            Item {
                id: dataClip
                objectName: "dataClip"
                x: control.backgroundRadius - control.tableAreaX
                width: tableArea.width + control.rightPadding - x
                height: tableArea.height
                clip: true

                Flickable {
                    id: dataFlickable
                    objectName: "dataFlickable"
                    x: control.pinnedWidth - dataClip.x
                    width: dataClip.width - x
                    height: parent.height
                    contentWidth: control.dataColumnsWidth
                    contentHeight: tableArea.height
                    rightMargin: control.rightPadding
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds

                    TableView {
                        id: dataTable
                        objectName: "dataTable"
                        x: control.rangeX
                        y: control.rangeY
                        width: control.rangeWidth
                        height: contentHeight
                        interactive: false
                        model: dataProxy
                        columnSpacing: H.Theme.spacing
                        rowSpacing: 1
                        columnWidthProvider: column => control.dataColumnWidth(control.firstColumn + column)
                        rowHeightProvider: row => control.rowHeightFor(row)
                        delegate: cellComponent
                        onRowsChanged: control.scheduleRelayout()
                        onColumnsChanged: control.scheduleRelayout()
                    }
                }
            }

            // The frosted glass under the pinned column, over the part of the table in the page's
            // viewport only: its backdrop is taken anew on every scroll step.
            Item {
                id: pinnedGlass
                objectName: "pinnedGlass"
                x: -control.tableAreaX
                y: Math.min(tableArea.height, Math.max(0, control.viewportTopY - control.tableAreaY))
                width: control.tableAreaX + control.pinnedWidth
                height: Math.max(0, Math.min(tableArea.height,
                                             control.viewportBottomY + control.bottomObstruction - control.tableAreaY) - y)
                z: 1
                clip: true

                CornerLeftRectangle {
                    id: glassShape
                    y: -pinnedGlass.y
                    width: pinnedGlass.width
                    height: tableArea.height
                    color: control.tableColor
                }
                ShaderEffectSource {
                    id: glassBackdrop
                    sourceItem: dataClip
                    sourceRect: Qt.rect(pinnedGlass.x - dataClip.x, pinnedGlass.y, pinnedGlass.width, pinnedGlass.height)
                    visible: false
                }
                ShaderEffectSource {
                    id: glassMask
                    sourceItem: glassShape
                    sourceRect: Qt.rect(0, pinnedGlass.y, pinnedGlass.width, pinnedGlass.height)
                    visible: false
                }
                FrostedGlass {
                    anchors.fill: parent
                    visible: control.leftCaretOpacity > 0
                    source: glassBackdrop
                    opacityMaskSource: glassMask
                    fastBlurAmount: 0.5
                    noiseAmount: 0.02
                    brightnessContrastBrightness: -0.02
                    opacity: 0.7
                }
            }

            TableView {
                id: nameTable
                objectName: "nameTable"
                y: control.rangeY
                width: control.nameColumnWidth
                height: contentHeight
                z: 2
                interactive: false
                model: nameProxy
                syncView: null
                columnSpacing: H.Theme.spacing
                rowSpacing: 1
                columnWidthProvider: () => control.nameColumnWidth
                rowHeightProvider: row => control.rowHeightFor(row)
                delegate: cellComponent
                onRowsChanged: control.scheduleRelayout()
            }

            H.ScrollBar {
                id: scrollBar
                objectName: "tableScrollBar"

                readonly property real floatingY: control.mapToItem(tableArea, 0, control.viewportBottomY).y - height
                readonly property real bottomY: control.scrollBarFollowsViewportPastBottom ? floatingY : tableArea.height - height

                x: control.pinnedWidth
                y: Math.max(0, Math.min(bottomY, floatingY))
                z: 3
                width: tableArea.width - x
                orientation: Qt.Horizontal
                view: dataFlickable
                // Handed to another table by `scrollBarEnabled`, its policy stays on: switching
                // the policy on again would fade the handle in anew.
                policy: size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                visible: control.scrollBarEnabled && size < 1
            }
        }
    }

    ContinuationShadow {
        objectName: "leftShadow"
        x: control.tableAreaX + control.pinnedWidth
        shown: dataFlickable.contentX > 0
    }
    ContinuationShadow {
        objectName: "rightShadow"
        x: control.width - width
        mirrored: true
        shown: !control.atEnd
    }

    // The caret icons, drawn once; every row shows them through a shader effect.
    CaretIcon {
        id: leftCaretIcon
        name: "caret-left"
    }
    CaretIcon {
        id: rightCaretIcon
        name: "caret-right"
    }
    ShaderEffectSource {
        id: leftCaretTexture
        sourceItem: leftCaretIcon
        hideSource: true
        visible: false
    }
    ShaderEffectSource {
        id: rightCaretTexture
        sourceItem: rightCaretIcon
        hideSource: true
        visible: false
    }

    // Qt 6.4's qmllint reads the ids of this file as unqualified inside components.
    // qmllint disable unqualified
    Component {
        id: headerTitle
        Label {
            required property string display

            textFormat: Text.PlainText
            text: display
            color: H.Theme.shadedForeground
            font: H.Theme.font.small
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    Component {
        id: cellComponent
        Item {
            id: cell

            required property int row
            required property int column
            required property string display
            required property int type
            required property var formula
            required property bool isName
            required property bool isNameOverridden
            required property bool isExtrapolated
            readonly property TableView table: TableView.view
            readonly property bool inNameTable: table === nameTable
            readonly property Item content: contentLoader.item as Item

            implicitWidth: inNameTable ? control.nameColumnWidth : control.dataColumnWidth(control.firstColumn + column)
            implicitHeight: control.rowHeight
            onImplicitHeightChanged: control.scheduleRelayout()

            // After the current event: the table sets the cell's width while it measures the rows,
            // which would change the height it is measuring and loop its binding.
            Binding on implicitHeight {
                delayed: true
                value: Math.max(control.rowHeight, (cell.width > 0 && cell.content ? cell.content.implicitHeight : 0)
                                                   + 2 * H.Theme.spacing)
            }

            H.Divider {
                y: cell.height
                width: cell.width + (cell.table ? cell.table.columnSpacing : 0)
                visible: control.firstRow + cell.row < control.rows - 1
            }
            Loader {
                id: contentLoader
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: cell.type === ResultModel.Formula ? formulaIcon
                                 : cell.isName && control.canRename ? nameLayout : textLabel
            }
            Loader {
                anchors.fill: parent
                active: cell.inNameTable
                enabled: false
                sourceComponent: Component {
                    RowCarets {}
                }
            }

            Component {
                id: textLabel
                Label {
                    id: cellText
                    objectName: "resultCellText"
                    text: cell.display
                    // Names and texts of the result are the user's: shown as written.
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    onLineCountChanged: control.takeLineHeight(cellText)

                    // The mark in front of a concentration beyond the standards, explained.
                    HoverHandler {
                        id: markHover
                        enabled: cell.isExtrapolated
                    }
                    Loader {
                        objectName: "extrapolatedToolTipLoader"
                        active: cell.isExtrapolated && markHover.hovered
                        sourceComponent: Item {
                            property alias toolTip: markTip

                            H.ToolTip {
                                id: markTip
                                parent: cellText
                                visible: true
                                //% "Extrapolated: outside the range of the standards' concentrations"
                                text: qsTrId("result-extrapolated-concentration")
                            }
                        }
                    }
                }
            }
            Component {
                id: formulaIcon
                Item {
                    implicitHeight: icon.height

                    FormulaPopupIcon {
                        id: icon
                        objectName: "resultFormula"
                        formula: cell.formula
                        variablesModel: ResultController.evaluationVariableModel
                        group: formulaPopupGroup
                        maxFormulaWidth: control.width
                    }
                }
            }
            Component {
                id: nameLayout
                ResultRowName {
                    name: cell.display
                    row: control.firstRow + cell.row
                    overridden: cell.isNameOverridden
                    wellType: control.wellType
                }
            }
        }
    }

    // A name cell of the standards or samples table: the name, with the rename button and, for a
    // renamed row, the reset button while the result may be re-evaluated.
    component ResultRowName: RowLayout {
        id: rowName

        required property string name
        required property int row
        required property bool overridden
        required property int wellType
        readonly property bool editable: ResultController.canReevaluate
        readonly property bool showButtons: editable

        spacing: H.Theme.spacing

        Label {
            objectName: "resultCellText"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: H.UserText.shown(rowName.name)
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }
        GridLayout {
            readonly property real needed: renameButton.implicitWidth + resetButton.implicitWidth + H.Theme.spacing + rowName.spacing
            // The room a name keeps beside the buttons: side by side in a narrow column, they
            // would leave it none, and the name would run over them unwrapped.
            readonly property real nameRoom: 80

            Layout.alignment: Qt.AlignVCenter
            visible: rowName.showButtons
            columns: rowName.overridden && rowName.width < needed + nameRoom ? 1 : 2
            columnSpacing: H.Theme.spacing
            rowSpacing: 0

            H.Button {
                id: renameButton
                objectName: "renameResultRowButton"
                flat: true
                // Quiet beside every name: the names, not the buttons, are what the table shows.
                Material.accent: H.Theme.shadedForeground
                visible: rowName.showButtons
                implicitWidth: 30
                implicitHeight: 30
                padding: 0
                icon.name: "pencil-simple"
                //% "Rename"
                toolTip.text: qsTrId("action-rename-result-row")
                onClicked: {
                    if (renamePopup.active)
                        (renamePopup.item as T.Popup).open();
                    else
                        renamePopup.active = true;
                }
            }
            H.Button {
                id: resetButton
                objectName: "resetResultRowNameButton"
                flat: true
                Material.accent: H.Theme.shadedForeground
                visible: rowName.showButtons && rowName.overridden
                implicitWidth: 30
                implicitHeight: 30
                padding: 0
                icon.name: "arrow-u-up-left"
                //% "Reset name"
                toolTip.text: qsTrId("action-reset-result-row-name")
                onClicked: ResultController.clear_result_row_name(rowName.wellType, rowName.row)
            }
        }
        Loader {
            id: renamePopup
            // Out of the row's layout: its popup shows in the window's overlay, and a place in
            // the row would take a spacing from the name.
            visible: false
            active: false
            sourceComponent: Component {
                H.GlassPopup {
                    objectName: "renameResultRowPopup"
                    parent: renameButton
                    modal: true
                    dim: false
                    focus: true
                    onAboutToShow: nameField.text = rowName.name
                    Component.onCompleted: open()

                    contentItem: H.TextField {
                        id: nameField
                        objectName: "renameResultRowField"
                        implicitWidth: 180
                        //% "Name"
                        placeholderText: qsTrId("result-row-name")
                        focus: true
                        // Return on the name as it was gives it no name of its own.
                        onAccepted: {
                            if (text !== rowName.name)
                                ResultController.set_result_row_name(rowName.wellType, rowName.row, text);
                            (renamePopup.item as T.Popup).close();
                        }
                    }
                }
            }
        }
    }

    // The carets of one name cell: where columns are hidden to the left, at the pinned column's
    // right edge; where they are hidden to the right, at the table's right edge.
    component RowCarets: Item {
        RowCaret {
            x: control.pinnedWidth
            mirrored: true
            opacity: control.leftCaretOpacity
        }
        RowCaret {
            x: tableArea.width + control.rightPadding - width
            opacity: control.rightCaretOpacity
        }
    }

    component RowCaret: Rectangle {
        id: caret

        property bool mirrored: false

        width: 36
        height: parent ? parent.height : 0
        visible: opacity > 0
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: caret.mirrored ? control.tableColor : "transparent" }
            GradientStop { position: caret.mirrored ? 0.55 : 0.45; color: control.tableColor }
            GradientStop { position: 1; color: caret.mirrored ? "transparent" : control.tableColor }
        }

        ShaderEffect {
            readonly property var source: caret.mirrored ? leftCaretTexture : rightCaretTexture

            x: caret.mirrored ? 4 : caret.width - width - 4
            anchors.verticalCenter: parent.verticalCenter
            width: leftCaretIcon.width
            height: leftCaretIcon.height
        }
    }

    component CaretIcon: H.Icon {
        size: 12
        weight: H.Icon.Bold
        color: H.Theme.shadedForeground
    }

    // A soft shadow, as high as the view, cast onto the columns beyond an edge by a strip just
    // outside the item; it fades in over the header row.
    component ContinuationShadow: Item {
        id: shadow

        property bool shown: false
        property bool mirrored: false
        readonly property real headerHeight: control.topPadding + dataHeader.height + 5

        width: 2 * H.Theme.padding
        height: control.height
        z: 1
        opacity: shown ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 100; easing.type: Easing.OutQuad }
        }

        Item {
            id: shadowSource
            width: shadow.width
            height: shadow.height
            visible: false
            layer.enabled: true

            Rectangle {
                id: strip
                x: shadow.mirrored ? shadow.width : -width
                width: H.Theme.padding
                height: parent.height
                color: H.Theme.shadow
                visible: false
            }
            BoxShadow {
                anchors.fill: strip
                source: strip
                blurRadius: 10
                color: H.Theme.shadow
                opacity: 0.4
            }
        }
        Rectangle {
            id: shadowMask
            anchors.fill: parent
            visible: false
            layer.enabled: true
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: shadow.headerHeight / Math.max(1, shadow.height); color: "black" }
            }
        }
        H.OpacityMask {
            anchors.fill: parent
            source: shadowSource
            maskSource: shadowMask
        }
    }

    component CornerLeftRectangle: Item {
        id: corner

        property color color

        clip: true

        Rectangle {
            width: parent.width + control.backgroundRadius
            height: parent.height
            radius: control.backgroundRadius
            color: corner.color
        }
    }
    // qmllint enable unqualified
}
