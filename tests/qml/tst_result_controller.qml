import QtQuick
import QtTest
import Ostrel.App

// The result pages reach the result controller as a singleton, with its enumerations.
TestCase {
    name: "ResultController"

    function test_withoutAResultNothingIsShownOrExported() {
        compare(ResultController.current_assay, null);
        compare(ResultController.assayFileExtension, "kvr");
        compare(ResultController.canReevaluate, false);
        compare(ResultController.canChangeFittingMethod, false);
        compare(ResultController.resultModelsUpdating, false);
        compare(ResultController.samples_result_model.rowCount(), 0);
        compare(ResultController.regressionPlot, null);
        compare(ResultController.export_current_assay("file:///tmp/none.csv", ResultController.CSV),
                ResultController.Failed);
        verify(ResultController.SkippedEvaluating !== ResultController.Succeeded);
    }

    function test_theResultListIsSearchable() {
        ResultController.assays.filter = "no such result";
        compare(ResultController.assays.rowCount(), 0);
        ResultController.assays.filter = "";
    }
}
