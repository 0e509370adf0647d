import QtQuick
import QtTest
import Ostrel.App
import Ostrel.Highlight as H

// The plate layout card with the real protocol controller: painting and deleting wells with
// replication blocks, numbering, dragging off the plate, and the selection when its component goes.
// After each, the protocol the database holds shows what was done.
TestCase {
    id: testCase
    name: "PlateLayout"
    when: windowShown
    visible: true
    width: 900
    height: 900

    WindowDriver {
        id: user
        testCase: testCase
    }

    Component {
        id: cardComponent
        PlateLayoutSetup {
            width: 800
            protocol: ProtocolController.current_protocol
        }
    }

    // The tests share one database with the other pages' tests: what is made here goes again.
    function cleanup() {
        if (ProtocolController.current_protocol)
            ProtocolController.delete_current_protocol();
        tryVerify(() => ProtocolController.current_protocol === null && settled());
    }

    function settled() {
        return !ProtocolController.protocolUiUpdating;
    }

    // A new Miravex protocol, current, with its default components ("Sample", "Blank").
    function newPlateProtocol(regression) {
        const before = ProtocolController.current_protocol;
        ProtocolController.create_protocol();
        tryVerify(() => ProtocolController.current_protocol !== before && settled());
        const undecided = ProtocolController.current_protocol;
        ProtocolController.set_current_protocol_type(4);
        tryVerify(() => ProtocolController.current_protocol !== undecided && settled());
        const protocol = ProtocolController.current_protocol;
        if (regression) {
            protocol.evaluation = Protocol.Quantitative;
            protocol.analysis = Protocol.Regression;
            tryVerify(() => protocol.knownComponentsModel.rowCount() === 1);
        }
        return protocol;
    }

    function componentId(model, row) {
        return model.data(model.index(row, 0), WellDataComponentModel.IdRole);
    }

    // The editor once made and its plate laid out with every well: the card makes it over a few
    // frames, and the tests point at wells by where the plate places them.
    function editorOf(card) {
        tryCompare(findChild(card, "sectionLoader"), "status", Loader.Ready);
        const editor = findChild(card, "plateLayoutEditor");
        user.waitSettled(findChild(editor, "plateView"), "the plate is laid out",
                         plate => plate.itemAt(plate.rows * plate.cols - 1) !== null);
        return editor;
    }

    // The stored assignment of every well: "" or the component id and the 1-based row.
    function storedWells(protocol) {
        const layout = storedProtocols.read_back(protocol).plateLayoutModel;
        const wells = [];
        for (let well = 0; well < layout.rowCount(); ++well) {
            const index = layout.index(well, 0);
            wells.push(layout.data(index, PlateLayoutModel.AssignedRole)
                       ? layout.data(index, PlateLayoutModel.IdRole) + "#" + (layout.data(index, PlateLayoutModel.RowIndexRole) + 1)
                       : "");
        }
        return wells;
    }

    // The stored row count of the first component of a list ("known", "unknown").
    function storedRowCount(protocol, list) {
        const model = storedProtocols.read_back(protocol)[list + "ComponentsModel"];
        return model.table_model_for_uuid(componentId(model, 0)).rowCount();
    }

    function wellPoint(plate, well) {
        return Qt.point(plate.leftPadding + (well % 12) * 48 + 24, plate.topPadding + Math.floor(well / 12) * 48 + 24);
    }

    function hover(plate, well) {
        const at = wellPoint(plate, well);
        mouseMove(plate, at.x, at.y);
    }

    // Presses on the first well, moves over the others and releases on the last.
    function drag(plate, wells) {
        hover(plate, wells[0]);
        const start = wellPoint(plate, wells[0]);
        mousePress(plate, start.x, start.y);
        for (const well of wells.slice(1))
            hover(plate, well);
        const end = wellPoint(plate, wells[wells.length - 1]);
        mouseRelease(plate, end.x, end.y);
    }

    function test_replicatedBlocksAlongTheTopRow() {
        const protocol = newPlateProtocol(true);
        const standard = componentId(protocol.knownComponentsModel, 0);
        const card = createTemporaryObject(cardComponent, testCase);
        const editor = editorOf(card);
        const plate = findChild(editor, "plateView");
        editor.selectComponent(standard);
        compare(card.selectedComponentUuid, standard);
        compare(findChild(editor, "nextIndexField").text, "1");
        editor.assignmentReplicationX = 2;

        drag(plate, [0, 1, 2, 3, 4, 5]);
        const wells = storedWells(protocol);
        compare(wells.slice(0, 7), [standard + "#1", standard + "#1", standard + "#2", standard + "#2",
                                    standard + "#3", standard + "#3", ""]);
        compare(findChild(editor, "nextIndexField").text, "4");
        compare(storedRowCount(protocol, "known"), 3);

        // Without leaving the well, a second press and drag writes nothing.
        const again = wellPoint(plate, 5);
        mousePress(plate, again.x, again.y);
        hover(plate, 17);
        mouseRelease(plate, again.x, again.y + 48);
        compare(storedWells(protocol)[17], "");
    }

    function test_dragOrderAndDraggingOffThePlate() {
        const protocol = newPlateProtocol(false);
        const sample = componentId(protocol.unknownComponentsModel, 0);
        const card = createTemporaryObject(cardComponent, testCase);
        const editor = editorOf(card);
        const plate = findChild(editor, "plateView");
        editor.selectComponent(sample);

        // Down first: the numbers run down each column.
        drag(plate, [24, 36, 48, 49]);
        let wells = storedWells(protocol);
        compare([wells[24], wells[36], wells[48], wells[25], wells[37], wells[49]],
                [sample + "#1", sample + "#2", sample + "#3", sample + "#4", sample + "#5", sample + "#6"]);
        compare(storedRowCount(protocol, "unknown"), 6);

        // Released off the plate: nothing is written.
        hover(plate, 90);
        const start = wellPoint(plate, 90);
        mousePress(plate, start.x, start.y);
        hover(plate, 91);
        mouseMove(plate, plate.width + 20, start.y);
        mouseRelease(plate, plate.width + 20, start.y);
        wells = storedWells(protocol);
        compare([wells[90], wells[91]], ["", ""]);
    }

    function test_deleteModeClearsAndPrunesUneditedRows() {
        const protocol = newPlateProtocol(true);
        const standard = componentId(protocol.knownComponentsModel, 0);
        const card = createTemporaryObject(cardComponent, testCase);
        const editor = editorOf(card);
        const plate = findChild(editor, "plateView");
        editor.selectComponent(standard);
        drag(plate, [0, 1, 2, 3]);
        compare(storedRowCount(protocol, "known"), 4);

        mouseClick(findChild(editor, "deleteModeButton"));
        verify(editor.assignmentDeleteMode);
        compare(editor.selectedComponentUuid, "");
        compare(card.selectedComponentUuid, "");
        verify(!findChild(editor, "replicationSelector").visible);
        // Well 2 goes: its row (the third standard, never edited) disappears and the fourth
        // standard's well is renumbered.
        hover(plate, 2);
        mouseClick(plate, wellPoint(plate, 2).x, wellPoint(plate, 2).y);
        const wells = storedWells(protocol);
        compare(wells.slice(0, 4), [standard + "#1", standard + "#2", "", standard + "#3"]);
        compare(storedRowCount(protocol, "known"), 3);
    }

    // Evaluation None keeps the Standard the regression brought, and the layout keeps it selected.
    function test_noEvaluationKeepsTheStandardAndItsSelection() {
        const protocol = newPlateProtocol(true);
        const standard = componentId(protocol.knownComponentsModel, 0);
        const card = createTemporaryObject(cardComponent, testCase);
        const editor = editorOf(card);
        editor.selectComponent(standard);
        compare(card.selectedComponentUuid, standard);

        protocol.analysis = Protocol.NoAnalysis;
        compare(protocol.knownComponentsModel.rowCount(), 1);
        compare(card.selectedComponentUuid, standard);
        compare(storedProtocols.read_back(protocol).knownComponentsModel.rowCount(), 1);
    }
}
