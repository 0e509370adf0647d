import QtQuick
import QtQuick.Controls
import QtTest
import Ostrel.App

// The lab user's road through the application's own window, on simulated readers as they come:
// a protocol is made, named before its type is chosen, laid out and run; its result shows the
// fitted curve and a concentration for every sample, is exported as CSV under a typed name and
// read back, and saved and imported again. Everything is done with clicks and keys on what the
// window shows.
TestCase {
    id: testCase
    name: "WindowRoad"
    when: windowShown

    property var window: null

    Component { id: mainWindow; Main {} }

    function initTestCase() {
        tryVerify(() => !ProtocolController.loading);
        AppController.settings.showWelcomePage = false;
    }

    function init() {
        bench.unplug_all();
        testCase.window = createTemporaryObject(mainWindow, null);
        tryVerify(() => shown("navigationButton0") !== null);
    }

    // --- What the user sees ----------------------------------------------------------------

    // Saves the window as it shows now, popups too, where KIVO_SETUP_PICTURES names a folder.
    function picture(name) {
        const folder = bench.picture_folder();
        if (folder === "")
            return;
        const root = testCase.window.contentItem.parent ?? testCase.window.contentItem;
        grabImage(root).save(folder + "/road_" + testCase.window.width + "_" + name + ".png");
    }

    // Whether the item shows inside the window: visible, with its whole box within the window.
    function inWindow(item) {
        if (!item || !item.visible || item.width <= 0 || item.height <= 0)
            return false;
        const box = item.mapToItem(null, 0, 0, item.width, item.height);
        return box.x >= 0 && box.y >= 0 && box.x + box.width <= testCase.window.width + 0.5
            && box.y + box.height <= testCase.window.height + 0.5;
    }

    function visibleChain(item) {
        for (let at = item; at; at = at.parent)
            if (!at.visible)
                return false;
        return true;
    }

    // Qt 6.4's lists of children have a length and indices, no iterator.
    function pushChildren(stack, item) {
        const children = item.children;
        for (let i = 0; children && i < children.length; ++i)
            stack.push(children[i]);
    }

    // The first item of that name under `root` (the window when left out) that is visible.
    function shownIn(root, name) {
        const stack = [root];
        while (stack.length > 0) {
            const item = stack.shift();
            if (!item)
                continue;
            if (item.objectName === name && item.visible && visibleChain(item))
                return item;
            if (item.contentItem && item.contentItem !== item && !(item instanceof Item))
                stack.push(item.contentItem);
            pushChildren(stack, item);
        }
        return null;
    }

    function shown(name) {
        return shownIn(testCase.window.contentItem, name);
    }

    // Waits for the item of that name to show and gives it.
    function waitFor(name, root, timeout) {
        let item = null;
        try {
            tryVerify(() => (item = shownIn(root ?? testCase.window.contentItem, name)) !== null, timeout ?? 10000,
                      name + " shows");
        } catch (error) {
            picture("missing_" + name);
            throw error;
        }
        return item;
    }

    // The first visible item under `root` whose text is `text`.
    function withText(root, text) {
        const stack = [root];
        while (stack.length > 0) {
            const item = stack.shift();
            if (!item)
                continue;
            if (item.text === text && item.visible && visibleChain(item))
                return item;
            pushChildren(stack, item);
        }
        return null;
    }

    // Scrolls the scroll view of that name until the item shows whole in its view, as the wheel
    // would.
    function reveal(viewName, item) {
        const view = shown(viewName);
        // A scroll view's content item is its flickable.
        const flickable = view instanceof Flickable ? view : view.contentItem;
        const top = item.mapToItem(flickable.contentItem, 0, 0).y;
        const room = flickable.height - item.height;
        flickable.contentY = Math.max(0, Math.min(flickable.contentHeight - flickable.height,
                                                  top - Math.max(16, room / 3)));
        tryVerify(() => inWindow(item), 2000, (item.objectName || item.text) + " shows in the window");
    }

    function click(item) {
        if (!inWindow(item))
            picture("hidden_" + (item.objectName || item.text));
        verify(inWindow(item), (item.objectName || item.text) + " is in sight");
        mouseClick(item);
    }

    function typeText(text) {
        for (const character of text)
            keyClick(character);
    }

    // Chooses the entry `text` of a selection bar by clicking it.
    function chooseSegment(bar, text) {
        const segment = withText(bar, text);
        verify(segment !== null, "the bar offers " + text);
        click(segment);
    }

    // Opens the combo box and clicks its entry `text`.
    function chooseInCombo(combo, text) {
        click(combo);
        tryCompare(combo.popup, "opened", true);
        let entry = null;
        tryVerify(() => (entry = withText(combo.popup.contentItem, text)) !== null, 2000, "the list offers " + text);
        mouseClick(entry);
        tryCompare(combo.popup, "visible", false);
        compare(combo.currentText, text);
    }

    // --- The file dialogs --------------------------------------------------------------------

    function dialogPart(dialog, name) {
        return findChild(dialog.contentItem, name);
    }

    // Replaces the dialog's name by typing, as a user does after selecting it all.
    function typeName(dialog, text) {
        keyClick(Qt.Key_A, Qt.ControlModifier);
        typeText(text);
        compare(dialogPart(dialog, "fileNameTextField").text, text);
    }

    // Types the test folder and Enter, then the name, and clicks the accept button.
    function chooseTyped(dialog, name) {
        tryCompare(dialog, "opened", true);
        tryCompare(dialogPart(dialog, "fileNameTextField"), "activeFocus", true);
        typeName(dialog, bench.folder_path());
        keyClick(Qt.Key_Return);
        tryCompare(dialog, "currentFolder", bench.file(""));
        typeName(dialog, name);
        mouseClick(dialogPart(dialog, "fileDialogAcceptButton"));
        tryCompare(dialog, "visible", false);
    }

    // --- The protocols page ------------------------------------------------------------------

    // A new protocol, named before its measurement type is chosen; then the type. Gives the
    // typed protocol.
    function newProtocol(name, measurementType, container) {
        click(shown("navigationButton0"));
        const before = ProtocolController.current_protocol;
        click(waitFor("newButton"));
        tryVerify(() => ProtocolController.current_protocol !== before && ProtocolController.current_protocol !== null
                  && !ProtocolController.protocolUiUpdating, 20000, "a new protocol");
        verify(ProtocolController.current_protocol instanceof UndecidedProtocol, "the new protocol has no type yet");
        const nameField = waitFor("protocolNameField");
        click(nameField);
        typeText(name);
        chooseSegment(waitFor("measurementTypeBar"), measurementType);
        if (container !== "" && ProtocolController.current_protocol instanceof UndecidedProtocol)
            chooseSegment(waitFor("containerTypeBar"), container);
        tryVerify(() => !(ProtocolController.current_protocol instanceof UndecidedProtocol)
                  && !ProtocolController.protocolUiUpdating, 10000, "the protocol has its type");
        const protocol = ProtocolController.current_protocol;
        picture(name.replace(/ /g, "_") + "_typed");
        compare(protocol.name, name, "the name typed before the type was chosen stays");
        tryCompare(waitFor("protocolNameField"), "text", name);
        return protocol;
    }

    // --- The plate layout --------------------------------------------------------------------

    function wellPoint(plate, well) {
        const pitch = plate.pitchPx;
        return Qt.point(plate.leftPadding + (well % 12) * pitch + pitch / 2,
                        plate.topPadding + Math.floor(well / 12) * pitch + pitch / 2);
    }

    function hover(plate, well) {
        const at = wellPoint(plate, well);
        mouseMove(plate, at.x, at.y);
    }

    // Presses on the first well, moves over the others and releases on the last.
    function drag(plate, wells) {
        hover(plate, wells[0]);
        const start = wellPoint(plate, wells[0]);
        mousePress(plate, start.x, start.y);
        for (const well of wells.slice(1))
            hover(plate, well);
        const end = wellPoint(plate, wells[wells.length - 1]);
        mouseRelease(plate, end.x, end.y);
    }

    // The chip of the component named `name` among the chips under `root`.
    function chip(root, name) {
        let found = null;
        tryVerify(() => {
            const stack = [root];
            while (stack.length > 0) {
                const item = stack.shift();
                if (item instanceof AssayComponentButton && item.name === name && item.visible)
                    return (found = item) !== null;
                pushChildren(stack, item);
            }
            return false;
        }, 5000, "the chip " + name);
        return found;
    }

    function column(index) {
        const wells = [];
        for (let row = 0; row < 8; ++row)
            wells.push(row * 12 + index);
        return wells;
    }

    // --- The results page --------------------------------------------------------------------

    // Save As, then the format row, then the dialog, which saves under the typed name.
    function exportAs(extension, name) {
        const saveAs = waitFor("saveAsButton");
        tryVerify(() => saveAs.enabled, 10000);
        click(saveAs);
        const popup = findChild(testCase.window.contentItem, "exportPopup");
        tryCompare(popup, "opened", true);
        mouseClick(findChild(popup.contentItem, "exportFormat" + extension));
        tryCompare(popup, "visible", false);
        chooseTyped(findChild(testCase.window.contentItem, "fileExportDialog"), name);
        compare(findChild(testCase.window.contentItem, "exportError").visible, false);
    }

    // The CSV's lines of the category headed `title`, without the title and column header.
    function csvSection(text, title) {
        const lines = text.split(/\r?\n/);
        const start = lines.indexOf(title);
        verify(start >= 0, "the CSV has a section " + title);
        const rows = [];
        for (let line = start + 2; line < lines.length && lines[line] !== ""; ++line)
            rows.push(lines[line]);
        return rows;
    }

    // Imports the saved result file through the results page's import dialog.
    function importResult(file, name) {
        const rows = ResultController.assays.rowCount();
        const imported = ResultController.current_assay;
        click(waitFor("importButton", shown("resultSelector")));
        chooseTyped(findChild(testCase.window.contentItem, "fileImportDialog"), file);
        tryVerify(() => ResultController.assays.rowCount() === rows + 1, 10000, "the result is imported");
        verify(ResultController.current_assay !== imported);
        compare(ResultController.current_assay.name, name);
    }

    // The result page once the run's result is evaluated and its graph shows.
    function evaluatedResult() {
        tryVerify(() => ResultController.current_assay !== null
                  && ResultController.current_assay.workflowState === BaseAssay.Finished
                  && !ResultController.current_assay.evaluationRunning, 20000, "the run ends in an evaluated result");
        const graph = waitFor("regressionGraphContainer", null, 10000);
        tryVerify(() => !graph.graphLoading && graph.plotLoader.item !== null, 10000);
        return graph;
    }

    function test_aMiravexImmunoassayThroughTheWindow() {
        bench.add("miravex");
        const protocol = newProtocol("Road immunoassay", "Fluorescence", "");
        verify(protocol instanceof MiravexProtocol);

        // Quantitative, fitted with a four-parameter logistic curve.
        const evaluation = waitFor("evaluationBar");
        reveal("setupScrollView", evaluation);
        chooseSegment(evaluation, "Quantitative");
        tryCompare(protocol, "analysis", Protocol.Regression);
        const fitting = waitFor("fittingCombo");
        reveal("setupScrollView", fitting);
        chooseInCombo(fitting, "4PL Regression");
        compare(protocol.fittingMode, Protocol.FourPLRegression);
        picture("miravex_analysis");

        // Column 1 blanks, columns 2 and 3 the eight standards in duplicate, then the samples.
        const editor = waitFor("plateLayoutEditor", null, 10000);
        const plate = waitFor("plateView", editor);
        reveal("setupScrollView", plate);
        click(chip(editor, "Blank"));
        drag(plate, column(0));
        click(chip(editor, "Standard"));
        drag(plate, column(1));
        const nextIndex = waitFor("nextIndexField", editor);
        click(nextIndex);
        keyClick(Qt.Key_A, Qt.ControlModifier);
        typeText("1");
        click(chip(editor, "Standard"));
        drag(plate, column(2));
        click(chip(editor, "Sample"));
        const samples = [];
        for (let row = 0; row < 8; ++row)
            for (let col = 3; col < 12; ++col)
                samples.push(row * 12 + col);
        drag(plate, samples);
        picture("miravex_plate");

        // The standards' concentrations, typed one after another.
        const components = waitFor("assayComponentsEditor", null, 10000);
        reveal("setupScrollView", components);
        click(chip(components, "Standard"));
        const table = waitFor("standardsEditor", components);
        let field = null;
        tryVerify(() => (field = shownIn(table, "valueField")) !== null, 5000, "the first standard's field");
        click(field);
        for (const concentration of ["100", "50", "25", "12.5", "6.25", "3.125", "1.5625", "0.78125"]) {
            keyClick(Qt.Key_A, Qt.ControlModifier);
            typeText(concentration);
            keyClick(Qt.Key_Down);
        }
        picture("miravex_standards");

        // Run on the simulated reader; the plate goes in from its card.
        const run = waitFor("runButtonAction");
        tryVerify(() => run.enabled, 10000, "Run is enabled: " + shown("runButton").disabledReason);
        click(run);
        const slot = waitFor("simulatedSlotButton", null, 10000);
        picture("miravex_readout");
        click(slot);

        const graph = evaluatedResult();
        const result = ResultController.current_assay;
        compare(ResultController.fitFailure, "", "the curve is fitted");
        verify(waitFor("fittingParameterView", graph).rows > 0, "the curve's parameters show");
        verify(shownIn(graph, "fitFailurePane") === null);
        reveal("resultViewContent", graph);
        picture("miravex_result");

        exportAs("csv", "road-immunoassay");
        const csv = bench.read("road-immunoassay.csv");
        const sampleRows = csvSection(csv, "Sample");
        compare(sampleRows.length, 72, "a row per sample");
        for (const row of sampleRows)
            verify(row.indexOf("Out of Range") < 0, "every sample has a concentration: " + row);

        exportAs("kvr", "road-immunoassay");
        importResult("road-immunoassay", result.name);
    }

    // The readings of the running single-cuvette readout that are done.
    function readCount() {
        const workflow = ReadoutController.current_workflow;
        const model = workflow ? workflow.measurementModel : null;
        let count = 0;
        for (let row = 0; model && row < model.rowCount(); ++row)
            if (model.data(model.index(row, 0), ReadoutsModel.StatusRole) === ReadoutsModel.Done)
                ++count;
        return count;
    }

    // Puts the next cuvette in from the reader's card, waits for its reading and takes it out.
    function readNextCuvette() {
        const read = readCount();
        const slot = waitFor("simulatedSlotButton", null, 10000);
        compare(slot.text, "Insert Cuvette");
        click(slot);
        tryVerify(() => readCount() === read + 1, 10000, "cuvette " + (read + 1) + " is read");
        tryCompare(slot, "text", "Remove Cuvette");
        click(slot);
        tryCompare(slot, "text", "Insert Cuvette");
    }

    function test_aPelquinRegressionThroughTheWindow() {
        bench.add("pelquin");
        const protocol = newProtocol("Road nitrate", "Absorbance", "Cuvette");
        verify(protocol instanceof PelquinProtocol);
        verify(protocol.automaticMeasurement, "Automatic Measurement is on");
        const wavelength = waitFor("wavelengthField");
        click(wavelength);
        typeText("405");
        keyClick(Qt.Key_Tab);
        tryCompare(protocol, "wavelength", 405);

        const evaluation = waitFor("evaluationBar");
        reveal("setupScrollView", evaluation);
        chooseSegment(evaluation, "Quantitative");
        chooseSegment(waitFor("analysisBar"), "Regression");
        tryCompare(protocol, "analysis", Protocol.Regression);
        const fitting = waitFor("fittingCombo");
        reveal("setupScrollView", fitting);
        chooseInCombo(fitting, "Linear Regression");

        // A blank, then the standards 10, 20, 40 and 80, typed into new rows.
        const blank = waitFor("optionCheck", waitFor("withBlank"));
        reveal("setupScrollView", blank);
        picture("pelquin_blank");
        click(blank);
        tryCompare(protocol, "withBlank", true);
        const table = waitFor("standardsTable");
        const add = waitFor("addRowButton", table);
        reveal("setupScrollView", add);
        click(add);
        let field = null;
        tryVerify(() => (field = shownIn(table, "valueField")) !== null && field.activeFocus, 5000,
                  "the new standard's field takes the keys");
        const concentrations = ["10", "20", "40", "80"];
        for (let n = 0; n < concentrations.length; ++n) {
            typeText(concentrations[n]);
            keyClick(n + 1 < concentrations.length ? Qt.Key_Return : Qt.Key_Tab);
        }
        tryVerify(() => ProtocolController.standardsModel.rowCount() === 4);
        picture("pelquin_standards");

        const run = waitFor("runButtonAction");
        reveal("setupScrollView", run);
        tryVerify(() => run.enabled, 10000, "Run is enabled: " + shown("runButton").disabledReason);
        click(run);
        // The blank, the four standards, then four samples.
        for (let n = 0; n < 9; ++n) {
            readNextCuvette();
            if (n === 4)
                picture("pelquin_readout");
        }
        const finish = waitFor("stepButton");
        compare(finish.text, "Finish Readout");
        click(finish);

        const graph = evaluatedResult();
        const result = ResultController.current_assay;
        compare(ResultController.fitFailure, "", "the curve is fitted");
        verify(waitFor("fittingParameterView", graph).rows > 0, "the curve's parameters show");
        reveal("resultViewContent", graph);
        picture("pelquin_result");

        exportAs("csv", "road-nitrate");
        const sampleRows = csvSection(bench.read("road-nitrate.csv"), "Sample");
        compare(sampleRows.length, 4, "a row per sample");
        for (const row of sampleRows)
            verify(row.indexOf("Out of Range") < 0, "every sample has a concentration: " + row);

        exportAs("kvr", "road-nitrate");
        importResult("road-nitrate", result.name);
    }

    // The legend's chips of the plot viewer under `root`, as shown.
    function legendChips(root) {
        const chips = [];
        const stack = [root];
        while (stack.length > 0) {
            const item = stack.shift();
            if (item.checkable === true && item.icon && (item.icon.name === "check-circle" || item.icon.name === "circle")
                    && item.visible)
                chips.push(item);
            pushChildren(stack, item);
        }
        return chips;
    }

    function overlap(a, b) {
        const first = a.mapToItem(null, 0, 0, a.width, a.height);
        const second = b.mapToItem(null, 0, 0, b.width, b.height);
        return first.x < second.x + second.width && second.x < first.x + first.width
            && first.y < second.y + second.height && second.y < first.y + first.height;
    }

    function test_noActionIsCutOff_data() {
        return [
            { tag: "1024x700", width: 1024, height: 700 },
            { tag: "1280x720", width: 1280, height: 720 }
        ];
    }

    // At the smallest sizes a lab's screen gives the window, every action of the protocols,
    // readout and results pages shows whole, the plate shows its twelve columns and the graph's
    // legend chips stand apart.
    function test_noActionIsCutOff(data) {
        testCase.window.width = data.width;
        testCase.window.height = data.height;
        tryVerify(() => testCase.window.contentItem.width === data.width
                  && testCase.window.contentItem.height === data.height);
        bench.add("miravex");
        newProtocol("Small screen", "Fluorescence", "");
        const evaluation = waitFor("evaluationBar");
        reveal("setupScrollView", evaluation);
        chooseSegment(evaluation, "Quantitative");
        picture("small_setup_top");
        for (const name of ["exportButton", "duplicateButton", "deleteButton", "runButtonAction", "runButtonChooser"])
            verify(inWindow(waitFor(name)), name + " shows whole");
        const plate = waitFor("plateView", waitFor("plateLayoutEditor", null, 10000));
        reveal("setupScrollView", plate);
        const scroll = shown("setupScrollView");
        const view = scroll.mapToItem(null, 0, 0, scroll.width, scroll.height);
        const lastColumn = plate.mapToItem(null, wellPoint(plate, 11).x + plate.pitchPx / 2, 0);
        picture("small_setup");
        verify(lastColumn.x <= view.x + view.width, "column 12 of the plate shows");

        click(shown("navigationButton1"));
        picture("small_readout");
        verify(inWindow(waitFor("readoutDeviceList")), "the reader list shows whole");

        const result = resultReadouts.miravex_immunoassay();
        verify(result !== null);
        ResultController.current_assay = result;
        click(shown("navigationButton2"));
        for (const name of ["saveAsButton", "deleteButton"])
            verify(inWindow(waitFor(name)), name + " shows whole");
        const graph = evaluatedResult();
        reveal("resultViewContent", graph);
        picture("small_result");
        const chips = legendChips(graph);
        verify(chips.length >= 2, "the legend shows its curves");
        for (let i = 0; i < chips.length; ++i)
            for (let j = i + 1; j < chips.length; ++j)
                verify(!overlap(chips[i], chips[j]), chips[i].text + " stands apart from " + chips[j].text);
    }
}
