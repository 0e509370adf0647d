import QtQuick
import QtQuick.Controls
import QtTest
import Ostrel.App
import Ostrel.Highlight as H

// The application's own window at the sizes of small lab screens, on simulated readers as they
// come: a protocol is made and named before its type is chosen, and the protocols, readout and
// results pages show every action whole. Everything is done with clicks and keys on what the
// window shows.
TestCase {
    id: testCase
    name: "WindowRoad"
    when: windowShown

    property var window: null

    Component { id: mainWindow; Main {} }
    ShownWindows {
        id: shownWindows
        testCase: testCase
    }
    WindowDriver {
        id: user
        testCase: testCase
        window: testCase.window
    }

    function initTestCase() {
        tryVerify(() => !ProtocolController.loading);
        // Both reader types are known: a new protocol asks for its type.
        AppController.settings.register_protocol_type(0);
        AppController.settings.register_protocol_type(4);
        AppController.settings.showWelcomePage = false;
    }

    function cleanup() {
        shownWindows.destroyAll();
    }

    function init() {
        bench.unplug_all();
        testCase.window = shownWindows.create(mainWindow);
        tryVerify(() => user.shown("navigationButton0") !== null);
    }

    // --- What the user sees ----------------------------------------------------------------

    // Scrolls the scroll view of that name, as the wheel would, until the item's top shows in the
    // window once the page has come to rest: cards made after a scroll push what is below them,
    // and a card may be taller than the window.
    function reveal(viewName, item) {
        const view = user.shown(viewName);
        // A scroll view's content item is its flickable.
        const flickable = view instanceof Flickable ? view : view.contentItem;
        user.waitSettled(item, (item.objectName || item.text) + " shows in the window", () => {
            const top = item.mapToItem(null, 0, 0);
            if (item.visible && top.x >= 0 && top.y >= 0 && top.x < testCase.window.width
                    && top.y < testCase.window.height)
                return true;
            const inContent = item.mapToItem(flickable.contentItem, 0, 0).y;
            const room = flickable.height - item.height;
            flickable.contentY = Math.max(0, Math.min(flickable.contentHeight - flickable.height,
                                                      inContent - Math.max(16, room / 3)));
            return false;
        });
    }

    // Clicks the item where it shows, without scrolling: the test is that it shows whole at the
    // small sizes these tests give the window. Waits for the click's effect.
    function clickShownWhole(item, effect, what) {
        user.waitSettled(item, what + ": it is settled");
        if (!user.inWindow(item))
            user.picture("hidden_" + (item.objectName || item.text));
        verify(user.inWindow(item), what + ": " + (item.objectName || item.text) + " is in sight");
        user.clickTo(item, effect, what);
    }

    // Shows the page of the navigation button of that name.
    function showPage(name) {
        const button = user.waitFor(name);
        user.clickTo(button, () => button.active, name + " shows its page");
    }

    // --- The plate layout --------------------------------------------------------------------

    function wellPoint(plate, well) {
        const pitch = plate.pitchPx;
        return Qt.point(plate.leftPadding + (well % 12) * pitch + pitch / 2,
                        plate.topPadding + Math.floor(well / 12) * pitch + pitch / 2);
    }

    // --- The results page --------------------------------------------------------------------

    // The result page once the run's result is evaluated and its graph shows.
    function evaluatedResult() {
        tryVerify(() => ResultController.current_assay !== null
                  && ResultController.current_assay.workflowState === BaseAssay.Finished
                  && !ResultController.current_assay.evaluationRunning, 20000, "the run ends in an evaluated result");
        const graph = user.waitFor("regressionGraphContainer", null, 30000);
        tryVerify(() => !graph.graphLoading && graph.plotLoader.item !== null, 30000);
        return graph;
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
            user.pushChildren(stack, item);
        }
        return chips;
    }

    // Whether the item lies across within the other.
    function within(inner, outer) {
        const a = boxOf(inner);
        const b = boxOf(outer);
        return a.x >= b.x - 0.5 && a.x + a.width <= b.x + b.width + 0.5;
    }

    // The box of the item in the window.
    function boxOf(item) {
        return item.mapToItem(null, 0, 0, item.width, item.height);
    }

    // Whether the cards of the page follow one another without overlapping, each holding its
    // content whole.
    function cardsStandApart(cards) {
        const shownCards = [];
        for (let i = 0; i < cards.children.length; ++i) {
            const card = cards.children[i];
            if (card.visible && card.height > 0)
                shownCards.push(boxOf(card));
        }
        shownCards.sort((a, b) => a.y - b.y);
        for (let i = 1; i < shownCards.length; ++i)
            if (shownCards[i].y < shownCards[i - 1].y + shownCards[i - 1].height - 0.5)
                return false;
        return true;
    }

    // Whether everything the card shows lies within it.
    function holdsItsContent(card) {
        const cardBox = boxOf(card);
        const stack = [];
        user.pushChildren(stack, card.contentItem);
        while (stack.length > 0) {
            const item = stack.pop();
            if (!item.visible || item.width <= 0 || item.height <= 0)
                continue;
            const box = boxOf(item);
            if (box.y < cardBox.y - 0.5 || box.y + box.height > cardBox.y + cardBox.height + 0.5)
                return false;
            user.pushChildren(stack, item);
        }
        return true;
    }

    function test_cuvetteCardsStandApart_data() {
        return [
            { tag: "regression", choices: [["evaluationBar", "Quantitative"], ["analysisBar", "Regression"]] },
            { tag: "regression after direct", choices: [["evaluationBar", "Quantitative"], ["analysisBar", "Regression"],
                                                         ["analysisBar", "Direct"], ["analysisBar", "Regression"]] },
            { tag: "none after regression", choices: [["evaluationBar", "Quantitative"], ["analysisBar", "Regression"],
                                                       ["evaluationBar", "None"]] }
        ];
    }

    // Whatever evaluation is chosen on a single-cuvette protocol, its analysis card grows or
    // shrinks to what it holds and the cards below move with it.
    function test_cuvetteCardsStandApart(data) {
        testCase.window.width = 1024;
        testCase.window.height = 700;
        tryVerify(() => testCase.window.contentItem.width === 1024 && testCase.window.contentItem.height === 700);
        bench.add("pelquin");
        user.newProtocol("Cuvette cards", "Absorbance");
        const card = user.waitFor("analysisParametersCard");
        for (const [barName, choice] of data.choices) {
            const bar = user.waitSettled(user.waitFor(barName, card), barName + " is settled");
            reveal("setupScrollView", bar);
            user.chooseSegment(bar, choice);
        }
        tryVerify(() => holdsItsContent(card) && cardsStandApart(card.parent), 20000,
                  "the analysis card holds what it shows and no card overlaps another");
        user.picture("cuvette_cards_" + data.tag.replace(/ /g, "_"));
    }

    // A readout running at the smallest size shows its result's name field and its plate whole,
    // each within its card.
    function test_aRunningReadoutShowsWhole() {
        testCase.window.width = 1024;
        testCase.window.height = 700;
        tryVerify(() => testCase.window.contentItem.width === 1024 && testCase.window.contentItem.height === 700);
        bench.add("miravex");
        showPage("navigationButton1");
        // The reader on the bench is chosen, as a user does where an earlier one is gone.
        clickShownWhole(user.waitFor("deviceCard"), () => user.shown("readoutProtocolSelector") !== null,
                        "the reader is chosen");
        const selector = user.waitFor("readoutProtocolSelector");
        clickShownWhole(user.waitFor("topButton", selector), () => user.shown("runningReadoutPanel") !== null,
                        "the readout starts");
        const panel = user.waitFor("runningReadoutPanel", null, 30000);
        const heatMap = user.waitFor("plateResultLoader", panel, 30000);
        tryVerify(() => heatMap.item !== null);
        const synopsis = user.waitFor("readoutSynopsis", panel);
        const nameField = user.waitFor("assayNameField", synopsis);
        user.waitSettled(heatMap, "the plate is settled");
        user.picture("running_readout");
        verify(within(nameField, synopsis), "the result's name field lies within its card");
        verify(within(synopsis, testCase.window.contentItem), "the synopsis lies within the window");
        const workflowCard = user.waitFor("workflowCard", panel);
        verify(within(heatMap.item, workflowCard), "the plate and its scale lie within their card");
        verify(within(user.waitFor("instructionContainer", panel), workflowCard), "the instruction lies within its card");
        ReadoutController.abort_current_workflow();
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
        user.newProtocol("Small screen", "Fluorescence");
        const evaluation = user.waitFor("evaluationBar");
        reveal("setupScrollView", evaluation);
        user.chooseSegment(evaluation, "Quantitative");
        user.picture("small_setup_top");
        for (const name of ["exportButton", "duplicateButton", "deleteButton", "runButtonAction", "runButtonChooser"])
            verify(user.inWindow(user.waitFor(name)), name + " shows whole");
        const plate = user.waitFor("plateView", user.waitFor("plateLayoutEditor", null, 30000));
        reveal("setupScrollView", plate);
        const plateCard = user.waitFor("plateLayoutSlot").item;
        const cardBox = plateCard.mapToItem(null, plateCard.leftPadding, 0, plateCard.availableWidth, plateCard.height);
        const lastColumn = plate.mapToItem(null, wellPoint(plate, 11).x + plate.pitchPx / 2, 0);
        user.picture("small_setup");
        verify(lastColumn.x <= cardBox.x + cardBox.width + 0.5, "column 12 of the plate shows within its card");
        const deleteBox = boxOf(user.waitFor("deleteModeButton", plateCard));
        verify(deleteBox.x >= cardBox.x - 0.5 && deleteBox.x + deleteBox.width <= cardBox.x + cardBox.width + 0.5,
               "the Delete button shows whole within the card");

        showPage("navigationButton1");
        user.picture("small_readout");
        verify(user.inWindow(user.waitFor("readoutDeviceList")), "the reader list shows whole");

        const result = resultReadouts.miravex_immunoassay();
        verify(result !== null);
        ResultController.current_assay = result;
        showPage("navigationButton2");
        for (const name of ["saveAsButton", "deleteButton"])
            verify(user.inWindow(user.waitFor(name)), name + " shows whole");
        const plateResults = user.waitFor("plateResultContainer", null, 30000);
        const heatMap = user.waitFor("plateLoader", plateResults, 30000);
        tryVerify(() => heatMap.item !== null);
        verify(within(heatMap.item, plateResults), "the result's plate and its scale lie within their card");
        const graph = evaluatedResult();
        reveal("resultViewContent", graph);
        user.picture("small_result");
        tryVerify(() => legendChips(graph).length >= 2, 20000, "the legend shows its curves");
        // What is drawn was laid out first.
        waitForRendering(graph);
        const chips = legendChips(graph).map(chip => ({ text: chip.text, box: boxOf(chip) }));
        const graphBox = boxOf(graph);
        for (const chip of chips) {
            verify(chip.box.y >= graphBox.y && chip.box.y + chip.box.height <= graphBox.y + graphBox.height,
                   chip.text + " shows within the graph card");
            for (const other of chips)
                verify(chip === other || chip.box.y + chip.box.height <= other.box.y + 0.5
                       || other.box.y + other.box.height <= chip.box.y + 0.5, chip.text + " stands apart from " + other.text);
        }
    }

    // --- What is typed, and what a click does -----------------------------------------------

    // The window's root: its content and, above it, the popups and tool tips.
    function overlaid() {
        return testCase.window.contentItem.parent ?? testCase.window.contentItem;
    }

    // A new single-cuvette protocol with a quantitative analysis of the kind `analysis` chosen
    // on its page ("Direct", "Regression"). Gives the protocol.
    function quantitativeCuvetteProtocol(name, analysis) {
        bench.add("pelquin");
        const protocol = user.newProtocol(name, "Absorbance");
        const evaluation = user.waitFor("evaluationBar");
        user.bringIntoView(evaluation);
        user.chooseSegment(evaluation, "Quantitative");
        const analysisBar = user.waitFor("analysisBar");
        user.bringIntoView(analysisBar);
        user.chooseSegment(analysisBar, analysis);
        return protocol;
    }

    // The concentrations the standards table shows, from the top.
    function shownConcentrations(table) {
        const fields = [];
        const stack = [table];
        while (stack.length > 0) {
            const item = stack.pop();
            if (item.objectName === "valueField" && item.visible)
                fields.push(item);
            user.pushChildren(stack, item);
        }
        return fields.sort((a, b) => boxOf(a).y - boxOf(b).y).map(field => field.text);
    }

    // The single-cuvette standards table, filled as a hand does: Add, a concentration, Add again
    // where it was clicked before. Each click adds a row and stays on Add, and each concentration
    // typed before it is kept.
    function test_concentrationsTypedBeforeAddAreKept() {
        const protocol = quantitativeCuvetteProtocol("Typed standards", "Regression");
        tryCompare(protocol, "analysis", Protocol.Regression);
        const table = user.waitFor("standardsTable");
        const add = user.bringIntoView(() => user.shownIn(table, "addRowButton"), "Add is in sight");
        const point = add.mapToItem(testCase.window.contentItem, add.width / 4, add.height / 2);
        // As a user does, each click comes once the page has come to rest, where Add was before.
        const clickAddWhereItWas = () => {
            const box = boxOf(user.waitSettled(() => user.shownIn(table, "addRowButton"), "Add is at rest"));
            verify(point.y >= box.y && point.y <= box.y + box.height, "Add stays under the pointer");
            mouseClick(testCase.window.contentItem, point.x, point.y);
        };
        const typed = ["5", "7", "9"];
        for (const value of typed) {
            clickAddWhereItWas();
            user.waitUntil(() => testCase.window.activeFocusItem?.objectName === "valueField"
                           && testCase.window.activeFocusItem.text === "", 20000, "a new row's concentration takes the keys");
            user.typeText(value);
        }
        clickAddWhereItWas();
        user.waitUntil(() => shownConcentrations(table).length === typed.length + 1, 20000, "every click on Add adds a row");
        compare(shownConcentrations(table), typed.concat([""]), "every concentration typed before Add is kept");
    }

    // A duplicate replaces the protocol on the page at once; a word says which copy is now edited.
    function test_aDuplicateSaysWhatItMade() {
        bench.add("pelquin");
        const original = user.newProtocol("Original", "Absorbance");
        user.click(user.waitFor("duplicateButton"));
        tryVerify(() => ProtocolController.current_protocol !== original && !ProtocolController.protocolUiUpdating,
                  20000, "the copy is made");
        const word = "Duplicated: you are now editing the copy '\u2068Copy of Original\u2069'.";
        let shownWord = null;
        user.waitUntil(() => (shownWord = user.withText(overlaid(), word)) !== null, 20000,
                       "a word says what was made");
        verify(user.inWindow(shownWord), "the word shows whole");
        waitForRendering(shownWord);
        user.picture("duplicate_notice");
    }

    // A fluorescence plate reader reads only the wells a protocol assigns: a protocol without
    // any does not run, and the page says why.
    function test_aPlateProtocolWithoutWellsSaysWhyItDoesNotRun() {
        bench.add("miravex");
        user.newProtocol("No wells", "Fluorescence");
        const reason = user.waitFor("runDisabledReason");
        user.waitUntil(() => reason.text === "No wells are assigned.", 20000, "Run says that no wells are assigned");
        verify(!user.waitFor("runButtonAction").enabled, "Run is disabled");
    }

    function test_aSampleDilutionOfZeroOrBelowIsRefused_data() {
        return [{ tag: "zero", typed: "0" }, { tag: "negative", typed: "-5" }];
    }

    // The sample table of a plate protocol refuses a dilution factor that is no number above 0,
    // as the readout does: the field says why, the stored factor stays.
    function test_aSampleDilutionOfZeroOrBelowIsRefused(data) {
        bench.add("miravex");
        user.newProtocol("Dilutions", "Fluorescence");
        const components = user.waitFor("assayComponentsEditor", null, 30000);
        user.click(() => user.firstShown(components, item => item instanceof AssayComponentButton && item.name === "Sample"));
        const samples = user.waitFor("samplesEditor", components);
        user.click(() => user.shownIn(samples, "addRowButton"));
        const field = user.waitFor("dilutionField", samples);
        const before = field.text;
        user.click(field);
        user.waitUntil(() => field.activeFocus, 20000, "the dilution takes the keys");
        user.retype(data.typed);
        const word = "The dilution factor must be a number above 0.";
        let shownWord = null;
        user.waitUntil(() => (shownWord = user.withText(overlaid(), word)) !== null, 20000,
                       "the field says why it refuses " + data.typed);
        verify(user.inWindow(shownWord), "the word shows whole");
        waitForRendering(shownWord);
        user.picture("dilution_refused_" + data.tag);
        user.click(user.shownIn(samples, "identifierField"));
        user.waitUntil(() => !field.activeFocus, 20000, "the dilution is left");
        compare(field.text, before, "the stored factor stays");
    }

    // --- Notices, names, the plate's numbers, formulas and tables ---------------------------

    // A notice that comes while a new user is still on the welcome page shows there, whole, and
    // goes with its OK.
    function test_theWelcomePageShowsTheNotices() {
        AppController.settings.showWelcomePage = true;
        testCase.window = shownWindows.create(mainWindow);
        try {
            user.waitFor("welcomeStack");
            AppController.add_warning("welcome-page-notice", "The file could not be opened.", "It is no Kivo file.");
            let notice = null;
            user.waitUntil(() => (notice = user.withText(testCase.window.contentItem, "The file could not be opened.")) !== null,
                           20000, "the notice shows on the welcome page");
            verify(user.inWindow(notice), "the notice shows whole");
            const welcome = boxOf(user.waitFor("welcomeStack"));
            verify(boxOf(notice).y + boxOf(notice).height <= welcome.y, "the notice stands above the steps");
            user.picture("welcome_notice");
            let entry = notice;
            while (entry.modelData === undefined)
                entry = entry.parent;
            user.click(user.shownIn(entry, "dismissButton"));
            user.waitUntil(() => user.withText(testCase.window.contentItem, "The file could not be opened.") === null, 20000,
                           "the notice goes with its OK");
        } finally {
            AppController.close_notification_by_id("welcome-page-notice", false);
            AppController.settings.showWelcomePage = false;
        }
    }

    // A name pasted with a right-to-left override shows in the protocol list as it reads, the
    // override left out and the name set apart from what stands around it.
    function test_aNameShowsWithoutItsDirectionControls() {
        bench.add("pelquin");
        const protocol = user.newProtocol("Plain", "Absorbance");
        const nameField = user.waitFor("protocolNameField");
        user.click(nameField);
        user.waitUntil(() => nameField.activeFocus, 20000, "the name takes the keys");
        H.Clipboard.text = "A\u202Ecod.exe\u202C B";
        keyClick(Qt.Key_A, Qt.ControlModifier);
        keyClick(Qt.Key_V, Qt.ControlModifier);
        keyClick(Qt.Key_Return);
        H.Clipboard.text = "";
        tryCompare(protocol, "name", "A\u202Ecod.exe\u202C B");
        const list = user.waitFor("documentList");
        let entry = null;
        user.waitUntil(() => (entry = user.withText(list, "\u2068Acod.exe B\u2069")) !== null, 20000,
                       "the list shows the name without its override, set apart");
        verify(user.inWindow(entry), "the entry shows");
        user.picture("name_without_override");
    }

    // Presses on the first well, moves over the wells to the last and releases there.
    function paint(plate, from, to) {
        user.bringIntoView(plate);
        const start = wellPoint(plate, from);
        const end = wellPoint(plate, to);
        mouseMove(plate, start.x, start.y);
        mousePress(plate, start.x, start.y);
        for (let step = 1; step <= 4; ++step)
            mouseMove(plate, start.x + (end.x - start.x) * step / 4, start.y + (end.y - start.y) * step / 4);
        mouseRelease(plate, end.x, end.y);
    }

    function componentChip(root, name) {
        return () => user.firstShown(root, item => item instanceof AssayComponentButton && item.name === name);
    }

    // Samples painted, then their chip chosen again: the numbers start from the first again, and
    // the page says that the first is on the plate already.
    function test_theNextNumberSaysWhenItIsOnThePlate() {
        bench.add("miravex");
        user.newProtocol("Numbers", "Fluorescence");
        const editor = user.waitFor("plateLayoutEditor", null, 30000);
        const plate = user.waitFor("plateView", editor);
        user.click(componentChip(editor, "Sample"));
        paint(plate, 0, 36);
        const nextIndex = user.waitFor("nextIndexField", editor);
        user.waitUntil(() => nextIndex.text === "5", 20000, "the painted samples move the next number on");
        verify(!user.shownIn(editor, "nextIndexOnPlateNote"), "a number not on the plate yet needs no word");
        user.click(componentChip(editor, "Blank"));
        user.click(componentChip(editor, "Sample"));
        user.waitUntil(() => user.shownIn(editor, "nextIndexField")?.text === "1", 20000, "the chosen chip starts from 1");
        const note = user.waitFor("nextIndexOnPlateNote", editor);
        compare(note.text, "Number 1 is on the plate already: the wells painted next join it.");
        user.bringIntoView(note);
        user.picture("next_number_on_plate");
    }

    // The new validation criterion's formula, typed in the formula editor: the editor says how it
    // closes, and Escape closes it. A formula wider than the row's box shows whole in a tool tip.
    function test_theFormulaEditorClosesOnEscapeAndSaysHow() {
        bench.add("pelquin");
        user.newProtocol("Validated", "Absorbance");
        user.click(user.waitFor("newValidationButton", null, 30000));
        const box = user.waitFor("formulaBox", user.waitFor("criteriaList"));
        user.click(box);
        const editor = box.editor;
        tryCompare(editor, "opened", true);
        const hint = user.shownIn(editor.contentItem, "closingHint");
        verify(hint !== null && user.inWindow(hint), "the editor says how it closes");
        user.waitUntil(() => editor.field.activeFocus, 20000, "the formula takes the keys");
        const typed = "123456789+123456789+123456789+123456789+123456789";
        user.typeText(typed);
        user.picture("formula_editor");
        keyClick(Qt.Key_Escape);
        user.waitUntil(() => !editor.visible, 20000, "Escape closes the editor");
        compare(box.formula.text, typed, "what was typed is kept");
        const centre = box.mapToItem(testCase.window.contentItem, box.width / 2, box.height / 2);
        mouseMove(testCase.window.contentItem, centre.x, centre.y);
        const tip = findChild(box, "wholeFormulaToolTip");
        user.waitUntil(() => tip.opened, 20000, "the cut formula shows whole in a tool tip");
        compare(tip.text, "123456789 + 123456789 + 123456789 + 123456789 + 123456789", "the tool tip tells it as the box shows it");
    }

    // A sample identifier longer than its field shows from its start once the field is left, and
    // whole in a tool tip.
    function test_aLongSampleIdentifierShowsFromItsStart() {
        bench.add("miravex");
        user.newProtocol("Identifiers", "Fluorescence");
        const components = user.waitFor("assayComponentsEditor", null, 30000);
        user.click(componentChip(components, "Sample"));
        const samples = user.waitFor("samplesEditor", components);
        user.click(() => user.shownIn(samples, "addRowButton"));
        const field = user.waitFor("identifierField", samples);
        user.click(field);
        user.waitUntil(() => field.activeFocus, 20000, "the identifier takes the keys");
        // Long enough to overflow the column in any font and window the machine has.
        const identifier = "Patient-001-serum-day-14-second-draw-after-treatment";
        user.retype(identifier);
        user.click(user.shownIn(samples, "dilutionField"));
        user.waitUntil(() => !field.activeFocus, 20000, "the identifier is left");
        compare(field.text, identifier);
        verify(field.contentWidth > field.width, "the identifier is longer than its field");
        verify(field.positionToRectangle(0).x >= 0, "the identifier shows from its start");
        mouseMove(field, field.width / 2, field.height / 2);
        const tip = findChild(field, "wholeIdentifierToolTip");
        user.waitUntil(() => tip.opened, 20000, "the whole identifier shows in a tool tip");
        compare(tip.text, identifier);
        user.picture("long_identifier");
    }

    // The unit typed into the formula editor of a direct analysis is kept: in the protocol, as
    // stored, and in the field when the editor opens again.
    function test_theFormulaUnitIsKept() {
        const protocol = quantitativeCuvetteProtocol("Unit", "Direct");
        tryCompare(protocol, "analysis", Protocol.Direct);
        const box = user.waitFor("evaluationFormula", null, 30000);
        user.click(box);
        tryCompare(box.editor, "opened", true);
        const unit = user.shownIn(box.editor.contentItem, "unitField");
        verify(unit !== null, "the editor offers the unit");
        user.typeInto(unit, "mg/L");
        keyClick(Qt.Key_Return);
        tryCompare(protocol.evaluationFormula, "unit", "mg/L");
        box.editor.close();
        user.waitUntil(() => !box.editor.visible, 20000, "the editor closes");
        compare(storedProtocols.read_back(protocol).evaluationFormula.unit, "mg/L", "the unit is stored");
        user.click(box);
        tryCompare(box.editor, "opened", true);
        compare(user.shownIn(box.editor.contentItem, "unitField").text, "mg/L", "the editor shows the unit again");
        keyClick(Qt.Key_Escape);
        user.waitUntil(() => !box.editor.visible, 20000, "the editor closes");
    }

    // Concentrations copied from a spreadsheet and pasted with Ctrl+V into the first standard
    // fill the standards table from there, one row each.
    function test_pastedConcentrationsFillTheStandardsTable() {
        const protocol = quantitativeCuvetteProtocol("Pasted standards", "Regression");
        tryCompare(protocol, "analysis", Protocol.Regression);
        const table = user.waitFor("standardsTable");
        user.click(() => user.shownIn(table, "addRowButton"));
        const first = user.waitFor("valueField", table);
        user.click(first);
        user.waitUntil(() => first.activeFocus, 20000, "the first concentration takes the keys");
        H.Clipboard.text = "1\n2.5\n10\n";
        keyClick(Qt.Key_V, Qt.ControlModifier);
        H.Clipboard.text = "";
        user.waitUntil(() => shownConcentrations(table).join() === "1,2.5,10", 20000, "the pasted lines fill the rows");
        user.picture("pasted_standards");
    }

    // A result the user left without a name is listed as untitled in the language chosen on the
    // home page, also after the change.
    function test_theResultListFollowsTheLanguage() {
        bench.add("pelquin");
        const result = resultReadouts.pelquin_regression();
        verify(result !== null);
        result.name = "";
        const untitled = text => () => {
            const page = user.shown("resultPageLoader");
            const list = page && page.item ? user.shownIn(page.item, "documentList") : null;
            return list ? user.withText(list, "\u2068" + text + "\u2069") : null;
        };
        user.click(user.waitFor("navigationButton2"));
        user.waitUntil(() => untitled("Untitled Result")() !== null, 20000, "the result is listed untitled");
        user.click(user.waitFor("homeNavigationButton"));
        const box = user.waitFor("languageBox");
        try {
            user.clickTo(box, () => box.popup.opened, "the language box opens");
            let german = null;
            user.waitUntil(() => (german = user.firstShown(box.popup.contentItem,
                                                           item => item.text?.startsWith("Deutsch") ?? false)) !== null,
                           5000, "German is offered");
            mouseClick(german);
            tryCompare(AppController.settings.locale, "name", Qt.locale("de").name);
            user.click(user.waitFor("navigationButton2"));
            user.waitUntil(() => untitled("Unbenanntes Ergebnis")() !== null, 20000, "the list names it in German");
            verify(untitled("Untitled Result")() === null, "no entry keeps the English name");
        } finally {
            AppController.settings.locale = Qt.locale("en");
        }
    }
}
