import QtQuick
import QtTest

// Hangs on purpose, for the check that a test hanging in CI prints its stack, its name, its file
// and the QML lines it hangs in before CTest's timeout: not a test of the suite, which takes only
// the files beside tests/qml/CMakeLists.txt. The check names the lines of the two calls below.
TestCase {
    name: "PlantedHang"

    function waitForASignalThatNeverComes() {
        plantedFaults.hang();
    }

    function test_aHangPrintsItsStack() {
        waitForASignalThatNeverComes();
    }
}
