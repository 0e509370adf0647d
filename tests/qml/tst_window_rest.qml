import QtQuick
import QtQuick.Controls
import QtTest
import Ostrel.App

// The application's window at rest: a result opened from the results list, once its page has
// settled and what the click set moving has run its course, draws no more frames while nothing on
// it changes.
TestCase {
    id: testCase
    name: "WindowRest"
    when: windowShown

    // A frame within this span after the one before means the window has not come to rest: the
    // frames of a window that never rests follow each other far more closely.
    readonly property int restSpan: 1500

    property var kinetic: null
    property var endPoint: null

    WindowDriver {
        id: user
        testCase: testCase
    }

    Component { id: mainWindow; Main {} }
    ShownWindows {
        id: shownWindows
        testCase: testCase
    }

    SignalSpy {
        id: frames
        signalName: "frameSwapped"
    }

    SetupProtocols {
        id: protocols
        testCase: testCase
    }

    function initTestCase() {
        tryVerify(() => !ProtocolController.loading);
        AppController.settings.showWelcomePage = false;
        kinetic = resultReadouts.miravex_kinetic(4);
        verify(kinetic !== null, "the kinetic readout ends in an evaluated result");
        endPoint = resultReadouts.miravex_immunoassay();
        verify(endPoint !== null, "the end-point readout ends in an evaluated result");
        ResultController.current_assay = null;
    }

    function init() {
        bench.unplug_all();
        user.window = shownWindows.create(mainWindow);
        user.window.width = 1280;
        user.window.height = 800;
        tryVerify(() => user.window.contentItem.width === 1280 && user.shown("navigationButton2") !== null);
        frames.target = user.window;
    }

    function cleanup() {
        frames.target = null;
        protocols.removeAll();
        shownWindows.destroyAll();
        ResultController.current_assay = null;
    }

    // The result's page is complete: its models built, its cards made, nothing on it busy.
    function settled(result, cards) {
        return ResultController.current_assay === result && !ResultController.resultModelsUpdating
            && cards.every(name => user.shown(name)?.item)
            && user.firstShown(user.window.contentItem, item => item instanceof BusyIndicator && item.running) === null;
    }

    // Asks for a frame, then lets spans of `restSpan` pass until one passes without a frame; gives
    // the frames drawn before, which stop once what the click set moving has run its course.
    function framesUntilRest() {
        frames.clear();
        user.window.update();
        tryVerify(() => frames.count > 0, 20000, "the window draws the frame asked for");
        let drawn = 0;
        while (frames.count > 0 && drawn < 300) {
            drawn += frames.count;
            frames.clear();
            wait(testCase.restSpan);
        }
        return drawn;
    }

    function test_aSettledResultPageDrawsNoFrames_data() {
        return [
            { tag: "kinetic plate", result: () => testCase.kinetic, cards: ["plateLoader", "kineticPlotLoader"] },
            { tag: "end-point plate", result: () => testCase.endPoint, cards: ["plateLoader", "regressionPlotLoader"] }
        ];
    }

    function test_aSettledResultPageDrawsNoFrames(data) {
        const result = data.result();
        user.click(user.shown("navigationButton2"));
        const list = user.waitFor("documentList", user.waitFor("resultSelector"));
        user.click(() => user.firstShown(list, item => item.document === result));
        user.waitUntil(() => settled(result, data.cards), 60000, "the result's page settles");
        // The pointer leaves the window: nothing is hovered that would show a tool tip later.
        mouseMove(user.window.contentItem, user.window.width + 40, user.window.height / 2);

        verify(framesUntilRest() < 300, "the window keeps drawing frames");
        wait(testCase.restSpan);
        compare(frames.count, 0, "frames drawn while nothing changes");
    }

    // A single-cuvette protocol evaluated by a formula, opened from the protocols list: once its
    // page is made, the window draws nothing for ten seconds, as for a plate protocol. Nothing on
    // the page has the keys, so no caret blinks.
    function test_aProtocolPageWithAFormulaDrawsNoFrames_data() {
        return [
            { tag: "single cuvette, formula", type: 0 },
            { tag: "fluorescence plate", type: 4 }
        ];
    }

    function test_aProtocolPageWithAFormulaDrawsNoFrames(data) {
        AppController.settings.register_protocol_type(0);
        AppController.settings.register_protocol_type(4);
        const protocol = protocols.create(data.type);
        if (data.type === 0) {
            protocol.analysis = Protocol.Direct;
            protocol.evaluationFormula.text = "OD[0] * 2";
        }
        ProtocolController.current_protocol = null;
        tryVerify(() => protocols.settled());
        user.dismissNotices();
        user.click(user.shown("navigationButton0"));
        const list = user.waitFor("documentList", user.waitFor("protocolSelector"));
        user.click(() => user.firstShown(list, item => item.document === protocol), "the protocol's row");
        user.waitUntil(() => ProtocolController.current_protocol === protocol && !ProtocolController.protocolUiUpdating
                       && user.shown("lockRow") !== null, 30000, "the protocol's page is made");
        if (data.type === 0)
            user.waitFor("evaluationFormula");
        mouseMove(user.window.contentItem, user.window.width + 40, user.window.height / 2);

        verify(framesUntilRest() < 300, "the window keeps drawing frames");
        frames.clear();
        wait(10000);
        compare(frames.count, 0, "frames drawn in ten seconds while nothing changes");
    }
}
