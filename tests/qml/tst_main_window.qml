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
    ShownWindows {
        id: shownWindows
        testCase: testCase
    }

    SetupProtocols {
        id: protocols
        testCase: testCase
    }
    WindowDriver {
        id: user
        testCase: testCase
    }

    function cleanup() {
        shownWindows.destroyAll();
        storedProtocols.set_disk_full(false);
        tryVerify(() => !AppController.changesNotSaved, 20000);
        protocols.removeAll();
        settings.theme = ApplicationSettings.Light;
        settings.showWelcomePage = false;
    }

    function init() {
        while (AppController.notifications.length > 0)
            AppController.close_notification(0);
    }

    // A window whose current protocol was just starred by a click on the full disk: the change
    // waits, not saved. Gives the window.
    function windowWithAChangeNotSaved() {
        settings.showWelcomePage = false;
        const window = user.window = shownWindows.create(mainWindow);
        protocols.create(0);
        verify(storedProtocols.set_disk_full(true));
        user.clickTo(() => user.shown("favoriteButton"), () => AppController.changesNotSaved, "the star waits to be saved");
        return window;
    }

    // The notice of the changes not saved, once it is shown.
    function notice(window) {
        const list = findChild(window, "notificationList");
        tryCompare(list, "count", 1, 20000);
        tryVerify(() => list.itemAtIndex(0) !== null);
        const entry = list.itemAtIndex(0);
        compare(entry.modelData.id, "changes-not-saved");
        return entry;
    }

    // While changes cannot be saved the workspace says so, and the notice stays: it has no
    // button that dismisses it, and goes once storing resumes.
    function test_changesNotSavedShowANoticeUntilTheyAreSaved() {
        const window = windowWithAChangeNotSaved();
        const entry = notice(window);
        compare(entry.modelData.message, "Your changes are not being saved.");
        verify(!findChild(entry, "dismissButton").visible);
        verify(findChild(entry, "expandButton").visible);
        verify(storedProtocols.set_disk_full(false));
        tryCompare(findChild(window, "notificationList"), "count", 0, 20000);
    }

    // Closing the window while changes are not saved asks first: Cancel keeps the window, and
    // quitting without saving closes it.
    function test_quittingWithChangesNotSavedAsksFirst() {
        const window = windowWithAChangeNotSaved();
        notice(window);
        const question = findChild(window, "unsavedQuitConfirmation");

        window.close();
        tryCompare(question, "opened", true, 20000);
        verify(window.visible);
        user.clickTo(findChild(question.contentItem, "cancelButton"), () => !question.visible, "Cancel closes the question");
        verify(window.visible);

        window.close();
        tryCompare(question, "opened", true, 20000);
        user.clickTo(findChild(question.contentItem, "confirmButton"), () => !window.visible,
                     "quitting without saving closes the window");
    }

    function test_titleAndSize() {
        const window = shownWindows.create(mainWindow);
        compare(window.title, "Kivo (PREVIEW — NOT FOR PRODUCTION USE)");
        compare(window.width, 1600);
        compare(window.height, 800);
    }

    function test_theThemeFollowsTheSettings() {
        const window = shownWindows.create(mainWindow);
        verify(!H.Theme.dark);
        settings.theme = ApplicationSettings.Dark;
        verify(H.Theme.dark);
        compare(window.theme(), H.Theme.darkThemeData);
        settings.theme = ApplicationSettings.Light;
        verify(!H.Theme.dark);
    }

    function test_theLoaderShowsTheWelcomePageOrTheWorkspace() {
        settings.showWelcomePage = true;
        const window = shownWindows.create(mainWindow);
        const loader = findChild(window, "mainLoader");
        verify(loader.item instanceof WelcomePage);
        settings.showWelcomePage = false;
        verify(loader.item instanceof Workspace);
    }
}
