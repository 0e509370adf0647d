import QtQuick
import QtTest
import Ostrel.App
import Ostrel.Foundation

// The plot viewer over the standard curve of a Miravex immunoassay that a simulated reader read:
// the legend, the pointer modes, the typed bounds and logarithmic scales, and what the pointer does
// on the canvas (cross-hair, zoom rectangle, one-step zoom, panning).
TestCase {
    id: testCase
    name: "PlotViewer"
    when: windowShown
    visible: true
    width: 800
    height: 600

    property Plot plot: null

    Component {
        id: viewerComponent
        PlotViewer {
            width: 640
            height: 420
            plot: testCase.plot
        }
    }

    function initTestCase() {
        const assay = resultReadouts.miravex_immunoassay();
        verify(assay !== null, "the readout ended in an evaluated result");
        ResultController.current_assay = assay;
        tryVerify(() => !ResultController.resultModelsUpdating && ResultController.regressionPlot !== null, 30000);
        testCase.plot = ResultController.regressionPlot;
    }

    function init() {
        plot.xLog = false;
        plot.yLog = false;
        plot.autoRange = true;
    }

    function makeViewer(properties) {
        const viewer = createTemporaryObject(viewerComponent, testCase, properties ?? {});
        tryVerify(() => viewer.plot.canvasRect.width > 100 && viewer.mouseHandler.width > 100);
        // Drawn as a user first sees it: its tools laid out.
        waitForRendering(viewer);
        return viewer;
    }

    // Where the handler shows a data point.
    function pixelOf(viewer, x, y) {
        const canvas = plot.canvasRect;
        const range = plot.range;
        const axis = (value, log) => log ? Math.log10(value) : value;
        const fx = (axis(x, plot.xLog) - axis(range.left, plot.xLog)) / (axis(range.right, plot.xLog) - axis(range.left, plot.xLog));
        const fy = (axis(range.top, plot.yLog) - axis(y, plot.yLog)) / (axis(range.top, plot.yLog) - axis(range.bottom, plot.yLog));
        return viewer.mouseHandler.mapFromItem(plot, canvas.x + fx * canvas.width, canvas.y + fy * canvas.height);
    }

    function canvasInHandler(viewer) {
        return viewer.mouseHandler.mapFromItem(plot, plot.canvasRect);
    }

    function openSettings(viewer) {
        mouseClick(findChild(viewer, "overflowButton"));
        tryCompare(viewer.overflowPopup, "opened", true);
    }

    function type(field, text) {
        field.forceActiveFocus();
        field.selectAll();
        for (const character of text)
            keyClick(character);
        keyClick(Qt.Key_Return);
    }

    function test_theLegendListsTheNamedCurvesAndHidesAndShowsThem() {
        const viewer = makeViewer();
        const legend = findChild(viewer, "legend");
        compare(legend.count, 3);
        compare(legend.itemAt(0).visible, false, "the fitted function is no legend entry");
        compare(legend.itemAt(1).text, "\u2068Samples\u2069");
        compare(legend.itemAt(2).text, "\u2068Standards\u2069");
        verify(legend.itemAt(1).visible && legend.itemAt(2).visible);

        const samples = legend.itemAt(1);
        compare(samples.icon.name, "check-circle");
        mouseClick(samples);
        compare(samples.hidden, true);
        compare(samples.checked, false);
        compare(samples.icon.name, "circle");
        mouseClick(samples);
        compare(samples.hidden, false);
        compare(samples.checked, true);
    }

    // A viewer without its curve list, such as a plate's kinetic plot with a curve per well, makes
    // no chips for it.
    function test_aHiddenCurveListMakesNoChips() {
        const viewer = makeViewer({ showCurveList: false });
        compare(findChild(viewer, "legend").count, 0);
        viewer.showCurveList = true;
        compare(findChild(viewer, "legend").count, 3);
    }

    function test_theLegendChipsStandApartAtAnyHeight_data() {
        return [
            { tag: "tall", height: 420 },
            { tag: "graph card", height: 300 },
            { tag: "short", height: 200 }
        ];
    }

    // However little room the viewer has, each legend chip keeps its height, shows within the
    // viewer or is scrolled out of the legend's sight, and no chip is drawn over another or over
    // the tool buttons.
    function test_theLegendChipsStandApartAtAnyHeight(data) {
        const viewer = makeViewer({ height: data.height });
        const legend = findChild(viewer, "legend");
        const legendView = findChild(viewer, "legendView");
        waitForRendering(viewer);
        const sight = legendView.mapToItem(viewer, 0, 0, legendView.width, legendView.height);
        const boxes = [];
        for (const name of ["overflowButton", "zoomButton", "resetZoomButton", "panButton"]) {
            const button = findChild(viewer, name);
            boxes.push({ name: name, box: button.mapToItem(viewer, 0, 0, button.width, button.height) });
        }
        verify(sight.y >= boxes[3].box.y + boxes[3].box.height, "the legend lies below the tools");
        let chips = 0;
        for (let row = 0; row < legend.count; ++row) {
            const chip = legend.itemAt(row);
            if (!chip.visible)
                continue;
            ++chips;
            verify(chip.height >= chip.icon.height + chip.topPadding + chip.bottomPadding, chip.text + " keeps its height");
            const box = chip.mapToItem(viewer, 0, 0, chip.width, chip.height);
            const inSight = box.y >= sight.y - 0.5 && box.y + box.height <= sight.y + sight.height + 0.5;
            const outOfSight = box.y + box.height <= sight.y + 0.5 || box.y >= sight.y + sight.height - 0.5;
            verify(inSight || outOfSight, chip.text + " shows whole or is scrolled out of sight");
            if (inSight)
                boxes.push({ name: chip.text, box: box });
        }
        compare(chips, 2);
        verify(boxes.length > 4, "a chip shows");
        for (const shown of boxes) {
            verify(shown.box.y >= -0.5 && shown.box.y + shown.box.height <= viewer.height + 0.5, shown.name + " lies within the viewer");
            for (const other of boxes)
                verify(shown === other || shown.box.y + shown.box.height <= other.box.y + 0.5
                       || other.box.y + other.box.height <= shown.box.y + 0.5,
                       shown.name + " stands apart from " + other.name);
        }
    }

    function test_withoutACurveListNoLegendButtonIsMade() {
        const viewer = makeViewer({ showCurveList: false });
        compare(findChild(viewer, "legend").count, 0);
    }

    function test_theModeButtonsToggleAndSwitchStraightOver_data() {
        return [
            { tag: "zoom from select", start: PlotMouseHandler.Select, button: "zoomButton", mode: PlotMouseHandler.ZoomIn },
            { tag: "zoom again", start: PlotMouseHandler.ZoomIn, button: "zoomButton", mode: PlotMouseHandler.Select },
            { tag: "zoom while panning", start: PlotMouseHandler.Pan, button: "zoomButton", mode: PlotMouseHandler.ZoomIn },
            { tag: "pan while zooming", start: PlotMouseHandler.ZoomIn, button: "panButton", mode: PlotMouseHandler.Pan },
            { tag: "pan again", start: PlotMouseHandler.Pan, button: "panButton", mode: PlotMouseHandler.Select },
            { tag: "reset while panning", start: PlotMouseHandler.Pan, button: "resetZoomButton", mode: PlotMouseHandler.Select }
        ];
    }
    function test_theModeButtonsToggleAndSwitchStraightOver(data) {
        const viewer = makeViewer();
        viewer.mode = data.start;
        mouseClick(findChild(viewer, data.button));
        compare(viewer.mode, data.mode);
        compare(viewer.mouseHandler.mode, data.mode);
    }

    function test_aZoomRectangleShowsItsDataAndEndsTheZoomMode() {
        const viewer = makeViewer();
        const handler = viewer.mouseHandler;
        const before = { left: plot.range.left, right: plot.range.right, bottom: plot.range.bottom, top: plot.range.top };
        const canvas = canvasInHandler(viewer);
        mouseClick(findChild(viewer, "zoomButton"));
        const x0 = canvas.x + 60, y0 = canvas.y + 40;
        mousePress(handler, x0, y0);
        mouseMove(handler, x0 + 80, y0 + 60, -1, Qt.LeftButton);
        mouseMove(handler, x0 + 160, y0 + 120, -1, Qt.LeftButton);
        verify(handler.lasso.visible);
        fuzzyCompare(handler.lasso.width, 160, 1);
        mouseRelease(handler, x0 + 160, y0 + 120);

        compare(viewer.mode, PlotMouseHandler.Select);
        verify(!handler.lasso.visible);
        compare(plot.autoRange, false);
        const span = before.right - before.left;
        fuzzyCompare(plot.range.left, before.left + 60 / canvas.width * span, span * 0.01);
        fuzzyCompare(plot.range.right, before.left + 220 / canvas.width * span, span * 0.01);
        verify(plot.range.top < before.top && plot.range.bottom > before.bottom);
    }

    function test_aZoomDragUpAndLeftGivesTheSameRectangle() {
        const viewer = makeViewer();
        const handler = viewer.mouseHandler;
        const canvas = canvasInHandler(viewer);
        const before = { left: plot.range.left, right: plot.range.right };
        viewer.mode = PlotMouseHandler.ZoomIn;
        const x1 = canvas.x + 220, y1 = canvas.y + 160;
        mousePress(handler, x1, y1);
        mouseMove(handler, x1 - 160, y1 - 120, -1, Qt.LeftButton);
        // The pointer lands on whole pixels of the window.
        fuzzyCompare(handler.lasso.x, x1 - 160, 1);
        fuzzyCompare(handler.lasso.width, 160, 1);
        mouseRelease(handler, x1 - 160, y1 - 120);
        const span = before.right - before.left;
        fuzzyCompare(plot.range.left, before.left + 60 / canvas.width * span, span * 0.01);
        fuzzyCompare(plot.range.right, before.left + 220 / canvas.width * span, span * 0.01);
    }

    function test_aFlatZoomDragCountsAsAClickAboutItsEnd() {
        const viewer = makeViewer();
        const handler = viewer.mouseHandler;
        const canvas = canvasInHandler(viewer);
        const before = { left: plot.range.left, right: plot.range.right, bottom: plot.range.bottom, top: plot.range.top };
        viewer.mode = PlotMouseHandler.ZoomIn;
        const x0 = canvas.x + 20, y0 = canvas.y + 100;
        mousePress(handler, x0, y0);
        mouseMove(handler, x0 + 200, y0 + 5, -1, Qt.LeftButton);
        mouseRelease(handler, x0 + 200, y0 + 5);
        compare(viewer.mode, PlotMouseHandler.Select);
        const span = before.right - before.left;
        verify(plot.range.right - plot.range.left < span * 0.9, "one step in");
        // The point under the drag's end stays where it was.
        const anchor = before.left + 220 / canvas.width * span;
        fuzzyCompare((anchor - plot.range.left) / (plot.range.right - plot.range.left), 220 / canvas.width, 0.01);
    }

    function test_aZoomDragIsClampedToTheCanvas() {
        const viewer = makeViewer();
        const handler = viewer.mouseHandler;
        const canvas = canvasInHandler(viewer);
        const before = { left: plot.range.left, right: plot.range.right, bottom: plot.range.bottom, top: plot.range.top };
        viewer.mode = PlotMouseHandler.ZoomIn;
        mousePress(handler, canvas.x + 100, canvas.y + 50);
        mouseMove(handler, handler.width + 200, handler.height + 200, -1, Qt.LeftButton);
        fuzzyCompare(handler.lasso.x + handler.lasso.width, canvas.x + canvas.width, 1e-9);
        fuzzyCompare(handler.lasso.y + handler.lasso.height, canvas.y + canvas.height, 1e-9);
        mouseRelease(handler, handler.width + 200, handler.height + 200);
        fuzzyCompare(plot.range.right, before.right, (before.right - before.left) * 0.001);
        fuzzyCompare(plot.range.bottom, before.bottom, (before.top - before.bottom) * 0.001);
        verify(plot.range.left > before.left && plot.range.top < before.top);
    }

    function test_panningMovesTheContentWithThePointer() {
        const viewer = makeViewer();
        const handler = viewer.mouseHandler;
        const canvas = canvasInHandler(viewer);
        const before = { left: plot.range.left, right: plot.range.right, bottom: plot.range.bottom, top: plot.range.top };
        mouseClick(findChild(viewer, "panButton"));
        compare(handler.cursorShape, Qt.OpenHandCursor);
        const x0 = canvas.x + 100, y0 = canvas.y + 100;
        mousePress(handler, x0, y0);
        compare(handler.cursorShape, Qt.ClosedHandCursor);
        mouseMove(handler, x0 + 20, y0, -1, Qt.LeftButton);
        mouseMove(handler, x0 + 40, y0 + 30, -1, Qt.LeftButton);
        // Beyond the handler the pan goes on with the pointer.
        mouseMove(handler, handler.width + 40, y0 + 30, -1, Qt.LeftButton);
        mouseRelease(handler, handler.width + 40, y0 + 30);
        const moved = handler.width + 40 - x0;
        const xSpan = before.right - before.left;
        const ySpan = before.top - before.bottom;
        fuzzyCompare(plot.range.left, before.left - moved / canvas.width * xSpan, xSpan * 0.01);
        fuzzyCompare(plot.range.right - plot.range.left, xSpan, xSpan * 0.001);
        fuzzyCompare(plot.range.bottom, before.bottom + 30 / canvas.height * ySpan, ySpan * 0.01);
        compare(viewer.mode, PlotMouseHandler.Pan);
    }

    function test_theWheelScrollsWhatLiesBeneathAndNeverZooms() {
        const viewer = makeViewer();
        const before = plot.range.right - plot.range.left;
        mouseWheel(viewer.mouseHandler, 200, 150, 0, 120);
        compare(plot.range.right - plot.range.left, before);
    }

    function test_theCrossHairMarksTheNearestPointAndHidesAwayFromIt() {
        const viewer = makeViewer();
        const handler = viewer.mouseHandler;
        const canvas = plot.canvasRect;
        // The plot lays its curves out once it has its canvas: a point is found once they are.
        const nearestShown = () => {
            const rect = plot.canvasRect;
            for (let x = rect.x; x < rect.x + rect.width; x += 4)
                for (let y = rect.y; y < rect.y + rect.height; y += 4)
                    if (plot.nearest_point(Qt.point(x, y)) !== null)
                        return Qt.point(x, y);
            return null;
        };
        let found = null;
        tryVerify(() => (found = nearestShown()) !== null, 30000, "the standards are drawn");
        const at = handler.mapFromItem(plot, found.x, found.y);
        mouseMove(handler, at.x, at.y);
        const marker = handler.cursorContainer;
        tryCompare(marker, "visible", true);
        const point = plot.nearest_point(handler.mapToItem(plot, handler.mouseX, handler.mouseY));
        compare(marker.area.x, point.logical.x);
        compare(marker.area.y, point.logical.y);
        compare(marker.color, point.color);
        const popup = findChild(marker, "cursorPopup");
        tryCompare(popup, "visible", true);
        verify(popup.text.indexOf(" / ") > 0);
        // The tool tip gives the point's values as they are, every digit of them.
        compare(Number.fromLocaleString(Qt.locale(), popup.xText), point.logical.x);
        compare(Number.fromLocaleString(Qt.locale(), popup.yText), point.logical.y);

        // The top left corner of the canvas is far from every point of the rising curve.
        const corner = handler.mapFromItem(plot, canvas.x + 2, canvas.y + 2);
        verify(plot.nearest_point(Qt.point(canvas.x + 2, canvas.y + 2)) === null);
        mouseMove(handler, corner.x, corner.y);
        compare(marker.active, false);
        compare(marker.visible, false);
    }

    function test_aTypedBoundHoldsUntilTheZoomIsReset() {
        const viewer = makeViewer();
        openSettings(viewer);
        const field = findChild(viewer, "xLowerBoundField");
        const value = Math.round((plot.range.left + (plot.range.right - plot.range.left) / 4) * 100) / 100;
        type(field, value.toString());
        compare(plot.autoRange, false);
        compare(plot.range.left, value);
        compare(field.text, value.toString());

        viewer.overflowPopup.close();
        tryCompare(viewer.overflowPopup, "visible", false);
        mouseClick(findChild(viewer, "resetZoomButton"));
        compare(plot.autoRange, true);
        tryVerify(() => plot.range.left < value, 30000, "the range is the plot's own again");
    }

    function test_aFieldShowsItsBoundInFullAndLeavingItUntouchedWritesNothing() {
        const viewer = makeViewer();
        openSettings(viewer);
        const lower = findChild(viewer, "yLowerBoundField");
        compare(Number.fromLocaleString(Qt.locale(), lower.text), plot.range.bottom);
        lower.forceActiveFocus();
        findChild(viewer, "yUpperBoundField").forceActiveFocus();
        compare(plot.autoRange, true);
        // Neither does text that is no number.
        lower.forceActiveFocus();
        lower.selectAll();
        keyClick(Qt.Key_Minus);
        keyClick(Qt.Key_Return);
        findChild(viewer, "yUpperBoundField").forceActiveFocus();
        compare(plot.autoRange, true);
        compare(Number.fromLocaleString(Qt.locale(), lower.text), plot.range.bottom);
    }

    function test_theRangeIsClampedToOneThePlotCanShow_data() {
        return [
            { tag: "minimum above the maximum", field: "xLowerBoundField", log: false, value: "1e6" },
            { tag: "maximum below the minimum", field: "xUpperBoundField", log: false, value: "-1e6" },
            { tag: "negative minimum on a logarithmic axis", field: "xLowerBoundField", log: true, value: "-5" },
            { tag: "zero maximum on a logarithmic axis", field: "xUpperBoundField", log: true, value: "0" }
        ];
    }
    function test_theRangeIsClampedToOneThePlotCanShow(data) {
        const viewer = makeViewer();
        openSettings(viewer);
        if (data.log)
            mouseClick(findChild(viewer, "xLogCheckBox"));
        type(findChild(viewer, data.field), data.value);
        verify(plot.range.right > plot.range.left, "never a zero or negative span");
        if (data.log)
            verify(plot.range.left > 0, "a logarithmic axis stays above zero");
    }

    function test_aLogarithmicAxisMovesANonPositiveMinimumAndKeepsItWhenTurnedOff() {
        const viewer = makeViewer();
        openSettings(viewer);
        type(findChild(viewer, "yLowerBoundField"), "0");
        compare(plot.range.bottom, 0);
        const box = findChild(viewer, "yLogCheckBox");
        mouseClick(box);
        compare(plot.yLog, true);
        compare(plot.range.bottom, 0.001);
        compare(plot.autoRange, false);
        mouseClick(box);
        compare(plot.yLog, false);
        compare(plot.range.bottom, 0.001);
    }

    function test_withoutLogOptionsThePopupHoldsNoCheckBoxes() {
        const viewer = makeViewer({ showLogXOption: false, showLogYOption: false });
        openSettings(viewer);
        compare(findChild(viewer, "xLogCheckBox").visible, false);
        compare(findChild(viewer, "yLogCheckBox").visible, false);
        verify(findChild(viewer, "yLowerBoundField").visible);
    }

    function test_aNewPlotIsTakenInWhileTheModeStays() {
        const viewer = makeViewer();
        viewer.mode = PlotMouseHandler.Pan;
        const assay = ResultController.current_assay;
        ResultController.current_assay = null;
        ResultController.current_assay = assay;
        tryVerify(() => !ResultController.resultModelsUpdating && ResultController.regressionPlot !== null
                  && ResultController.regressionPlot !== testCase.plot, 30000);
        testCase.plot = ResultController.regressionPlot;
        compare(viewer.plot, testCase.plot);
        compare(viewer.mouseHandler.plot, testCase.plot);
        compare(testCase.plot.parent, findChild(viewer, "plotMouseHandler").parent);
        compare(viewer.mode, PlotMouseHandler.Pan);
    }
}
