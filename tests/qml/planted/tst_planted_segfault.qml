import QtQuick
import QtTest

// Crashes on purpose, for the check that a test crashing in CI prints its stack, its name and its
// file: not a test of the suite, which takes only the files beside tests/qml/CMakeLists.txt.
TestCase {
    name: "PlantedSegfault"

    function test_aCrashPrintsItsStack() {
        plantedFaults.segfault();
    }
}
