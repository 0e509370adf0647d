import QtQuick
import QtQuick.Controls
import QtTest
import Ostrel.App

// The formula box and its editor on a validation criterion of a plate protocol, over the real
// protocol controller: keys, variable chips, paste, undo and redo end in the stored criterion.
TestCase {
    id: testCase
    name: "FormulaEditor"
    when: windowShown
    visible: true
    width: 1000
    height: 800

    property var model: null

    // A box on the formula of the first criterion.
    function createBox() {
        return createTemporaryObject(boxComponent, testCase, {
            formula: model.data(model.index(0, 0), 258),
            variablesModel: model.data(model.index(0, 0), 259)
        });
    }

    Component {
        id: boxComponent
        FormulaBox {
            x: 20
            y: 20
            expectedResultType: Formula.Boolean
        }
    }

    Component {
        id: iconsComponent
        Row {
            x: 400
            y: 400
            spacing: 40
            property alias first: first
            property alias second: second

            ButtonGroup {
                id: group
            }
            FormulaPopupIcon {
                id: first
                group: group
            }
            FormulaPopupIcon {
                id: second
                group: group
            }
        }
    }

    // Puts text on the clipboard the way a user's copy does.
    TextInput {
        id: clipboardSource
        visible: false
    }

    function copyToClipboard(text) {
        clipboardSource.text = text;
        clipboardSource.selectAll();
        clipboardSource.copy();
    }

    function createMiravexProtocolWithCriterion() {
        const protocol = setupProtocols.create(4);
        // The blank, corrected by hand, is a variable of the criterion.
        model = ProtocolController.validationModel;
        model.insertRow(0);
        model.data(model.index(0, 0), 258).blankAutoProcessing = false;
        return protocol;
    }

    function storedFormula(protocol) {
        const read = storedProtocols.read_back(protocol);
        verify(read !== null, "the protocol is stored");
        return storedProtocols.validation_criteria(read)[0].formula;
    }

    function openEditor(box) {
        mouseClick(box);
        tryVerify(() => box.editor.opened);
        tryVerify(() => box.editor.field.activeFocus);
        return box.editor;
    }

    SetupProtocols {
        id: setupProtocols
        testCase: testCase
    }

    function init() {
        tryVerify(() => !ProtocolController.loading);
    }

    function cleanup() {
        setupProtocols.removeAll();
    }

    function test_keysAndChipsEditTheStoredFormula() {
        const protocol = createMiravexProtocolWithCriterion();
        const box = createBox();
        const editor = openEditor(box);
        const variables = findChild(editor, "variableTable");
        verify(variables.model.rowCount() > 0);
        const standard = variables.model.data(variables.model.index(0, 0), 258);

        keyClick(Qt.Key_2);
        keyClick(Qt.Key_Less);
        keyClick(Qt.Key_A);
        compare(storedFormula(protocol), "2<");
        mouseClick(variables.itemAtCell(0, 0));
        compare(storedFormula(protocol), "2<" + standard);
        verify(box.field.controller.acceptable);

        // The caret passes the variable whole: one step left and a digit lands before it.
        keyClick(Qt.Key_Left);
        keyClick(Qt.Key_3);
        compare(storedFormula(protocol), "2<3" + standard);
        keyClick(Qt.Key_Backspace);
        keyClick(Qt.Key_End);
        keyClick(Qt.Key_Backspace);
        compare(storedFormula(protocol), "2<");
        verify(!box.field.controller.acceptable);
        verify(findChild(box.field, "formulaWarning").visible);

        // Return closes the editor and is not inserted.
        keyClick(Qt.Key_Return);
        tryVerify(() => !editor.visible);
        compare(storedFormula(protocol), "2<");
    }

    function test_pasteWithUndoAndRedo() {
        const protocol = createMiravexProtocolWithCriterion();
        const box = createBox();
        const editor = openEditor(box);
        const variables = findChild(editor, "variableTable");
        const standard = variables.model.data(variables.model.index(0, 0), 258);

        keyClick(Qt.Key_1);
        copyToClipboard(" < " + standard + " * 2");
        keySequence(StandardKey.Paste);
        compare(storedFormula(protocol), "1<" + standard + "*2");
        copyToClipboard("BOGUS[0]");
        keySequence(StandardKey.Paste);
        compare(storedFormula(protocol), "1<" + standard + "*2");

        keySequence(StandardKey.Undo);
        compare(storedFormula(protocol), "1");
        keySequence(StandardKey.Undo);
        compare(storedFormula(protocol), "");
        keySequence(StandardKey.Redo);
        keySequence(StandardKey.Redo);
        compare(storedFormula(protocol), "1<" + standard + "*2");

        // Select all and type: the whole formula is replaced.
        keySequence(StandardKey.SelectAll);
        keyClick(Qt.Key_5);
        compare(storedFormula(protocol), "5");
        editor.close();
        tryVerify(() => !editor.visible);
        // The history outlives a closed editor.
        openEditor(box);
        keySequence(StandardKey.Undo);
        compare(storedFormula(protocol), "1<" + standard + "*2");
    }

    function test_theOperatorsFollowTheExpectedResult() {
        createMiravexProtocolWithCriterion();
        const box = createBox();
        const grid = findChild(box.editor.contentItem, "operatorGrid");
        compare(grid.children.length - 1, 8);
        box.expectedResultType = Formula.Numeric;
        tryCompare(grid.children, "length", 5);
    }

    function test_aReadOnlyBoxOpensNothing() {
        createMiravexProtocolWithCriterion();
        const box = createBox();
        box.readOnly = true;
        mouseClick(box);
        verify(!box.editor.visible);
    }

    function test_onePopupIconIsPinnedAtATime() {
        createMiravexProtocolWithCriterion();
        const icons = createTemporaryObject(iconsComponent, testCase);
        icons.first.formula = model.data(model.index(0, 0), 258);
        const firstPopup = findChild(icons.first, "formulaPopup");
        mouseClick(icons.first);
        verify(icons.first.checked);
        tryVerify(() => firstPopup.visible);
        verify(firstPopup.height >= 45);
        mouseClick(icons.second);
        verify(icons.second.checked);
        verify(!icons.first.checked);
    }
}
