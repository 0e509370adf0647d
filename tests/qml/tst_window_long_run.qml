import QtQuick
import QtTest
import Ostrel.App

// A run of a single-cuvette protocol at its longest, in the application's own window on its
// simulated readers: the readout page makes the step cards its strip shows, not one per step, and
// the current step's card comes into sight whenever the run moves on, also after the user
// scrolled the strip elsewhere.
TestCase {
    id: testCase
    name: "WindowLongRun"
    when: windowShown

    WindowDriver {
        id: user
        testCase: testCase
    }
    SetupProtocols {
        id: protocols
        testCase: testCase
    }
    StepCards {
        id: stepCards
    }

    Component { id: mainWindow; Main {} }
    ShownWindows {
        id: shownWindows
        testCase: testCase
    }

    function initTestCase() {
        tryVerify(() => !ProtocolController.loading);
        AppController.settings.showWelcomePage = false;
    }

    function init() {
        bench.unplug_all();
        bench.add("pelquin");
        user.window = shownWindows.create(mainWindow);
        user.window.width = 1280;
        user.window.height = 800;
        tryVerify(() => user.window.contentItem.width === 1280 && user.shown("navigationButton0") !== null);
    }

    function cleanup() {
        ReadoutController.abort_current_workflow();
        shownWindows.destroyAll();
        protocols.removeAll();
    }

    // A direct analysis at 405 nm of 995 readouts with the 994 timers between them, after 12
    // custom steps: 2,001 steps. The form offers up to three readouts; a protocol this long comes
    // from a file, so the test makes it as the file would.
    function longProtocol() {
        const protocol = protocols.create(0);
        protocol.wavelength = 405;
        protocol.analysis = Protocol.Direct;
        protocol.readoutCount = 995;
        const steps = ProtocolController.workflow_steps_model;
        for (let n = 0; n < 12; ++n)
            verify(steps.add_step(StepsModel.CustomStep, 0));
        compare(steps.rowCount(), 2001);
        return protocol;
    }

    // The card of the step the run stands at, where the strip shows it whole in the window.
    function currentCardInSight(strip, workflow) {
        const card = user.shownIn(strip, "stepCard" + workflow.step);
        return card !== null && user.inWindow(card) && user.centreShows(card) && user.unsettled(card) === "";
    }

    function next(strip, workflow) {
        const step = workflow.step;
        const button = user.waitFor("stepButton");
        compare(button.text, "Next");
        user.click(button);
        user.waitUntil(() => workflow.step === step + 1 && currentCardInSight(strip, workflow), 20000,
                       "step " + (step + 2) + " is in sight");
    }

    function test_aLongRunMakesTheCardsInSightAndFollowsTheCurrentStep() {
        const protocol = longProtocol();
        user.dismissNotices();
        user.click(user.shown("navigationButton0"));
        user.waitUntil(() => ProtocolController.current_protocol === protocol && !ProtocolController.protocolUiUpdating,
                       20000, "the protocol is shown");
        const run = user.waitFor("runButtonAction");
        tryVerify(() => run.enabled, 20000, "Run is enabled: " + user.shown("runButton").disabledReason);
        user.click(run);
        tryVerify(() => ReadoutController.current_workflow !== null, 20000, "the readout starts");
        const workflow = ReadoutController.current_workflow;
        const strip = user.waitFor("readoutProgress", null, 60000);
        user.waitUntil(() => workflow.step === 0 && currentCardInSight(strip, workflow), 60000, "the first step shows");
        verify(stepCards.made(strip) <= stepCards.bound(user.shown("stepStrip")), stepCards.made(strip) + " step cards made");

        // Next on each custom step: the strip keeps up with the run without the user scrolling it.
        for (let step = 1; step < 6; ++step)
            next(strip, workflow);

        // The user scrolls the strip away from the current step, and it stays where the user put it
        // until the run moves on.
        const scrolled = strip.contentX;
        mouseWheel(strip, strip.width / 2, strip.height / 2, -1200, 0);
        user.waitUntil(() => strip.contentX > scrolled + strip.width && !strip.moving, 20000, "the strip is scrolled on");
        verify(!currentCardInSight(strip, workflow), "the current step is scrolled out of sight");
        for (let step = 6; step < 12; ++step)
            next(strip, workflow);
        verify(stepCards.made(strip) <= stepCards.bound(user.shown("stepStrip")), stepCards.made(strip) + " step cards made");
    }
}
