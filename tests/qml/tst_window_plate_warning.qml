import QtQuick
import QtTest
import Ostrel.App

// The warning to take the microplate out of the reader, in the application's own window on a
// simulated Miravex: it shows after a readout that ends with the plate left in, goes with its OK,
// and comes back after the next readout of the same plate, since the plate's vapours harm the
// reader however often the user has seen the warning. The 30 s after a readout are passed, not
// waited through.
TestCase {
    id: testCase
    name: "WindowPlateWarning"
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

    function initTestCase() {
        tryVerify(() => !ProtocolController.loading);
        AppController.settings.showWelcomePage = false;
        plateWarnings.show_in_window();
    }

    function init() {
        bench.unplug_all();
        bench.add("miravex");
        user.window = shownWindows.create(mainWindow);
        user.window.width = 1280;
        user.window.height = 800;
        tryVerify(() => user.window.contentItem.width === 1280 && user.shown("navigationButton0") !== null);
    }

    function cleanup() {
        ReadoutController.abort_current_workflow();
        shownWindows.destroyAll();
    }

    // The warning's entry in the window's notifications, or null.
    function warning() {
        const label = user.firstShown(user.window.contentItem,
                                      item => typeof item.text === "string"
                                              && item.text.startsWith("Please remove the microplate from Miravex"));
        let entry = label;
        while (entry && entry.modelData === undefined)
            entry = entry.parent;
        return entry;
    }

    // A readout without a protocol from the readout page, the plate put in from the reader's card
    // when it is out; it ends with the plate left in, and the 30 s after it pass.
    function readLeavingThePlateIn() {
        user.click(user.shown("navigationButton1"));
        user.click(user.waitFor("topButton", user.waitFor("readoutProtocolSelector")));
        user.waitUntil(() => ReadoutController.current_workflow !== null, 20000, "the readout starts");
        const slot = () => user.shown("simulatedSlotButton");
        user.waitSettled(slot, "the reader's card is settled");
        if (slot().text !== "Remove Plate")
            user.clickTo(slot, () => slot().text === "Remove Plate", "the plate goes in");
        user.click(user.waitFor("confirmRunButton"));
        user.waitUntil(() => plateWarnings.waiting(), 60000, "the readout ends with the plate in");
        verify(warning() === null, "no warning before the 30 s are over");
        plateWarnings.pass_delay();
    }

    function test_aDismissedWarningComesBackAfterTheNextReadout() {
        user.dismissNotices();
        readLeavingThePlateIn();
        user.waitUntil(() => warning() !== null, 20000, "the warning shows after the readout");
        verify(user.inWindow(warning()), "the warning shows whole");
        user.picture("plate_warning");
        user.click(user.shownIn(warning(), "dismissButton"));
        user.waitUntil(() => warning() === null, 20000, "the warning goes with its OK");

        readLeavingThePlateIn();
        user.waitUntil(() => warning() !== null, 20000, "the warning comes back after the next readout");
    }
}
