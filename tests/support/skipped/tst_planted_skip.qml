import QtQuick
import QtTest

// A Qt Quick Test file with a function that passes and one that is skipped, for the check that
// ctest shows it as skipped (expect_skipped_report.cmake): not a test of the suite.
TestCase {
    name: "PlantedSkip"

    function test_passes() {
        verify(true);
    }

    function test_isSkipped() {
        skip("this machine lacks what the test needs");
    }
}
