import QtQuick
import QtQuick.Layouts
import QtTest
import Ostrel.App

// The validation card over the real protocol controller: every change is checked on the protocol
// read back from the database.
TestCase {
    id: testCase
    name: "AssayValidation"
    when: windowShown
    visible: true
    width: 900
    height: 900

    Component {
        id: cardComponent
        AssayValidationSetup {
            width: 860
            // Its content is where it will stay at once, for the clicks.
            animateContentHeight: false
            protocol: ProtocolController.current_protocol
        }
    }


    function criteria(protocol) {
        const read = storedProtocols.read_back(protocol);
        verify(read !== null, "the protocol is stored");
        return storedProtocols.validation_criteria(read);
    }

    function editorOf(card) {
        tryVerify(() => card.editor !== null);
        return card.editor;
    }

    function rows(editor) {
        const list = findChild(editor, "criteriaList");
        list.forceLayout();
        const shown = [];
        for (let i = 0; i < list.count; ++i)
            shown.push(list.itemAtIndex(i));
        return shown;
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

    function test_newValidationAppendsEnabledUnnamedCriteria() {
        const protocol = setupProtocols.create(4);
        const card = createTemporaryObject(cardComponent, testCase);
        const editor = editorOf(card);
        const button = findChild(editor, "newValidationButton");
        verify(!findChild(editor, "criteriaList").visible);
        mouseClick(button);
        mouseClick(button);
        const stored = criteria(protocol);
        compare(stored.length, 2);
        for (const criterion of stored) {
            verify(criterion.enabled);
            compare(criterion.name, "");
            compare(criterion.formula, "");
            // The new plate protocol subtracts its blank, so the criteria process it too.
            compare(criterion.blank, protocol.useBlankCorrection);
        }
        tryCompare(findChild(editor, "criteriaList"), "count", 2);
        compare(findChild(rows(editor)[0], "nameField").placeholderText, "Name");
    }

    function test_nameAndSwitchAreStored() {
        const protocol = setupProtocols.create(4);
        const card = createTemporaryObject(cardComponent, testCase);
        const editor = editorOf(card);
        mouseClick(findChild(editor, "newValidationButton"));
        tryCompare(findChild(editor, "criteriaList"), "count", 1);
        const row = rows(editor)[0];
        const name = findChild(row, "nameField");
        waitForRendering(editor);
        mouseClick(name);
        keyClick("C");
        keyClick("V");
        keyClick(Qt.Key_Return);
        compare(criteria(protocol)[0].name, "CV");
        mouseClick(findChild(row, "enabledCheck"));
        verify(!criteria(protocol)[0].enabled);
        verify(!findChild(row, "enabledCheck").checked);
    }

    function test_deletingTheMiddleCriterionKeepsTheOthersInOrder() {
        const protocol = setupProtocols.create(4);
        const model = ProtocolController.validationModel;
        for (const name of ["first", "second", "third"]) {
            model.insertRow(model.rowCount());
            model.setData(model.index(model.rowCount() - 1, 0), name, 0);
        }
        const card = createTemporaryObject(cardComponent, testCase);
        const editor = editorOf(card);
        tryCompare(findChild(editor, "criteriaList"), "count", 3);
        waitForRendering(editor);
        mouseClick(findChild(rows(editor)[1], "deleteButton"));
        tryCompare(findChild(editor, "criteriaList"), "count", 2);
        compare(criteria(protocol).map(criterion => criterion.name), ["first", "third"]);
        compare(findChild(rows(editor)[1], "nameField").text, "\u2068third\u2069", "the name shows set apart");
    }

    function test_theRestrictionDisablesOrHidesTheCard() {
        const protocol = setupProtocols.create(4);
        const model = ProtocolController.validationModel;
        model.insertRow(0);
        const card = createTemporaryObject(cardComponent, testCase);
        const editor = editorOf(card);
        const policy = protocol.restriction_policy(Protocol.AssayValidation);
        policy.read_only = true;
        verify(!editor.enabled);
        verify(!findChild(editor, "newValidationButton").visible);
        tryCompare(findChild(editor, "criteriaList"), "count", 1);
        verify(!findChild(rows(editor)[0], "deleteButton").visible);
        policy.read_only = false;
        policy.hidden = true;
        verify(!card.visible);
        policy.hidden = false;
    }
}
