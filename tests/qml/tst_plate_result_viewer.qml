import QtQuick
import QtTest
import Ostrel.App
import Ostrel.Highlight as H

// The heat map of a Miravex immunoassay that a simulated reader read: the plate of wells, the
// colour scale and its settings, and excluding a well, which has the result evaluated again.
TestCase {
    id: testCase
    name: "PlateResultViewer"
    when: windowShown
    visible: true
    width: 1000
    height: 700

    property PlateResultModel model: null

    Component {
        id: viewerComponent
        PlateResultViewer {
            plateResultModel: testCase.model
        }
    }

    Component {
        id: scaleComponent
        GradientScaleBar {
            plateResultModel: testCase.model
        }
    }

    function initTestCase() {
        const assay = resultReadouts.miravex_immunoassay();
        verify(assay !== null, "the readout ended in an evaluated result");
        ResultController.current_assay = assay;
        const model = () => ResultController.plate_result_model;
        const shown = () => ResultController.current_assay === assay && !ResultController.resultModelsUpdating
                      && model() !== null && model().measurementCount > 0;
        const deadline = Date.now() + 30000;
        while (!shown() && Date.now() < deadline)
            wait(50);
        // Which part of the result did not come.
        verify(shown(), "the result's plate shows: current " + (ResultController.current_assay === assay)
               + ", models updating " + ResultController.resultModelsUpdating + ", measurements "
               + (model() ? model().measurementCount : "no model"));
        testCase.model = ResultController.plate_result_model;
    }

    function cleanup() {
        model.clearMaxOverride();
        model.clearMinOverride();
        model.scaleMode = PlateResultModel.Linear;
    }

    function makeViewer(properties) {
        return createTemporaryObject(viewerComponent, testCase, properties ?? {});
    }

    function well(viewer, index) {
        return findChild(viewer, "well" + index);
    }

    function openSettings(viewer) {
        mouseClick(viewer.settingsButton);
        tryCompare(viewer.settingsPopup, "opened", true);
    }

    function type(field, text) {
        field.forceActiveFocus();
        field.selectAll();
        if (text === "")
            keyClick(Qt.Key_Delete);
        for (const character of text)
            keyClick(character);
        keyClick(Qt.Key_Return);
    }

    function test_thePlateHasAWellOf48PixelsPerPosition() {
        const viewer = makeViewer();
        compare(viewer.plate.rows, 8);
        compare(viewer.plate.cols, 12);
        tryVerify(() => well(viewer, 95) !== null);
        compare(well(viewer, 0).width, 48);
        compare(well(viewer, 0).height, 48);
        compare(well(viewer, 13).x - well(viewer, 12).x, 48);
        verify(viewer.visible);
        compare(viewer.timeline.visible, false, "an endpoint result has no time points");
    }

    // The plate's picture is read at the size the plate is drawn, for the widest wells and the
    // narrowest: the GPU never has to shrink it.
    function test_thePlatePictureIsReadAtTheSizeItIsDrawn_data() {
        return [{ tag: "wells of 48 pixels", availableWidth: Infinity, pitch: 48 },
                { tag: "wells of 28 pixels", availableWidth: 300, pitch: 28 }];
    }

    function test_thePlatePictureIsReadAtTheSizeItIsDrawn(data) {
        const viewer = makeViewer({ availableWidth: data.availableWidth });
        compare(viewer.pitch, data.pitch);
        const picture = viewer.plate.background;
        tryCompare(picture, "status", Image.Ready);
        verify(Math.abs(picture.implicitWidth - picture.width) <= 1,
               "a picture of " + picture.implicitWidth + " pixels drawn " + picture.width + " wide");
        verify(Math.abs(picture.implicitHeight - picture.height) <= 1,
               "a picture of " + picture.implicitHeight + " pixels drawn " + picture.height + " high");
    }

    // The heat map standing at the window's right edge, as on a laptop's screen: its settings,
    // placed to the right of their button, move in and show whole.
    function test_theSettingsAtTheWindowsEdgeShowWhole() {
        const viewer = makeViewer();
        tryVerify(() => viewer.width > 0);
        viewer.x = testCase.width - viewer.width;
        openSettings(viewer);
        const popup = viewer.settingsPopup.background;
        const right = popup.mapToItem(null, popup.width, 0).x;
        verify(right <= testCase.Window.window.width, "the settings end at " + right + " of a window "
               + testCase.Window.window.width + " wide");
        viewer.settingsPopup.close();
        tryCompare(viewer.settingsPopup, "visible", false);
    }

    function test_withoutAModelThePlateIsEmptyAndTheScaleBlank() {
        const viewer = makeViewer({ plateResultModel: null });
        compare(viewer.plate.rows, 8);
        compare(viewer.plate.cols, 12);
        compare(well(viewer, 0), null);
        compare(viewer.timeline.visible, false);
        compare(findChild(viewer.scaleBar, "maxLabel").text, "");
        compare(findChild(viewer.scaleBar, "minLabel").text, "");
        openSettings(viewer);
        compare(findChild(viewer, "maxField").text, "");
    }

    function test_aWellShowsItsValueAndAWellWithoutAReadingOpensNothing() {
        const viewer = makeViewer();
        tryVerify(() => well(viewer, 95) !== null);
        const sample = well(viewer, 3);
        verify(sample.hasValue);
        verify(sample.displayValue !== "");
        compare(sample.wellCoordinate, "A4");
        // H12 holds no label: the reader reads nothing there.
        const empty = well(viewer, 95);
        compare(empty.hasValue, false);
        mouseClick(empty);
        compare(empty.popupLoader.active, false);
        mouseClick(sample);
        tryVerify(() => sample.popupLoader.item !== null && sample.popupLoader.item.opened);
        compare(well(viewer, 4).popupLoader.active, false, "only the clicked well's popup is made");
    }

    function test_excludingAWellHasTheResultEvaluatedAgain() {
        const viewer = makeViewer();
        tryVerify(() => well(viewer, 95) !== null);
        const assay = ResultController.current_assay;
        const sample = well(viewer, 3);
        mouseClick(sample);
        tryVerify(() => sample.popupLoader.item !== null && sample.popupLoader.item.opened);
        const button = findChild(sample.popupLoader.item, "excludeButton");
        verify(button.visible);
        compare(button.checked, false);
        compare(findChild(sample, "excludedMark"), null);

        mouseClick(button);
        tryCompare(sample, "excluded", true);
        compare(button.checked, true);
        verify(findChild(sample, "excludedMark").visible);
        tryCompare(assay, "evaluationRunning", false, 30000);
        verify(ResultController.samples_result_model.rowCount() > 0);

        mouseClick(button);
        tryCompare(sample, "excluded", false);
        compare(button.checked, false);
        tryVerify(() => findChild(sample, "excludedMark") === null);
        tryCompare(assay, "evaluationRunning", false, 30000);
    }

    function test_anotherResultsHeatMapOffersNoExclusion() {
        const viewer = makeViewer();
        verify(viewer.excludable);
        viewer.plateResultModel = ReadoutController.plate_result_model;
        compare(viewer.excludable, false);
    }

    function test_aTypedMaximumIsShownAndResetToTheScalesOwnEnd() {
        const viewer = makeViewer();
        openSettings(viewer);
        const field = findChild(viewer, "maxField");
        compare(Number.fromLocaleString(Qt.locale(), field.text), model.effectiveMax);
        const reset = findChild(field, "resetButton");
        compare(reset.visible, false);

        type(field, "1e3");
        compare(model.hasMaxOverride, true);
        compare(model.maxOverride, 1000);
        compare(field.text, "1000");
        verify(reset.visible);

        mouseClick(reset);
        compare(model.hasMaxOverride, false);
        compare(Number.fromLocaleString(Qt.locale(), field.text), model.effectiveMax);
        compare(reset.visible, false);
    }

    function test_aFractionalOverrideIsShownInFull() {
        const viewer = makeViewer();
        model.maxOverride = 0.4;
        openSettings(viewer);
        compare(findChild(viewer, "maxField").text, "0.4");
    }

    function test_emptyingTheMinimumRemovesItsOverrideAndAnUntouchedFieldWritesNothing() {
        const viewer = makeViewer();
        openSettings(viewer);
        const field = findChild(viewer, "minField");
        field.forceActiveFocus();
        findChild(viewer, "maxField").forceActiveFocus();
        compare(model.hasMinOverride, false);
        compare(model.hasMaxOverride, false);

        type(field, "250");
        compare(model.minOverride, 250);
        type(field, "");
        compare(model.hasMinOverride, false);
    }

    function test_theLogarithmicScaleIgnoresANonPositiveMinimumButShowsIt() {
        const viewer = makeViewer();
        openSettings(viewer);
        const box = findChild(viewer, "logarithmicCheckBox");
        mouseClick(box);
        compare(model.scaleMode, PlateResultModel.Logarithmic);
        type(findChild(viewer, "minField"), "-5");
        compare(findChild(viewer, "minField").text, "-5");
        verify(model.effectiveMin > 0);
        compare(findChild(viewer.scaleBar, "minLabel").text, H.MathUtil.formatNumber(model.effectiveMin, { format: "s" }));
        mouseClick(box);
        compare(model.scaleMode, PlateResultModel.Linear);
        tryCompare(box, "checked", false);
    }

    function test_theScaleBarRunsFromTheMaximumAtTheTopToTheMinimumAtTheBottom() {
        const viewer = makeViewer();
        const bar = findChild(viewer.scaleBar, "bar");
        tryVerify(() => bar.height > 100);
        compare(viewer.scaleBar.resolution, Math.floor(bar.height / 2));
        const bands = findChild(viewer.scaleBar, "bands");
        compare(bands.count, viewer.scaleBar.resolution);
        compare(bands.itemAt(0).color, model.sampleGradient(1));
        compare(bands.itemAt(bands.count - 1).color, model.sampleGradient(0));
        compare(findChild(viewer.scaleBar, "maxLabel").text, H.MathUtil.formatNumber(model.effectiveMax, { format: "s" }));

        const gradient = model.gradientType;
        model.gradientType = "Ironbow";
        compare(bands.itemAt(0).color, model.sampleGradient(1));
        model.gradientType = gradient === "" ? "BlueRed" : gradient;
    }

    function test_theBarDrawsOneBandPerTwoPixels_data() {
        return [
            { tag: "300 px", height: 300, bands: 150 },
            { tag: "3 px", height: 3, bands: 2 }
        ];
    }
    function test_theBarDrawsOneBandPerTwoPixels(data) {
        const scale = createTemporaryObject(scaleComponent, testCase, { height: data.height });
        tryCompare(scale, "resolution", data.bands);
        const bands = findChild(scale, "bands");
        compare(bands.count, data.bands);
        compare(bands.itemAt(0).color, model.sampleGradient(1));
        compare(bands.itemAt(data.bands - 1).color, model.sampleGradient(0));
    }

    // A well's value reads on its well as the user sees it, in either theme and gradient: the
    // plate's picture is black in every theme, and a translucent colour at the low end of a
    // gradient shows over the picture's dark well (#15171b), not over a bright one.
    function test_aValueIsReadableOnItsWellsColour_data() {
        return [{ tag: "light, blue to red", dark: false, gradient: "BlueRed" },
                { tag: "light, firefly", dark: false, gradient: "Firefly" },
                { tag: "dark, firefly", dark: true, gradient: "Firefly" }];
    }

    function luminance(color) {
        const channel = value => value <= 0.04045 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4);
        return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b);
    }

    function contrast(first, second) {
        const a = luminance(first);
        const b = luminance(second);
        return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
    }

    function test_aValueIsReadableOnItsWellsColour(data) {
        const gradient = model.gradientType;
        model.gradientType = data.gradient;
        H.Theme.setGlobalThemeData(data.dark ? H.Theme.darkThemeData : H.Theme.lightThemeData);
        try {
            const viewer = makeViewer();
            tryVerify(() => well(viewer, 95) !== null);
            let translucent = 0;
            for (let index = 0; index < 96; ++index) {
                const cell = well(viewer, index);
                if (!cell.hasValue)
                    continue;
                if (cell.heatmapColor.a < 0.5)
                    ++translucent;
                const shown = Qt.tint("#15171b", cell.heatmapColor);
                const value = findChild(cell, "wellValue");
                verify(contrast(value.color, shown) >= 3,
                       cell.wellCoordinate + " reads on its well: " + value.color + " on " + shown);
            }
            verify(data.gradient !== "Firefly" || translucent > 0, "the plate has wells at the low end of the gradient");
        } finally {
            model.gradientType = gradient === "" ? "BlueRed" : gradient;
            H.Theme.setGlobalThemeData(H.Theme.lightThemeData);
        }
    }
}
