import QtQuick
import QtTest
import Ostrel.App

// One row of a single-cuvette readout over an entry of its own making.
TestCase {
    id: testCase
    name: "ReadoutDataDelegate"
    when: windowShown
    visible: true
    width: 600
    height: 400

    Component {
        id: entryComponent
        QtObject {
            property int status: ReadoutsModel.Done
            property int number: 1
            property string name: "Sample #1"
            property bool with_dilution: false
            property var sample_dilution: 1
            property bool with_concentration: false
            property var concentration
            property var concentration_unit
            property string measurement_value: "0.512"
            property var measurement_timestamp: new Date(2026, 0, 5, 14, 7)
            property bool removable: false
        }
    }
    Component {
        id: rowComponent
        ReadoutDataDelegate {
            width: 425
            timerMode: false
        }
    }

    function makeRow(type, entry, extra) {
        const properties = Object.assign({ type: type, model: createTemporaryObject(entryComponent, testCase, entry) },
                                         extra ?? {});
        return createTemporaryObject(rowComponent, testCase, properties);
    }

    function test_heights_data() {
        return [
            { tag: "measured blank", type: ReadoutsModel.Substraction, entry: {}, height: 55 },
            { tag: "sample with dilution", type: ReadoutsModel.Sample, entry: { with_dilution: true }, height: 90 },
            { tag: "deletable sample with dilution", type: ReadoutsModel.Sample,
              entry: { with_dilution: true, removable: true }, height: 135 },
            { tag: "waiting", type: ReadoutsModel.Standard, entry: { status: ReadoutsModel.WaitingForCuvette,
              removable: true }, height: 100 },
        ];
    }

    function test_heights(data) {
        const row = makeRow(data.type, data.entry);
        compare(row.implicitHeight, data.height);
    }

    function test_aWaitingEntryShowsWhatItWaitsFor() {
        const row = makeRow(ReadoutsModel.Standard, { status: ReadoutsModel.WaitingForCuvette, removable: true });
        compare(findChild(row, "statusText").text, "Waiting for");
        const tag = findChild(row, "tag");
        verify(tag.active);
        compare(tag.text, "Standard");
        // The waiting row speaks in its label's colour.
        compare(String(findChild(row, "statusText").color), String(tag.background));
        verify(!findChild(row, "deleteButton").visible);
        verify(!findChild(row, "measureButton").visible);
        compare(findChild(row, "measurementLayout").opacity, 0);
        compare(findChild(row, "indexLabel").opacity, 0);
        verify(!findChild(row, "nameEditor").visible);
    }

    function test_aManualEntryIsMeasuredByItsButtonOnce() {
        const row = makeRow(ReadoutsModel.Sample, { status: ReadoutsModel.WaitingForMeasurementTrigger });
        compare(findChild(row, "statusText").text, "Measure");
        const triggered = createTemporaryObject(spyComponent, testCase, { target: row, signalName: "measurementTriggered" });
        waitForRendering(row);
        mouseClick(findChild(row, "measureButton"));
        compare(triggered.count, 1);
    }

    function test_aBlankOrB0ShowsNoNumberNameOrDilution_data() {
        return [
            { tag: "blank", type: ReadoutsModel.Substraction, title: "Blank" },
            { tag: "b0", type: ReadoutsModel.B0, title: "" },
        ];
    }

    function test_aBlankOrB0ShowsNoNumberNameOrDilution(data) {
        const row = makeRow(data.type, { with_dilution: false });
        compare(findChild(row, "tag").text, data.title);
        compare(findChild(row, "indexLabel").opacity, 0);
        verify(!findChild(row, "nameEditor").visible);
        verify(!findChild(row, "dilutionEditor").visible);
        verify(!findChild(row, "tag").active);
    }

    function test_theNewestReadingIsDeletableUnlessATimerRuns() {
        const row = makeRow(ReadoutsModel.Sample, { removable: true });
        verify(findChild(row, "deleteButton").visible);
        compare(findChild(row, "valueText").text, "0.512 OD");
        compare(findChild(row, "timestampDisplay").text, "14:07");
        row.timerMode = true;
        verify(!findChild(row, "deleteButton").visible);
        compare(row.implicitHeight, 55);
    }

    function test_theNameIsTheUsersWhileTyping() {
        const row = makeRow(ReadoutsModel.Sample, {});
        const field = findChild(row, "nameEditor");
        tryVerify(() => field.activeFocus);
        field.selectAll();
        keyClick(Qt.Key_X);
        compare(row.model.name, "x");
        row.model.name = "From elsewhere";
        compare(field.text, "x");
        row.forceActiveFocus();
        compare(field.text, "From elsewhere");
    }

    function test_dilutions_data() {
        return [
            { tag: "a factor", text: "2", written: 2 },
            { tag: "a decimal", text: "2.5", written: 2.5 },
            { tag: "grouped, read up to its separator", text: "2,500", written: 2 },
            { tag: "zero", text: "0", written: 1 },
            { tag: "negative", text: "-1", written: 1 },
            { tag: "no number", text: "abc", written: 1 },
        ];
    }

    function test_dilutions(data) {
        const row = makeRow(ReadoutsModel.Sample, { with_dilution: true });
        const field = findChild(row, "dilutionEditor");
        compare(field.text, "1");
        field.forceActiveFocus();
        field.selectAll();
        keyClick(Qt.Key_Delete);
        for (const character of data.text)
            keyClick(character);
        compare(row.model.sample_dilution, data.written);
        row.forceActiveFocus();
        compare(field.text, String(data.written));
    }

    function test_aLongConcentrationIsElidedWithAToolTip() {
        const row = makeRow(ReadoutsModel.Standard, { with_concentration: true, concentration: 12.5,
                                                      concentration_unit: "micrograms per decilitre of serum" });
        const label = findChild(row, "concentrationLabel");
        verify(label.visible);
        compare(label.text, "12.5 micrograms per decilitre of serum");
        tryVerify(() => label.truncated);
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
