import QtQuick
import QtTest

// The application's windows a test shows, and their teardown in the test's cleanup().
//
// Qt Quick Test would destroy such a window after cleanup() in one go. What the window's views,
// repeaters and loaders made (a list's rows, a page still being made over several frames) is not
// deleted with it but on a later turn of the event loop: at the first wait of the next test
// function, when its items still name the window, already deleted, as theirs, and Qt crashes
// taking them out of it. Here each window goes in order instead: first what its loaders show,
// while the window still stands, until every object of it is deleted; then the window itself,
// until it and all it held are deleted. Nothing of a test function's window outlives cleanup().
QtObject {
    required property TestCase testCase
    property var windows: []

    function create(component) {
        const window = testCase.createTemporaryObject(component, null);
        windows.push(window);
        return window;
    }

    // Waits until every object the watch watches is deleted; names those that are not.
    function waitGone(watch, what) {
        try {
            testCase.tryVerify(() => watch.alive().length === 0, 20000);
        } catch (stillThere) {
            testCase.compare(watch.alive(), [], what + " are deleted");
        }
    }

    // For the test's cleanup(), after its own steps that need the window.
    function destroyAll() {
        const shown = windows.filter(window => window && window.contentItem);
        windows = [];
        for (const window of shown) {
            const items = window.contentItem.children;
            for (let i = 0; i < items.length; ++i) {
                const loader = items[i];
                if (!(loader instanceof Loader) || !loader.item)
                    continue;
                const pages = sceneWatch.watch(loader.item);
                loader.active = false;
                waitGone(pages, "the objects of the window's " + (loader.objectName || "loader"));
            }
            const held = sceneWatch.watch(window);
            window.destroy();
            waitGone(held, "the window and its objects");
        }
    }
}
