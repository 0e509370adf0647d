import QtQuick
import QtQuick.Controls
import QtTest
import Ostrel.App

// The protocols page in the application's own window, as a new lab user meets it on the simulated
// readers it starts with: a protocol made and given its type, its plate cards and the run on a
// reader. Every step is a click on what the window shows; the controllers are only read.
TestCase {
    id: testCase
    name: "WindowSetup"
    when: windowShown

    WindowDriver {
        id: user
        testCase: testCase
    }

    Component { id: mainWindow; Main {} }
    ShownWindows {
        id: shownWindows
        testCase: testCase
    }

    property var made: []

    function initTestCase() {
        tryVerify(() => !ProtocolController.loading);
        AppController.settings.showWelcomePage = false;
    }

    function init() {
        bench.unplug_all();
        bench.add("pelquin");
        bench.add("miravex");
        user.window = shownWindows.create(mainWindow);
        user.window.width = 1280;
        user.window.height = 800;
        tryVerify(() => user.window.contentItem.width === 1280 && user.shown("navigationButton0") !== null);
        user.dismissNotices();
        user.click(user.shown("navigationButton0"));
    }

    // The protocols made go while the window still shows.
    function cleanup() {
        while (made.length > 0) {
            const protocol = made.pop();
            ProtocolController.current_protocol = protocol;
            tryVerify(() => ProtocolController.current_protocol === protocol && !ProtocolController.protocolUiUpdating);
            ProtocolController.delete_current_protocol();
        }
        shownWindows.hideAll();
    }

    // A new protocol, undecided until the user chooses its measurement type.
    function newProtocol() {
        const before = ProtocolController.current_protocol;
        user.click(user.waitFor("newButton"));
        user.waitUntil(() => ProtocolController.current_protocol !== before && ProtocolController.current_protocol !== null
                       && !ProtocolController.protocolUiUpdating, 20000, "a new protocol");
        made.push(ProtocolController.current_protocol);
        return ProtocolController.current_protocol;
    }

    // A new 96-well fluorescence protocol, its type chosen with a click.
    function newPlateProtocol() {
        newProtocol();
        user.chooseSegment(user.waitFor("measurementTypeBar"), "Fluorescence");
        user.waitUntil(() => ProtocolController.current_protocol instanceof MiravexProtocol
                       && !ProtocolController.protocolUiUpdating, 20000, "the protocol has its type");
        const protocol = ProtocolController.current_protocol;
        made[made.length - 1] = protocol;
        return protocol;
    }

    // --- The equation of a predefined curve ----------------------------------------------------

    // A five-parameter curve chosen while the predefined curve is not used, then the predefined
    // curve: its equation shows with the asymmetry's bracket and exponent, laid out once.
    function test_aPredefinedFiveParameterCurveShowsItsWholeEquation() {
        const protocol = newPlateProtocol();
        user.chooseSegment(user.waitFor("evaluationBar"), "Quantitative");
        user.waitUntil(() => protocol.analysis === Protocol.Regression, 10000, "the protocol is a regression");
        user.chooseInCombo(user.waitFor("fittingCombo"), "5PL Regression");
        user.click(user.waitFor("predefinedCheck"));
        user.waitUntil(() => protocol.predefinedParameters, 10000, "the predefined curve is used");
        const equation = user.waitSettled(() => user.shownIn(user.waitFor("predefinedCurveEditor"), "equation")?.item,
                                          "the equation is laid out");
        verify(equation.asymmetric);
        for (const mark of ["]", "g"]) {
            const label = user.withText(equation, mark);
            verify(label !== null && label.width === label.implicitWidth && label.width > 0, mark + " shows");
        }
    }
}
