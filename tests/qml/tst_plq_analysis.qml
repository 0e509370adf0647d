import QtQuick
import QtQuick.Layouts
import QtTest
import Ostrel.App

// The analysis editors of a single-cuvette protocol over the real protocol controller: every
// choice is checked on the protocol read back from the database.
TestCase {
    id: testCase
    name: "PlqAnalysis"
    when: windowShown
    visible: true
    width: 900
    height: 1200

    Component {
        id: editorComponent
        PlqAnalysisEditor {
            width: 860
            protocol: ProtocolController.current_protocol as PelquinProtocol
        }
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

    function segment(bar, index) {
        const children = bar.contentItem.children;
        for (let i = 0; i < children.length; ++i) {
            if (children[i].index === index)
                return children[i];
        }
        return null;
    }

    function click(editor, barName, index) {
        waitForRendering(editor);
        mouseClick(segment(findChild(editor, barName), index));
    }

    function stored(protocol) {
        const read = storedProtocols.read_back(protocol);
        verify(read !== null, "the protocol is stored");
        return read;
    }

    function toggle(editor, blockName) {
        waitForRendering(editor);
        mouseClick(findChild(findChild(editor, blockName), "optionCheck"));
    }

    function test_quantitativeStartsADirectAnalysisWithTwoReadouts() {
        const protocol = setupProtocols.create(0);
        verify(protocol instanceof PelquinProtocol);
        const editor = createTemporaryObject(editorComponent, testCase);
        verify(!findChild(editor, "analysisBar").visible);
        click(editor, "evaluationBar", 1);
        let read = stored(protocol);
        compare(read.analysis, Protocol.Direct);
        compare(read.readoutCount, 2);
        tryVerify(() => findChild(editor, "directAnalysisEditor").visible);
        compare(findChild(editor, "readoutCountBar").currentIndex, 1);

        click(editor, "readoutCountBar", 2);
        compare(stored(protocol).readoutCount, 3);
        toggle(findChild(editor, "directAnalysisEditor"), "withBlank");
        verify(stored(protocol).withBlank);

        // To regression and back: the direct settings start from their defaults again.
        click(editor, "analysisBar", 1);
        compare(stored(protocol).analysis, Protocol.Regression);
        click(editor, "analysisBar", 0);
        read = stored(protocol);
        compare(read.analysis, Protocol.Direct);
        compare(read.readoutCount, 2);
        verify(!read.withBlank);

        click(editor, "evaluationBar", 0);
        compare(stored(protocol).analysis, Protocol.NoAnalysis);
        tryVerify(() => !findChild(editor, "analysisBar").visible && findChild(editor, "noAnalysisEditor").visible);
        toggle(findChild(editor, "noAnalysisEditor"), "withBlank");
        verify(stored(protocol).withBlank);
    }

    function test_regressionTakesAFittingMethodAndAPredefinedCurve() {
        const protocol = setupProtocols.create(0);
        protocol.analysis = Protocol.Regression;
        const editor = createTemporaryObject(editorComponent, testCase);
        const regression = findChild(editor, "regressionAnalysisEditor");
        tryVerify(() => regression.visible);
        const combo = findChild(regression, "fittingCombo");
        compare(combo.currentIndex, -1);
        combo.currentIndex = Protocol.QuadraticRegression;
        combo.activated(Protocol.QuadraticRegression);
        compare(stored(protocol).fittingMode, Protocol.QuadraticRegression);
        tryVerify(() => findChild(regression, "forceZeroRow").visible);

        compare(findChild(regression, "standardBar").currentIndex, 0);
        click(regression, "standardBar", 1);
        verify(!stored(protocol).withStandard);
        tryVerify(() => findChild(regression, "predefinedCurveEditor").visible);
        tryVerify(() => !findChild(regression, "forceZeroRow").visible);
        toggle(regression, "withDilution");
        verify(stored(protocol).withDilution);
    }

    // The standards carry their number in their names: the table shows each name once.
    function test_standardsShowTheirNamesOnce() {
        const protocol = setupProtocols.create(0);
        protocol.analysis = Protocol.Regression;
        const editor = createTemporaryObject(editorComponent, testCase);
        const table = findChild(editor, "standardsTable");
        tryVerify(() => table.visible && findChild(table, "addRowButton").visible);
        mouseClick(findChild(table, "addRowButton"));
        mouseClick(findChild(table, "addRowButton"));
        compare(ProtocolController.standardsModel.rowCount(), 2);
        const names = () => {
            const found = [];
            const search = item => {
                if (item.objectName === "rowName" && item.visible)
                    found.push(item.text);
                for (let i = 0; i < item.children.length; ++i)
                    search(item.children[i]);
            };
            search(table);
            return found.sort();
        };
        tryVerify(() => names().length === 2);
        compare(names(), ["Standard #1", "Standard #2"]);
    }

    function test_theDirectEvaluationFormulaIsEditedInItsBox() {
        const protocol = setupProtocols.create(0);
        protocol.analysis = Protocol.Direct;
        const editor = createTemporaryObject(editorComponent, testCase);
        const box = findChild(editor, "evaluationFormula");
        tryVerify(() => box.visible && box.formula !== null);
        waitForRendering(editor);
        mouseClick(box);
        tryVerify(() => box.editor.opened && box.editor.field.activeFocus);
        keyClick(Qt.Key_2);
        keyClick(Qt.Key_Asterisk);
        const variables = findChild(box.editor, "variableTable");
        const sample = variables.model.data(variables.model.index(variables.model.rowCount() - 1, 0), 258);
        mouseClick(variables.itemAtCell(0, variables.model.rowCount() - 1));
        keyClick(Qt.Key_Return);
        tryVerify(() => !box.editor.visible);
        compare(stored(protocol).evaluationFormula.text, "2*" + sample);
        verify(box.field.controller.acceptable);
    }

    function test_theRestrictionDisablesOrHidesTheEditors() {
        const protocol = setupProtocols.create(0);
        const editor = createTemporaryObject(editorComponent, testCase);
        const policy = protocol.restriction_policy(Protocol.EvaluationMethod);
        policy.read_only = true;
        verify(!findChild(editor, "analysisSelector").enabled);
        policy.read_only = false;
        policy.hidden = true;
        verify(!findChild(editor, "analysisSelector").visible);
        policy.hidden = false;
    }
}
