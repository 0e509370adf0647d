import QtQuick
import QtTest

// Crashes on purpose after its one test function, when Qt Quick Test deletes the test case at its
// end, for the check that such a crash names the function it follows and its file: not a test of
// the suite, which takes only the files beside tests/qml/CMakeLists.txt.
TestCase {
    name: "PlantedTeardownSegfault"

    QtObject {
        Component.onDestruction: plantedFaults.segfault()
    }

    function test_aCrashAfterItNamesIt() {
        verify(true);
    }
}
