import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The results page: the stored results on the left; on the right the cards of the current result,
// chosen by its kind, and a floating bar with Save As and Delete. Everything it shows and does goes
// through ResultController. The expensive cards (plate viewer, plots, tables) are made by
// asynchronous loaders once their data exists; a ready loader stays active while the controller
// rebuilds its models for another result, so its item is rebound instead of made again.
Item {
    id: page

    // Untyped: the name comes from the document base, which the QML tools do not see.
    readonly property var assay: ResultController.current_assay
    readonly property bool evaluating: assay !== null && assay.evaluationRunning
    // Also while the readout waits for the user's retry after a device error.
    readonly property bool measuring: assay !== null && assay.completeness === BaseAssay.InProgress
    // The cards' models are rebuilt for another result, or that result is read whole first, for
    // as long as its readings are many: the busy indicators of the cards shown turn meanwhile.
    readonly property bool rebuilding: ResultController.resultModelsUpdating

    // The name an export proposes: the result's name, else its protocol's, else a generic one.
    readonly property string currentName: assay && assay.name !== "" ? assay.name
                                          : assay && assay.protocol && assay.protocol.name !== "" ? assay.protocol.name
                                          //% "Untitled Result"
                                          : qsTrId("untitled-result-name")

    // The file name a format row proposes: the name without path separators or control characters,
    // so that "../" goes nowhere; "#" or "?" stay part of the name.
    function proposedName(extension) {
        const cleaned = H.UserText.fileName(page.currentName);
        const base = cleaned.replace(/\./g, "") !== "" ? cleaned : qsTrId("untitled-result-name");
        return base + "." + extension;
    }

    // Whether the card lies in the page's viewport, wholly or in part. A plot beyond it is not
    // drawn: its curves (a kinetic plate's are tens of thousands of segments) make a long first
    // frame where the GPU is a software one, for nothing the user sees.
    function inViewport(card: Item): bool {
        const top = contentLayout.y + card.y - resultViewContent.contentY;
        return top < resultViewContent.height && top + card.height > 0;
    }

    // The file is read in the background; a failure comes back through the controller's signal.
    function importFrom(url) {
        ResultController.import_assay(url);
    }

    function exportTo(url, format) {
        const result = ResultController.export_current_assay(url, format);
        if (result === ResultController.Succeeded)
            return;
        const file = H.UserText.shown(H.FilePaths.shownPath(url));
        if (result === ResultController.SkippedEvaluating)
            //% "Export to '%1' was skipped because the result is being evaluated again."
            exportError.show(qsTrId("file-dialog-export-skipped-evaluating").arg(file), "");
        else
            //% "Export to '%1' failed."
            exportError.show(qsTrId("file-dialog-title-export-failed").arg(file), ResultController.last_file_error());
    }

    // A viewer that is ready stays while the controller rebuilds its models, to be rebound instead
    // of made again; decided when the rebuild starts, so that a loader's activity never depends on
    // its own status.
    Connections {
        target: ResultController
        function onAssay_import_failed(filename, reason) {
            //% "Import from '%1' failed."
            importError.show(qsTrId("file-dialog-title-import-failed")
                             .arg(H.UserText.shown(H.FilePaths.shownPath(filename))), reason);
        }
        function onCurrent_assay_unreadable(name) {
            //% "The result '%1' could not be opened."
            openError.show(qsTrId("result-open-failed").arg(name !== "" ? H.UserText.shown(name) : qsTrId("untitled-result-name")),
                           //% "Its readings and results could not be read from the database. The result stays stored as it is: try again, or restart Kivo."
                           qsTrId("result-open-failed-reason"));
        }
        function onResult_models_updating_changed() {
            const updating = ResultController.resultModelsUpdating;
            plateLoader.keep = updating && plateLoader.status === Loader.Ready;
            kineticPlotLoader.keep = updating && kineticPlotLoader.status === Loader.Ready;
        }
    }

    RowLayout {
        id: viewLayout
        objectName: "viewLayout"
        anchors.fill: parent
        spacing: 0

        DocumentSelector {
            id: resultList
            objectName: "resultSelector"
            Layout.fillHeight: true
            // Narrower in a narrow window, so that the plate and the graph have more room beside
            // it; at 300 the search field and the results' names keep a useful width.
            Layout.minimumWidth: 300
            Layout.preferredWidth: page.width >= 1100 ? 320 : 300
            Layout.leftMargin: H.Theme.spacing
            Layout.bottomMargin: H.Theme.spacing
            //% "Results"
            title: qsTrId("results-title")
            model: ResultController.assays
            loading: ResultController.loading || AppController.databaseMigrating
            newVisible: false
            defaultName: qsTrId("untitled-result-name")
            currentDocument: ResultController.current_assay
            documentFromModelData: modelData => modelData.assay

            // The selector writes these itself; Binding elements keep following the model after that.
            Binding on filterText {
                value: ResultController.assays.filter
            }
            Binding on sortingValue {
                value: ResultController.assays.sorting
            }

            onFilterTextChanged: ResultController.assays.filter = filterText
            onSortingValueChanged: ResultController.assays.sorting = sortingValue
            onItemClicked: modelData => ResultController.current_assay = modelData.assay
            onImportClicked: fileImportDialog.open()

            H.FileDialog {
                id: fileImportDialog
                objectName: "fileImportDialog"
                //% "Import Assay"
                title: qsTrId("file-dialog-title-import-assay")
                fileMode: H.FileDialog.OpenFile
                //% "Kivo Result"
                nameFilters: [qsTrId("file-dialog-filter-kivo-result") + " (*." + ResultController.assayFileExtension + " *.osr1a)"]
                onAccepted: page.importFrom(selectedFile)
            }
            FileFailureDialog {
                id: importError
                objectName: "importError"
            }
            FileFailureDialog {
                id: openError
                objectName: "resultOpenError"
            }
        }

        // The first result opened is read whole before the pane has cards to show its reading.
        Item {
            id: openingPane
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.assay === null && ResultController.resultOpening

            H.BusyIndicator {
                objectName: "resultOpeningIndicator"
                anchors.centerIn: parent
                running: openingPane.visible
            }
        }

        Item {
            id: resultPane
            objectName: "resultPane"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.assay !== null

            Flickable {
                id: resultViewContent
                objectName: "resultViewContent"
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                opacity: page.evaluating ? 0.5 : 1.0
                contentWidth: Math.max(width, contentLayout.implicitWidth + 2 * H.Theme.spacing)
                // The last card can always be scrolled clear of the floating action bar.
                contentHeight: contentLayout.implicitHeight + 2 * H.Theme.spacing + actionPane.height
                               + actionPane.anchors.bottomMargin + H.Theme.padding

                ColumnLayout {
                    id: contentLayout
                    objectName: "contentLayout"
                    x: H.Theme.spacing
                    y: H.Theme.spacing
                    // As wide as its cards need, at least: a narrower viewport scrolls sideways.
                    width: Math.max(resultViewContent.width - 2 * H.Theme.spacing, implicitWidth)
                    spacing: H.Theme.spacing

                    AssaySynopsis {
                        id: synopsis
                        objectName: "assaySynopsis"
                        Layout.fillWidth: true
                        assay: page.assay
                    }
                    // The list keeps its order while the result's name is typed, and sorts again
                    // once the field is left: a newer date must not pull the row away under the user.
                    // A page that goes while the field has the keys hands the list back sorting:
                    // a binding that goes leaves its last value behind.
                    Binding {
                        target: ResultController.assays
                        property: "dynamicSortFilter"
                        value: !synopsis.editingName
                    }
                    Component.onDestruction: ResultController.assays.dynamicSortFilter = true

                    ViewContainer {
                        id: plateResultContainer
                        objectName: "plateResultContainer"

                        readonly property bool plateAvailable: page.assay !== null && page.assay.protocol instanceof PlateProtocol
                                                               && ResultController.plate_result_model !== null
                                                               && ResultController.plate_result_model.measurementCount > 0
                        readonly property bool plateLoading: plateAvailable
                                                             && (page.rebuilding || plateLoader.status === Loader.Loading)
                        readonly property real plateMinHeight: {
                            const model = ResultController.plate_result_model;
                            const rows = model && model.plateRows > 0 ? model.plateRows : 8;
                            return 48 * rows / 0.84 + 60 + 16;
                        }

                        Layout.fillWidth: true
                        // The wells shrink with the page down to a size still to be read and
                        // clicked, beside their scale and its settings: a narrower page scrolls.
                        Layout.minimumWidth: widthAround(plateLoader.item ? (plateLoader.item as PlateResultViewer).leastWidth : 0)
                        visible: plateAvailable
                        //% "Plate Results"
                        title: qsTrId("plate-result-title")

                        Item {
                            implicitHeight: Math.max(plateResultContainer.plateMinHeight,
                                                     plateLoader.status === Loader.Ready && plateLoader.item ? (plateLoader.item as Item).implicitHeight : 0)

                            Loader {
                                id: plateLoader
                                objectName: "plateLoader"

                                property bool keep: false

                                width: parent.width
                                asynchronous: true
                                active: plateResultContainer.plateAvailable || keep
                                visible: item !== null
                                // Qt 6.4's qmllint reads the ids of this file as unqualified inside the loader's component.
                                // qmllint disable unqualified
                                sourceComponent: Component {
                                    PlateResultViewer {
                                        availableWidth: plateLoader.width
                                        plateResultModel: ResultController.plate_result_model
                                    }
                                }
                                // qmllint enable unqualified
                            }
                            H.BusyIndicator {
                                anchors.centerIn: parent
                                z: 1
                                running: plateResultContainer.plateLoading
                            }
                        }
                    }

                    RegressionGraphCard {
                        id: regressionGraphCard
                        Layout.fillWidth: true
                        plotDrawn: page.inViewport(regressionGraphCard)
                    }

                    ViewContainer {
                        id: kineticPlotContainer
                        objectName: "kineticPlotContainer"

                        readonly property real graphHeight: 300
                        readonly property bool graphLoading: visible
                                                             && (page.rebuilding || kineticPlotLoader.status === Loader.Loading)

                        Layout.fillWidth: true
                        visible: page.assay !== null && page.assay.isKinetic
                        //% "Graph Results"
                        title: qsTrId("regression-result-title")

                        Item {
                            implicitHeight: kineticPlotContainer.graphHeight

                            // The plot's type is the foundation's, unknown to the QML tools.
                            // qmllint disable
                            Loader {
                                id: kineticPlotLoader
                                objectName: "kineticPlotLoader"

                                property bool keep: false

                                anchors.fill: parent
                                asynchronous: true
                                active: (kineticPlotContainer.visible && ResultController.kineticPlot !== null) || keep
                                visible: item !== null
                                sourceComponent: Component {
                                    PlotViewer {
                                        visible: page.inViewport(kineticPlotContainer)
                                        implicitWidth: 400
                                        implicitHeight: 300
                                        showCurveList: false
                                        showLogXOption: false
                                        showLogYOption: false
                                        plot: ResultController.kineticPlot
                                    }
                                }
                            }
                            // qmllint enable
                            H.BusyIndicator {
                                anchors.centerIn: parent
                                z: 1
                                running: kineticPlotContainer.graphLoading
                            }
                        }
                    }

                    ViewContainer {
                        id: validationTableContainer
                        objectName: "validationTableContainer"
                        Layout.fillWidth: true
                        visible: validationResultTable.rows > 0
                        //% "Assay Validation"
                        title: qsTrId("validation-result-table-title")

                        Item {
                            implicitWidth: validationRow.implicitWidth
                            implicitHeight: validationRow.implicitHeight

                            RowLayout {
                                id: validationRow
                                anchors.left: parent.left
                                anchors.right: parent.right
                                spacing: 0

                                ValidationResultTableView {
                                    id: validationResultTable
                                    objectName: "validationResultTable"
                                    model: ResultController.validation_result_model
                                    visible: rows > 0
                                }
                                H.Spacer {
                                    Layout.preferredHeight: 1
                                }
                            }
                            H.BusyIndicator {
                                anchors.centerIn: parent
                                running: page.rebuilding && validationResultTable.rows > 0
                            }
                        }
                    }

                    ResultTablesCard {
                        id: tableContainer
                        objectName: "tableContainer"
                        Layout.fillWidth: true
                        scrollContainer: resultViewContent
                        bottomObstruction: actionPane.height + actionPane.anchors.bottomMargin + H.Theme.padding
                    }
                }
            }

            H.ScrollBar {
                objectName: "resultVerticalScrollBar"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                orientation: Qt.Vertical
                view: resultViewContent
                policy: size < 1 ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }
            H.ScrollBar {
                objectName: "resultHorizontalScrollBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                orientation: Qt.Horizontal
                view: resultViewContent
                policy: size < 1 ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }
            H.BusyIndicator {
                objectName: "evaluationIndicator"
                anchors.centerIn: parent
                z: 1
                running: page.evaluating
            }

            H.GlassPane {
                id: actionPane
                objectName: "actionPane"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: H.Theme.spacing + H.Theme.padding
                anchors.rightMargin: H.Theme.spacing + H.Theme.padding
                anchors.bottomMargin: H.Theme.spacing
                z: 2
                backdropSource: contentLayout
                radius: height
                Material.background: H.Theme.shadedBackground

                RowLayout {
                    anchors.fill: parent
                    spacing: 20

                    H.Button {
                        id: saveAsButton
                        objectName: "saveAsButton"
                        icon.name: "export"
                        //% "Save As"
                        text: qsTrId("action-save-as")
                        enabled: !page.evaluating
                        rightPadding: caretIcon.width + 2 * H.Theme.spacing
                        onEnabledChanged: {
                            if (!enabled)
                                exportPopup.close();
                        }
                        onClicked: {
                            if (H.Edits.take(saveAsButton))
                                exportPopup.open();
                        }

                        H.Icon {
                            id: caretIcon
                            anchors.right: parent.right
                            anchors.rightMargin: H.Theme.spacing
                            anchors.verticalCenter: parent.verticalCenter
                            name: "caret-down"
                            size: saveAsButton.icon.width
                            color: saveAsButton.contentColor
                        }

                        ExportFormatPopup {
                            id: exportPopup
                            y: -height - H.Theme.spacing
                            currentName: page.currentName
                            onFormatChosen: row => {
                                fileExportDialog.nameFilters = row.nameFilters;
                                fileExportDialog.defaultSuffix = row.extension;
                                fileExportDialog.format = row.format;
                                fileExportDialog.fileName = page.proposedName(row.extension);
                                fileExportDialog.open();
                            }
                        }
                        H.FileDialog {
                            id: fileExportDialog
                            objectName: "fileExportDialog"

                            property int format: ResultController.OSRX

                            //% "Export Assay"
                            title: qsTrId("file-dialog-title-export-assay")
                            fileMode: H.FileDialog.SaveFile
                            onAccepted: page.exportTo(selectedFile, format)
                        }
                        FileFailureDialog {
                            id: exportError
                            objectName: "exportError"
                        }
                    }
                    H.Button {
                        id: deleteButton
                        objectName: "deleteButton"
                        flat: true
                        icon.name: "trash"
                        Material.accent: H.Theme.errorForeground
                        //% "Delete"
                        text: qsTrId("action-delete")
                        // A result being evaluated or still measured would be written again after it went.
                        enabled: !page.evaluating && !page.measuring
                        onEnabledChanged: {
                            if (!enabled)
                                deleteConfirmation.close();
                        }
                        onClicked: deleteConfirmation.open()

                        ConfirmationPopup {
                            id: deleteConfirmation
                            objectName: "deleteConfirmation"
                            y: -height - H.Theme.spacing
                            //% "Delete the result '%1'? This cannot be undone."
                            text: qsTrId("confirm-delete-result").arg(H.UserText.shown(page.currentName))
                            actionText: qsTrId("action-delete")
                            onConfirmed: {
                                if (deleteButton.enabled)
                                    ResultController.delete_current_assay();
                            }
                        }
                    }
                    H.Spacer {
                        Layout.preferredHeight: 1
                    }
                }
            }
        }
    }

    // The export formats above Save As; a chosen row hands its settings to the export dialog.
    component ExportFormatPopup: H.GlassPopup {
        id: formats

        required property string currentName

        signal formatChosen(var row)

        objectName: "exportPopup"
        padding: 0
        clip: true
        modal: true
        dim: false

        contentItem: ListView {
            id: formatList
            objectName: "exportFormatList"

            property int currentHoveredIndex: -1
            property real maxDelegateWidth: 0

            implicitHeight: contentHeight
            implicitWidth: Math.max(maxDelegateWidth, headerItem ? headerItem.implicitWidth : 0, 260)
            interactive: false
            model: [
                //% "Export to CSV"
                { title: qsTrId("action-export-csv"), extension: "csv", format: ResultController.CSV,
                  nameFilters: ["CSV (*.csv)"] },
                //% "Save in Kivo Format"
                { title: qsTrId("action-save-osrx"), extension: ResultController.assayFileExtension,
                  format: ResultController.OSRX,
                  //% "Kivo Result"
                  nameFilters: [qsTrId("file-dialog-filter-kivo-result") + " (*." + ResultController.assayFileExtension + ")"] }
            ]
            header: Label {
                topPadding: 15
                leftPadding: 20
                rightPadding: 20
                //% "Formats"
                text: qsTrId("export-formats")
                font: H.Theme.font.small
                color: H.Theme.shadedForeground
            }

            // qmllint disable unqualified
            delegate: H.ListSelectorDelegate {
                id: exportFormatDelegate
                required property var modelData

                objectName: "exportFormat" + modelData.extension
                width: ListView.view.width
                primaryLabel: modelData.title
                secondaryLabel: "." + modelData.extension.toUpperCase()
                topRadius: 0
                bottomRadius: isLast ? 10 : 0
                leftRulerPadding: 20
                rightRulerPadding: 0
                leftPadding: 20
                rightPadding: H.Theme.padding
                bottomPadding: H.Theme.padding
                onClicked: {
                    formats.formatChosen(modelData);
                    formats.close();
                }
            }
            // qmllint enable unqualified
        }
    }
}
