import QtQuick
import QtQuick.Controls
import QtTest
import Ostrel.App

// The two headline assays, each from a new protocol to its exported result, done in the
// application's own window on the simulated readers it starts with: a Miravex immunoassay fitted
// with a four-parameter curve over a plate laid out in the editor, and a Pelquin regression read
// cuvette by cuvette. Every step is a click or a key on what the window shows; the controllers
// are only read to see what became of it.
TestCase {
    id: testCase
    name: "WindowFlows"
    when: windowShown

    WindowDriver {
        id: user
        testCase: testCase
    }

    Component { id: mainWindow; Main {} }
    ShownWindows {
        id: shownWindows
        testCase: testCase
    }

    function initTestCase() {
        tryVerify(() => !ProtocolController.loading);
        AppController.settings.showWelcomePage = false;
    }

    // The readers the application starts with when none is attached, which also make their
    // protocol types known; the window as a lab's screen shows it.
    function cleanup() {
        shownWindows.destroyAll();
    }

    function init() {
        bench.unplug_all();
        bench.add("pelquin");
        bench.add("miravex");
        user.window = shownWindows.create(mainWindow);
        user.window.width = 1280;
        user.window.height = 800;
        tryVerify(() => user.window.contentItem.width === 1280 && user.shown("navigationButton0") !== null);
    }

    // --- The protocols page ------------------------------------------------------------------

    // Runs the current protocol from the protocols page; gives the readout page's workflow.
    function run() {
        const action = user.waitFor("runButtonAction");
        tryVerify(() => action.enabled, 20000, "Run is enabled: " + user.shown("runButton").disabledReason);
        user.click(action);
        tryVerify(() => ReadoutController.current_workflow !== null, 20000, "the readout starts");
        return ReadoutController.current_workflow;
    }

    // The simulated reader's slot button on the running reader's card, as the window shows it now.
    function slotButton() {
        return user.shown("simulatedSlotButton");
    }

    // --- The plate layout --------------------------------------------------------------------

    function wellPoint(plate, well) {
        const pitch = plate.pitchPx;
        return Qt.point(plate.leftPadding + (well % 12) * pitch + pitch / 2,
                        plate.topPadding + Math.floor(well / 12) * pitch + pitch / 2);
    }

    // Presses on the first well, moves over the wells to the last and releases there, as a hand
    // paints a block.
    function paint(plate, from, to) {
        user.bringIntoView(plate);
        const start = wellPoint(plate, from);
        mouseMove(plate, start.x, start.y);
        mousePress(plate, start.x, start.y);
        const end = wellPoint(plate, to);
        const steps = 6;
        for (let step = 1; step <= steps; ++step)
            mouseMove(plate, start.x + (end.x - start.x) * step / steps, start.y + (end.y - start.y) * step / steps);
        mouseRelease(plate, end.x, end.y);
    }

    // The chip of the component named `name` under `root`, as shown now.
    function chip(root, name) {
        return () => user.firstShown(root, item => item instanceof AssayComponentButton && item.name === name);
    }

    // What the plate layout says of the well: its component's name and its row number from 1.
    function wellContent(protocol, well) {
        const model = protocol.plateLayoutModel;
        const index = model.index(well, 0);
        return [model.data(index, PlateLayoutModel.NameRole), model.data(index, PlateLayoutModel.RowIndexRole) + 1];
    }

    // --- The results page --------------------------------------------------------------------

    // The result page once the run's result is evaluated and its graph shows.
    function evaluatedResult() {
        user.waitUntil(() => ResultController.current_assay !== null
                  && ResultController.current_assay.workflowState === BaseAssay.Finished
                  && !ResultController.current_assay.evaluationRunning, 60000, "the run ends in an evaluated result");
        const graph = user.waitFor("regressionGraphContainer", null, 20000);
        tryVerify(() => !graph.graphLoading && graph.plotLoader.item !== null, 20000, "the graph is drawn");
        return graph;
    }

    // The curves the result's plot shows, by name. QML does not name the curve model's roles:
    // name, colour, hidden from the first on.
    function shownCurves() {
        const curves = ResultController.regressionPlot.curves;
        const shown = [];
        for (let row = 0; row < curves.rowCount(); ++row) {
            const index = curves.index(row, 0);
            if (!curves.data(index, Qt.UserRole + 3))
                shown.push(curves.data(index, Qt.UserRole + 1));
        }
        return shown;
    }

    // Save As, the format, then the file dialog with a typed name.
    function exportResult(format, name) {
        const saveAs = user.waitFor("saveAsButton");
        user.click(saveAs);
        const popup = findChild(saveAs, "exportPopup");
        tryCompare(popup, "opened", true);
        user.click(findChild(popup.contentItem, "exportFormat" + format));
        tryCompare(popup, "visible", false);
        user.chooseTyped("fileExportDialog", name, saveAs);
        verify(!user.shown("exportError"), "the export says no failure");
    }

    // The CSV's rows of the section headed `title`, without the title and the column header.
    function csvSection(text, title) {
        const lines = text.split(/\r?\n/);
        const start = lines.indexOf(title);
        verify(start >= 0, "the CSV has a section " + title);
        const rows = [];
        for (let line = start + 2; line < lines.length && lines[line] !== ""; ++line)
            rows.push(lines[line]);
        return rows;
    }

    // The road's CSV export against the one frozen when the road was first walked. The times of the
    // run follow the clock, and a simulated reader's serial number counts the readers plugged in
    // before it: they stand as "{time}" and "{n}".
    function compareFrozen(text, fixture) {
        const stable = text.replace(/\d{4}-\d{2}-\d{2} \d{2}:\d{2}/g, "{time}")
            .replace(/\d{1,2}\/\d{1,2}\/\d{2} \d{1,2}:\d{2}\s[AP]M/g, "{time}")
            .replace(/-SIM-\d+/g, "-SIM-{n}");
        verify(bench.matches_frozen(stable, fixture),
               "the export is " + fixture + ", byte for byte (the one written is left beside the test)");
    }

    function test_miravexImmunoassay() {
        const protocol = user.newProtocol("Road immunoassay", "Fluorescence");
        verify(protocol instanceof MiravexProtocol);
        user.picture("miravex_new");

        // A standard curve fitted with four parameters.
        const evaluation = user.waitFor("evaluationBar");
        user.bringIntoView(evaluation);
        user.chooseSegment(evaluation, "Quantitative");
        tryCompare(protocol, "analysis", Protocol.Regression);
        const fitting = user.waitFor("fittingCombo");
        user.bringIntoView(fitting);
        user.chooseInCombo(fitting, "4PL Regression");
        tryCompare(protocol, "fittingMode", Protocol.FourPLRegression);
        user.picture("miravex_analysis");

        // Column 1 blanks, columns 2 and 3 the eight standards in duplicate across, the samples after.
        const editor = user.waitFor("plateLayoutEditor");
        const plate = user.waitFor("plateView", editor);
        user.bringIntoView(plate);
        user.click(chip(editor, "Blank"));
        paint(plate, 0, 84);
        user.click(chip(editor, "Standard"));
        paint(plate, 1, 85);
        // The chip stays chosen; the duplicates start again from the first standard.
        const nextIndex = user.waitFor("nextIndexField", editor);
        user.clickTo(nextIndex, () => nextIndex.activeFocus, "the next index takes the keys");
        user.retype("1");
        user.waitUntil(() => nextIndex.text === "1", 5000, "the next index is 1");
        paint(plate, 2, 86);
        user.click(chip(editor, "Sample"));
        paint(plate, 3, 95);
        user.picture("miravex_plate");
        compare(wellContent(protocol, 84)[0], "Blank");
        compare(wellContent(protocol, 13), ["Standard", 2]);
        compare(wellContent(protocol, 14), ["Standard", 2]);

        // The standards' concentrations, one after another down the table.
        const components = user.waitFor("assayComponentsEditor");
        user.click(chip(components, "Standard"));
        const table = user.waitFor("standardsEditor", components);
        user.waitUntil(() => table.model !== null && table.model.rowCount() === 8, 10000, "the eight standards are listed");
        user.click(user.waitFor("valueField", table));
        for (const concentration of ["100", "50", "25", "12.5", "6.25", "3.125", "1.5625", "0.78125"]) {
            user.retype(concentration);
            keyClick(Qt.Key_Down);
        }
        user.picture("miravex_standards");

        // Run on the simulated Miravex; the plate goes in from its card.
        run();
        user.waitSettled(slotButton, "the reader's card is settled");
        user.picture("miravex_readout");
        user.clickTo(slotButton, () => slotButton().text === "Remove Plate", "the plate goes in");
        // The readout asks for the plate and goes on when told.
        user.click(user.waitFor("confirmRunButton"));

        const graph = evaluatedResult();
        compare(ResultController.fitFailure, "", "the curve is fitted");
        user.bringIntoView(graph);
        // The software renderer of the offscreen tests draws no curves: the plot is asked what it shows.
        verify(shownCurves().includes("Concentration Curve"), "the fitted curve shows: " + shownCurves());
        compare(user.waitFor("fittingParameterView", graph).rows, 4, "the curve's four parameters show");
        user.picture("miravex_result");

        exportResult("csv", "road-immunoassay");
        verify(bench.exists("road-immunoassay.csv"), "the typed name gets its extension");
        compareFrozen(bench.read("road-immunoassay.csv"), "window_immunoassay.csv");
        const samples = csvSection(bench.read("road-immunoassay.csv"), "Sample");
        compare(samples.length, 72, "a row per sample");
        // The simulated plate holds sample n at n, row by row from A4.
        for (const row of samples) {
            const fields = row.split(",");
            const position = fields[1];
            const truth = (position.charCodeAt(0) - 65) * 9 + Number(position.slice(1)) - 3;
            verify(Math.abs(Number(fields[fields.length - 1]) - truth) <= 0.01 * truth,
                   "the sample in " + position + " has its concentration: " + row);
        }

        // The result file goes out under a typed name and comes back as the same result.
        const original = ResultController.current_assay;
        const extension = ResultController.assayFileExtension;
        exportResult(extension, "road-immunoassay");
        const file = "road-immunoassay." + extension;
        user.waitUntil(() => bench.exists(file), 10000, "the typed name gets the result file's extension");
        const selector = user.shown("resultSelector");
        const listed = ResultController.assays.rowCount();
        user.click(user.waitFor("importButton", selector));
        user.chooseTyped("fileImportDialog", file, selector);
        verify(!user.shown("importError"), "the import says no failure");
        user.waitUntil(() => ResultController.current_assay !== original, 20000, "the imported result is shown");
        const imported = ResultController.current_assay;
        user.waitUntil(() => !imported.evaluationRunning && !ResultController.resultModelsUpdating, 20000,
                       "the imported result settles");
        compare(imported.name, original.name);
        user.waitUntil(() => ResultController.assays.rowCount() === listed + 1, 10000, "the imported result is listed");
        const importedGraph = user.waitFor("regressionGraphContainer", null, 20000);
        tryVerify(() => !importedGraph.graphLoading && importedGraph.plotLoader.item !== null, 20000,
                  "the imported result's graph is drawn");
        verify(shownCurves().includes("Concentration Curve"), "the imported curve shows: " + shownCurves());
        user.picture("miravex_imported");
        exportResult("csv", "road-immunoassay-imported");
        compare(csvSection(bench.read("road-immunoassay-imported.csv"), "Sample"), samples,
                "the imported result lists the same concentrations");
    }

    // The first of the readings model's roles, which QML does not name.
    readonly property int statusRole: Qt.UserRole + 1

    // The readings of the running single-cuvette readout that are taken, the cuvette out or not.
    function readCount() {
        const workflow = ReadoutController.current_workflow;
        const model = workflow ? workflow.measurementModel : null;
        let count = 0;
        for (let row = 0; model && row < model.rowCount(); ++row)
            if ([ReadoutsModel.Done, ReadoutsModel.WaitingForCuvetteRemovalOrRemeasure]
                    .includes(Number(model.data(model.index(row, 0), statusRole))))
                ++count;
        return count;
    }

    // Puts the next cuvette in from the reader's card, waits for its reading and takes it out.
    function readNextCuvette() {
        const read = readCount();
        const what = "cuvette " + (read + 1);
        // The user puts the cuvette in once the readout asks for it.
        user.waitUntil(() => slotButton()?.text === "Insert Cuvette"
                       && user.firstShown(user.window.contentItem,
                                          item => item.objectName === "statusText" && item.text === "Waiting for") !== null,
                       20000, "the readout waits for " + what);
        user.clickTo(slotButton, () => readCount() === read + 1, what + " is read");
        compare(slotButton().text, "Remove Cuvette", what + " stays in until taken out");
        user.clickTo(slotButton, () => slotButton().text === "Insert Cuvette", what + " is taken out");
    }

    function test_pelquinRegression() {
        const protocol = user.newProtocol("Road nitrate", "Absorbance");
        verify(protocol instanceof PelquinProtocol);
        // A new protocol measures each cuvette as it goes in: the run below inserts and removes
        // them on the simulated reader's card, as the user does at the reader.
        verify(user.waitFor("automaticMeasurementRow").checked, "Automatic Measurement shows on");
        verify(protocol.automaticMeasurement, "Automatic Measurement is on");
        user.typeInto(user.waitFor("wavelengthField"), "405");
        keyClick(Qt.Key_Tab);
        tryCompare(protocol, "wavelength", 405);

        // A linear regression over a blank and the standards 10, 20, 40 and 80, typed into new rows.
        const evaluation = user.waitFor("evaluationBar");
        user.bringIntoView(evaluation);
        user.chooseSegment(evaluation, "Quantitative");
        user.chooseSegment(user.waitFor("analysisBar"), "Regression");
        tryCompare(protocol, "analysis", Protocol.Regression);
        const fitting = user.waitFor("fittingCombo");
        user.bringIntoView(fitting);
        user.chooseInCombo(fitting, "Linear Regression");
        const blank = user.waitFor("optionCheck", user.waitFor("withBlank"));
        user.bringIntoView(blank);
        user.picture("pelquin_analysis");
        user.click(blank);
        tryCompare(protocol, "withBlank", true);
        const table = user.waitFor("standardsTable");
        const standards = () => ProtocolController.standardsModel;
        const concentrations = [10, 20, 40, 80];
        // Add opens the first row; Return after a concentration opens the next one.
        user.click(() => user.shownIn(table, "addRowButton"));
        for (let n = 0; n < concentrations.length; ++n) {
            user.waitUntil(() => standards().rowCount() === n + 1, 10000, "standard " + (n + 1) + " is added");
            // The keys go on once the new, empty row holds them.
            user.waitUntil(() => user.firstShown(table, item => item.objectName === "valueField" && item.activeFocus
                                                 && item.text === "") !== null,
                           10000, "standard " + (n + 1) + "'s field takes the keys");
            user.typeText(String(concentrations[n]));
            keyClick(n + 1 < concentrations.length ? Qt.Key_Return : Qt.Key_Tab);
            user.waitUntil(() => standards().data(standards().index(n, 0), StandardsModel.ValueRole) === concentrations[n],
                           10000, "standard " + (n + 1) + " is " + concentrations[n]);
        }
        compare(standards().rowCount(), concentrations.length);
        user.picture("pelquin_standards");

        run();
        // The blank, the four standards, then four samples.
        for (let n = 0; n < 9; ++n) {
            readNextCuvette();
            if (n === 4)
                user.picture("pelquin_readout");
        }
        const finish = user.waitFor("stepButton");
        compare(finish.text, "Finish Readout");
        user.click(finish);

        const graph = evaluatedResult();
        compare(ResultController.fitFailure, "", "the line is fitted");
        user.bringIntoView(graph);
        verify(shownCurves().includes("Concentration Curve"), "the fitted line shows: " + shownCurves());
        compare(user.waitFor("fittingParameterView", graph).rows, 2, "the line's two parameters show");
        user.picture("pelquin_result");

        exportResult("csv", "road-nitrate");
        compareFrozen(bench.read("road-nitrate.csv"), "window_nitrate.csv");
        const samples = csvSection(bench.read("road-nitrate.csv"), "Sample");
        // The simulated cuvettes after the standards hold 5, 15, 30 and 60.
        compare(samples.length, 4, "a row per sample");
        const truths = [5, 15, 30, 60];
        for (let n = 0; n < samples.length; ++n) {
            const fields = samples[n].split(",");
            // 5 lies below the lowest standard: it is marked as extrapolated.
            const concentration = Number(fields[fields.length - 1].replace(/^\* /, ""));
            verify(Math.abs(concentration - truths[n]) <= 0.01 * truths[n],
                   "sample " + (n + 1) + " has its concentration: " + samples[n]);
        }

        // The protocol goes out under a typed name and comes back as a protocol of its own.
        user.click(user.shown("navigationButton0"));
        user.waitUntil(() => ProtocolController.current_protocol === protocol && !ProtocolController.protocolUiUpdating,
                       20000, "the protocol is shown");
        user.click(user.waitFor("exportButton"));
        // The protocols page makes its file dialogs when asked.
        const page = user.shown("protocolPageLoader").item;
        user.chooseTyped("protocolExportDialog", "nitrate-protocol", page);
        const file = "nitrate-protocol." + ProtocolController.protocolFileExtension;
        user.waitUntil(() => bench.exists(file), 10000, "the typed name gets its extension");
        const listed = ProtocolController.protocols.rowCount();
        user.click(user.waitFor("importButton"));
        user.chooseTyped("protocolImportDialog", "nitrate-protocol", page);
        user.waitUntil(() => ProtocolController.protocols.rowCount() === listed + 1
                       && ProtocolController.current_protocol !== protocol && !ProtocolController.protocolUiUpdating,
                       20000, "the protocol is imported and shown");
        const imported = ProtocolController.current_protocol;
        verify(imported instanceof PelquinProtocol);
        compare(imported.name, protocol.name);
        compare(imported.wavelength, 405);
        compare(imported.analysis, Protocol.Regression);
        compare(imported.withBlank, true);
        compare(standards().rowCount(), concentrations.length);
        for (let n = 0; n < concentrations.length; ++n)
            compare(standards().data(standards().index(n, 0), StandardsModel.ValueRole), concentrations[n]);
        user.picture("pelquin_imported");
    }
}
