import QtQuick
import QtQuick.Controls
import QtTest
import Ostrel.App

// Results listed as a start lists them, as their summaries: a click on a row reads the whole result
// from the database off the GUI thread, and the page shows it once read, with its plate and
// tables; of two rows clicked one after the other, the page shows the one clicked last. Once shown,
// nothing on the page keeps turning.
TestCase {
    id: testCase
    name: "ResultOpen"
    when: windowShown
    visible: true
    width: 1500
    height: 900

    Component {
        id: pageComponent
        ResultView {
            width: testCase.width
            height: testCase.height
        }
    }

    function initTestCase() {
        verify(resultReadouts.miravex_immunoassay() !== null, "the plate run ends in an evaluated result");
        verify(resultReadouts.miravex_kinetic(29) !== null, "the kinetic plate run ends in an evaluated result");
    }

    function init() {
        verify(fullDocuments.relist_plate_results(), "the plate results are listed as their summaries");
    }

    function cleanup() {
        ResultController.current_assay = null;
        ResultController.assays.filter = "";
    }

    // The list row of the result of that name, in sight.
    function rowOf(page, name) {
        const list = findChild(findChild(page, "resultSelector"), "documentList");
        let row = null;
        tryVerify(() => {
            for (let index = 0; index < list.count; ++index) {
                const item = list.itemAtIndex(index);
                if (item !== null && item.model.name === name)
                    row = item;
            }
            return row !== null;
        });
        return row;
    }

    // The page shows the result of that name complete.
    function shows(page, name) {
        tryVerify(() => ResultController.current_assay !== null && ResultController.current_assay.name === name
                  && !ResultController.resultModelsUpdating, 30000);
        // The tables are made off the GUI thread's long turns: on a busy machine that takes a while.
        tryCompare(findChild(page, "tableContainer"), "tablesLoading", false, 30000);
    }

    // The busy indicators under `item` whose turning has the window drawn again at every frame.
    function turningIndicators(item) {
        let turning = [];
        for (let index = 0; index < item.children.length; ++index) {
            const child = item.children[index];
            if (child instanceof BusyIndicator && child.contentItem.running)
                turning.push(child);
            turning = turning.concat(turningIndicators(child));
        }
        return turning;
    }

    function test_aSettledResultLeavesNoIndicatorTurning() {
        const page = createTemporaryObject(pageComponent, testCase);
        ResultController.assays.filter = "Immunoassay 4PL";
        mouseClick(rowOf(page, "Immunoassay 4PL"));
        shows(page, "Immunoassay 4PL");
        tryVerify(() => turningIndicators(page).length === 0, 20000, "no indicator turns once the result is shown");
    }

    function test_aListedResultOpensFromItsRow() {
        const page = createTemporaryObject(pageComponent, testCase);
        ResultController.assays.filter = "Immunoassay 4PL";
        mouseClick(rowOf(page, "Immunoassay 4PL"));
        shows(page, "Immunoassay 4PL");
        compare(findChild(page, "plateResultContainer").visible, true);
        compare(ResultController.plate_result_model.plateRows, 8);
        tryCompare(findChild(page, "samplesTableLoader").item, "rows", 40);
    }

    function test_theRowClickedLastIsShown() {
        const page = createTemporaryObject(pageComponent, testCase);
        ResultController.assays.filter = "Immunoassay";
        mouseClick(rowOf(page, "Immunoassay kinetic"));
        mouseClick(rowOf(page, "Immunoassay 4PL"));
        shows(page, "Immunoassay 4PL");
        compare(findChild(page, "kineticPlotContainer").visible, false);
        mouseClick(rowOf(page, "Immunoassay kinetic"));
        shows(page, "Immunoassay kinetic");
        compare(findChild(page, "kineticPlotContainer").visible, true);
    }
}
