import QtQuick
import QtTest
import Ostrel.App
import Ostrel.Highlight as H

TestCase {
    id: testCase
    name: "MainWindow"
    when: windowShown

    readonly property var settings: AppController.settings

    Component { id: mainWindow; Main {} }

    function cleanup() {
        settings.theme = ApplicationSettings.Light;
        settings.showWelcomePage = false;
    }

    function test_titleAndSize() {
        const window = createTemporaryObject(mainWindow, null);
        compare(window.title, "Kivo (PREVIEW — NOT FOR PRODUCTION USE)");
        compare(window.width, 1600);
        compare(window.height, 800);
    }

    function test_theThemeFollowsTheSettings() {
        const window = createTemporaryObject(mainWindow, null);
        verify(!H.Theme.dark);
        settings.theme = ApplicationSettings.Dark;
        verify(H.Theme.dark);
        compare(window.theme(), H.Theme.darkThemeData);
        settings.theme = ApplicationSettings.Light;
        verify(!H.Theme.dark);
    }

    function test_theLoaderShowsTheWelcomePageOrTheWorkspace() {
        settings.showWelcomePage = true;
        const window = createTemporaryObject(mainWindow, null);
        const loader = findChild(window, "mainLoader");
        verify(loader.item instanceof WelcomePage);
        settings.showWelcomePage = false;
        verify(loader.item instanceof Workspace);
    }
}
