import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The result's tables, blanks, standards and samples, in one card. They are the heaviest part of
// the page: made one turn of the event loop after the first result is shown, asynchronously, and
// kept for every later result. Their data columns scroll together; one of them at a time pins its
// scroll bar to the bottom of the page's viewport.
ViewContainer {
    id: tableContainer

    // The page's flickable the tables measure their viewport against, and the height at its bottom
    // that the floating action bar covers.
    property Flickable scrollContainer: null
    property real bottomObstruction: 0

    property bool tablesHydrated: false
    readonly property real tablesMinHeight: 220
    readonly property bool tablesActive: tablesHydrated
    // The tables still being made, and then still being measured: a table of other rows shows
    // them without cells meanwhile. Only the making and the rebuilding of their models (the
    // reading of another result whole among it) turn the busy indicator, as a turning indicator
    // has the whole page drawn again at every frame, and a kinetic run's columns take long to
    // measure.
    readonly property bool tablesMaking: ResultController.current_assay !== null
                                         && (ResultController.resultModelsUpdating
                                             || !tablesHydrated
                                             || blanksTableLoader.status === Loader.Loading
                                             || standardsTableLoader.status === Loader.Loading
                                             || samplesTableLoader.status === Loader.Loading)
    readonly property bool tablesLoading: tablesMaking || tablesColumn.resultTables.some(table => table.measuring)

    function hydrateLater() {
        if (!tablesHydrated && ResultController.current_assay !== null)
            hydration.restart();
    }

    //% "Tabular Results"
    title: qsTrId("result-table-title")
    // The card follows the page's width, but a table squeezed below its pinned names and one data
    // column shows no value at all: the page scrolls sideways instead.
    Layout.minimumWidth: widthAround(tablesColumn.implicitWidth)
    Component.onCompleted: hydrateLater()

    Timer {
        id: hydration
        interval: 0
        onTriggered: tableContainer.tablesHydrated = true
    }

    Connections {
        target: ResultController
        function onCurrent_assay_changed() {
            tableContainer.hydrateLater();
            tablesColumn.sharedContentX = 0;
            for (const table of tablesColumn.resultTables)
                tablesColumn.scrollToSharedPosition(table);
        }
    }

    Item {
        implicitWidth: tablesColumn.implicitWidth
        implicitHeight: Math.max(tableContainer.tablesMinHeight, tablesColumn.implicitHeight)

        ColumnLayout {
            id: tablesColumn
            objectName: "tablesColumn"

            readonly property var resultTables: {
                const made = [];
                for (const loader of [blanksTableLoader, standardsTableLoader, samplesTableLoader])
                    if (loader.table !== null)
                        made.push(loader.table);
                return made;
            }
            readonly property var lastVisibleTable: {
                const shown = resultTables.filter(table => table.visible);
                return shown.length > 0 ? shown[shown.length - 1] : null;
            }
            readonly property var scrollBarTable: {
                const fitting = resultTables.filter(table => table.visible && table.scrollBarFitsAtViewportBottom);
                return fitting.length > 0 ? fitting[fitting.length - 1] : null;
            }
            readonly property real tableBottomObstruction: tableContainer.bottomObstruction
            property real sharedContentX: 0
            property bool syncingScroll: false

            // A table moved by the user takes the others along; a narrower table held at its end
            // does not pull the others back.
            function syncScroll(source) {
                if (syncingScroll)
                    return;
                if (source.isScrolledToEnd() && source.contentX < sharedContentX)
                    return;
                sharedContentX = source.contentX;
                for (const table of resultTables)
                    if (table !== source)
                        scrollToSharedPosition(table);
            }

            function scrollToSharedPosition(table) {
                syncingScroll = true;
                table.contentX = Math.min(sharedContentX, table.maximumContentX);
                syncingScroll = false;
            }

            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 32

            ResultTableLoader {
                id: blanksTableLoader
                objectName: "blanksTableLoader"
                wellType: ReadoutsModel.Substraction
                model: ResultController.blanks_result_model
            }
            ResultTableLoader {
                id: standardsTableLoader
                objectName: "standardsTableLoader"
                wellType: ReadoutsModel.Standard
                model: ResultController.standards_result_model
            }
            ResultTableLoader {
                id: samplesTableLoader
                objectName: "samplesTableLoader"
                wellType: ReadoutsModel.Sample
                model: ResultController.samples_result_model
                // A kinetic single-cuvette run without blank has only samples: no tag needed.
                withLabel: {
                    const assay = ResultController.current_assay;
                    const views = assay !== null ? ReaderModels.of_protocol(assay.protocol) : null;
                    return !(assay !== null && assay.isKinetic && views !== null && views.kineticBlank
                             && !assay.protocol.withBlank);
                }
            }
        }

        H.BusyIndicator {
            objectName: "tablesBusyIndicator"
            anchors.centerIn: parent
            z: 2
            running: tableContainer.tablesMaking
        }
    }

    // Qt 6.4's qmllint reads the ids of this file as unqualified inside inline components.
    // qmllint disable unqualified
    component ResultTableLoader: Loader {
        id: loader

        required property int wellType
        required property ResultModel model
        property bool withLabel: true
        readonly property ResultTableView table: item as ResultTableView

        Layout.fillWidth: true
        Layout.preferredHeight: status === Loader.Ready && visible && table ? table.implicitHeight : 0
        active: tableContainer.tablesActive || (ResultController.resultModelsUpdating && status === Loader.Ready)
        asynchronous: true
        visible: table !== null && table.rows > 0
        z: table !== null && table.scrollBarEnabled ? 1 : 0

        sourceComponent: Component {
            ResultTableView {
                id: resultTable

                wellType: loader.wellType
                model: loader.model
                withLabel: loader.withLabel
                scrollContainer: tableContainer.scrollContainer
                bottomObstruction: tablesColumn.tableBottomObstruction
                scrollBarEnabled: tablesColumn.scrollBarTable === resultTable
                scrollBarFollowsViewportPastBottom: tablesColumn.lastVisibleTable !== resultTable
                onContentXChanged: tablesColumn.syncScroll(resultTable)
                onMaximumContentXChanged: tablesColumn.scrollToSharedPosition(resultTable)
            }
        }
    }
    // qmllint enable unqualified
}
