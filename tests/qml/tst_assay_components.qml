import QtQuick
import QtTest
import Ostrel.App
import Ostrel.Highlight as H

// The assay components card with the real protocol controller: the chips and what they show, the
// input tables typed into and pasted into, the options, and components coming and going. After
// each, the protocol the database holds shows what was done.
TestCase {
    id: testCase
    name: "AssayComponents"
    when: windowShown
    visible: true
    width: 900
    height: 700

    Component {
        id: cardComponent
        AssayComponentsSetup {
            width: 800
            protocol: ProtocolController.current_protocol
        }
    }

    // The editor alone, placed by its own implicit size unless a test gives it one.
    Component {
        id: editorComponent
        AssayComponentsEditor {
            protocol: ProtocolController.current_protocol as PlateProtocol
        }
    }

    // The tests share one database with the other pages' tests: what is made here goes again.
    function cleanup() {
        if (ProtocolController.current_protocol)
            ProtocolController.delete_current_protocol();
        tryVerify(() => ProtocolController.current_protocol === null && settled());
    }

    function settled() {
        return !ProtocolController.protocolUiUpdating;
    }

    function newPlateProtocol() {
        const before = ProtocolController.current_protocol;
        ProtocolController.create_protocol();
        tryVerify(() => ProtocolController.current_protocol !== before && settled());
        const undecided = ProtocolController.current_protocol;
        ProtocolController.set_current_protocol_type(4);
        tryVerify(() => ProtocolController.current_protocol !== undecided && settled());
        return ProtocolController.current_protocol;
    }

    function componentId(model, row) {
        return model.data(model.index(row, 0), WellDataComponentModel.IdRole);
    }

    // The card's editor once it shows: it is made over the next frames and shows when it is whole.
    function editorOf(card) {
        let editor = null;
        tryVerify(() => (editor = findChild(card, "assayComponentsEditor")) !== null && editor.visible);
        return editor;
    }

    // How often the protocol's page began updating: an update drops the editor's choice.
    property int updates: 0
    Connections {
        target: ProtocolController
        function onProtocol_ui_updating_changed() {
            if (ProtocolController.protocolUiUpdating)
                ++testCase.updates;
        }
    }

    // The editor takes a choice once the protocol's page is updated, as a user's click would come.
    function select(editor, uuid) {
        tryVerify(() => settled());
        const updatesBefore = updates;
        editor.selectComponentByUuid(uuid);
        const deadline = Date.now() + 20000;
        while (editor.currentComponentUuid !== uuid && Date.now() < deadline)
            wait(50);
        compare(editor.currentComponentUuid, uuid, "the chosen component is selected (waiting: "
                + JSON.stringify(editor.pendingSelectUuid) + ", found: " + (editor.resolveComponentByUuid(uuid) !== null)
                + ", page updates meanwhile: " + (updates - updatesBefore) + ")");
    }

    // The stored rows of the first component's table of a list ("unknown"), each as its
    // identifier and dilution.
    function storedRows(protocol, list) {
        const model = storedProtocols.read_back(protocol)[list + "ComponentsModel"];
        const table = model.table_model_for_uuid(componentId(model, 0));
        const rows = [];
        for (let row = 0; row < table.rowCount(); ++row)
            rows.push([table.data(table.index(row, 1)), table.data(table.index(row, 2))]);
        return rows;
    }

    // The table cell that holds the item.
    function cellOf(item) {
        let cell = item;
        while (cell && cell.deleteToolTip === undefined)
            cell = cell.parent;
        return cell ?? {};
    }

    function field(editor, tableName, fieldName, row) {
        const table = findChild(editor, tableName);
        let found = null;
        tryVerify(() => {
            found = null;
            const search = item => {
                if (item.objectName === fieldName && item.visible && cellOf(item).row === row)
                    found = item;
                for (let i = 0; i < item.children.length && !found; ++i)
                    search(item.children[i]);
            };
            search(table);
            return found !== null;
        });
        return found;
    }

    function test_chipsShowTheirTableAndOptions() {
        const protocol = newPlateProtocol();
        protocol.evaluation = Protocol.Quantitative;
        protocol.analysis = Protocol.Regression;
        tryVerify(() => protocol.knownComponentsModel.rowCount() === 1);
        const card = createTemporaryObject(cardComponent, testCase);
        const editor = editorOf(card);

        select(editor, componentId(protocol.knownComponentsModel, 0));
        compare(card.currentComponentUuid, editor.currentComponentUuid);
        verify(findChild(editor, "standardsEditor").visible);
        verify(!findChild(editor, "samplesEditor").visible);
        compare(editor.selectedConfigType, WellDataComponentConfigObject.Standard);

        select(editor, componentId(protocol.unknownComponentsModel, 0));
        verify(findChild(editor, "samplesEditor").visible);
        verify(!findChild(editor, "standardsEditor").visible);

        // The blank shows no table, and its option writes the stored subtraction.
        const blank = componentId(protocol.controlComponentsModel, 0);
        select(editor, blank);
        verify(!editor.tableActive);
        verify(editor.selectedConfig.subtract);
        editor.writeOption("subtract", false);
        const stored = storedProtocols.read_back(protocol).controlComponentsModel;
        compare(stored.config_object_for_uuid(componentId(stored, 0)).subtract, false);

        // Two selections within the debounce: only the second is applied.
        tryVerify(() => settled());
        editor.selectComponentByUuid(componentId(protocol.knownComponentsModel, 0));
        editor.selectComponentByUuid(componentId(protocol.unknownComponentsModel, 0));
        tryCompare(editor, "currentComponentUuid", componentId(protocol.unknownComponentsModel, 0));
    }

    function test_typingAndPastingIntoTheSamplesTable() {
        const protocol = newPlateProtocol();
        const card = createTemporaryObject(cardComponent, testCase);
        const editor = editorOf(card);
        select(editor, componentId(protocol.unknownComponentsModel, 0));
        const table = findChild(editor, "samplesEditor");
        table.model.append();
        compare(storedRows(protocol, "unknown").length, 1);

        // Typed: the identifier as it is, the dilution in the locale's form; Return moves on
        // and, from the last row, adds one.
        mouseClick(field(editor, "samplesEditor", "identifierField", 0));
        keyClick(Qt.Key_P);
        keyClick(Qt.Key_1);
        keyClick(Qt.Key_Return);
        tryVerify(() => storedRows(protocol, "unknown").length === 2);
        compare(storedRows(protocol, "unknown")[0][0], "p1");
        verify(field(editor, "samplesEditor", "identifierField", 1).activeFocus);

        mouseClick(field(editor, "samplesEditor", "dilutionField", 0));
        keyClick("3");
        keyClick(".");
        keyClick("5");
        keyClick(Qt.Key_Down);
        compare(storedRows(protocol, "unknown")[0][1], 3.5);
        // Down on the last row stays there and adds nothing.
        keyClick(Qt.Key_Down);
        compare(storedRows(protocol, "unknown").length, 2);

        // The delete button of a row removes it.
        table.model.remove(1);
        compare(storedRows(protocol, "unknown").length, 1);
    }

    function test_pasteReadsTheLocaleThenTheDecimalPointAndKeepsWhatItCannotRead() {
        const protocol = newPlateProtocol();
        const card = createTemporaryObject(cardComponent, testCase);
        const editor = editorOf(card);
        select(editor, componentId(protocol.unknownComponentsModel, 0));
        const table = findChild(editor, "samplesEditor");
        table.model.append();

        const identifier = field(editor, "samplesEditor", "identifierField", 0);
        mouseClick(identifier);
        H.Clipboard.text = "S1\t2.5\nS2\tabc\nS3\t1,5";
        keySequence(StandardKey.Paste);
        let rows = storedRows(protocol, "unknown");
        compare(rows.length, 3);
        compare(rows.map(row => row[0]), ["S1", "S2", "S3"]);
        // "abc" is no number and "1,5" is none in English: both keep the default dilution.
        compare(rows.map(row => row[1]), [2.5, 1, 1]);

        // An empty clipboard pastes nothing.
        H.Clipboard.text = "";
        mouseClick(field(editor, "samplesEditor", "identifierField", 1));
        keySequence(StandardKey.Paste);
        rows = storedRows(protocol, "unknown");
        compare(rows.map(row => row[0]), ["S1", "S2", "S3"]);
    }

    // The parts of the editor that show and do not lie wholly inside it, each with where it lies.
    function partsOutside(editor) {
        const outside = [];
        for (const name of ["componentLists", "componentTableScroller", "componentOptions"]) {
            const part = findChild(editor, name);
            if (!part.visible)
                continue;
            const box = part.mapToItem(editor, 0, 0, part.width, part.height);
            if (box.x < 0 || box.y < 0 || box.x + box.width > editor.width + 0.5 || box.y + box.height > editor.height + 0.5)
                outside.push(name + " at " + JSON.stringify(box) + " in " + editor.width + " x " + editor.height);
        }
        return outside;
    }

    // Placed at its implicit size, as a layout places it, the editor holds its lists, the table at
    // its least height and the options of each kind of component.
    function test_anEditorAtItsImplicitSizeHoldsWhatItShows() {
        const protocol = newPlateProtocol();
        protocol.evaluation = Protocol.Quantitative;
        protocol.analysis = Protocol.Regression;
        tryVerify(() => protocol.knownComponentsModel.rowCount() === 1);
        const editor = createTemporaryObject(editorComponent, testCase);
        waitForItemPolished(editor);
        compare(partsOutside(editor), [], "with nothing selected");
        const lists = findChild(editor, "componentLists");
        verify(editor.implicitWidth > lists.width, "the details stand beside the lists");

        const scroller = findChild(editor, "componentTableScroller");
        for (const model of [protocol.knownComponentsModel, protocol.unknownComponentsModel,
                             protocol.controlComponentsModel]) {
            select(editor, componentId(model, 0));
            waitForItemPolished(editor);
            compare(partsOutside(editor), [], "with a component of category " + editor.selectedCategory);
            if (editor.tableActive)
                verify(scroller.height >= 160, "the table is " + scroller.height + " high");
        }
    }

    // On the setup page the card has a height of its own: the editor takes all of it below the
    // title, and the table all that the options leave.
    function test_theEditorFillsItsCard() {
        const protocol = newPlateProtocol();
        const card = createTemporaryObject(cardComponent, testCase);
        const editor = editorOf(card);
        select(editor, componentId(protocol.unknownComponentsModel, 0));
        waitForItemPolished(editor);
        const holder = findChild(card, "contentHolder");
        compare(editor.mapToItem(holder, 0, 0).y, 0);
        compare(editor.height, holder.height);
        const scroller = findChild(editor, "componentTableScroller");
        compare(scroller.height, editor.height - findChild(editor, "componentOptions").height - H.Theme.spacing);
        verify(scroller.height > 300, "the table is " + scroller.height + " high");
    }

    // The card is 500 high. One too narrow for the selected standard's options and warnings beside
    // its table at its least height is as high as they are: they were drawn over the card below.
    function test_theCardIs500HighUnlessItsEditorNeedsMore() {
        const protocol = newPlateProtocol();
        protocol.evaluation = Protocol.Quantitative;
        protocol.analysis = Protocol.Regression;
        tryVerify(() => protocol.knownComponentsModel.rowCount() === 1);
        const card = createTemporaryObject(cardComponent, testCase);
        const editor = editorOf(card);
        select(editor, componentId(protocol.unknownComponentsModel, 0));
        waitForItemPolished(editor);
        compare(card.height, 500);

        // Blank correction by a zero standard there is none of, beside the blank's subtraction.
        select(editor, componentId(protocol.knownComponentsModel, 0));
        editor.writeOption("useAsBlank", true);
        protocol.isNew = false;
        card.width = 520;
        tryVerify(() => card.height > 500, 5000, "the card grows with its warnings: " + card.height);
        waitForItemPolished(editor);
        compare(partsOutside(editor), []);
        compare(editor.height, findChild(card, "contentHolder").height);
        verify(findChild(editor, "componentTableScroller").height >= 160);
    }

    // The details fill the width beside the lists: the options and warnings reach the editor's
    // right edge, however narrow the table is.
    function test_theDetailsFillTheWidthBesideTheLists() {
        const protocol = newPlateProtocol();
        protocol.evaluation = Protocol.Quantitative;
        protocol.analysis = Protocol.Regression;
        tryVerify(() => protocol.knownComponentsModel.rowCount() === 1);
        const card = createTemporaryObject(cardComponent, testCase);
        const editor = editorOf(card);
        for (const model of [protocol.knownComponentsModel, protocol.controlComponentsModel]) {
            select(editor, componentId(model, 0));
            waitForItemPolished(editor);
            const options = findChild(editor, "componentOptions");
            const box = options.mapToItem(editor, 0, 0, options.width, options.height);
            compare(box.x + box.width, editor.width, "the options of category " + editor.selectedCategory);
            verify(options.width > findChild(editor, "componentTableScroller").width);
        }
    }

    // An editor lower than its table and options needs leaves the table a header, a row and its
    // Add button, 160 high; a higher one gives the table all that the options leave.
    function test_theTableTakesTheHeightTheOptionsLeaveButNoLessThan160_data() {
        return [{ tag: "low", height: 100, least: true }, { tag: "high", height: 600, least: false }];
    }

    function test_theTableTakesTheHeightTheOptionsLeaveButNoLessThan160(data) {
        const protocol = newPlateProtocol();
        const editor = createTemporaryObject(editorComponent, testCase, { width: 800 });
        editor.height = data.height;
        select(editor, componentId(protocol.unknownComponentsModel, 0));
        waitForItemPolished(editor);
        const scroller = findChild(editor, "componentTableScroller");
        const options = findChild(editor, "componentOptions");
        if (data.least)
            compare(scroller.height, 160);
        else
            compare(scroller.height + H.Theme.spacing + options.height, data.height);
    }

    // Evaluation None keeps the Standard the regression brought, and the editor keeps it selected.
    function test_noEvaluationKeepsTheStandardAndItsSelection() {
        const protocol = newPlateProtocol();
        protocol.evaluation = Protocol.Quantitative;
        protocol.analysis = Protocol.Regression;
        tryVerify(() => protocol.knownComponentsModel.rowCount() === 1);
        compare(storedProtocols.read_back(protocol).knownComponentsModel.rowCount(), 1);
        const card = createTemporaryObject(cardComponent, testCase);
        const editor = editorOf(card);
        select(editor, componentId(protocol.knownComponentsModel, 0));

        const standard = componentId(protocol.knownComponentsModel, 0);
        protocol.analysis = Protocol.NoAnalysis;
        compare(protocol.knownComponentsModel.rowCount(), 1);
        compare(editor.currentComponentUuid, standard);
        compare(storedProtocols.read_back(protocol).knownComponentsModel.rowCount(), 1);
    }
}
