import QtQuick
import QtTest
import Ostrel.App

// The card heading an assay, over the assay of a readout started on a simulated reader.
TestCase {
    id: testCase
    name: "AssaySynopsis"
    when: windowShown
    visible: true
    width: 900
    height: 900

    Component {
        id: signalSpy
        SignalSpy {}
    }
    Component {
        id: synopsisComponent
        AssaySynopsis {
            width: 800
            assay: null
        }
    }

    function cleanup() {
        ReadoutController.abort_current_workflow();
        bench.unplug_all();
        // An unplugged reader stays current, closed, until another is chosen.
        ReadoutController.current_device = null;
    }

    // The assay of a readout without a stored protocol on a single-cuvette reader.
    function runningAssay() {
        bench.add("pelquin");
        tryVerify(() => ReadoutController.current_device !== null && ReadoutController.current_device.isOpen);
        ReadoutController.set_default_device_protocol();
        ReadoutController.start_workflow();
        tryVerify(() => ReadoutController.current_workflow !== null);
        return ReadoutController.current_workflow.assay;
    }

    // Only the pieces the model marks as ids are translated.
    function test_valuePieces_data() {
        return [
            { tag: "number and unit", pieces: [{ text: "30 ", id: false }, { text: "unit-seconds", id: true }],
              text: "30 seconds" },
            { tag: "plain text", pieces: [{ text: "Serum <b>A</b>", id: false }], text: "Serum <b>A</b>" },
            { tag: "plain text spelling an id", pieces: [{ text: "unit-seconds", id: false }], text: "unit-seconds" },
            { tag: "no pieces", pieces: [], text: "" },
        ];
    }

    function test_valuePieces(data) {
        const synopsis = createTemporaryObject(synopsisComponent, testCase);
        compare(synopsis.valueText(data.pieces), data.text);
    }

    function test_withoutAnAssayTheCardIsUntitledAndEmpty() {
        const synopsis = createTemporaryObject(synopsisComponent, testCase);
        compare(synopsis.title, "Untitled Result");
        compare(findChild(synopsis, "assayNameField").text, "");
        compare(findChild(synopsis, "metaDataList").count, 0);
        verify(!synopsis.showProtocolLogo);
        compare(synopsis.topContentPadding, 30);
        verify(synopsis.collapsed);
    }

    // The name is stored once the typing pauses, not at every key, and when the field is left.
    function test_theNameIsStoredAfterAPauseAndFollowsTheAssay() {
        const assay = runningAssay();
        const synopsis = createTemporaryObject(synopsisComponent, testCase, { assay: assay });
        compare(assay.protocol.name, "");
        compare(synopsis.title, "", "a protocol made for the reader has no name, and the card no title");
        assay.protocol.name = "Nitrate";
        compare(synopsis.title, "\u2068Nitrate\u2069", "the name is set apart from the text around it");
        const field = findChild(synopsis, "assayNameField");
        field.forceActiveFocus();
        field.selectAll();
        const named = signalSpy.createObject(testCase, { target: assay, signalName: "name_changed" });
        keyClick(Qt.Key_A);
        keyClick(Qt.Key_B);
        compare(assay.name, "", "nothing is stored while the user types");
        compare(field.text, "ab");
        tryCompare(assay, "name", "ab");
        compare(named.count, 1, "one store for the pause");
        keyClick(Qt.Key_Backspace);
        keyClick(Qt.Key_Backspace);
        field.focus = false;
        compare(assay.name, "", "a cleared field stores the empty name when left");
        assay.name = "Elsewhere";
        compare(field.text, "\u2068Elsewhere\u2069", "the name shows set apart");
    }

    function test_theMetaDataStandInSectionsWhenUnfolded() {
        const assay = runningAssay();
        const synopsis = createTemporaryObject(synopsisComponent, testCase, { assay: assay });
        const list = findChild(synopsis, "metaDataList");
        tryVerify(() => list.count > 0);
        tryCompare(list, "opacity", 0);
        mouseClick(findChild(synopsis, "collapseButton"));
        tryCompare(list, "opacity", 1);
        tryVerify(() => list.height > 0);
        compare(list.height, list.contentHeight);
    }

    // A running readout says so quietly; once aborted with a reading, its result says it is
    // incomplete, folded or not.
    function test_aResultSaysWhetherItsReadoutIsComplete() {
        const assay = runningAssay();
        const synopsis = createTemporaryObject(synopsisComponent, testCase, { assay: assay });
        const note = findChild(synopsis, "completenessNote");
        verify(note.visible);
        compare(findChild(synopsis, "completenessText").text, "Readout running");
        const entries = ReadoutController.current_workflow.measurementModel;
        bench.insert();
        tryVerify(() => entries.data(entries.index(0, 0), 257) === ReadoutsModel.WaitingForCuvetteRemovalOrRemeasure,
                  5000, "the cuvette is read");
        ReadoutController.abort_current_workflow();
        verify(synopsis.collapsed);
        verify(note.visible);
        compare(findChild(synopsis, "completenessText").text, "Incomplete: the readout was aborted");
        compare(findChild(synopsis, "completenessText").color, note.color);
        verify(!note.running);
    }
}
