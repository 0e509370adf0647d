import QtQuick
import QtQuick.Controls
import QtTest
import Ostrel.App

// Opening a result from its row draws the page a number of times that does not grow with the
// result's readings: a kinetic result of 500 cycles draws no more frames than one of 60 on its way
// to the complete page. The frames are counted from the click until the page tells it is
// complete: the result current with its models bound, no loader loading, no busy indicator
// turning, no card settling and the tables neither made nor measured. The frames drawn while a
// busy indicator turns are left out (the page then turns them while the result is read whole off
// the GUI thread and its models are rebuilt, for as long as the readings are many), not those of
// the page's own changes. Each kind is opened in several rounds, each from the list as after a
// start, and their medians are compared with a margin of the page's own steps, so that where
// those steps fell against the frames does not decide.
TestCase {
    id: testCase
    name: "ResultOpenFrames"
    when: windowShown
    visible: true
    width: 1500
    height: 900

    readonly property int rounds: 3
    // Once its indicators stop, the page takes steps of its own, as many for any result: the
    // indicators go as the plot takes its curves, the tables let their old cells go for the new
    // columns, and each of the three tables takes its columns' widths as they are measured off the
    // GUI thread. Each draws a frame of its own or shares one with the next, as the measures end
    // against the frames: a longer result's measures take longer and part them more often. A
    // page drawing a frame for every few cycles would draw tens more for 500 cycles than for 60.
    readonly property int ownSteps: 5
    // The frames the window drew while no busy indicator turned on the page.
    property int frames: 0
    property Item page: null

    Connections {
        target: testCase.Window.window
        function onFrameSwapped() {
            if (testCase.page !== null && !ResultController.resultOpening && !testCase.turning(testCase.page))
                ++testCase.frames;
        }
    }

    Component {
        id: pageComponent
        ResultView {
            width: testCase.width
            height: testCase.height
        }
    }

    // The run's readings read on to `cycles` cycles, and evaluated again for tables of every cycle.
    function readOn(run, cycles, name) {
        const copy = fullDocuments.read_on_copy(run, cycles, name);
        verify(copy !== null, name + " is listed");
        ResultController.current_assay = copy;
        tryVerify(() => ResultController.current_assay === copy && !ResultController.resultModelsUpdating, 60000,
                  name + " is shown");
        const columns = ResultController.samples_result_model.columnCount();
        ResultController.reevaluate();
        tryVerify(() => !copy.evaluationRunning && ResultController.samples_result_model.columnCount() > columns, 120000,
                  name + " is evaluated for its cycles");
    }

    function initTestCase() {
        const run = resultReadouts.miravex_kinetic(29);
        verify(run !== null, "the kinetic plate run ends in an evaluated result");
        readOn(run, 60, "Kinetic of 60 cycles");
        readOn(run, 500, "Kinetic of 500 cycles");
    }

    function cleanup() {
        testCase.page = null;
        ResultController.current_assay = null;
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

    // The page's parts still being made, waited for or moving: a loader loading, a busy indicator
    // turning, a card growing or shrinking towards its content.
    function busyParts(item) {
        let busy = [];
        for (let index = 0; index < item.children.length; ++index) {
            const child = item.children[index];
            if ((child instanceof Loader && child.status === Loader.Loading)
                || (child instanceof BusyIndicator && child.visible && child.running) || child.settling === true)
                busy.push(child);
            busy = busy.concat(busyParts(child));
        }
        return busy;
    }

    // Whether a busy indicator under the item turns where it shows.
    function turning(item) {
        for (let index = 0; index < item.children.length; ++index) {
            const child = item.children[index];
            if (!child.visible)
                continue;
            if ((child instanceof BusyIndicator && child.running) || turning(child))
                return true;
        }
        return false;
    }

    function complete(page, name) {
        const shown = ResultController.current_assay;
        return shown !== null && shown.name === name && !ResultController.resultModelsUpdating
            && !ResultController.resultOpening && !findChild(page, "tableContainer").tablesLoading
            && busyParts(page).length === 0;
    }

    // Clicks the result's row and gives the frames drawn until the page shows it complete.
    function framesToOpen(page, name) {
        const row = rowOf(page, name);
        const before = testCase.frames;
        mouseClick(row);
        tryVerify(() => complete(page, name), 120000, name + " shows complete");
        return testCase.frames - before;
    }

    function median(values) {
        const sorted = values.slice().sort((a, b) => a - b);
        return sorted[Math.floor(sorted.length / 2)];
    }

    function test_anOpenDrawsNoMoreFramesForMoreCycles() {
        const page = createTemporaryObject(pageComponent, testCase);
        testCase.page = page;
        const few = [];
        const many = [];
        for (let round = 0; round < testCase.rounds; ++round) {
            ResultController.current_assay = null;
            verify(fullDocuments.relist_plate_results(), "the plate results are listed as their summaries");
            // Each counted open replaces the run's own result, its cards made by the first open.
            framesToOpen(page, "Immunoassay kinetic");
            few.push(framesToOpen(page, "Kinetic of 60 cycles"));
            framesToOpen(page, "Immunoassay kinetic");
            many.push(framesToOpen(page, "Kinetic of 500 cycles"));
        }
        // The longer result's steps may each draw a frame where the shorter one's shared one, and
        // a turn of the event loop may fall beside a frame: the steps less one, and one.
        verify(median(many) <= median(few) + testCase.ownSteps,
               "500 cycles drew " + many + " frames, 60 cycles " + few);
    }
}
