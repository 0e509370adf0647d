import QtQuick
import QtQuick.Controls
import QtTest
import Ostrel.App
import Ostrel.Highlight as H

// The protocols and results pages as a new lab user meets them, in the application's own window
// on the simulated readers: the plate layout drawn as painted, names shown as the lists show
// them, and a validation criterion's formula told as its field shows it. Every step is a click, a
// wheel turn or a key on what the window shows; the controllers are only read to see what became
// of it.
TestCase {
    id: testCase
    name: "WindowSetupPages"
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

    // Qt 6.4 crashes destroying a test's window while the replication picker's combo box holds
    // the keys (clearing the focus of its scope as the items go): the keys are let go first.
    function cleanup() {
        if (user.window && user.window.activeFocusItem)
            user.window.activeFocusItem.focus = false;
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

    // A new Miravex protocol evaluated with a standard curve: its layout offers the standards.
    function immunoassay(name) {
        const protocol = user.newProtocol(name, "Fluorescence");
        verify(protocol instanceof MiravexProtocol);
        const evaluation = user.waitFor("evaluationBar");
        user.bringIntoView(evaluation);
        user.chooseSegment(evaluation, "Quantitative");
        tryCompare(protocol, "analysis", Protocol.Regression);
        return protocol;
    }

    // --- The plate layout --------------------------------------------------------------------

    function wellPoint(plate, well) {
        const pitch = plate.pitchPx;
        return Qt.point(plate.leftPadding + (well % plate.cols) * pitch + pitch / 2,
                        plate.topPadding + Math.floor(well / plate.cols) * pitch + pitch / 2);
    }

    // Presses on the first well, moves over the wells to the last and releases there.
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

    function chip(root, name) {
        return () => user.firstShown(root, item => item instanceof AssayComponentButton && item.name === name);
    }

    // Picks the replication pattern on the selector's grid, as a hand does.
    function chooseReplication(editor, columns, rows) {
        const selector = user.waitFor("replicationSelector", editor);
        user.clickTo(selector, () => selector.popup.opened, "the replication picker opens");
        const grid = selector.popup.contentItem;
        const cell = Qt.point((columns - 0.5) * selector.cellSize, (rows - 0.5) * selector.cellSize);
        mouseMove(grid, cell.x, cell.y);
        mouseClick(grid, cell.x, cell.y);
        user.waitUntil(() => !selector.popup.visible, 20000, "the picker closes on " + columns + "x" + rows);
        compare(selector.displayText, columns + "x" + rows);
    }

    // Every well as the stored protocol holds it: "" or the component's label and its number.
    function storedWells(protocol) {
        const layout = storedProtocols.read_back(protocol).plateLayoutModel;
        const wells = [];
        for (let well = 0; well < layout.rowCount(); ++well) {
            const index = layout.index(well, 0);
            wells.push(layout.data(index, PlateLayoutModel.AssignedRole)
                       ? layout.data(index, PlateLayoutModel.LabelRole) + " " + (layout.data(index, PlateLayoutModel.RowIndexRole) + 1)
                       : "");
        }
        return wells;
    }

    // Every well as the plate draws it at its place: what the well on top there shows, "" for a
    // well drawn empty; a well drawn anywhere but its place shows as misplaced.
    function drawnWells(plate) {
        const grid = plate.itemAt(0).parent;
        const wells = [];
        for (let well = 0; well < plate.rows * plate.cols; ++well) {
            const centre = wellPoint(plate, well);
            const atCentre = grid.childAt(centre.x - plate.leftPadding, centre.y - plate.topPadding);
            const item = plate.itemAt(well);
            if (atCentre !== item) {
                const box = item.mapToItem(plate, 0, 0);
                wells.push("misplaced at " + Math.round(box.x) + "," + Math.round(box.y));
            } else {
                wells.push(item.hasContent && item.opacity === 1 ? item.identifier + " " + item.identifierIndex : "");
            }
        }
        return wells;
    }

    // The wells whose drawing differs from the stored layout, with both.
    function wrongWells(protocol, plate) {
        const stored = storedWells(protocol);
        const drawn = drawnWells(plate);
        const wrong = [];
        for (let well = 0; well < stored.length; ++well)
            if (drawn[well] !== stored[well])
                wrong.push(String.fromCharCode(65 + Math.floor(well / 12)) + (well % 12 + 1) + " stored "
                           + JSON.stringify(stored[well]) + ", drawn " + JSON.stringify(drawn[well]));
        return wrong;
    }

    // The blanks down column 1 in one block, the standards in pairs down columns 2 and 3, the
    // samples dragged from A4 to H12: every well is drawn as stored, also after the page is
    // scrolled away and back with the wheel.
    function test_everyPaintedWellIsDrawnAsStored() {
        const protocol = immunoassay("Drawn wells");
        const editor = user.waitFor("plateLayoutEditor");
        const plate = user.waitFor("plateView", editor);
        user.click(chip(editor, "Blank"));
        chooseReplication(editor, 1, 8);
        paint(plate, 0, 0);
        user.click(chip(editor, "Standard"));
        chooseReplication(editor, 2, 1);
        paint(plate, 1, 85);
        user.click(chip(editor, "Sample"));
        chooseReplication(editor, 1, 1);
        paint(plate, 3, 95);
        user.waitUntil(() => storedWells(protocol).filter(well => well !== "").length === 96, 20000,
                       "every well is stored");
        mouseMove(user.window.contentItem, 5, 5);
        user.waitSettled(plate, "the plate is laid out");
        compare(wrongWells(protocol, plate), [], "every well is drawn as stored");

        const page = user.scrollersOf(plate)[0];
        const scrolled = [page.contentY];
        const centre = page.mapToItem(user.window.contentItem, page.width / 2, page.height / 2);
        for (const [turns, what] of [[-4, "down"], [4, "back"]]) {
            for (let turn = 0; turn < Math.abs(turns); ++turn)
                mouseWheel(user.window.contentItem, centre.x, centre.y, 0, Math.sign(turns) * 120);
            user.waitSettled(plate, "the page comes to rest " + what);
            scrolled.push(page.contentY);
        }
        verify(scrolled[1] > scrolled[0] && scrolled[2] < scrolled[1], "the wheel scrolled the page: " + scrolled);
        user.bringIntoView(plate);
        compare(wrongWells(protocol, plate), [], "after scrolling, every well is drawn as stored");
        user.picture("drawn_wells");
    }

    // --- Names -------------------------------------------------------------------------------

    // A name pasted with a right-to-left override, as a file or a mail may hand it on.
    readonly property string overridden: "A\u202Ecod.exe\u202C B"
    // The same name as the lists show it: without the override, set apart.
    readonly property string overriddenShown: "\u2068Acod.exe B\u2069"

    // Pastes the text over the focused field's.
    function paste(text) {
        H.Clipboard.text = text;
        keyClick(Qt.Key_A, Qt.ControlModifier);
        keyClick(Qt.Key_V, Qt.ControlModifier);
        H.Clipboard.text = "";
    }

    // The Pelquin protocol's name field shows the pasted name as the list does; clicked into, it
    // edits the name as stored, and what is typed there is stored exactly.
    function test_aProtocolNameShowsAsTheListShowsIt() {
        const protocol = user.newProtocol("Plain", "Absorbance");
        verify(protocol instanceof PelquinProtocol);
        const nameField = user.waitFor("protocolNameField");
        user.typeInto(nameField, "");
        paste(testCase.overridden);
        keyClick(Qt.Key_Return);
        tryCompare(protocol, "name", testCase.overridden);
        user.typeInto(user.waitFor("supplierField"), "");
        user.waitUntil(() => !nameField.activeFocus, 20000, "the name is left");
        compare(nameField.text, testCase.overriddenShown, "the field shows the name as the list does");
        let entry = null;
        user.waitUntil(() => (entry = user.withText(user.waitFor("documentList"), nameField.text)) !== null, 20000,
                       "the list shows the name as the field does");
        verify(user.inWindow(entry), "the entry shows");
        user.picture("protocol_name_set_apart");

        user.typeInto(nameField, "");
        compare(nameField.text, testCase.overridden, "the field edits the name as stored");
        keyClick(Qt.Key_End);
        user.typeText("2");
        user.typeInto(user.waitFor("supplierField"), "");
        tryCompare(protocol, "name", testCase.overridden + "2");
        compare(storedProtocols.read_back(protocol).name, testCase.overridden + "2", "the typed name is stored exactly");
        compare(nameField.text, "\u2068Acod.exe B2\u2069");
    }

    // The result's name field on the results page shows its pasted name as the result list does,
    // and stores it exactly.
    function test_aResultNameShowsAsTheListShowsIt() {
        const result = resultReadouts.pelquin_regression();
        verify(result !== null);
        user.dismissNotices();
        user.click(user.waitFor("navigationButton2"));
        const synopsis = user.waitFor("assaySynopsis", null, 30000);
        user.waitUntil(() => synopsis.assay === result, 20000, "the result is shown");
        const nameField = user.waitFor("assayNameField", synopsis);
        user.typeInto(nameField, "");
        paste(testCase.overridden);
        user.waitUntil(() => result.name === testCase.overridden, 20000, "the pasted name is stored after a pause");
        keyClick(Qt.Key_Tab);
        user.waitUntil(() => !nameField.activeFocus, 20000, "the name is left");
        compare(result.name, testCase.overridden, "the name is kept exactly");
        compare(nameField.text, testCase.overriddenShown, "the field shows the name as the list does");
        const list = user.shownIn(user.waitFor("resultSelector"), "documentList");
        let entry = null;
        user.waitUntil(() => (entry = user.withText(list, testCase.overriddenShown)) !== null, 20000,
                       "the list shows the name as the field does");
        user.bringIntoView(nameField);
        user.picture("result_name_set_apart");
    }

    // A file named with a right-to-left override that is refused is named in the failure as the
    // lists show names.
    function test_aRefusedFileIsNamedAsTheListsShowNames() {
        user.newProtocol("Importing", "Absorbance");
        const name = "report\u202Eexe.kvp";
        bench.write(name, "no archive");
        user.click(user.waitFor("importButton"));
        const page = user.shown("protocolPageLoader").item;
        const dialog = user.openedDialog("protocolImportDialog", page);
        paste(bench.folder_path() + "/" + name);
        user.click(testCase.findChild(dialog.contentItem, "fileDialogAcceptButton"));
        const failure = findChild(page, "fileFailureDialog");
        user.waitUntil(() => failure.opened, 20000, "the failure shows");
        compare(failure.text, "Import from '\u2068" + bench.folder_path() + "/reportexe.kvp\u2069' failed.");
        user.picture("refused_file");
        user.clickTo(findChild(failure.contentItem, "fileFailureOkButton"), () => !failure.visible, "the failure goes");
    }

    // --- Validation criteria -----------------------------------------------------------------

    // A criterion over the eight standards: the row keeps its formula box as wide as it is laid
    // out, the formula runs on past it, and the tool tip tells the whole formula, uncut, in the
    // words the field shows it in.
    function test_aCriterionToolTipShowsTheFormulaAsTheFieldDoes() {
        immunoassay("Validated");
        const editor = user.waitFor("plateLayoutEditor");
        const plate = user.waitFor("plateView", editor);
        user.click(chip(editor, "Standard"));
        chooseReplication(editor, 2, 1);
        paint(plate, 1, 85);
        user.click(chip(editor, "Standard"));
        user.click(user.waitFor("newValidationButton", null, 30000));
        const row = user.waitFor("criteriaList");
        const box = user.waitFor("formulaBox", row);
        user.click(box);
        tryCompare(box.editor, "opened", true);
        user.waitUntil(() => box.editor.field.activeFocus, 20000, "the formula takes the keys");
        paste("ST_0>ST_7");
        keyClick(Qt.Key_Escape);
        user.waitUntil(() => !box.editor.visible, 20000, "Escape closes the editor");
        compare(box.formula.text, "ST_0>ST_7");
        user.bringIntoView(box);
        const centre = box.mapToItem(user.window.contentItem, box.width / 2, box.height / 2);
        mouseMove(user.window.contentItem, centre.x, centre.y);
        const tip = findChild(box, "wholeFormulaToolTip");
        user.picture("criterion_row");
        compare(findChild(box.field, "tokenList").width, 220, "the formula box is as wide as the row lays it out");
        verify(box.field.cut, "the formula runs on past the box");
        user.waitUntil(() => tip.opened, 20000, "the tool tip shows");
        compare(tip.text, "Standard 1 > Standard 8");
        verify(user.inWindow(tip.contentItem), "the tool tip shows whole in the window");
        verify(!tip.contentItem.truncated && tip.contentItem.contentWidth <= tip.contentItem.width + 0.5,
               "the tool tip's text is not cut");
        user.picture("criterion_tool_tip");
    }
}
