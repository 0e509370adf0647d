import QtQuick
import QtQuick.Controls
import QtTest
import Ostrel.App

// A value still being typed when the user acts, in the application's own window on the simulated
// readers it starts with: whatever the action makes (a run, a file, a copy, a result evaluated
// again) holds what was typed; a text its field cannot take stops the action, and the field says
// why; and keys typed right after a click go where the click led, not into the field left.
// Every step is a click or a key on what the window shows; the controllers are only read.
TestCase {
    id: testCase
    name: "WindowEdits"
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

    // The protocols a test made, removed after it.
    property var made: []

    function initTestCase() {
        tryVerify(() => !ProtocolController.loading);
        AppController.settings.showWelcomePage = false;
    }

    function init() {
        bench.unplug_all();
        bench.add("pelquin");
        bench.add("miravex");
        user.window = shownWindows.create(mainWindow);
        user.window.width = 1280;
        user.window.height = 800;
        tryVerify(() => user.window.contentItem.width === 1280 && user.shown("navigationButton0") !== null);
        user.dismissNotices();
    }

    function cleanup() {
        while (ReadoutController.current_workflow !== null)
            ReadoutController.abort_current_workflow();
        ResultController.current_assay = null;
        while (made.length > 0) {
            const protocol = made.pop();
            ProtocolController.current_protocol = protocol;
            tryVerify(() => ProtocolController.current_protocol === protocol && !ProtocolController.protocolUiUpdating);
            ProtocolController.delete_current_protocol();
        }
        shownWindows.destroyAll();
    }

    // --- The protocols page ------------------------------------------------------------------

    function newProtocol(name, measurementType) {
        const protocol = user.newProtocol(name, measurementType);
        made.push(protocol);
        return protocol;
    }

    // The window's root: its content and, above it, the popups and tool tips.
    function overlaid() {
        return user.window.contentItem.parent ?? user.window.contentItem;
    }

    // The field that holds the keys now.
    function focused() {
        return user.window.activeFocusItem;
    }

    // Types the concentrations into new rows of the standards table, as a hand does: Add opens
    // the first row, Return after each concentration the next one; the last is left being typed.
    // Gives its field.
    function typeStandards(table, concentrations) {
        user.click(() => user.shownIn(table, "addRowButton"), "Add");
        for (let n = 0; n < concentrations.length; ++n) {
            user.waitUntil(() => table.model !== null && table.model.rowCount() === n + 1, 10000,
                           "standard " + (n + 1) + " is added");
            user.waitUntil(() => focused()?.objectName === "valueField" && focused().text === "", 10000,
                           "standard " + (n + 1) + "'s field takes the keys");
            user.typeText(concentrations[n]);
            if (n + 1 < concentrations.length)
                keyClick(Qt.Key_Return);
        }
        return focused();
    }

    // A single-cuvette regression protocol at 405 nm, fitted with a line through the standards,
    // the last of them left being typed. Gives the protocol and the field being typed.
    function cuvetteRegression(name, concentrations) {
        const protocol = newProtocol(name, "Absorbance");
        user.typeInto(user.waitFor("wavelengthField"), "405");
        keyClick(Qt.Key_Tab);
        tryCompare(protocol, "wavelength", 405);
        const evaluation = user.waitFor("evaluationBar");
        user.bringIntoView(evaluation);
        user.chooseSegment(evaluation, "Quantitative");
        user.chooseSegment(user.waitFor("analysisBar"), "Regression");
        tryCompare(protocol, "analysis", Protocol.Regression);
        const fitting = user.waitFor("fittingCombo");
        user.bringIntoView(fitting);
        user.chooseInCombo(fitting, "Linear Regression");
        const field = typeStandards(user.waitFor("standardsTable"), concentrations);
        return { protocol: protocol, field: field };
    }

    // The concentrations of the current protocol's standards, as the page's model holds them.
    function storedStandards() {
        const model = ProtocolController.standardsModel;
        const values = [];
        for (let row = 0; row < model.rowCount(); ++row)
            values.push(model.data(model.index(row, 0), StandardsModel.ValueRole));
        return values;
    }

    // A fluorescence plate immunoassay whose standard component's concentrations are typed into
    // new rows, the last left being typed. Gives the protocol and the field being typed.
    function plateImmunoassay(name, concentrations) {
        const protocol = newProtocol(name, "Fluorescence");
        const evaluation = user.waitFor("evaluationBar");
        user.bringIntoView(evaluation);
        user.chooseSegment(evaluation, "Quantitative");
        tryCompare(protocol, "analysis", Protocol.Regression);
        const components = user.waitFor("assayComponentsEditor", null, 30000);
        const chip = () => user.firstShown(components, item => item instanceof AssayComponentButton && item.name === "Standard");
        user.clickTo(chip, () => chip().selected, "the standards are chosen");
        const field = typeStandards(user.waitFor("standardsEditor", components), concentrations);
        return { protocol: protocol, field: field };
    }

    // Clicks Run once it is enabled.
    function clickRun() {
        const action = user.waitFor("runButtonAction");
        user.waitUntil(() => action.enabled, 20000, "Run is enabled: " + user.shown("runButton").disabledReason);
        user.click(action);
    }

    // The simulated reader's slot button on the running reader's card, as the window shows it now.
    function slotButton() {
        return user.shown("simulatedSlotButton");
    }

    // The readings model's roles, which QML does not name.
    readonly property int statusRole: Qt.UserRole + 1
    readonly property int withConcentrationRole: Qt.UserRole + 6
    readonly property int concentrationRole: Qt.UserRole + 7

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

    // The concentrations of the standards the running single-cuvette readout listed, in the order
    // they were read: the list shows the newest first.
    function readoutStandards() {
        const model = ReadoutController.current_workflow.measurementModel;
        const values = [];
        for (let row = model.rowCount() - 1; row >= 0; --row) {
            const index = model.index(row, 0);
            if (model.data(index, withConcentrationRole))
                values.push(Number(model.data(index, concentrationRole)));
        }
        return values;
    }

    // Puts the next cuvette in from the reader's card, waits for its reading and takes it out.
    function readNextCuvette() {
        const read = readCount();
        const what = "cuvette " + (read + 1);
        user.waitUntil(() => slotButton()?.text === "Insert Cuvette"
                       && user.firstShown(user.window.contentItem,
                                          item => item.objectName === "statusText" && item.text === "Waiting for") !== null,
                       20000, "the readout waits for " + what);
        user.clickTo(slotButton, () => readCount() === read + 1, what + " is read");
        user.clickTo(slotButton, () => slotButton().text === "Insert Cuvette", what + " is taken out");
    }

    // The curves the result's plot shows, by name: the curve model's roles are not named in QML.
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

    // In the open file dialog of that name, types the test's folder and Enter, finds the name it
    // proposes, and takes it. Gives the proposed name.
    function takeProposedName(dialogName, root) {
        const dialog = user.openedDialog(dialogName, root);
        const field = findChild(dialog.contentItem, "fileNameTextField");
        const proposed = field.text;
        user.retype(bench.folder_path());
        keyClick(Qt.Key_Return);
        tryCompare(dialog, "currentFolder", bench.file(""), 20000);
        user.retype(proposed);
        user.clickTo(findChild(dialog.contentItem, "fileDialogAcceptButton"), () => dialog.visible !== true,
                     "the dialog takes the proposed name and closes");
        return proposed;
    }

    // --- Each action with a value still being typed --------------------------------------------

    // Run with the last standard still being typed: the readout reads it, and the result is a
    // standard curve through it.
    function runTaken() {
        const setup = cuvetteRegression("Typed run", ["0", "10", "20", "40", "80"]);
        clickRun();
        user.waitUntil(() => ReadoutController.current_workflow !== null, 20000, "the readout starts");
        // The five standards, then a sample: the readout may end after it.
        for (let n = 0; n < 6; ++n)
            readNextCuvette();
        compare(readoutStandards(), [0, 10, 20, 40, 80], "the readout reads the standard being typed");
        const finish = user.waitFor("stepButton");
        user.waitUntil(() => finish.text === "Finish Readout", 20000, "the readout can be finished");
        user.click(finish);
        user.waitUntil(() => ResultController.current_assay !== null
                       && ResultController.current_assay.workflowState === BaseAssay.Finished
                       && !ResultController.current_assay.evaluationRunning, 60000, "the run ends in an evaluated result");
        compare(ResultController.fitFailure, "", "the result fits a line through the standards");
        const graph = user.waitFor("regressionGraphContainer", null, 20000);
        tryVerify(() => !graph.graphLoading && graph.plotLoader.item !== null, 20000, "the graph is drawn");
        verify(shownCurves().includes("Concentration Curve"), "the standard curve shows: " + shownCurves());
        user.picture("run_taken");
    }

    // The current protocol exported with Export under the name the dialog proposes; the file's
    // content.
    function exported() {
        user.click(user.waitFor("exportButton"));
        const page = user.shown("protocolPageLoader").item;
        const name = takeProposedName("protocolExportDialog", page);
        compare(name, ProtocolController.current_protocol.name + "." + ProtocolController.protocolFileExtension);
        user.waitUntil(() => bench.exists(name), 10000, "the protocol is exported");
        return bench.read_content(name);
    }

    // Export with the last standard of a plate immunoassay still being typed: the file holds it.
    function exportTaken() {
        plateImmunoassay("Typed export", ["100", "50", "12.625"]);
        verify(exported().includes("12.625"), "the exported file holds the standard being typed");
    }

    // Export with the protocol's name still being typed: the file is named by it and holds it.
    function exportNameTaken() {
        const protocol = newProtocol("Old name", "Absorbance");
        const field = user.waitFor("protocolNameField");
        user.typeInto(field, "");
        user.retype("New name");
        user.click(user.waitFor("exportButton"));
        const page = user.shown("protocolPageLoader").item;
        const name = takeProposedName("protocolExportDialog", page);
        compare(name, "New name." + ProtocolController.protocolFileExtension, "the file is named as typed");
        user.waitUntil(() => bench.exists(name), 10000, "the protocol is exported");
        verify(bench.read_content(name).includes("New name"), "the exported file holds the name being typed");
    }

    // Duplicate with the last standard still being typed: the copy and the original hold it.
    function duplicateTaken() {
        const setup = cuvetteRegression("Typed copy", ["10", "20", "45"]);
        user.click(user.waitFor("duplicateButton"));
        user.waitUntil(() => ProtocolController.current_protocol !== setup.protocol && !ProtocolController.protocolUiUpdating,
                       20000, "the copy is made and shown");
        made.push(ProtocolController.current_protocol);
        compare(storedStandards(), [10, 20, 45], "the copy holds the standard being typed");
        compare(storedProtocols.read_back(ProtocolController.current_protocol) !== null, true, "the copy is stored");
        ProtocolController.current_protocol = setup.protocol;
        tryVerify(() => !ProtocolController.protocolUiUpdating);
        compare(storedStandards(), [10, 20, 45], "the original holds it too");
    }

    // Save As with the result's name still being typed: the file is named by it and holds it.
    function saveAsTaken() {
        const result = resultReadouts.pelquin_regression();
        verify(result !== null, "the readout ends in an evaluated result");
        ResultController.current_assay = result;
        user.click(user.waitFor("navigationButton2"));
        user.waitUntil(() => !ResultController.resultModelsUpdating, 20000, "the result shows");
        const field = user.waitFor("assayNameField");
        user.typeInto(field, "");
        user.retype("Typed result");
        const saveAs = user.waitFor("saveAsButton");
        user.click(saveAs);
        const popup = findChild(saveAs, "exportPopup");
        tryCompare(popup, "opened", true);
        user.click(findChild(popup.contentItem, "exportFormat" + ResultController.assayFileExtension));
        const name = takeProposedName("fileExportDialog", saveAs);
        compare(name, "Typed result." + ResultController.assayFileExtension, "the file is named as typed");
        user.waitUntil(() => bench.exists(name), 10000, "the result is saved");
        verify(bench.read_content(name).includes("Typed result"), "the saved file holds the name being typed");
    }

    // The fitting popup's Apply with a parameter of the predefined curve still being typed: the
    // result is evaluated again on it.
    function fittingApplyTaken() {
        const result = resultReadouts.miravex_predefined();
        verify(result !== null, "the readout ends in an evaluated result");
        ResultController.current_assay = result;
        user.click(user.waitFor("navigationButton2"));
        user.waitUntil(() => !ResultController.resultModelsUpdating, 20000, "the result shows");
        const graph = user.waitFor("regressionGraphContainer", null, 20000);
        user.click(user.waitFor("changeFittingButton", graph));
        const popup = graph.fittingModePopup;
        user.waitUntil(() => popup.opened, 10000, "the fitting popup opens");
        const top = user.waitFor("parameterValue3", popup.contentItem);
        user.typeInto(top, "");
        user.retype("40000");
        user.click(user.waitFor("applyFittingButton", popup.contentItem));
        user.waitUntil(() => !popup.visible && !result.evaluationRunning, 30000, "the result is evaluated again");
        const parameters = ResultController.fitting_parameter_model;
        compare(parameters.data(parameters.index(3, 1), FittingParameterModel.ValueRole), 40000,
                "the result's curve has the parameter being typed");
    }

    function test_anActionTakesTheValueBeingTyped_data() {
        return [
            { tag: "run", act: "runTaken" },
            { tag: "export", act: "exportTaken" },
            { tag: "export name", act: "exportNameTaken" },
            { tag: "duplicate", act: "duplicateTaken" },
            { tag: "save as", act: "saveAsTaken" },
            { tag: "fitting apply", act: "fittingApplyTaken" }
        ];
    }

    // Each action taken with a value still being typed reads it in what it makes.
    function test_anActionTakesTheValueBeingTyped(data) {
        testCase[data.act]();
    }

    // --- A text its field cannot take --------------------------------------------------------

    function test_anActionRefusesATextItsFieldCannotTake_data() {
        return [
            { tag: "run", act: "run" },
            { tag: "page", act: "page" },
            { tag: "close", act: "close" }
        ];
    }

    // A letter typed into the last concentration: the action does not go on, the field keeps the
    // text and says why, and nothing runs with an empty concentration.
    function test_anActionRefusesATextItsFieldCannotTake(data) {
        const setup = cuvetteRegression("Refused " + data.tag, ["10", "20", "8e"]);
        compare(setup.field.text, "8e");
        if (data.act === "run") {
            clickRun();
        } else if (data.act === "page") {
            user.click(user.waitFor("navigationButton2"));
        } else {
            user.window.close();
            const asked = findChild(user.window.contentItem.parent ?? user.window.contentItem, "unsavedEditQuitConfirmation");
            verify(asked !== null, "the window can ask");
            user.waitUntil(() => asked.opened, 10000, "the window asks before it closes");
            user.waitSettled(asked.contentItem, "the question is settled");
            user.picture("close_asked");
            verify(user.window.visible, "the window stays");
            user.click(findChild(asked.contentItem, "cancelButton"));
            user.waitUntil(() => !asked.visible, 10000, "Cancel closes the question");
        }
        const word = "\u201C8e\u201D is not a value this field can take. Correct it, then try again.";
        let shownWord = null;
        user.waitUntil(() => (shownWord = user.withText(overlaid(), word)) !== null, 20000, "the field says why");
        user.waitSettled(shownWord, "the word is settled");
        verify(user.inWindow(shownWord), "the word shows whole");
        user.picture("refused_" + data.tag);
        compare(setup.field.text, "8e", "the field keeps what was typed");
        verify(setup.field.activeFocus, "the field keeps the keys");
        compare(ReadoutController.current_workflow, null, "nothing runs");
        verify(user.waitFor("actionBar") !== null, "the protocols page stays");
        compare(storedStandards().length, 3);
        verify(isNaN(storedStandards()[2]), "the concentration is not entered");
        user.retype("80");
        clickRun();
        user.waitUntil(() => ReadoutController.current_workflow !== null, 20000, "the readout starts once corrected");
        compare(storedStandards(), [10, 20, 80], "the corrected standard is taken");
    }

    // --- Keys typed right after a click ------------------------------------------------------

    // Add clicked below a table whose rows fill its place, and a concentration typed at once: the
    // new row comes into sight with the keys, and the protocol holds what was typed into it.
    function test_keysTypedRightAfterAddGoIntoTheNewRow() {
        const setup = plateImmunoassay("Keys into a new row", ["100", "50", "25", "12.5", "6.25"]);
        // Left and come back to, the protocol is no longer new: its warnings show, and the one of
        // a standard without a concentration takes room below the table as Add adds one.
        const protocols = user.waitFor("navigationButton0");
        user.click(user.waitFor("navigationButton2"));
        user.clickTo(protocols, () => protocols.active, "the protocols page shows again");
        const table = user.waitFor("standardsEditor");
        user.click(() => user.shownIn(table, "addRowButton"), "Add");
        user.typeText("3.125");
        user.waitUntil(() => table.model.rowCount() === 6, 10000, "a sixth standard is added");
        const field = focused();
        compare(field?.objectName, "valueField", "a concentration has the keys");
        compare(field.text, "3.125", "the keys typed after Add are in it");
        user.waitSettled(field, "the new row is settled");
        user.picture("new_row");
        verify(user.inWindow(field) && user.centreShows(field), "the new row shows");
        verify(exported().includes("3.125"), "the protocol holds the new standard");
    }

    // The name of a new protocol's first validation criterion being typed: the keys are in it.
    function criterionNameTyped(name) {
        newProtocol("Keys", "Absorbance");
        user.click(user.waitFor("newValidationButton", null, 30000));
        const field = user.waitFor("nameField", user.waitFor("criteriaList"));
        user.typeInto(field, "");
        user.retype(name);
        return field;
    }

    // No key went into the name left: it shows, set apart once left, what was typed into it.
    function nameKept(name) {
        compare(name.text.replace(/[\u2068\u2069]/g, ""), "Degraded", "no key went into the name");
    }

    // A click into the criterion's formula: the keys typed while the formula editor opens go
    // into the formula.
    function keysIntoTheFormula(name) {
        const box = user.waitFor("formulaBox", user.waitFor("criteriaList"));
        user.click(box);
        user.typeText("500");
        const editor = box.editor;
        user.waitUntil(() => editor.opened, 10000, "the formula editor opens");
        nameKept(name);
        compare(box.formula.text, "500", "the keys typed as it opened are in the formula");
        keyClick(Qt.Key_Escape);
        user.waitUntil(() => !editor.visible, 10000, "Escape closes the editor");
        const stored = storedProtocols.validation_criteria(storedProtocols.read_back(ProtocolController.current_protocol));
        compare(stored[0].formula, "500", "the formula is stored as typed");
    }

    // A click on Lock Protocol: the keys typed while its popup opens go to the popup.
    function keysIntoTheLock(name) {
        user.click(user.waitFor("lockProtocolButton"));
        user.typeText("500");
        const popup = findChild(user.waitFor("setupContent"), "lockPopup");
        user.waitUntil(() => popup.opened, 10000, "the lock popup opens");
        nameKept(name);
        keyClick(Qt.Key_Escape);
        user.waitUntil(() => !popup.visible, 10000, "Escape closes the popup");
    }

    function test_keysTypedRightAfterAClickGoWhereItLeads_data() {
        return [
            { tag: "formula editor", act: "keysIntoTheFormula" },
            { tag: "lock popup", act: "keysIntoTheLock" }
        ];
    }

    // A name typed into a new validation criterion, then a click that opens something with an
    // animation, and keys typed at once: none of them lands in the name, which is stored as typed.
    function test_keysTypedRightAfterAClickGoWhereItLeads(data) {
        const name = criterionNameTyped("Degraded");
        testCase[data.act](name);
        nameKept(name);
        const stored = storedProtocols.validation_criteria(storedProtocols.read_back(ProtocolController.current_protocol));
        compare(stored.length, 1);
        compare(stored[0].name, "Degraded", "the name is stored as typed");
    }
}
