import QtQuick
import QtTest
import Ostrel.App
import Ostrel.Devices

// The readout page over the real readout controller and simulated readers that answer at once:
// the reader list and prompts, the protocol choice, and whole readouts driven through the page.
TestCase {
    id: testCase
    name: "ReadoutView"
    when: windowShown
    visible: true
    width: 1400
    height: 900

    Component {
        id: viewComponent
        ReadoutView {
            anchors.fill: parent
        }
    }

    SetupProtocols {
        id: setupProtocols
        testCase: testCase
    }

    property var view: null

    function init() {
        tryVerify(() => !ProtocolController.loading && !ReadoutController.loading);
        view = createTemporaryObject(viewComponent, testCase);
    }

    function cleanup() {
        ReadoutController.abort_current_workflow();
        bench.unplug_all();
        // An unplugged reader stays current, closed, until another is chosen.
        ReadoutController.current_device = null;
        setupProtocols.removeAll();
    }

    function stack() {
        return findChild(view, "readoutStack");
    }

    // Plugs in a reader of the model and waits until the page works with it, open.
    function plug(model) {
        bench.add(model);
        tryVerify(() => ReadoutController.current_device !== null && ReadoutController.current_device.isOpen);
        tryCompare(stack(), "currentIndex", view.readoutStackTarget.protocolSelection);
    }

    function panel() {
        return findChild(view, "runningReadoutPanel");
    }

    function measurementRow(index) {
        const list = findChild(panel(), "measurementList");
        tryVerify(() => list.count > index && list.itemAtIndex(index) !== null);
        return list.itemAtIndex(index);
    }

    // A button that a layout has just shown lies where it was hidden, over its neighbour, until the
    // layout's next polish: it is clicked once the layout has placed it.
    function clickVisible(parent, name) {
        const button = findChild(parent, name);
        tryVerify(() => button.visible && !isPolishScheduled(button.parent), 5000, name + " is shown");
        waitForRendering(button);
        mouseClick(button);
    }

    // Waits until the rows of the measurement list are at rest: a row that comes in, goes or
    // makes room slides over the others for a while (a click lands on whichever lies on top),
    // and a new row takes the keyboard focus on its way in (keys typed before go to it).
    // A row the model has just added is laid out, and its transition started, at the list's next
    // polish: until then the rows only look at rest.
    function rowsAtRest() {
        const list = findChild(panel(), "measurementList");
        tryVerify(() => !isPolishScheduled(list) && !list.add.running && !list.displaced.running && !list.remove.running,
                  5000, "the rows are at rest");
    }

    // The status and kind of an entry of the running single-cuvette readout.
    function entry(row) {
        const model = panel().cuvetteMeasurementModel;
        if (!model || row >= model.rowCount())
            return { status: -1, type: -1 };
        return { status: model.data(model.index(row, 0), 257), type: model.data(model.index(row, 0), 258) };
    }

    // A cuvette goes in, is read by the reader itself, and comes out again.
    function measureCuvette() {
        tryVerify(() => entry(0).status === ReadoutsModel.WaitingForCuvette, 5000, "a cuvette is awaited");
        bench.insert();
        tryVerify(() => entry(0).status === ReadoutsModel.WaitingForCuvetteRemovalOrRemeasure
                  || entry(0).status === ReadoutsModel.Done, 5000, "the cuvette is read");
        bench.remove();
        tryVerify(() => entry(0).status !== ReadoutsModel.WaitingForCuvetteRemovalOrRemeasure, 5000, "the next cuvette");
    }

    function regressionProtocol() {
        const protocol = setupProtocols.create(0);
        protocol.name = "Nitrate";
        protocol.analysis = Protocol.Regression;
        protocol.withBlank = true;
        protocol.withDilution = true;
        protocol.automaticMeasurement = true;
        protocol.evaluationUnit = "mg/L";
        protocol.wavelength = 405;
        protocol.fittingMode = Protocol.LinearRegression;
        tryVerify(() => setupProtocols.settled());
        const standards = ProtocolController.standardsModel;
        for (let i = 0; i < 2; ++i) {
            standards.append();
            standards.setData(standards.index(i, 0), 10 * (i + 1), Qt.UserRole + 2);
        }
        return protocol;
    }

    function test_withoutAReaderThePageAsksForOne() {
        compare(stack().currentIndex, view.readoutStackTarget.selectDevicePrompt);
        compare(findChild(view, "devicePromptLabel").text, "Attach Device");
        compare(findChild(view, "readoutDeviceList").count, 0);
    }

    function test_aReaderThatClosesAsksToBeReconnected() {
        plug("pelquin");
        verify(findChild(view, "protocolPromptLabel").visible);
        bench.close_connection();
        tryCompare(stack(), "currentIndex", view.readoutStackTarget.selectDevicePrompt);
        compare(findChild(view, "devicePromptLabel").text, "Reconnect Device");
    }

    function test_onlyTheCurrentReadersCardIsOpenAndAClickMovesTheSelection() {
        plug("pelquin");
        plug("miravex");
        const list = findChild(view, "readoutDeviceList");
        tryVerify(() => list.count === 2 && list.itemAtIndex(1) !== null);
        const first = list.itemAtIndex(0);
        const second = list.itemAtIndex(1);
        verify(first.current !== second.current);
        const closed = first.current ? second : first;
        verify(findChild(closed, "selectButton").visible);
        waitForRendering(closed);
        mouseClick(findChild(closed, "selectButton"));
        tryVerify(() => closed.current);
        compare(closed.state, "expanded");
        verify(!findChild(closed, "selectButton").visible);
        tryCompare(findChild(closed, "deviceStatusLayout"), "opacity", 1);
    }

    // The cards open where the reader is current, at once, without growing under the pointer:
    // as the page is made and as a reader is chosen elsewhere (a Run on the protocols page makes
    // its reader current). A click on a card still opens it animated.
    function test_cardsMoveOnlyForAClickOnACard() {
        plug("pelquin");
        plug("miravex");
        const first = ReadoutController.current_device;
        const shownAtOnce = (list, what) => {
            for (let index = 0; index < list.count; ++index) {
                const card = list.itemAtIndex(index);
                verify(card !== null, what + ": card " + index + " is made");
                verify(!card.settling, what + ": card " + index + " stands still");
                compare(card.state, card.current ? "expanded" : "", what + ": card " + index + " is open if current");
                compare(findChild(card, "deviceStatusLayout").opacity, card.current ? 1 : 0,
                        what + ": card " + index + " shows its status if current");
            }
        };
        const page = createTemporaryObject(viewComponent, testCase);
        const list = findChild(page, "readoutDeviceList");
        // The cards as the list first makes them, before any frame is drawn.
        list.forceLayout();
        compare(list.count, 2);
        shownAtOnce(list, "a page made with a current reader");
        waitForRendering(list);
        shownAtOnce(list, "the page as first drawn");

        const other = list.itemAtIndex(0).device === first ? list.itemAtIndex(1) : list.itemAtIndex(0);
        ReadoutController.current_device = other.device;
        shownAtOnce(list, "a reader chosen elsewhere");
        waitForRendering(list);
        shownAtOnce(list, "the cards as drawn after a reader was chosen elsewhere");

        const clicked = other === list.itemAtIndex(0) ? list.itemAtIndex(1) : list.itemAtIndex(0);
        const moved = createTemporaryObject(spyComponent, testCase, { target: clicked, signalName: "settlingChanged" });
        mouseClick(findChild(clicked, "selectButton"));
        verify(clicked.current);
        verify(moved.count > 0, "the clicked card opens animated");
        tryVerify(() => !list.itemAtIndex(0).settling && !list.itemAtIndex(1).settling, 20000, "the cards come to rest");
        const top = list.itemAtIndex(0);
        const below = list.itemAtIndex(1);
        tryVerify(() => !isPolishScheduled(list), 20000, "the list has placed its cards");
        compare(below.y, top.y + top.height + list.spacing, "the cards stand one below the other");
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_theSearchFieldAndTheProtocolFilterFollowEachOther() {
        plug("pelquin");
        const selector = findChild(view, "readoutProtocolSelector");
        selector.filterText = "nitr";
        compare(ReadoutController.protocols.filter, "nitr");
        ReadoutController.protocols.filter = "";
        compare(selector.filterText, "");
    }

    function test_aReaderWithoutAProtocolOfItsOwnStartsNothingAndSaysSo() {
        plug("pelquin");
        const protocol = regressionProtocol();
        ReadoutController.set_current_protocol(protocol);
        compare(ReadoutController.currentProtocolErrorsList, []);
        bench.remove_feature(Device.DF_AbsorbanceMeasurement);
        clickVisible(findChild(view, "readoutProtocolSelector"), "topButton");
        verify(findChild(view, "defaultProtocolWarning").visible);
        verify(!findChild(view, "protocolPromptLabel").visible);
        compare(ReadoutController.current_workflow, null, "the protocol chosen before does not run");
        compare(stack().currentIndex, view.readoutStackTarget.protocolSelection);
    }

    function test_aReadoutWithoutProtocolOnAMiravexAnswersItsPromptsAndAborts() {
        plug("miravex");
        clickVisible(findChild(view, "readoutProtocolSelector"), "topButton");
        tryCompare(stack(), "currentIndex", view.readoutStackTarget.readout);
        const workflow = ReadoutController.current_workflow;
        verify(workflow !== null);
        const strip = findChild(panel(), "stepStrip");
        tryVerify(() => strip.visible, 3000, "the readout step's sub-steps are shown");
        const progress = findChild(panel(), "readoutProgress");
        tryVerify(() => findChild(progress, "subStepList") !== null && findChild(progress, "subStepList").visible);
        verify(findChild(panel(), "instructionContainer").visible);
        verify(findChild(panel(), "instructionLabel").text !== "");
        verify(!findChild(panel(), "measurementList").visible);
        const heatMap = findChild(panel(), "plateResultLoader");
        verify(heatMap.visible);
        tryVerify(() => heatMap.item !== null && heatMap.item.plateResultModel === ReadoutController.plate_result_model);
        verify(!heatMap.item.excludable, "a running readout's wells are not excluded from here");
        compare(findChild(panel(), "readoutSynopsis").assay, workflow.assay);
        // The reader asks for the plate: in it goes, and the user confirms. The reading is held so
        // that the abort lands while the plate is read, not after a fast reader is done.
        bench.hold(Device.DF_FluorescenceMeasurement);
        bench.insert();
        tryVerify(() => workflow.needsConfirmation || workflow.currentSubStep > 0);
        if (workflow.needsConfirmation)
            clickVisible(panel(), "confirmRunButton");
        clickVisible(panel(), "abortButton");
        tryCompare(stack(), "currentIndex", view.readoutStackTarget.protocolSelection);
        compare(ReadoutController.current_protocol, null);
    }

    // With automatic measurement on, the readout waits for a cuvette no one can put into a
    // simulated reader: its card says it is simulated and puts the cuvettes in and out.
    function test_aSimulatedPelquinTakesItsCuvettesFromItsCard() {
        plug("pelquin");
        const protocol = regressionProtocol();
        findChild(view, "readoutProtocolSelector").itemClicked({ protocol: protocol });
        tryCompare(stack(), "currentIndex", view.readoutStackTarget.readout);
        const slot = findChild(view, "simulatedSlotButton");
        tryVerify(() => slot.visible && findChild(view, "simulatedTag").visible);
        compare(findChild(view, "simulatedTag").text, "Simulated reader");
        // The card grows and shrinks with the reader's picture (a cuvette in it or not): a click
        // waits until it is at rest.
        const card = findChild(view, "deviceCard");
        const atRest = () => findChild(card, "contentHolder").implicitHeight === findChild(card, "contentContainer").implicitHeight
                             && slot.mapToItem(card, 0, slot.height).y <= card.height;
        for (let cuvette = 0; cuvette < 3; ++cuvette) {
            tryVerify(() => entry(0).status === ReadoutsModel.WaitingForCuvette, 5000, "a cuvette is awaited");
            compare(slot.text, "Insert Cuvette");
            tryVerify(atRest);
            mouseClick(slot);
            tryVerify(() => entry(0).status === ReadoutsModel.WaitingForCuvetteRemovalOrRemeasure, 5000, "read by itself");
            compare(slot.text, "Remove Cuvette");
            tryVerify(atRest);
            mouseClick(slot);
        }
        // The blank and both standards are read; the first sample is awaited.
        tryVerify(() => entry(0).status === ReadoutsModel.WaitingForCuvette && entry(0).type === ReadoutsModel.Sample);
        verify(!ReadoutController.current_workflow.error);
    }

    function test_aPelquinRegressionReadoutDrivenThroughThePage() {
        plug("pelquin");
        const protocol = regressionProtocol();
        const selector = findChild(view, "readoutProtocolSelector");
        selector.itemClicked({ protocol: protocol });
        compare(ReadoutController.currentProtocolErrorsList, []);
        tryCompare(stack(), "currentIndex", view.readoutStackTarget.readout);
        const workflow = ReadoutController.current_workflow;
        const list = findChild(panel(), "measurementList");
        verify(list.visible);
        // The blank first, then the standards, each waiting for its cuvette.
        compare(measurementRow(0).type, ReadoutsModel.Substraction);
        compare(findChild(measurementRow(0), "statusText").text, "Waiting for");
        measureCuvette();
        compare(entry(0).type, ReadoutsModel.Standard);
        tryVerify(() => measurementRow(0).type === ReadoutsModel.Standard
                  && findChild(measurementRow(0), "concentrationLabel").visible);
        measureCuvette();
        measureCuvette();
        // The samples: the first one is read, renamed and diluted.
        compare(entry(0).type, ReadoutsModel.Sample);
        measureCuvette();
        // The list has laid out the new entry above the read sample.
        tryVerify(() => measurementRow(1).type === ReadoutsModel.Sample && entry(1).status === ReadoutsModel.Done);
        rowsAtRest();
        tryVerify(() => measurementRow(0).activeFocus, 5000, "the new entry took the focus as it came in");
        const sample = measurementRow(1);
        const name = findChild(sample, "nameEditor");
        name.forceActiveFocus();
        name.selectAll();
        keyClick(Qt.Key_S);
        keyClick(Qt.Key_1);
        compare(sample.model.name, "s1");
        const dilution = findChild(sample, "dilutionEditor");
        dilution.forceActiveFocus();
        keyClick(Qt.Key_2);
        keyClick(Qt.Key_Period);
        keyClick(Qt.Key_5);
        compare(sample.model.sample_dilution, 2.5);
        dilution.selectAll();
        keyClick(Qt.Key_0);
        compare(sample.model.sample_dilution, 2.5, "a factor of 0 is refused");
        name.forceActiveFocus();
        compare(dilution.text, "2.5", "the stored factor shows again once the field is left");
        // The next sample fails on a reader error and is read again after Retry: the cuvette stays
        // in until then (taking it out during the error would retry by itself) and is read as it is.
        bench.fail_next_execution(Device.DF_AbsorbanceMeasurement, 32769, "device-error");
        tryVerify(() => entry(0).status === ReadoutsModel.WaitingForCuvette, 5000, "a cuvette is awaited");
        bench.insert();
        tryVerify(() => workflow.error, 5000, "the reading fails");
        verify(findChild(panel(), "errorPane").visible);
        compare(findChild(panel(), "errorTitle").text, "Device Error");
        verify(findChild(panel(), "abortButton").visible);
        verify(!findChild(panel(), "stepButton").visible);
        clickVisible(panel(), "retryButton");
        tryVerify(() => !workflow.error);
        verify(!findChild(panel(), "errorPane").visible);
        tryVerify(() => entry(0).status === ReadoutsModel.WaitingForCuvetteRemovalOrRemeasure, 5000,
                  "the cuvette left in is read");
        bench.remove();
        measureCuvette();
        // The newest reading is deleted again.
        const rows = list.count;
        tryVerify(() => measurementRow(1)._private.removable);
        rowsAtRest();
        const newest = measurementRow(1);
        clickVisible(newest, "deleteButton");
        tryVerify(() => list.count === rows - 1, 5000, "the reading is gone");
        // Finish Readout ends the readout; the page leaves the running panel.
        compare(findChild(panel(), "stepButton").text, "Finish Readout");
        clickVisible(panel(), "stepButton");
        tryVerify(() => ReadoutController.current_workflow === null);
        verify(stack().currentIndex !== view.readoutStackTarget.readout);
    }
}
