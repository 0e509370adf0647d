import QtQuick
import QtQuick.Controls
import QtTest
import Ostrel.App

// The result page in the application's own window, its results reopened from the list as after a
// start (each listed as its summary and read whole as it opens): the regression graph's legend
// reads whole beside its check marks after results were switched, and a result being read shows
// that it loads until its page is complete.
TestCase {
    id: testCase
    name: "WindowResultPage"
    when: windowShown

    property string cuvetteName: ""
    property string plateName: ""
    readonly property var longResults: ["Kinetic of 500 cycles, first", "Kinetic of 500 cycles, second"]

    // Of the frames drawn while a result was read: how many, how many showed a busy indicator
    // turning in sight, and the least opacity the result's cards were drawn at.
    property int framesWhileReading: 0
    property int framesShowingBusy: 0
    property real leastOpacityWhileReading: 1

    WindowDriver {
        id: user
        testCase: testCase
    }

    Component { id: mainWindow; Main {} }
    ShownWindows {
        id: shownWindows
        testCase: testCase
    }

    Connections {
        target: user.window
        enabled: user.window !== null
        function onFrameSwapped() {
            if (!ResultController.resultOpening)
                return;
            ++testCase.framesWhileReading;
            if (testCase.busyIndicatorInSight() !== null)
                ++testCase.framesShowingBusy;
            const content = user.shown("resultViewContent");
            if (content !== null)
                testCase.leastOpacityWhileReading = Math.min(testCase.leastOpacityWhileReading, content.opacity);
        }
    }

    function initTestCase() {
        tryVerify(() => !ProtocolController.loading);
        AppController.settings.showWelcomePage = false;
        const cuvette = resultReadouts.pelquin_regression();
        verify(cuvette !== null, "the cuvette run ends in an evaluated result");
        cuvetteName = cuvette.name;
        const plate = resultReadouts.miravex_immunoassay();
        verify(plate !== null, "the plate run ends in an evaluated result");
        plateName = plate.name;
        const kinetic = resultReadouts.miravex_kinetic(4);
        verify(kinetic !== null, "the kinetic plate run ends in an evaluated result");
        for (const name of longResults)
            verify(fullDocuments.read_on_copy(kinetic, 500, name) !== null, name + " is listed");
        ResultController.current_assay = null;
        // The results listed as the next start lists them: each read whole as it opens.
        tryVerify(() => fullDocuments.stored_text(cuvette) !== "", 30000, "the cuvette result is stored");
        fullDocuments.reload_results();
        verify(fullDocuments.relist_plate_results(), "the plate results are listed as their summaries");
        tryVerify(() => !ResultController.loading, 30000, "the results are listed");
    }

    function init() {
        bench.unplug_all();
        user.window = shownWindows.create(mainWindow);
        user.window.width = 1600;
        user.window.height = 1000;
        tryVerify(() => user.window.contentItem.width === 1600 && user.shown("navigationButton2") !== null);
    }

    function cleanup() {
        incubation.release();
        shownWindows.destroyAll();
        ResultController.current_assay = null;
    }

    // A busy indicator turning where the window shows it, or null.
    function busyIndicatorInSight() {
        return user.firstShown(user.window.contentItem,
                               item => item instanceof BusyIndicator && item.running && user.inWindow(item));
    }

    function showResultsPage() {
        user.click(user.waitFor("navigationButton2"));
        return user.waitFor("documentList", user.waitFor("resultSelector"));
    }

    // Clicks the list's row of the result of that name; gives once the controller holds it whole.
    // Saves the window as it shows while the result is read, where pictures are asked for.
    function open(list, name) {
        user.click(() => {
            for (let index = 0; index < list.count; ++index) {
                const item = list.itemAtIndex(index);
                if (item !== null && item.model.name === name)
                    return item;
            }
            return null;
        }, name + "'s row");
        user.waitUntil(() => framesShowingBusy > 0 || !ResultController.resultOpening, 120000, name + " is read");
        if (ResultController.resultOpening)
            user.picture("reading_" + name.replace(/[^A-Za-z0-9]+/g, "_"));
        user.waitUntil(() => ResultController.current_assay !== null && ResultController.current_assay.name === name
                       && !ResultController.resultOpening && !ResultController.resultModelsUpdating, 120000,
                       name + " opens");
    }

    // Each chip of the regression graph's legend shows its curve's name whole, beside its check
    // mark, within the legend.
    function verifyLegendReads(name) {
        const legendView = user.bringIntoView(() => {
            const loader = user.shown("regressionPlotLoader");
            return loader && loader.item && loader.item.plot === ResultController.regressionPlot
                ? user.shownIn(loader.item, "legendView") : null;
        }, name + "'s legend is in sight");
        const legend = findChild(legendView, "legend");
        const chips = [];
        for (let index = 0; index < legend.count; ++index)
            if (legend.itemAt(index).visible)
                chips.push(legend.itemAt(index));
        verify(chips.length > 0, name + "'s legend has chips");
        for (const chip of chips) {
            const label = chip.labelItem;
            const mark = chip.iconItem;
            const what = name + ", chip '" + label.text + "'";
            verify(label.visible && label.text !== "", what + " shows a text");
            verify(!label.truncated && label.width >= label.implicitWidth - 0.5,
                   what + ": the label is " + label.width + " wide of " + label.implicitWidth);
            const labelBox = label.mapToItem(legendView, 0, 0, label.width, label.height);
            const markBox = mark.mapToItem(legendView, 0, 0, mark.width, mark.height);
            verify(labelBox.x >= markBox.x + markBox.width - 0.5,
                   what + ": the label starts at " + labelBox.x + ", the check mark ends at " + (markBox.x + markBox.width));
            verify(labelBox.x + labelBox.width <= legendView.width + 0.5,
                   what + ": the label ends at " + (labelBox.x + labelBox.width) + " of " + legendView.width);
        }
    }

    // Scrolls the result page to its end with the wheel, as a hand does.
    function scrollToEnd() {
        const content = user.shown("resultViewContent");
        user.waitUntil(() => {
            if (content.contentY < content.contentHeight - content.height - 1)
                mouseWheel(content, content.width / 2, content.height / 2, 0, -360);
            return content.contentY >= content.contentHeight - content.height - 1 && !content.moving;
        }, 20000, "the page is scrolled to its end");
    }

    // Each result's page is built as a loaded machine builds it. The window builds a part made in
    // the background in slices of a frame, and on a loaded machine a slice often ends within the
    // slowest step of the graph's viewer, where the plot is placed in it: after the tools' column
    // is complete and before the viewer is, so that the legend's chips, made in the next slice,
    // change the column's width while the viewer cannot take it yet. Here every slice ends there.
    function test_theLegendReadsWholeAfterResultsWereSwitched() {
        const list = showResultsPage();
        [cuvetteName, plateName, cuvetteName, plateName].forEach((name, index) => {
            incubation.hold();
            open(list, name);
            verify(ResultController.regressionPlot !== null, name + " has a graph");
            incubation.end_slices_at(ResultController.regressionPlot, "xChanged()");
            verifyLegendReads(name);
            user.picture("legend_" + index);
            // The next result is chosen with the page scrolled to its tables, the graph out of sight.
            scrollToEnd();
        });
    }

    // The first result opened shows it loads where its cards will be; the next ones, over the
    // result shown, in the busy indicators of the cards shown, the result not dimmed as for an
    // evaluation. Once the page is complete no indicator turns.
    function test_aResultBeingReadShowsThatItLoads() {
        ResultController.current_assay = null;
        verify(fullDocuments.relist_plate_results(), "the plate results are listed as their summaries");
        const list = showResultsPage();
        for (const name of longResults) {
            framesWhileReading = 0;
            framesShowingBusy = 0;
            leastOpacityWhileReading = 1;
            open(list, name);
            verify(framesWhileReading > 0, name + ": the window drew while the result was read");
            compare(framesShowingBusy, framesWhileReading, name + ": frames showing a busy indicator while it was read");
            compare(leastOpacityWhileReading, 1, name + ": the result shown is not dimmed");
            user.waitUntil(() => !findChild(user.window.contentItem, "tableContainer").tablesLoading
                           && busyIndicatorInSight() === null, 60000, name + "'s page is complete");
            user.picture("read_" + name.replace(/[^A-Za-z0-9]+/g, "_"));
        }
    }
}
