import QtQuick
import QtTest
import Ostrel.App

// The graph results card over a Miravex immunoassay that a simulated reader read, fitted with a
// four-parameter logistic curve: the curve and its parameters, and the fitting popup, whose choice
// only Apply writes into the result.
TestCase {
    id: testCase
    name: "RegressionGraphCard"
    when: windowShown
    visible: true
    width: 1000
    height: 800

    property BaseAssay assay: null

    Component {
        id: cardComponent
        RegressionGraphCard {
            width: 900
        }
    }

    function initTestCase() {
        testCase.assay = resultReadouts.miravex_immunoassay();
        verify(testCase.assay !== null, "the readout ended in an evaluated result");
    }

    function init() {
        ResultController.current_assay = testCase.assay;
        tryVerify(() => !ResultController.resultModelsUpdating && ResultController.regressionPlot !== null, 30000);
    }

    function makeCard() {
        const card = createTemporaryObject(cardComponent, testCase);
        tryVerify(() => card.plotLoader.item !== null, 5000);
        return card;
    }

    function openPopup(card) {
        mouseClick(findChild(card, "changeFittingButton"));
        tryCompare(card.fittingModePopup, "opened", true);
        return findChild(card.fittingModePopup.contentItem, "fittingAlgorithmCombo");
    }

    function choose(combo, mode) {
        combo.currentIndex = mode;
        combo.activated(mode);
    }

    function test_theCardShowsTheCurveAndItsParameters() {
        const card = makeCard();
        verify(card.visible);
        compare(card.title, "Graph Results");
        compare(card.plotLoader.item.plot, ResultController.regressionPlot);
        const parameters = findChild(card, "fittingParameterView");
        verify(parameters.visible);
        verify(parameters.rows > 0);
        compare(parameters.formula_source, "4pl");
        verify(findChild(card, "changeFittingButton").visible);
        tryCompare(card, "graphLoading", false);
    }

    function test_withoutARegressionResultTheCardIsHidden() {
        const card = makeCard();
        ResultController.current_assay = null;
        compare(card.visible, false);
        compare(card.plotLoader.active, false);
    }

    function test_thePopupPreselectsTheMethodInForce() {
        const card = makeCard();
        const combo = openPopup(card);
        compare(combo.currentIndex, Protocol.FourPLRegression);
        verify(findChild(card.fittingModePopup.contentItem, "fittingCurveOptions").visible);
        compare(findChild(card.fittingModePopup.contentItem, "predefinedCurveEditor").visible, false);
    }

    function test_aChoiceThatIsNotAppliedChangesNothing_data() {
        return [
            { tag: "cancel button" },
            { tag: "escape" },
            { tag: "click outside" }
        ];
    }
    function test_aChoiceThatIsNotAppliedChangesNothing(data) {
        const card = makeCard();
        const combo = openPopup(card);
        choose(combo, Protocol.LinearRegression);
        compare(ResultController.overlayFittingFormulaSource, "poly1");
        if (data.tag === "cancel button")
            mouseClick(findChild(card.fittingModePopup.contentItem, "cancelFittingButton"));
        else if (data.tag === "escape")
            keyClick(Qt.Key_Escape);
        else
            mouseClick(testCase, testCase.width - 5, testCase.height - 5);
        tryCompare(card.fittingModePopup, "visible", false);
        compare(ResultController.overlayFittingFormulaSource, "4pl");
        compare(assay.effectiveFittingMode, Protocol.FourPLRegression);
        compare(assay.evaluationRunning, false);
        wait(0);
        compare(assay.evaluationRunning, false, "no evaluation was asked for");
    }

    function test_anAppliedMethodIsEvaluatedAndShown() {
        const card = makeCard();
        const before = ResultController.regressionPlot;
        const combo = openPopup(card);
        choose(combo, Protocol.FivePLRegression);
        mouseClick(findChild(card.fittingModePopup.contentItem, "applyFittingButton"));
        tryCompare(card.fittingModePopup, "visible", false);
        compare(assay.effectiveFittingMode, Protocol.FivePLRegression);
        tryVerify(() => ResultController.regressionPlot !== before && !assay.evaluationRunning, 30000);
        tryCompare(card.plotLoader.item, "plot", ResultController.regressionPlot);
        compare(findChild(card, "fittingParameterView").formula_source, "5pl");

        // Back to the protocol's method, for the other tests.
        choose(openPopup(card), Protocol.FourPLRegression);
        mouseClick(findChild(card.fittingModePopup.contentItem, "applyFittingButton"));
        tryVerify(() => assay.effectiveFittingMode === Protocol.FourPLRegression && !assay.evaluationRunning, 30000);
    }

    // With all standards but one concentration excluded no curve can be fitted: where the curve
    // would be, the card says why (one concentration, whatever the method) and what to try; once
    // they are back the curve is fitted again, and while that evaluation runs the old reason is gone.
    function test_aCurveThatCannotBeFittedSaysWhy() {
        const card = makeCard();
        compare(findChild(card, "fitFailurePane").visible, false);
        const excluded = [];
        for (let row = 1; row < 8; ++row)
            excluded.push(row * 12 + 1, row * 12 + 2);
        for (const well of excluded)
            ResultController.set_well_excluded(well, true);
        const pane = findChild(card, "fitFailurePane");
        tryCompare(pane, "visible", true, 30000);
        compare(pane.text, "No standard curve: every standard has the same concentration, and no fitting method "
                + "draws a curve through a single concentration. Give the standards at least two different concentrations.");
        verify(findChild(card, "changeFittingButton").visible, "the method can be changed from here");

        const shownWhileEvaluating = [];
        const watch = () => {
            if (assay.evaluationRunning)
                shownWhileEvaluating.push(pane.visible);
        };
        assay.evaluation_running_changed.connect(watch);
        for (const well of excluded)
            ResultController.set_well_excluded(well, false);
        tryVerify(() => shownWhileEvaluating.length > 0, 30000, "the result is evaluated again");
        assay.evaluation_running_changed.disconnect(watch);
        verify(!shownWhileEvaluating.includes(true), "no reason shows while the evaluation runs");
        tryCompare(pane, "visible", false, 30000);
        tryVerify(() => !assay.evaluationRunning, 30000);
    }
}
