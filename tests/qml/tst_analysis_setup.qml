import QtQuick
import QtQuick.Layouts
import QtTest
import Ostrel.App

// The analysis card of a plate protocol, over the real protocol controller: every choice is
// checked on the protocol read back from the database.
TestCase {
    id: testCase
    name: "AnalysisSetup"
    when: windowShown
    visible: true
    width: 900
    height: 1000

    Component {
        id: cardComponent
        AnalysisSetup {
            width: 860
            // Its content is where it will stay at once, for the clicks.
            animateContentHeight: false
            protocol: ProtocolController.current_protocol
        }
    }


    function segment(bar, index) {
        const children = bar.contentItem.children;
        for (let i = 0; i < children.length; ++i) {
            if (children[i].index === index)
                return children[i];
        }
        return null;
    }

    function stored(protocol) {
        const read = storedProtocols.read_back(protocol);
        verify(read !== null, "the protocol is stored");
        return read;
    }

    function activate(combo, index) {
        combo.currentIndex = index;
        combo.activated(index);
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

    function test_quantitativeRevealsTheFittingRowsAndIsStored() {
        const protocol = setupProtocols.create(4);
        const card = createTemporaryObject(cardComponent, testCase);
        const combo = findChild(card, "fittingCombo");
        verify(!combo.visible);
        mouseClick(segment(findChild(card, "evaluationBar"), 1));
        compare(protocol.analysis, Protocol.Regression);
        tryVerify(() => combo.visible);
        compare(combo.currentIndex, -1);
        const read = stored(protocol);
        compare(read.evaluation, Protocol.Quantitative);
        compare(read.fittingMode, Protocol.NoFitting);

        protocol.isNew = false;
        tryVerify(() => findChild(card, "fittingMethodWarning").visible);
        waitForRendering(card);
        mouseClick(segment(findChild(card, "evaluationBar"), 0));
        compare(stored(protocol).evaluation, Protocol.NoEvaluation);
        tryVerify(() => !combo.visible);
    }

    function test_theShownMethodHoldsWhenItsWordsAreMadeAnew_data() {
        return [{ tag: "none chosen", mode: Protocol.NoFitting }, { tag: "4PL", mode: Protocol.FourPLRegression }];
    }

    // Another language makes the methods' words anew: the box still shows the protocol's method,
    // and none where the protocol has none, as the warning beside it says.
    function test_theShownMethodHoldsWhenItsWordsAreMadeAnew(data) {
        const protocol = setupProtocols.create(4);
        protocol.evaluation = Protocol.Quantitative;
        protocol.fittingMode = data.mode;
        const card = createTemporaryObject(cardComponent, testCase);
        const combo = findChild(card, "fittingCombo");
        tryCompare(combo, "currentIndex", data.mode);

        combo.model = combo.model.map(words => words + " ");

        compare(combo.currentIndex, data.mode);
        compare(stored(protocol).fittingMode, data.mode);
    }

    function test_fittingMethodAndOptionsAreStored() {
        const protocol = setupProtocols.create(4);
        protocol.evaluation = Protocol.Quantitative;
        const card = createTemporaryObject(cardComponent, testCase);
        const combo = findChild(card, "fittingCombo");
        const options = findChild(card, "fittingOptions");
        const forceZeroRow = findChild(options, "forceZeroRow");
        const weightingRow = findChild(options, "weightingRow");

        activate(combo, Protocol.FourPLRegression);
        compare(stored(protocol).fittingMode, Protocol.FourPLRegression);
        tryVerify(() => weightingRow.visible);
        verify(!forceZeroRow.visible);
        activate(findChild(options, "weightingCombo"), Protocol.InverseY);
        compare(stored(protocol).fittingWeightMode, Protocol.InverseY);

        activate(combo, Protocol.LinearRegression);
        tryVerify(() => forceZeroRow.visible);
        waitForRendering(card);
        mouseClick(findChild(options, "forceZeroCheck"));
        verify(stored(protocol).forceZeroIntercept);

        // The parameters are replaced with the method: the forced constant term goes with them.
        activate(combo, Protocol.FourPLRegression);
        activate(combo, Protocol.LinearRegression);
        tryVerify(() => !findChild(options, "forceZeroCheck").checked);
        verify(!stored(protocol).forceZeroIntercept);

        activate(combo, Protocol.PointToPoint);
        tryVerify(() => !weightingRow.visible && !forceZeroRow.visible);
    }

    function test_aPredefinedCurveTakesTheTypedParameters() {
        const protocol = setupProtocols.create(4);
        protocol.evaluation = Protocol.Quantitative;
        protocol.fittingMode = Protocol.FourPLRegression;
        const card = createTemporaryObject(cardComponent, testCase);
        const editor = findChild(card, "predefinedCurveEditor");
        verify(!editor.visible);
        mouseClick(findChild(card, "predefinedCheck"));
        verify(stored(protocol).predefinedParameters);
        tryVerify(() => editor.visible);
        // Predefined curves have no curve options.
        tryVerify(() => !findChild(card, "weightingRow").visible);

        const table = findChild(editor, "parameterTable");
        compare(table.rows, 4);
        tryVerify(() => findChild(editor, "equation").status === Loader.Ready);
        protocol.isNew = false;
        tryVerify(() => findChild(editor, "parameterWarning").visible);

        waitForRendering(card);
        const names = [];
        for (let row = 0; row < table.rows; ++row) {
            const field = findChild(table, "parameterValue" + row);
            verify(field.visible);
            mouseClick(field);
            keyClick(Qt.Key_1);
            keyClick(Qt.Key_Period);
            keyClick(Qt.Key_0 + row + 1);
            keyClick(Qt.Key_Return);
            names.push(table.model.data(table.model.index(row, 0), 257));
        }
        const values = storedProtocols.fitting_parameter_values(stored(protocol));
        for (let row = 0; row < names.length; ++row)
            fuzzyCompare(values[names[row]], 1 + (row + 1) / 10, 1e-9);
        tryVerify(() => !findChild(editor, "parameterWarning").visible);

        // Text that is no number is not written; the field shows the stored value again.
        const first = findChild(table, "parameterValue0");
        mouseClick(first);
        first.selectAll();
        keyClick(Qt.Key_Minus);
        keyClick(Qt.Key_Return);
        fuzzyCompare(storedProtocols.fitting_parameter_values(stored(protocol))[names[0]], 1.1, 1e-9);

        waitForRendering(card);
        mouseClick(findChild(card, "predefinedCheck"));
        verify(!stored(protocol).predefinedParameters);
        tryVerify(() => !editor.visible);
    }

    function test_theRestrictionHidesOrDisablesTheCard() {
        const protocol = setupProtocols.create(4);
        const card = createTemporaryObject(cardComponent, testCase);
        const policy = protocol.restriction_policy(Protocol.EvaluationMethod);
        policy.read_only = true;
        verify(card.visible);
        verify(!findChild(card, "evaluationBar").enabled);
        policy.read_only = false;
        policy.hidden = true;
        verify(!card.visible);
        policy.hidden = false;
        protocol.measurementMethod = Protocol.Kinetic;
        verify(!card.visible);
    }
}
