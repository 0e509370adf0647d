import QtQuick
import QtTest
import Ostrel.App
import Ostrel.Devices

// The results page over results made by real readouts on the simulated readers: a Miravex
// immunoassay fitted with a four-parameter curve and a single-cuvette linear regression.
TestCase {
    id: testCase
    name: "ResultView"
    when: windowShown
    visible: true
    width: 1500
    height: 900

    property var immunoassay: null
    property var regression: null

    WindowDriver {
        id: user
        testCase: testCase
        window: testCase.Window.window
    }

    // A width or height given to createTemporaryObject loses to these bindings: a test that needs
    // another size sets it on the page it made.
    Component {
        id: pageComponent
        ResultView {
            width: testCase.width
            height: testCase.height
        }
    }

    function initTestCase() {
        immunoassay = resultReadouts.miravex_immunoassay();
        verify(immunoassay !== null, "the plate run ends in an evaluated result");
        regression = resultReadouts.pelquin_regression();
        verify(regression !== null, "the cuvette run ends in an evaluated result");
        tryVerify(() => ResultController.assays.rowCount() >= 2);
    }

    function cleanup() {
        ResultController.current_assay = null;
        // A test that failed midway leaves no search behind for the next.
        ResultController.assays.filter = "";
    }

    // Makes the result current and waits until the page shows its tables.
    function open(page, assay) {
        ResultController.current_assay = assay;
        tryCompare(ResultController, "resultModelsUpdating", false);
        tryCompare(ResultController, "current_assay", assay);
        const card = findChild(page, "tableContainer");
        // The tables are built off the GUI thread: on a busy machine that may take longer than five seconds.
        tryCompare(card, "tablesLoading", false, 30000);
        return card;
    }

    function tableOf(page, loaderName) {
        const loader = findChild(page, loaderName);
        tryVerify(() => loader.item !== null);
        return loader.item;
    }

    function cellText(table, row) {
        const nameTable = findChild(table, "nameTable");
        const item = nameTable.itemAtCell(Qt.point(0, row));
        return item ? findChild(item, "resultCellText").text : undefined;
    }

    function dataCellText(table, row, column) {
        const dataTable = findChild(table, "dataTable");
        const item = dataTable.itemAtCell(Qt.point(column, row));
        const label = item ? findChild(item, "resultCellText") : null;
        return label ? label.text : undefined;
    }

    // Scrolls the page so that `item` shows near the top of its viewport.
    function scrollTo(page, item) {
        const flickable = findChild(page, "resultViewContent");
        flickable.contentY = Math.max(0, item.mapToItem(flickable.contentItem, 0, 0).y - 400);
    }

    // Scrolls the page to the cell until the item in it shows: the cards above the tables may
    // still grow and push the cell out of the viewport again, as a user scrolls once more.
    function shownAfterScrolling(page, cell, item) {
        scrollTo(page, cell);
        return item.visible;
    }

    function columnOf(model, title) {
        for (let column = 0; column < model.columnCount(); ++column)
            if (model.headerData(column, Qt.Horizontal, Qt.DisplayRole) === title)
                return column;
        return -1;
    }

    function test_withoutAResultThePaneIsHidden() {
        const page = createTemporaryObject(pageComponent, testCase);
        compare(findChild(page, "resultPane").visible, false);
        const selector = findChild(page, "resultSelector");
        compare(selector.newVisible, false);
        compare(selector.title, "Results");
        wait(0);
        compare(findChild(page, "tableContainer").tablesHydrated, false, "no table is made without a result");
    }

    // A listed result is read whole as it opens: one whose stored text no longer reads stays
    // closed, the result open before stays, and the page says why.
    function test_aResultThatCannotBeReadSaysSoAndStaysClosed() {
        const page = createTemporaryObject(pageComponent, testCase);
        open(page, regression);
        const unreadable = fullDocuments.unreadable_listed_copy(immunoassay, "Unreadable plate");
        verify(unreadable !== null, "the copy is listed");
        const list = findChild(findChild(page, "resultSelector"), "documentList");
        let row = null;
        tryVerify(() => {
            for (let index = 0; index < list.count; ++index) {
                const item = list.itemAtIndex(index);
                if (item !== null && item.document === unreadable)
                    row = item;
            }
            return row !== null;
        });
        mouseClick(row);
        const error = findChild(page, "resultOpenError");
        tryCompare(error, "opened", true);
        compare(findChild(error.contentItem, "fileFailureText").text,
                "The result '\u2068Unreadable plate\u2069' could not be opened.");
        compare(findChild(error.contentItem, "fileFailureReason").text,
                "Its readings and results could not be read from the database. The result stays stored as it is: try again, or restart Kivo.");
        compare(ResultController.current_assay, regression);
        error.close();
        tryCompare(error, "visible", false);
    }

    function test_aPlateResultShowsItsTables() {
        const page = createTemporaryObject(pageComponent, testCase);
        open(page, immunoassay);
        compare(findChild(page, "resultPane").visible, true);
        compare(findChild(page, "tableContainer").tablesHydrated, true);
        const standards = tableOf(page, "standardsTableLoader");
        const samples = tableOf(page, "samplesTableLoader");
        tryCompare(standards, "rows", 8);
        tryCompare(samples, "rows", 40);
        compare(findChild(standards, "resultTableTitle").text, "Standard");
        compare(findChild(samples, "resultTableTitle").text, "Sample");
        // The cells in sight are made.
        scrollTo(page, samples);
        tryVerify(() => cellText(samples, 0) === "\u2068S1\u2069");
        compare(findChild(page, "validationTableContainer").visible, false, "the protocol has no validation");
        // Only one table shows its scroll bar at a time.
        const tables = findChild(page, "tablesColumn").resultTables;
        verify(tables.filter(table => table.scrollBarEnabled).length <= 1);
    }

    function test_aCuvetteResultShowsItsTablesWithoutAPlateCard() {
        const page = createTemporaryObject(pageComponent, testCase);
        open(page, regression);
        compare(findChild(page, "plateResultContainer").visible, false);
        compare(findChild(page, "plateResultContainer").plateAvailable, false);
        tryCompare(tableOf(page, "blanksTableLoader"), "rows", 1);
        tryCompare(tableOf(page, "standardsTableLoader"), "rows", 5);
        tryCompare(tableOf(page, "samplesTableLoader"), "rows", 3);
        compare(findChild(page, "samplesTableLoader").withLabel, true);
    }

    // The samples read beyond the standards carry the mark; the pointer on one says what it means.
    function test_aConcentrationBeyondTheStandardsIsMarkedAndExplained() {
        const beyond = resultReadouts.pelquin_beyond_standards();
        verify(beyond !== null, "the cuvette run ends in an evaluated result");
        const page = createTemporaryObject(pageComponent, testCase);
        open(page, beyond);
        const samples = tableOf(page, "samplesTableLoader");
        tryCompare(samples, "rows", 3);
        // The data table leaves the pinned name column out.
        const concentration = columnOf(ResultController.samples_result_model, "Concentration") - 1;
        verify(concentration >= 0);
        tryVerify(() => dataCellText(samples, 0, concentration) !== undefined);
        verify(!dataCellText(samples, 0, concentration).startsWith("* "), "15 mg/L lies within 5..80");
        verify(dataCellText(samples, 1, concentration).startsWith("* "), "120 mg/L lies beyond 80");
        verify(dataCellText(samples, 2, concentration).startsWith("* "), "2 mg/L lies below 5");

        const dataTable = findChild(samples, "dataTable");
        const valueAt = row => findChild(dataTable.itemAtCell(Qt.point(concentration, row)), "resultCellText");
        scrollTo(page, valueAt(1));
        const tipOf = row => findChild(valueAt(row), "extrapolatedToolTipLoader");
        compare(tipOf(1).item, null, "no tool tip before the pointer comes");
        // The page may still settle its layout after scrolling: it is scrolled again and the
        // pointer moves over the value (a move to the same spot is no move) until the value knows
        // it is pointed at.
        let nudge = 0;
        const pointAt = row => {
            const label = valueAt(row);
            nudge = 1 - nudge;
            scrollTo(page, label);
            mouseMove(label, label.width / 2 + nudge, label.height / 2);
        };
        tryVerify(() => {
            if (tipOf(1).item === null)
                pointAt(1);
            return tipOf(1).item !== null && tipOf(1).item.toolTip.visible;
        }, 30000);
        compare(tipOf(1).item.toolTip.text, "Extrapolated: outside the range of the standards' concentrations");
        const folder = bench.picture_folder();
        if (folder !== "") {
            user.waitSettled(tipOf(1).item.toolTip.contentItem, "the tool tip is settled");
            grabImage(testCase.Window.window.contentItem).save(folder + "/result_extrapolated.png");
        }
        tryVerify(() => {
            if (tipOf(1).item !== null)
                pointAt(0);
            return tipOf(1).item === null;
        });
        const plain = valueAt(0);
        compare(findChild(plain, "extrapolatedToolTipLoader").item, null, "an unmarked value explains nothing");
    }

    // Each criterion switched on has a row with its mark, its name as the user wrote it, its
    // formula and, for one that gave no outcome, why; the one switched off has none.
    function test_theValidationTableShowsEachCriterionWithItsMark() {
        const validated = resultReadouts.miravex_validated();
        verify(validated !== null, "the plate run with validation criteria ends in an evaluated result");
        const page = createTemporaryObject(pageComponent, testCase);
        open(page, validated);
        tryCompare(findChild(page, "validationTableContainer"), "visible", true);
        const view = findChild(page, "validationResultTable");
        tryCompare(view, "rows", 4);
        const table = findChild(view, "validationTable");
        const cell = (row, column, name) => {
            const item = table.itemAtCell(Qt.point(column, row));
            return item ? findChild(item, name) : null;
        };
        const expected = [
            { status: "Pass", mark: "check", name: "Blank < 500 RFU", formula: "BK[0]<500" },
            { status: "Fail", mark: "minus", name: "Top standard \u2265 41000 RFU", formula: "ST_0[0]>=41000" },
            { status: "Pass", mark: "check", name: "Top standard over blank", formula: "ST_0[0]>39000" },
            { status: "Fail", mark: "minus", name: "Top standard per blank spread", formula: "ST_0[0]/(BK[0]-BK[0])>1",
              reason: "It divides by zero or gives a number beyond any value." }
        ];
        // The table's columns come in as it takes its width.
        tryVerify(() => cell(expected.length - 1, 3, "validationReason") !== null);
        expected.forEach((row, index) => {
            compare(cell(index, 0, "validationStatus").text, row.status, "row " + index);
            compare(cell(index, 0, "validationStatusIcon").name, row.mark, "row " + index);
            compare(cell(index, 1, "validationName").text, row.name, "row " + index);
            compare(cell(index, 1, "validationName").textFormat, Text.PlainText);
            compare(cell(index, 2, "validationFormula").formula.text, row.formula, "row " + index);
            const reason = cell(index, 3, "validationReason");
            compare(reason.text, row.reason ?? "", "row " + index);
            if (row.reason !== undefined) {
                verify(reason.visible && reason.width > 0 && !reason.truncated, "row " + index);
                const button = cell(index, 2, "validationFormula");
                verify(reason.mapToItem(table.contentItem, 0, 0).x >= button.mapToItem(table.contentItem, button.width, 0).x,
                       "the reason starts after the formula's button");
            }
        });
        const model = ResultController.validation_result_model;
        compare([0, 1, 2, 3].map(column => model.headerData(column, Qt.Horizontal, Qt.DisplayRole)),
                ["Status", "Name", "Formula", "Reason"]);
        compare(model.columnCount(), 4, "the blank correction is no column of its own");
    }

    // Whether the pixel differs from the background colour enough to be drawn text.
    function isInk(image, background, x, y) {
        const pixel = image.pixel(x, y);
        return Math.abs(pixel.r - background.r) + Math.abs(pixel.g - background.g) + Math.abs(pixel.b - background.b) > 0.35;
    }

    // The colour most pixels of the image's area have.
    function backgroundOf(image, left, right, top, bottom) {
        const counts = {};
        let most = null;
        for (let y = top; y < bottom; ++y)
            for (let x = left; x < right; ++x) {
                const key = String(image.pixel(x, y));
                counts[key] = (counts[key] ?? 0) + 1;
                if (most === null || counts[key] > counts[String(most)])
                    most = image.pixel(x, y);
            }
        return most;
    }

    // A reason longer than three lines ends its third line in an ellipsis, whose dots sit low on
    // the line, instead of a word that looks like the reason's end.
    function test_aLongReasonEndsInAnEllipsis() {
        const validated = resultReadouts.miravex_validated();
        verify(validated !== null, "the plate run with validation criteria ends in an evaluated result");
        const page = createTemporaryObject(pageComponent, testCase);
        open(page, validated);
        const view = findChild(page, "validationResultTable");
        tryCompare(view, "rows", 4);
        const table = findChild(view, "validationTable");
        const reasonLabel = () => {
            const item = table.itemAtCell(Qt.point(3, 3));
            return item ? findChild(item, "validationReason") : null;
        };
        tryVerify(() => reasonLabel() !== null && reasonLabel().text !== "");
        // Narrow enough for the reason to take five lines or more.
        view.reasonWidth = Math.ceil(reasonLabel().implicitWidth / 5);
        tryVerify(() => reasonLabel() !== null && reasonLabel().width <= view.reasonWidth && reasonLabel().lineCount === 3
                  && reasonLabel().truncated, 5000, "the reason is cut after three lines");
        scrollTo(page, view);
        const reason = reasonLabel();
        user.waitSettled(reason, "the reason is settled");
        waitForRendering(reason);
        // The window as it shows, read where the reason lies.
        const image = grabImage(testCase.Window.window.contentItem);
        const box = reason.mapToItem(null, 0, 0, reason.width, reason.height);
        const left = Math.round(box.x);
        const right = Math.min(image.width, Math.round(box.x + box.width) + 2);
        const background = backgroundOf(image, left, right, Math.round(box.y), Math.round(box.y + box.height));
        const lineHeight = box.height / 3;
        const top = Math.round(box.y + 2 * lineHeight);
        const bottom = Math.min(image.height, Math.round(box.y + box.height));
        // The third line's ink: where it ends, and how high it reaches.
        let end = -1;
        let inkTop = bottom;
        let inkBottom = top;
        for (let y = top; y < bottom; ++y)
            for (let x = left; x < right; ++x)
                if (isInk(image, background, x, y)) {
                    end = Math.max(end, x);
                    inkTop = Math.min(inkTop, y);
                    inkBottom = Math.max(inkBottom, y);
                }
        verify(end >= 0, "the third line shows");
        // The last columns of the line, an ellipsis's dots wide, hold ink only low on the line.
        ellipsisMetrics.font = reason.font;
        const dotsWidth = Math.max(3, Math.round(ellipsisMetrics.advanceWidth * 0.6));
        let tailTop = bottom;
        let tailBottom = top;
        for (let y = top; y < bottom; ++y)
            for (let x = end - dotsWidth + 1; x <= end; ++x)
                if (isInk(image, background, x, y)) {
                    tailTop = Math.min(tailTop, y);
                    tailBottom = Math.max(tailBottom, y);
                }
        const lineInk = inkBottom - inkTop + 1;
        const tailInk = tailBottom - tailTop + 1;
        const folder = bench.picture_folder();
        if (folder !== "")
            image.save(folder + "/result_validation_reason.png");
        verify(tailInk <= 0.4 * lineInk, "the third line ends in ink " + tailInk + " px high of its " + lineInk
               + " px: a letter, no ellipsis");
    }

    TextMetrics {
        id: ellipsisMetrics
        text: "\u2026"
    }

    function test_theTablesFollowAnExcludedWell() {
        const page = createTemporaryObject(pageComponent, testCase);
        open(page, immunoassay);
        const samples = tableOf(page, "samplesTableLoader");
        tryCompare(samples, "rows", 40);
        const model = ResultController.samples_result_model;
        // The data table leaves the pinned name column out.
        const readout = columnOf(model, "Concentration") - 1;
        verify(readout >= 0);
        // The cells in sight are made.
        scrollTo(page, samples);
        tryVerify(() => dataCellText(samples, 0, readout) !== undefined);
        const before = dataCellText(samples, 0, readout);
        verify(before !== "Excluded");
        // A4 holds the first sample.
        ResultController.set_well_excluded(3, true);
        tryCompare(immunoassay, "evaluationRunning", false);
        tryVerify(() => dataCellText(samples, 0, readout) === "Excluded");
        ResultController.set_well_excluded(3, false);
        tryVerify(() => dataCellText(samples, 0, readout) === before);
    }

    // A kinetic run's table has a column per cycle and a row per sample: the table is laid out
    // whole, but only the cells in sight and around them are made, each where it belongs.
    function test_aLongTableMakesTheCellsInSight() {
        const kinetic = resultReadouts.miravex_kinetic(119);
        verify(kinetic !== null, "the kinetic plate run ends in an evaluated result");
        const page = createTemporaryObject(pageComponent, testCase);
        page.height = 500;
        open(page, kinetic);
        const samples = tableOf(page, "samplesTableLoader");
        tryCompare(samples, "rows", 40);
        const model = ResultController.samples_result_model;
        const columns = model.columnCount() - 1;
        verify(columns > 120, "a column per cycle");
        scrollTo(page, samples);
        const dataTable = findChild(samples, "dataTable");
        tryVerify(() => !samples.measuring && dataTable.rows > 0 && dataTable.columns > 0);
        verify(dataTable.columns < columns / 4, dataTable.columns + " of " + columns + " columns made");
        verify(dataTable.rows < samples.rows, dataTable.rows + " of " + samples.rows + " rows made");
        verify(samples.implicitHeight > samples.rows * samples.rowHeight, "the rows not made take their place");
        const made = (row, column) => {
            const item = dataTable.itemAtCell(Qt.point(column - samples.firstColumn, row - samples.firstRow));
            const label = item ? findChild(item, "resultCellText") : null;
            return label ? label.text : undefined;
        };
        const stored = (row, column) => model.data(model.index(row, column + 1), Qt.DisplayRole);
        compare(made(0, 0), stored(0, 0));
        samples.contentX = samples.maximumContentX;
        tryVerify(() => made(0, columns - 1) === stored(0, columns - 1));
        compare(dataTable.x + dataTable.width, findChild(samples, "dataFlickable").contentWidth, "the last column ends the table");
        verify(made(0, 0) === undefined, "the first column went out of sight");
    }

    // A row measured again while other cells of it come in takes the height of its last measure:
    // the table stands as high as its rows, and the next table begins below it.
    function test_aTableStandsAsHighAsItsRowsWhenMoreColumnsComeIn() {
        const kinetic = resultReadouts.miravex_kinetic(59);
        verify(kinetic !== null, "the kinetic plate run ends in an evaluated result");
        const page = createTemporaryObject(pageComponent, testCase);
        page.width = 600;
        open(page, kinetic);
        const blanks = tableOf(page, "blanksTableLoader");
        scrollTo(page, blanks);
        const dataTable = findChild(blanks, "dataTable");
        const tableArea = findChild(blanks, "tableArea");
        const stands = () => Math.abs(tableArea.height - dataTable.contentHeight) < 1;
        const says = () => "a table " + tableArea.height + " high holds rows " + dataTable.contentHeight + " high";
        tryVerify(() => !blanks.measuring && dataTable.columns > 0);
        user.waitSettled(tableArea, "the table is laid out", () => stands() || says());
        verify(dataTable.contentHeight > blanks.rowHeight, "a blank group's positions take several lines");
        const made = blanks.lastColumn;
        // Wider than the columns made and as many again beyond: more are made beside them.
        page.width = 4000;
        tryVerify(() => blanks.lastColumn > made, 5000, "more columns are made");
        user.waitSettled(tableArea, "the table is laid out", () => stands() || says());
        for (let turn = 0; turn < 10; ++turn) {
            wait(0);
            verify(stands(), says());
        }
    }

    // A blank group's positions, one per line, make its row high; scrolled out of the columns
    // made, they leave the row as high, and the tables below stay where they are.
    function test_aRowKeepsItsHeightWhileItsColumnsScroll() {
        const kinetic = resultReadouts.miravex_kinetic(59);
        verify(kinetic !== null, "the kinetic plate run ends in an evaluated result");
        const page = createTemporaryObject(pageComponent, testCase);
        open(page, kinetic);
        const blanks = tableOf(page, "blanksTableLoader");
        const samples = tableOf(page, "samplesTableLoader");
        scrollTo(page, blanks);
        const dataTable = findChild(blanks, "dataTable");
        const tableArea = findChild(blanks, "tableArea");
        const stands = () => Math.abs(tableArea.height - dataTable.contentHeight) < 1;
        const says = () => "a table " + tableArea.height + " high holds rows " + dataTable.contentHeight + " high";
        tryVerify(() => !blanks.measuring && dataTable.columns > 0);
        user.waitSettled(tableArea, "the table is laid out", () => stands() || says());
        const height = tableArea.height;
        verify(height > blanks.rowHeight, "a blank group's positions take several lines");
        const samplesY = samples.mapToItem(page, 0, 0).y;
        blanks.contentX = blanks.maximumContentX;
        tryVerify(() => blanks.firstColumn > 0, 5000, "the last columns are made");
        user.waitSettled(tableArea, "the table is laid out", () => stands() || says());
        for (let turn = 0; turn < 10; ++turn) {
            wait(0);
            compare(tableArea.height, height, "the row keeps its height");
        }
        compare(samples.mapToItem(page, 0, 0).y, samplesY, "the samples stay where they were");
        blanks.contentX = 0;
        tryVerify(() => blanks.firstColumn === 0, 5000, "the first columns are made again");
        user.waitSettled(tableArea, "the table is laid out", () => stands() || says());
        compare(tableArea.height, height);
    }

    // A plot whose card lies below the page's viewport is made but not drawn; scrolled into
    // sight, it shows the result's plot.
    function test_aPlotBeyondTheViewportIsDrawnOnceInSight_data() {
        return [
            { tag: "regression", result: () => immunoassay, card: "regressionGraphContainer",
              loader: "regressionPlotLoader", plot: () => ResultController.regressionPlot },
            { tag: "kinetic", result: () => resultReadouts.miravex_kinetic(29), card: "kineticPlotContainer",
              loader: "kineticPlotLoader", plot: () => ResultController.kineticPlot }
        ];
    }

    function test_aPlotBeyondTheViewportIsDrawnOnceInSight(data) {
        const result = data.result();
        verify(result !== null, "the plate run ends in an evaluated result");
        const page = createTemporaryObject(pageComponent, testCase);
        page.height = 500;
        open(page, result);
        const card = findChild(page, data.card);
        const loader = findChild(page, data.loader);
        tryVerify(() => loader.item !== null && loader.item.plot === data.plot(), 30000, "the plot is made");
        const flickable = findChild(page, "resultViewContent");
        // The cards above it grow to their contents first.
        tryVerify(() => card.mapToItem(flickable, 0, 0).y >= flickable.height, 20000, "the card lies below the viewport");
        user.waitSettled(page, "the page is settled");
        verify(!loader.item.visible, "the plot below the viewport is not drawn");
        scrollTo(page, card);
        tryVerify(() => card.mapToItem(flickable, 0, 0).y < flickable.height, 20000, "the card is in sight");
        verify(loader.item.visible, "the plot in sight is drawn");
        compare(loader.item.plot, data.plot());
        flickable.contentY = 0;
        tryVerify(() => !loader.item.visible, 20000, "the plot scrolled out of sight is no longer drawn");
    }

    function test_aResultRowIsRenamedAndReset() {
        const page = createTemporaryObject(pageComponent, testCase);
        open(page, regression);
        const samples = tableOf(page, "samplesTableLoader");
        tryCompare(samples, "rows", 3);
        scrollTo(page, samples);
        let cell = null;
        tryVerify(() => (cell = findChild(samples, "nameTable").itemAtCell(Qt.point(0, 1))) !== null);
        const original = cellText(samples, 1);
        verify(original !== "");
        const rename = findChild(cell, "renameResultRowButton");
        tryVerify(() => shownAfterScrolling(page, cell, rename));
        compare(findChild(cell, "resetResultRowNameButton").visible, false, "a name of its own is needed first");
        rename.clicked();
        let field = null;
        tryVerify(() => (field = findChild(cell, "renameResultRowField")) !== null && field.visible);
        compare("\u2068" + field.text + "\u2069", original);
        field.forceActiveFocus();
        field.selectAll();
        keyClick(Qt.Key_Backspace);
        keySequence("S");
        field.text = "Serum <b>7</b>";
        keyClick(Qt.Key_Return);
        tryVerify(() => cellText(samples, 1) === "\u2068Serum <b>7</b>\u2069");
        tryCompare(findChild(cell, "renameResultRowPopup"), "visible", false);
        // The re-evaluated table may have made its cells anew.
        const renamed = findChild(samples, "nameTable").itemAtCell(Qt.point(0, 1));
        const reset = findChild(renamed, "resetResultRowNameButton");
        tryVerify(() => shownAfterScrolling(page, renamed, reset));
        reset.clicked();
        tryVerify(() => cellText(samples, 1) === original);
    }

    // A long name of its own in a narrow name column wraps beside its rename and reset buttons,
    // which stand one above the other, instead of running over them.
    function test_aLongRowNameWrapsBesideItsButtons() {
        const page = createTemporaryObject(pageComponent, testCase);
        open(page, immunoassay);
        const standards = tableOf(page, "standardsTableLoader");
        scrollTo(page, standards);
        tryVerify(() => findChild(standards, "nameTable").itemAtCell(Qt.point(0, 1)) !== null);
        ResultController.set_result_row_name(ReadoutsModel.Standard, 1, "Calibrator two with a longer name");
        const label = () => {
            const cell = findChild(standards, "nameTable").itemAtCell(Qt.point(0, 1));
            return cell ? findChild(cell, "resultCellText") : null;
        };
        tryVerify(() => label() !== null && label().text.includes("Calibrator"), 10000);
        const reset = findChild(label().parent, "resetResultRowNameButton");
        tryVerify(() => reset.visible);
        user.waitSettled(label(), "the renamed row is laid out");
        const name = label();
        const buttons = reset.parent;
        verify(name.width > 0 && name.lineCount > 1, "the name wraps: " + name.width + " wide, " + name.lineCount + " lines");
        verify(name.x + Math.max(name.width, name.contentWidth) <= buttons.x,
               "the name ends at " + (name.x + name.contentWidth) + ", the buttons begin at " + buttons.x);
        ResultController.clear_result_row_name(ReadoutsModel.Standard, 1);
        tryVerify(() => label() !== null && !label().text.includes("Calibrator"), 10000);
    }

    function test_theTablesScrollTogetherAndStartAtZeroForTheNextResult() {
        const page = createTemporaryObject(pageComponent, testCase);
        page.width = 700;
        open(page, immunoassay);
        const standards = tableOf(page, "standardsTableLoader");
        const samples = tableOf(page, "samplesTableLoader");
        tryCompare(samples, "rows", 40);
        // The columns fit the page at their content's width; wider ones make them scroll.
        samples.minimumColumnWidth = 150;
        standards.minimumColumnWidth = 150;
        tryVerify(() => samples.maximumContentX > 0, 5000, "wide data columns scroll");
        compare(samples.nameColumnWidth, 100);
        scrollTo(page, samples);
        tryVerify(() => findChild(samples, "tableScrollBar").visible || findChild(standards, "tableScrollBar").visible);
        samples.contentX = 40;
        compare(standards.contentX, Math.min(40, standards.maximumContentX));
        // Columns hidden to the left: the left caret shows.
        tryCompare(samples, "leftCaretOpacity", 1);
        samples.contentX = samples.maximumContentX;
        verify(samples.isScrolledToEnd());
        open(page, regression);
        open(page, immunoassay);
        tryCompare(samples, "contentX", 0);
    }

    function test_valuesWithTheirUnitsAndTitlesFitTheirColumnsOnOneLine() {
        const page = createTemporaryObject(pageComponent, testCase);
        open(page, regression);
        const samples = tableOf(page, "samplesTableLoader");
        tryCompare(samples, "rows", 3);
        const dataTable = findChild(samples, "dataTable");
        const header = findChild(samples, "dataHeader");
        tryVerify(() => samples.contentWidths.length === dataTable.columns);
        const textColumns = dataTable.columns - samples.formulaColumns;
        tryVerify(() => dataTable.itemAtCell(Qt.point(textColumns - 1, 2)) !== null
                  && header.itemAtCell(Qt.point(textColumns - 1, 0)) !== null);
        let withUnit = 0;
        for (let column = 0; column < textColumns; ++column) {
            const title = header.itemAtCell(Qt.point(column, 0));
            tryCompare(title, "truncated", false, 1000, "title of column " + column + " " + title.text);
            for (let row = 0; row < dataTable.rows; ++row) {
                const label = findChild(dataTable.itemAtCell(Qt.point(column, row)), "resultCellText");
                compare(label.lineCount, 1, "cell " + row + "," + column + ": " + label.text);
                if (label.text.endsWith("mg/L"))
                    ++withUnit;
            }
        }
        verify(withUnit >= 3, "the samples' concentrations carry their unit");
    }

    function test_aWidePageGivesTheSpareWidthToNameAndStretchColumns() {
        const page = createTemporaryObject(pageComponent, testCase);
        page.width = 2600;
        open(page, regression);
        const samples = tableOf(page, "samplesTableLoader");
        tryCompare(samples, "rows", 3);
        tryVerify(() => samples.stretchAvailableWidth > 0);
        compare(samples.maximumContentX, 0);
        compare(samples.nameColumnWidth, 100 + samples.stretchAvailableWidth / 2);
        compare(samples.dataColumnWidth(samples.stretchColumn),
                samples.baseColumnWidth(samples.stretchColumn) + samples.stretchAvailableWidth / 2);
        compare(findChild(samples, "tableScrollBar").visible, false);
        verify(samples.isScrolledToEnd());
    }

    // The list of results keeps the width its rows need, however little the window leaves the page.
    function test_theResultListIsAtLeast300Wide_data() {
        return [{ tag: "narrow", width: 800 }, { tag: "medium", width: 1050 }, { tag: "wide", width: 1500 }];
    }

    function test_theResultListIsAtLeast300Wide(data) {
        const page = createTemporaryObject(pageComponent, testCase);
        page.width = data.width;
        open(page, immunoassay);
        user.waitSettled(page, "the page is settled");
        const selector = findChild(page, "resultSelector");
        verify(selector.width >= 300, "the list is " + selector.width + " wide");
        const pane = findChild(page, "resultPane");
        compare(pane.x + pane.width, page.width, "the result takes the rest of the page");
    }

    // A window that leaves the result little room beside the list scrolls the page sideways
    // instead of squeezing its cards: each table keeps a data column in sight beside its pinned
    // names, and the heat map its scale, whose settings open once the page is scrolled to them.
    function test_aNarrowPageScrollsSidewaysInsteadOfSqueezingItsCards() {
        const page = createTemporaryObject(pageComponent, testCase);
        page.width = 600;
        const flickable = findChild(page, "resultViewContent");
        open(page, immunoassay);
        for (const loader of ["blanksTableLoader", "standardsTableLoader", "samplesTableLoader"]) {
            const table = tableOf(page, loader);
            scrollTo(page, table);
            const dataFlickable = findChild(table, "dataFlickable");
            const dataTable = findChild(table, "dataTable");
            tryVerify(() => !table.measuring && dataTable.columns > 0, 5000, loader + " makes its data columns");
            verify(dataFlickable.width >= table.readoutColumnWidth,
                   loader + " shows " + dataFlickable.width + " px of data beside its names");
        }
        flickable.contentY = 0;
        const card = findChild(page, "plateResultContainer");
        const plateLoader = findChild(page, "plateLoader");
        tryVerify(() => plateLoader.item !== null, 30000, "the heat map is made");
        user.waitSettled(page, "the page is settled");
        const layout = findChild(page, "contentLayout");
        verify(flickable.contentWidth > flickable.width, "the page scrolls sideways");
        compare(2 * layout.x + layout.width, flickable.contentWidth, "the cards reach as far as the page scrolls");
        const settings = plateLoader.item.settingsButton;
        verify(settings.mapToItem(card, settings.width, 0).x <= card.width - card.rightPadding,
               "the scale's settings lie within the card");
        flickable.contentX = flickable.contentWidth - flickable.width;
        user.waitSettled(page, "the page is scrolled");
        user.click(settings);
        tryCompare(plateLoader.item.settingsPopup, "opened", true);
        plateLoader.item.settingsPopup.close();
    }

    function test_saveAsProposesTheName_data() {
        return [
            { tag: "plain", name: "Run #3", file: "Run #3.csv" },
            { tag: "folder", name: "../x", file: "..x.csv" },
            { tag: "backslash", name: "a\\b", file: "ab.csv" }
        ];
    }

    function test_saveAsProposesTheName(data) {
        const page = createTemporaryObject(pageComponent, testCase);
        open(page, regression);
        const kept = regression.name;
        regression.name = data.name;
        compare(page.proposedName("csv"), data.file);
        regression.name = kept;
    }

    function test_aFormatRowOpensTheExportDialog() {
        const page = createTemporaryObject(pageComponent, testCase);
        open(page, regression);
        const dialog = exportDialogFor(page, "csv");
        compare(dialog.format, ResultController.CSV);
        compare(dialog.nameFilters, ["CSV (*.csv)"]);
        compare(dialog.defaultSuffix, "csv");
        compare(findChild(dialog.contentItem, "fileNameTextField").text, regression.name + ".csv");
        compare(findChild(dialog.contentItem, "fileDialogAcceptButton").text, "Save");
        dialog.close();
    }

    // Save As, the format row, then the export dialog once it takes keys.
    function exportDialogFor(page, extension) {
        mouseClick(findChild(page, "saveAsButton"));
        const popup = findChild(page, "exportPopup");
        tryCompare(popup, "opened", true);
        const row = findChild(popup.contentItem, "exportFormat" + extension);
        compare(row.secondaryLabel, "." + extension.toUpperCase());
        mouseClick(row);
        tryCompare(popup, "visible", false);
        const dialog = findChild(page, "fileExportDialog");
        tryCompare(dialog, "opened", true);
        tryCompare(findChild(dialog.contentItem, "fileNameTextField"), "activeFocus", true);
        return dialog;
    }

    // Replaces the dialog's name by typing, as a user does after selecting it all.
    function typeName(dialog, text) {
        keyClick(Qt.Key_A, Qt.ControlModifier);
        for (const character of text)
            keyClick(character);
        compare(findChild(dialog.contentItem, "fileNameTextField").text, text);
    }

    // Types the test folder and Enter (the dialog shows it), then the name, and clicks the accept
    // button.
    function chooseTyped(dialog, name) {
        typeName(dialog, bench.folder_path());
        keyClick(Qt.Key_Return);
        tryCompare(dialog, "currentFolder", bench.file(""));
        typeName(dialog, name);
        const button = findChild(dialog.contentItem, "fileDialogAcceptButton");
        verify(button.enabled, "the typed name is taken without Enter");
        mouseClick(button);
        tryCompare(dialog, "visible", false);
    }

    function test_anExportTakesATypedName_data() {
        return [
            { tag: "csv without extension", extension: "csv", typed: "typed", file: "typed.csv" },
            { tag: "csv with extension", extension: "csv", typed: "typed-2.csv", file: "typed-2.csv" },
            { tag: "result without extension", extension: "kvr", typed: "typed", file: "typed.kvr" },
            { tag: "result with extension", extension: "kvr", typed: "typed-2.kvr", file: "typed-2.kvr" }
        ];
    }

    function test_anExportTakesATypedName(data) {
        const page = createTemporaryObject(pageComponent, testCase);
        open(page, immunoassay);
        chooseTyped(exportDialogFor(page, data.extension), data.typed);
        tryVerify(() => bench.exists(data.file) && bench.size(data.file) > 100, 5000, data.file);
        compare(findChild(page, "exportError").visible, false);
        verify(!bench.exists(".csv"), "no hidden file");
    }

    function test_anImportTakesATypedNameWithoutItsExtension() {
        const page = createTemporaryObject(pageComponent, testCase);
        open(page, regression);
        compare(ResultController.export_current_assay(bench.file("to-import.kvr"), ResultController.OSRX),
                ResultController.Succeeded);
        const rows = ResultController.assays.rowCount();
        mouseClick(findChild(page, "importButton"));
        const dialog = findChild(page, "fileImportDialog");
        tryCompare(dialog, "opened", true);
        tryCompare(findChild(dialog.contentItem, "fileNameTextField"), "activeFocus", true);
        compare(findChild(dialog.contentItem, "fileDialogAcceptButton").text, "Open");
        chooseTyped(dialog, "to-import");
        tryVerify(() => ResultController.assays.rowCount() === rows + 1);
        verify(ResultController.current_assay !== regression);
        compare(ResultController.current_assay.name, regression.name);
    }

    function test_exportsAndImportsTheResult() {
        const page = createTemporaryObject(pageComponent, testCase);
        open(page, immunoassay);
        const exportError = findChild(page, "exportError");
        page.exportTo(bench.file("immunoassay.csv"), ResultController.CSV);
        compare(exportError.visible, false);
        page.exportTo(bench.file("immunoassay.kvr"), ResultController.OSRX);
        compare(exportError.visible, false);
        const rows = ResultController.assays.rowCount();
        page.importFrom(bench.file("immunoassay.kvr"));
        tryVerify(() => ResultController.assays.rowCount() === rows + 1);
        verify(ResultController.current_assay !== immunoassay);
        compare(ResultController.current_assay.name, immunoassay.name);
        page.exportTo(bench.file("no-such-folder/x.kvr"), ResultController.OSRX);
        compare(exportError.text, "Export to '\u2068" + bench.folder_path() + "/no-such-folder/x.kvr\u2069' failed.");
        compare(exportError.informativeText, "The folder '" + bench.folder_path() + "/no-such-folder' does not exist.");
        exportError.close();
    }

    // Chosen through the import dialog: the message names the file by its path and says why.
    function test_aBrokenFileIsNotImported() {
        const page = createTemporaryObject(pageComponent, testCase);
        open(page, regression);
        bench.write("broken.kvr", "no archive");
        mouseClick(findChild(page, "importButton"));
        const dialog = findChild(page, "fileImportDialog");
        tryCompare(dialog, "opened", true);
        tryCompare(findChild(dialog.contentItem, "fileNameTextField"), "activeFocus", true);
        chooseTyped(dialog, "broken.kvr");
        const importError = findChild(page, "importError");
        tryCompare(importError, "visible", true);
        compare(importError.text, "Import from '\u2068" + bench.folder_path() + "/broken.kvr\u2069' failed.");
        compare(importError.informativeText, "This is not a Kivo file, or the file is damaged.");
        compare(ResultController.current_assay, regression);
        importError.close();
    }

    function test_whileEvaluatingNothingIsSavedOrDeleted() {
        const page = createTemporaryObject(pageComponent, testCase);
        open(page, regression);
        const saveAs = findChild(page, "saveAsButton");
        const remove = findChild(page, "deleteButton");
        mouseClick(saveAs);
        const popup = findChild(page, "exportPopup");
        tryCompare(popup, "opened", true);
        ResultController.reevaluate();
        // The result is applied on this thread: until the event loop turns, the evaluation runs.
        verify(regression.evaluationRunning);
        page.exportTo(bench.file("skipped.csv"), ResultController.CSV);
        compare(findChild(page, "exportError").text,
                "Export to '\u2068" + bench.folder_path() + "/skipped.csv\u2069' was skipped because the result is being evaluated again.");
        compare(saveAs.enabled, false);
        compare(remove.enabled, false);
        tryCompare(popup, "visible", false);
        findChild(page, "exportError").close();
        tryCompare(regression, "evaluationRunning", false);
        compare(saveAs.enabled, true);
        compare(remove.enabled, true);
        popup.close();
    }

    // A readout waiting for the user's retry after a device error still runs: its result cannot be
    // deleted under it.
    function test_aRunWaitingAfterAnErrorKeepsItsResult() {
        const page = createTemporaryObject(pageComponent, testCase);
        // The readers the results were made on stay current, closed, until another is chosen.
        ReadoutController.current_device = null;
        bench.add("pelquin");
        tryVerify(() => ReadoutController.current_device !== null && ReadoutController.current_device.isOpen);
        ReadoutController.set_default_device_protocol();
        ReadoutController.start_workflow();
        tryVerify(() => ReadoutController.current_workflow !== null);
        const workflow = ReadoutController.current_workflow;
        ResultController.current_assay = workflow.assay;
        tryVerify(() => page.assay === workflow.assay);
        const remove = findChild(page, "deleteButton");
        compare(remove.enabled, false, "while it measures");
        bench.fail_next_execution(Device.DF_AbsorbanceMeasurement, 32769, "device-error");
        bench.insert();
        tryVerify(() => workflow.error);
        compare(remove.enabled, false, "while it waits for a retry");
        const nameField = findChild(page, "assayNameField");
        const name = workflow.assay.name;
        compare(nameField.readOnly, true, "nor is it renamed");
        nameField.forceActiveFocus();
        keySequence("X");
        keyClick(Qt.Key_Return);
        compare(workflow.assay.name, name);
        ReadoutController.abort_current_workflow();
        bench.unplug_all();
        ReadoutController.current_device = null;
    }

    function test_deleteAsksFirst() {
        const page = createTemporaryObject(pageComponent, testCase);
        const doomed = resultReadouts.pelquin_regression();
        verify(doomed !== null);
        open(page, doomed);
        const rows = ResultController.assays.rowCount();
        const remove = findChild(page, "deleteButton");
        mouseClick(remove);
        const confirmation = findChild(page, "deleteConfirmation");
        tryCompare(confirmation, "opened", true);
        mouseClick(findChild(confirmation.contentItem, "cancelButton"));
        tryCompare(confirmation, "visible", false);
        compare(ResultController.current_assay, doomed);
        mouseClick(remove);
        tryCompare(confirmation, "opened", true);
        mouseClick(findChild(confirmation.contentItem, "confirmButton"));
        compare(ResultController.current_assay, null);
        compare(findChild(page, "resultPane").visible, false);
        tryVerify(() => ResultController.assays.rowCount() === rows - 1);
    }

    // A page closed while the name has the keys leaves the list sorting as rows change.
    function test_aPageClosedWhileTheNameIsTypedLeavesTheListSorting() {
        const page = createTemporaryObject(pageComponent, testCase);
        open(page, regression);
        const field = findChild(page, "assayNameField");
        mouseClick(field);
        tryCompare(field, "activeFocus", true);
        compare(ResultController.assays.dynamicSortFilter, false, "the list holds still under the typing");
        page.destroy();
        tryVerify(() => ResultController.assays.dynamicSortFilter, 20000, "the list sorts again once the page is gone");
    }

    function test_aListRowMakesItsResultCurrent() {
        const page = createTemporaryObject(pageComponent, testCase);
        const selector = findChild(page, "resultSelector");
        ResultController.assays.filter = "Immunoassay";
        tryVerify(() => ResultController.assays.rowCount() >= 1, 20000,
                  "the search lists the run named " + JSON.stringify(immunoassay.name) + " (sorting and filtering as rows change: "
                  + ResultController.assays.dynamicSortFilter + ")");
        const list = findChild(selector, "documentList");
        verify(list !== null);
        tryVerify(() => list.itemAtIndex(0) !== null);
        mouseClick(list.itemAtIndex(0));
        tryVerify(() => ResultController.current_assay !== null);
        compare(ResultController.current_assay.protocol.name, "Immunoassay 4PL");
        ResultController.assays.filter = "";
    }

    // A hundred and twenty leaves in rows of forty, each row in a test of its own
    // (tests/qml/CMakeLists.txt): all of them in one took minutes on two loaded cores.
    function test_aResultLeftWhileItsPlateIsMadeGoesQuietly_data() {
        return [
            { tag: "leaves 1 to 40", first: 0 },
            { tag: "leaves 41 to 80", first: 40 },
            { tag: "leaves 81 to 120", first: 80 }
        ];
    }

    // A result left while its heat map is still being made, at the stages of its making one pass of
    // the event loop apart: the loader deletes the half-made heat map where it stands, and the page
    // goes on. Qt 6.4 crashed there when the heat map was a layout holding layouts; the stage that
    // crashed comes in a few of a hundred leaves. More than one in twelve must find the heat map
    // still being made.
    function test_aResultLeftWhileItsPlateIsMadeGoesQuietly(data) {
        const kinetic = resultReadouts.miravex_kinetic(29);
        verify(kinetic !== null, "the kinetic plate run ends in an evaluated result");
        const rounds = 40;
        let left = 0;
        for (let round = data.first; round < data.first + rounds; ++round) {
            const page = createTemporaryObject(pageComponent, testCase);
            const loader = findChild(page, "plateLoader");
            ResultController.current_assay = round % 2 ? kinetic : immunoassay;
            // Until the heat map stands in the page while it is made, and a few passes more.
            const standing = () => loader.status === Loader.Ready
                                   || (loader.status === Loader.Loading && loader.children.length > 0);
            const deadline = Date.now() + 30000;
            while (!standing() && Date.now() < deadline)
                wait(0);
            verify(standing(), "the heat map stands in the page within 30 s");
            for (let turn = 0; turn < round % 4 && loader.status === Loader.Loading; ++turn)
                wait(0);
            if (loader.status === Loader.Loading)
                ++left;
            ResultController.current_assay = null;
            page.destroy();
            // The deletions of the page and of the half-made heat map.
            wait(0);
        }
        verify(left > rounds / 12, left + " results left while their heat map was made");
    }

    // Results opened one after another while the page still makes and lays out their cards, one
    // pass of the event loop apart and more, now and then the result closed or the page itself
    // gone and made anew: the heat map, the plots with their legends and the tables are made by
    // loaders over the next frames and replaced meanwhile. Qt 6.4 crashed there when a plot's
    // legend was a layout moved by its flickable while the page was laid out: it went on with a
    // chip of the plot replaced; that came in a few of a few hundred switches.
    function test_resultsSwitchedWhileThePageIsMadeGoQuietly_data() {
        return [
            { tag: "the result closed now and then", leave: page => { ResultController.current_assay = null; return page; } },
            { tag: "the page closed now and then", leave: page => {
                ResultController.current_assay = null;
                page.destroy();
                return createTemporaryObject(pageComponent, testCase);
            } }
        ];
    }

    function test_resultsSwitchedWhileThePageIsMadeGoQuietly(data) {
        const validated = resultReadouts.miravex_validated();
        const results = [immunoassay, validated, regression];
        let page = createTemporaryObject(pageComponent, testCase);
        for (let round = 0; round < 150; ++round) {
            ResultController.current_assay = results[round % results.length];
            for (let turn = 0; turn < Math.floor(round / results.length) % 7; ++turn)
                wait(0);
            if (round % 10 === 9) {
                page = data.leave(page);
                wait(0);
            }
        }
        // The page goes on: the last result shows whole, its plot with a chip per curve.
        open(page, immunoassay);
        const plotLoader = findChild(page, "regressionPlotLoader");
        tryVerify(() => plotLoader.item !== null && plotLoader.item.plot === ResultController.regressionPlot, 30000,
                  "the plot is made");
        const legend = findChild(plotLoader.item, "legend");
        tryCompare(legend, "count", ResultController.regressionPlot.curves.rowCount());
    }

    // The result's name typed on the page is stored once the typing pauses, while the list sorted by
    // date keeps the result where it was; leaving the field lets the list put it on top.
    function test_typingTheNameKeepsTheListStill() {
        const page = createTemporaryObject(pageComponent, testCase);
        ResultController.assays.sorting = DocumentSortFilterModel.SortByDate;
        const list = findChild(findChild(page, "resultSelector"), "documentList");
        const assayAt = index => list.itemAtIndex(index) ? list.itemAtIndex(index).model.assay : null;
        tryVerify(() => list.count >= 2 && assayAt(list.count - 1) !== null);
        const last = list.count - 1;
        const oldest = assayAt(last);
        open(page, oldest);
        const name = oldest.name;
        const field = findChild(page, "assayNameField");
        mouseClick(field);
        keyClick(Qt.Key_End);
        keyClick(Qt.Key_X);
        tryCompare(oldest, "name", name + "x");
        compare(assayAt(last), oldest, "the renamed result stays where it was while the field has the focus");
        keyClick(Qt.Key_Tab);
        tryVerify(() => assayAt(0) === oldest, 5000, "the renamed result is the newest once the field is left");
        oldest.name = name;
    }

    // Pictures of the page and its cards to look at, when KIVO_SETUP_PICTURES names a folder.
    function test_zz_pictures_data() {
        return [{ tag: "miravex", width: 1500 }, { tag: "pelquin", width: 1500 }, { tag: "narrow", width: 900 }];
    }

    function test_zz_pictures(data) {
        const folder = bench.picture_folder();
        if (folder === "")
            skip("KIVO_SETUP_PICTURES names no folder");
        const page = createTemporaryObject(pageComponent, testCase);
        page.width = data.width;
        const card = open(page, data.tag === "pelquin" ? regression : immunoassay);
        user.waitSettled(page, "the page is settled");
        grabImage(page).save(folder + "/result_" + data.tag + ".png");
        const flickable = findChild(page, "resultViewContent");
        flickable.contentY = findChild(page, "tableContainer").mapToItem(flickable.contentItem, 0, 0).y - 16;
        user.waitSettled(page, "the tables are settled");
        grabImage(page).save(folder + "/result_" + data.tag + "_tables.png");
        grabImage(card).save(folder + "/result_" + data.tag + "_tables_card.png");
        const samples = findChild(page, "samplesTableLoader").item;
        if (samples.maximumContentX > 0) {
            samples.contentX = samples.maximumContentX / 2;
            user.waitSettled(samples, "the scrolled table is settled");
            grabImage(page).save(folder + "/result_" + data.tag + "_tables_scrolled.png");
        }
        user.click(findChild(page, "saveAsButton"));
        tryCompare(findChild(page, "exportPopup"), "opened", true, 20000);
        user.waitSettled(findChild(page, "exportPopup").contentItem, "the export choices are settled");
        grabImage(page).save(folder + "/result_" + data.tag + "_save_as.png");
        findChild(page, "exportPopup").close();
        tryCompare(findChild(page, "exportPopup"), "visible", false);
        user.click(findChild(page, "deleteButton"));
        tryCompare(findChild(page, "deleteConfirmation"), "opened", true, 20000);
        grabImage(page).save(folder + "/result_" + data.tag + "_delete.png");
        findChild(page, "deleteConfirmation").close();
    }
}
