import QtQuick
import QtTest
import Ostrel.App

// The time-point slider under the heat map of a kinetic Miravex result that a simulated reader
// read once a second for nine seconds: ten time points to scrub through, their labels thinned.
TestCase {
    id: testCase
    name: "KineticPlateTimeline"
    when: windowShown
    visible: true
    width: 800
    height: 600

    property PlateResultModel model: null

    Component {
        id: timelineComponent
        KineticPlateTimeline {
            width: 560
            plateResultModel: testCase.model
        }
    }
    Component {
        id: viewerComponent
        PlateResultViewer {
            plateResultModel: testCase.model
        }
    }

    function initTestCase() {
        const assay = resultReadouts.miravex_kinetic(9);
        verify(assay !== null, "the kinetic readout ended in an evaluated result");
        ResultController.current_assay = assay;
        const model = () => ResultController.plate_result_model;
        const shown = () => ResultController.current_assay === assay && !ResultController.resultModelsUpdating
                      && model() !== null && model().kineticCount === 10;
        const deadline = Date.now() + 30000;
        while (!shown() && Date.now() < deadline)
            wait(50);
        // Which part of the result did not come.
        verify(shown(), "the result's time points show: current " + (ResultController.current_assay === assay)
               + ", models updating " + ResultController.resultModelsUpdating + ", time points "
               + (model() ? model().kineticCount : "no model") + ", evaluating " + assay.evaluationRunning);
        testCase.model = ResultController.plate_result_model;
    }

    function track(timeline) {
        return findChild(timeline, "track");
    }

    function shownLabels(timeline) {
        const labels = findChild(timeline, "labels");
        const shown = [];
        for (let i = 0; i < labels.count; ++i)
            shown.push(labels.itemAt(i).text);
        return shown;
    }

    function test_theTimelineStandsUnderAKineticHeatMap() {
        const viewer = createTemporaryObject(viewerComponent, testCase);
        verify(viewer.timeline.visible);
        compare(viewer.timeline.count, 10);
        compare(viewer.timeline.width, viewer.plate.width);
    }

    function test_theTicksSpanTheTrackInsideThePlayheadsHalfWidth() {
        const timeline = createTemporaryObject(timelineComponent, testCase);
        compare(timeline.tickCenterX(0), 7);
        compare(timeline.tickCenterX(9), 560 - 7);
        compare(timeline.step, (560 - 14) / 9);
    }

    function test_scrubbingSelectsTheNearestTimePoint() {
        const timeline = createTemporaryObject(timelineComponent, testCase);
        const area = track(timeline);
        mousePress(area, timeline.tickCenterX(4) + timeline.step * 0.4, 14);
        compare(model.currentKineticIndex, 4);
        compare(timeline.currentIndex, 4);
        mouseMove(area, timeline.tickCenterX(6) - timeline.step * 0.4, 14, -1, Qt.LeftButton);
        compare(model.currentKineticIndex, 6);
        // Beyond the ends while dragging: the first and the last time point.
        mouseMove(area, -50, 14, -1, Qt.LeftButton);
        compare(model.currentKineticIndex, 0);
        mouseMove(area, 900, 14, -1, Qt.LeftButton);
        compare(model.currentKineticIndex, 9);
        mouseRelease(area, 900, 14);
        compare(model.followLatest, true);
        mouseClick(area, 1, 14);
        compare(model.currentKineticIndex, 0);
        compare(model.followLatest, false);
        const playhead = findChild(timeline, "playhead");
        tryCompare(playhead, "x", timeline.tickCenterX(0) - playhead.width / 2);
    }

    // Ten ticks a step apart, or one band where they would overlap.
    function test_ticksCloserThanTheirWidthAreDrawnAsOneBand() {
        const wide = createTemporaryObject(timelineComponent, testCase);
        compare(findChild(wide, "ticks").count, 10);
        compare(findChild(wide, "tickBand").visible, false);
        const narrow = createTemporaryObject(timelineComponent, testCase, { width: 80 });
        compare(findChild(narrow, "ticks").count, 0);
        const band = findChild(narrow, "tickBand");
        verify(band.visible);
        compare(band.x, narrow.tickCenterX(0) - 4);
        compare(band.x + band.width, narrow.tickCenterX(9) + 4);
    }

    function test_theBaseLabelsAreTheEndsAndTwoBetween() {
        const timeline = createTemporaryObject(timelineComponent, testCase);
        compare(timeline.baseLabelIndices(), [0, 3, 6, 9]);
    }

    function test_theSelectedLabelIsAlwaysShownWithTheBaseLabelsThatDoNotCollideWithIt() {
        const timeline = createTemporaryObject(timelineComponent, testCase);
        model.currentKineticIndex = 0;
        compare(timeline.visibleLabelIndices, [0, 3, 6, 9]);
        compare(shownLabels(timeline), [model.kineticLabels[0], model.kineticLabels[3], model.kineticLabels[6],
                                        model.kineticLabels[9]]);
        model.currentKineticIndex = 4;
        const expected = [4];
        for (const base of [0, 3, 6, 9]) {
            if (!timeline.labelsOverlap(base, 4, timeline.width))
                expected.push(base);
        }
        compare(timeline.visibleLabelIndices, expected.sort((a, b) => a - b));
    }

    function test_labelsStayInsideTheRow() {
        const timeline = createTemporaryObject(timelineComponent, testCase);
        compare(timeline.labelLeft(0, timeline.width), 0);
        compare(timeline.labelLeft(9, timeline.width) + timeline.labelWidth(9), timeline.width);
        compare(timeline.labelText(10), "");
        compare(timeline.labelWidth(10), 0);
        compare(timeline.labelsOverlap(10, 0, timeline.width), false, "a missing label collides with nothing");
    }

    function test_aNarrowTimelineShowsOnlyTheLabelsThatFit() {
        const timeline = createTemporaryObject(timelineComponent, testCase, { width: 120 });
        model.currentKineticIndex = 0;
        const shown = timeline.visibleLabelIndices;
        verify(shown.indexOf(0) >= 0);
        for (const index of shown) {
            if (index !== 0)
                verify(!timeline.labelsOverlap(index, 0, timeline.width));
        }
    }
}
