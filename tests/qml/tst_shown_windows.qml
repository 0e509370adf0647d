import QtQuick
import QtTest
import Ostrel.App

// A window test's window goes in its cleanup() with all it held: nothing of it, not even the rows
// its lists made, lives on into the next test function, whose waits would delete them after the
// window and crash.
TestCase {
    id: testCase
    name: "ShownWindows"
    when: windowShown

    Component { id: mainWindow; Main {} }
    ShownWindows {
        id: shownWindows
        testCase: testCase
    }
    WindowDriver {
        id: user
        testCase: testCase
    }
    SetupProtocols {
        id: protocols
        testCase: testCase
    }

    // What the window of the function before held, watched as that function ended.
    property var windowBefore: null

    function initTestCase() {
        AppController.settings.showWelcomePage = false;
        tryVerify(() => !ProtocolController.loading);
    }

    // The protocols go while the window shows them: the list lets their rows go, to be deleted on
    // a later turn of the event loop.
    function cleanup() {
        user.window = null;
        protocols.removeAll();
        shownWindows.destroyAll();
    }

    function test_1_aWindowShowsTheListOfProtocols() {
        protocols.create(0);
        protocols.create(0);
        tryVerify(() => protocols.settled());
        user.window = shownWindows.create(mainWindow);
        user.click(user.waitFor("navigationButton0"));
        const list = user.waitFor("documentList");
        user.waitUntil(() => list.count >= 2 && list.itemAtIndex(1) !== null, 20000, "the list shows its rows");
        windowBefore = sceneWatch.watch(user.window);
    }

    function test_2_nothingOfThatWindowLivesOn() {
        verify(windowBefore !== null, "the window of the function before was watched");
        compare(windowBefore.alive(), [], "what the window of the function before held");
    }
}
