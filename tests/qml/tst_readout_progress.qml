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

    // A workflow at its longest: 2,001 steps of every kind.
    ListModel {
        id: longSteps

        Component.onCompleted: {
            const kinds = [StepsModel.ReadoutStep, StepsModel.TimerStep, StepsModel.CustomStep];
            for (let n = 0; n < 2001; ++n)
                append({ type: kinds[n % 3], name: "Step " + (n + 1), wait_time_enabled: n % 2 === 0 });
        }
    }

    StepCards {
        id: stepCards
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

    // Whether the card of that step is made and lies whole within the strip's view.
    function inView(strip, index) {
        const shown = card(strip, index);
        if (shown === null)
            return false;
        const box = shown.mapToItem(strip, 0, 0, shown.width, shown.height);
        return box.x >= 0 && box.x + box.width <= strip.width;
    }

    // A strip as wide as a window shows it makes the cards in its view and a few beside them, not
    // one per step, and wherever the run stands, also after the user scrolled elsewhere, the
    // current step's card is in view with the steps just before and after it.
    function test_aLongWorkflowMakesTheCardsInViewAndShowsTheCurrentOne() {
        const strip = createTemporaryObject(stripComponent, testCase, { model: longSteps, width: 1000, step: 0 });
        tryVerify(() => inView(strip, 0) && inView(strip, 1));
        verify(card(strip, 0).isCurrent);
        verify(stepCards.made(strip) <= stepCards.bound(strip), stepCards.made(strip) + " step cards made");
        for (const step of [1, 7, 12, 1500, 2000, 3]) {
            strip.step = step;
            const around = [step - 1, step, step + 1].filter(index => index < longSteps.count);
            // The view jumps there in the layout that follows, rather than sliding there after it.
            tryVerify(() => !isPolishScheduled(strip));
            verify(around.every(index => inView(strip, index)), "step " + (step + 1) + " is in view with its neighbours");
            verify(card(strip, step).isCurrent);
            verify(stepCards.made(strip) <= stepCards.bound(strip), stepCards.made(strip) + " step cards made");
        }
        strip.contentX = strip.contentWidth - strip.width;
        tryVerify(() => !inView(strip, 3) && !isPolishScheduled(strip));
        strip.step = 4;
        tryVerify(() => !isPolishScheduled(strip));
        verify(inView(strip, 4), "step 5 is in view again");
    }

    // A step timer keeps counting, and the step button keeps skipping it, while the user has
    // scrolled the strip far from the current step.
    function test_theCurrentStepCountsWhileTheStripShowsOthers() {
        const strip = createTemporaryObject(stripComponent, testCase, {
            model: longSteps, width: 1000, step: 1, timerTotalSeconds: 300, timerEndTime: new Date(Date.now() + 300000) });
        tryVerify(() => strip.timerRunning);
        strip.contentX = strip.contentWidth - strip.width;
        tryVerify(() => card(strip, 2000) !== null);
        verify(strip.timerRunning);
        compare(strip._private.runningTimers, 1);
        compare(strip.currentStep.type, StepsModel.TimerStep);
        verify(findChild(card(strip, 1), "stepTimer").running);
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
        // Without a current card the list makes its cards on its first layout.
        tryVerify(() => card(strip, 2) !== null);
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
