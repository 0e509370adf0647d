import QtQuick
import QtTest
import Ostrel.App

TestCase {
    id: testCase
    name: "WelcomePage"
    when: windowShown
    // What the tests create is shown, so visibility is what a user would see.
    visible: true
    width: 900
    height: 600

    readonly property var settings: AppController.settings

    Component { id: welcome; WelcomePage { anchors.fill: parent } }

    function init() {
        bench.unplug_all();
        tryVerify(() => HomeController.devices.rowCount() === 0);
        settings.showWelcomePage = true;
    }

    // Needs a settings store without a recorded reader type, which is why this file's name sorts
    // first among the test files; the other steps of the page are checked after it.
    function test_1_stepTwoWaitsForAReaderTypeThenEnds() {
        compare(settings.knownProtocolTypes.length, 0);
        const page = createTemporaryObject(welcome, testCase);
        const stack = findChild(page, "welcomeStack");
        compare(stack.currentIndex, 0);
        mouseClick(findChild(page, "nextButton"));
        compare(stack.currentIndex, 1);
        verify(settings.showWelcomePage);
        const box = findChild(page, "welcomeDeviceBox");
        compare(box.currentIndex, -1);
        box.activated(1);
        compare(settings.knownProtocolTypes, [4]);
        verify(!settings.showWelcomePage);
    }

    function test_2_aKnownTypeEndsThePageOnNext() {
        const page = createTemporaryObject(welcome, testCase);
        verify(settings.showWelcomePage);
        mouseClick(findChild(page, "nextButton"));
        verify(!settings.showWelcomePage);
    }

    function test_3_aReaderConnectedOnStepTwoEndsThePage() {
        const page = createTemporaryObject(welcome, testCase);
        mouseClick(findChild(page, "nextButton"));
        settings.showWelcomePage = true;
        bench.add("pelquin");
        tryCompare(settings, "showWelcomePage", false);
        verify(settings.knownProtocolTypes.includes(0));
    }
}
