import QtQuick
import QtTest
import Ostrel.App

// The step strip of a running readout over a steps model of its own: cards, ticks, countdowns.
TestCase {
    id: testCase
    name: "ReadoutProgress"
    when: windowShown
    visible: true
    width: 1400
    height: 400

    ListModel {
        id: steps
        ListElement { type: StepsModel.CustomStep; name: "Add reagent"; wait_time_enabled: false }
        ListElement { type: StepsModel.TimerStep; name: "Incubate"; wait_time_enabled: false }
        ListElement { type: StepsModel.ReadoutStep; name: "Read"; wait_time_enabled: false }
    }

    Component {
        id: stripComponent
        ReadoutProgress {
            step: -1
            subStep: -1
            subSteps: []
            progress: 0
            timerStartTime: new Date()
            timerEndTime: new Date(NaN)
            timerTotalSeconds: 0
            subTimerStartTime: new Date()
            subTimerEndTime: new Date(NaN)
            subTimerTotalSeconds: 0
            isKinetic: false
            readoutWithProgress: false
            model: steps
        }
    }

    function card(strip, index) {
        return findChild(strip, "stepCard" + index);
    }

    function test_durations_data() {
        return [
            { tag: "five minutes, 4:12 left", ms: 252000, total: 300000, text: "04:12" },
            { tag: "cut, not rounded", ms: 89950, total: 90000, text: "01:29" },
            { tag: "one hour", ms: 3599000, total: 3600000, text: "00:59:59" },
            { tag: "just under an hour", ms: 3599000, total: 3599000, text: "59:59" },
            { tag: "hundred hours", ms: 360000000, total: 360000000, text: "100:00:00" },
            { tag: "passed", ms: 0, total: 60000, text: "00:00" },
        ];
    }

    function test_durations(data) {
        const strip = createTemporaryObject(stripComponent, testCase);
        compare(strip.formatDuration(data.ms, data.total), data.text);
    }

    function test_beforeTheFirstStepNothingCounts() {
        const strip = createTemporaryObject(stripComponent, testCase);
        for (let i = 0; i < 3; ++i) {
            verify(!card(strip, i).isDone);
            verify(!card(strip, i).isCurrent);
            compare(findChild(card(strip, i), "progressDisplay").opacity, 0);
        }
        verify(!strip.timerRunning);
        compare(strip.currentStep, undefined);
    }

    function test_aTimerStepCountsDownFromItsEndTime() {
        const strip = createTemporaryObject(stripComponent, testCase, {
            step: 1, timerTotalSeconds: 300, timerEndTime: new Date(Date.now() + 252500) });
        const timerCard = card(strip, 1);
        verify(card(strip, 0).isDone);
        verify(findChild(card(strip, 0), "stepDoneMark").visible);
        verify(!findChild(card(strip, 1), "stepDoneMark").visible);
        tryVerify(() => strip.timerRunning);
        tryCompare(findChild(timerCard, "remainingTime"), "text", "04:12");
        compare(findChild(timerCard, "totalTime").text, "mins (05:00 mins)");
        tryCompare(findChild(timerCard, "progressDisplay"), "opacity", 1);
        verify(findChild(timerCard, "progressDisplay").value > 0.15);
        compare(strip.currentStep.type, StepsModel.TimerStep);
        strip.step = 2;
        tryVerify(() => !strip.timerRunning);
        compare(strip.currentStep.type, StepsModel.ReadoutStep);
        strip.step = -1;
        compare(strip.currentStep.type, StepsModel.ReadoutStep, "the last current step stays");
    }

    function test_aTimerOfNoLengthIsComplete() {
        const strip = createTemporaryObject(stripComponent, testCase, {
            step: 1, timerTotalSeconds: 0, timerEndTime: new Date() });
        tryVerify(() => strip.timerRunning);
        tryCompare(card(strip, 1), "progress", 1);
        compare(findChild(card(strip, 1), "remainingTime").text, "00:00");
    }

    function test_anHourLongTimerShowsHours() {
        const strip = createTemporaryObject(stripComponent, testCase, {
            step: 1, timerTotalSeconds: 3600, timerEndTime: new Date(Date.now() + 3599500) });
        tryCompare(findChild(card(strip, 1), "remainingTime"), "text", "00:59:59");
        compare(findChild(card(strip, 1), "remainingTime").width, 56);
        compare(findChild(card(strip, 1), "totalTime").text, "hrs (01:00:00 hrs)");
    }

    function test_subStepsWidenTheCardsAndListOnTheCurrentOne() {
        const strip = createTemporaryObject(stripComponent, testCase, {
            step: 2, subStep: 1, subSteps: ["Insert plate", "Check orientation", "Read"] });
        compare(card(strip, 0).implicitWidth, 250);
        verify(findChild(card(strip, 2), "subStepList").visible);
        verify(!findChild(card(strip, 0), "subStepList").visible);
    }

    function test_aKineticReadoutHasTwoCountdowns() {
        const strip = createTemporaryObject(stripComponent, testCase, {
            step: 2, isKinetic: true, timerTotalSeconds: 600, timerEndTime: new Date(Date.now() + 600000),
            subTimerTotalSeconds: 30, subTimerEndTime: new Date(Date.now() + 30000) });
        const kinetic = card(strip, 2);
        compare(kinetic.implicitWidth, 400);
        compare(card(strip, 0).implicitWidth, 175);
        tryVerify(() => findChild(kinetic, "stepTimer").running && findChild(kinetic, "subStepTimer").running);
        compare(strip._private.runningTimers, 2);
        verify(findChild(kinetic, "intervalTimeDisplay").visible);
        strip.timerEndTime = new Date(NaN);
        tryCompare(strip._private, "runningTimers", 1);
        verify(strip.timerRunning, "the interval keeps counting");
    }
}
