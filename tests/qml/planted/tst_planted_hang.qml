import QtQuick
import QtTest

// Hangs on purpose, for the check that a test hanging in CI prints its stack and its name before
// CTest's timeout: not a test of the suite, which takes only the files beside
// tests/qml/CMakeLists.txt.
TestCase {
    name: "PlantedHang"

    function test_aHangPrintsItsStack() {
        plantedFaults.hang();
    }
}
