import QtQuick

// The application's windows a test shows. The test harness destroys a temporary window while it
// is still shown: its items lose their bindings at once but are deleted only later, and a relayout
// in between runs the style's compiled bindings over what is gone and crashes inside Qt. A window
// hidden before the harness destroys it lays nothing out again.
QtObject {
    required property var testCase
    property var windows: []

    function create(component) {
        const window = testCase.createTemporaryObject(component, null);
        windows.push(window);
        return window;
    }

    // For the test's cleanup().
    function hideAll() {
        for (const window of windows)
            if (window)
                window.visible = false;
        windows = [];
    }
}
