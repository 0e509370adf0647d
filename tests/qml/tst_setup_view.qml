import QtQuick
import QtQuick.Controls
import QtTest
import Ostrel.App

// The protocols page with the real protocol controller over the test database: every action and
// editor is checked against the protocol as the database holds it afterwards.
TestCase {
    id: testCase
    name: "SetupView"
    when: windowShown
    // What the tests create is shown, so visibility is what a user would see.
    visible: true
    width: 1400
    height: 1000

    readonly property var settings: AppController.settings

    WindowDriver {
        id: user
        testCase: testCase
        window: testCase.Window.window
    }

    Component { id: setupView; SetupView { anchors.fill: parent } }
    Component { id: narrowSetupView; SetupView { height: testCase.height } }
    Component { id: quickSetup; ZrvQuickProtocolSetup { width: 900 } }
    Component {
        id: readers
        Instantiator {
            model: ProtocolController.filteredDevices
            delegate: QtObject {
                required property var device
            }
        }
    }

    function initTestCase() {
        tryVerify(() => !ProtocolController.loading);
        // Two measurement types known: a new protocol is undecided until its type is chosen.
        settings.register_protocol_type(0);
        settings.register_protocol_type(4);
    }

    function init() {
        bench.unplug_all();
    }

    // The item of that name as findChild finds it, but not in the hidden cards of another reader
    // type: the page keeps those once made.
    function findShown(parent, name) {
        const visual = shownVisualChild(parent, name);
        return visual !== null ? visual : findChild(parent, name);
    }
    function shownVisualChild(parent, name) {
        if (!parent || parent.children === undefined || (parent instanceof KeptLoader && !parent.shown))
            return null;
        for (let i = 0; i < parent.children.length; ++i) {
            if (parent.children[i].objectName === name)
                return parent.children[i];
        }
        for (let i = 0; i < parent.children.length; ++i) {
            const found = shownVisualChild(parent.children[i], name);
            if (found !== null)
                return found;
        }
        return null;
    }

    // The first item under `root` that shows and answers `wanted`, breadth first.
    function shownWhere(root, wanted) {
        const queue = [root];
        while (queue.length > 0) {
            const item = queue.shift();
            if (!item || !item.visible)
                continue;
            if (wanted(item))
                return item;
            for (let i = 0; i < item.children.length; ++i)
                queue.push(item.children[i]);
        }
        return null;
    }

    // The controller is done switching, and the page shows the current protocol whole: its cards
    // are made over the frames after a switch and show top down, the lock row below them last.
    function settled() {
        tryVerify(() => !ProtocolController.protocolUiUpdating
                  && (ProtocolController.current_protocol === null
                      || shownWhere(testCase, item => item.objectName === "lockRow") !== null)
                  && shownWhere(testCase, item => item instanceof BusyIndicator && item.running) === null,
                  20000, "the page shows the protocol whole");
        wait(0);
    }

    // The page with a new protocol of the type (0, 1, 4 or undecided for -1), chosen as a user does;
    // as wide as the test's window unless `width` is given.
    function pageWith(type, width) {
        const page = width === undefined ? createTemporaryObject(setupView, testCase)
                                         : createTemporaryObject(narrowSetupView, testCase, { width: width });
        const before = ProtocolController.current_protocol;
        user.click(findShown(page, "newButton"));
        tryVerify(() => ProtocolController.current_protocol !== before && ProtocolController.current_protocol !== null);
        settled();
        verify(ProtocolController.current_protocol instanceof UndecidedProtocol);
        if (type === 0 || type === 4) {
            clickSegment(findShown(page, "measurementTypeBar"), type === 0 ? "Absorbance" : "Fluorescence");
        } else if (type === 1) {
            ProtocolController.set_current_protocol_type(1);
        }
        settled();
        return page;
    }

    function segment(bar, text) {
        const row = bar.contentItem;
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i].text === text)
                return row.children[i];
        }
        return null;
    }
    function clickSegment(bar, text) {
        const found = segment(bar, text);
        verify(found !== null, "no entry " + text);
        user.click(found);
    }

    function stored() {
        const protocol = storedProtocols.read_back(ProtocolController.current_protocol);
        verify(protocol !== null, "the database holds the protocol");
        return protocol;
    }

    function typeText(text) {
        for (const character of text)
            keyClick(character);
    }
    function enterText(field, text) {
        field.forceActiveFocus();
        field.selectAll();
        keyClick(Qt.Key_Backspace);
        typeText(text);
    }
    function commit(field, text) {
        enterText(field, text);
        keyClick(Qt.Key_Return);
    }

    function test_undecidedShowsTheTypeSelectorAndNoModelCards() {
        const page = pageWith(-1);
        verify(findShown(page, "setupContent").visible);
        verify(findShown(page, "measurementTypeBar").enabled);
        for (const type of ["pelquin", "zorvane", "miravex"]) {
            verify(!findShown(page, type + "DeviceParametersEditor").visible);
            verify(!findShown(page, type + "Cards").visible);
        }
        verify(findShown(page, "lockProtocolButton").visible);
        verify(findShown(page, "actionBar").visible);
        verify(stored() instanceof UndecidedProtocol);
    }

    function test_typeChoice_data() {
        return [
            { tag: "Pelquin", type: 0, editor: "PlqDeviceParametersEditor", loader: "pelquinDeviceParametersEditor" },
            { tag: "Miravex", type: 4, editor: "MvxDeviceParameterEditor", loader: "miravexDeviceParametersEditor" },
            { tag: "Zorvane", type: 1, editor: "ZrvDeviceParametersEditor", loader: "zorvaneDeviceParametersEditor" }
        ];
    }
    function test_typeChoice(data) {
        const page = pageWith(data.type);
        const protocol = ProtocolController.current_protocol;
        verify(!(protocol instanceof UndecidedProtocol));
        compare(findShown(page, data.loader).status, Loader.Ready);
        verify(String(findShown(page, data.loader).item).startsWith(data.editor));
        verify(!findShown(page, "measurementTypeBar").enabled);
        verify(findShown(page, "measurementTypeBar").currentIndex >= 0);
        verify(findShown(page, "customWorkflowCard").visible);
        const readBack = stored();
        compare(readBack.protocolMethod, protocol.protocolMethod);
        compare(readBack.protocolContainer, protocol.protocolContainer);
    }

    // Cards of a reader type, once made, stay for the next protocol of that type: a switch back
    // finds the same editors, holding the protocol switched to.
    function test_aSwitchOfReaderTypeKeepsEachTypesCards() {
        const page = pageWith(0);
        const cuvette = ProtocolController.current_protocol;
        const cuvetteEditor = findShown(page, "pelquinDeviceParametersEditor").item;
        const cuvetteCards = findShown(page, "pelquinCards").item;
        verify(cuvetteEditor !== null && cuvetteCards !== null);
        user.click(findShown(page, "newButton"));
        tryVerify(() => ProtocolController.current_protocol !== cuvette && ProtocolController.current_protocol !== null);
        settled();
        clickSegment(findShown(page, "measurementTypeBar"), "Fluorescence");
        settled();
        verify(ProtocolController.current_protocol instanceof MiravexProtocol);
        tryVerify(() => findShown(page, "miravexCards").visible);
        verify(!findShown(page, "pelquinCards").visible);
        verify(!findShown(page, "pelquinDeviceParametersEditor").visible);
        ProtocolController.current_protocol = cuvette;
        settled();
        verify(findShown(page, "pelquinCards").visible);
        verify(!findShown(page, "miravexCards").visible);
        compare(findShown(page, "pelquinDeviceParametersEditor").item, cuvetteEditor);
        compare(findShown(page, "pelquinCards").item, cuvetteCards);
        compare(cuvetteEditor.protocol, cuvette);
    }

    // A switch of protocol while the plate layout editor is still being made over the next frames
    // lets the editor be finished first: the page goes on with the protocol switched to, and the
    // plate protocol finds its editor again when it comes back.
    function test_aSwitchWhileThePlateLayoutIsMadeKeepsThePage() {
        const page = pageWith(0);
        const cuvette = ProtocolController.current_protocol;
        user.click(findShown(page, "newButton"));
        tryVerify(() => ProtocolController.current_protocol !== cuvette && ProtocolController.current_protocol !== null);
        settled();
        clickSegment(findShown(page, "measurementTypeBar"), "Fluorescence");
        tryVerify(() => ProtocolController.current_protocol instanceof MiravexProtocol);
        const plate = ProtocolController.current_protocol;
        // The plate protocol's cards are made over the frames after its first choice.
        let slot = null;
        tryVerify(() => (slot = findShown(findShown(page, "miravexCards"), "plateLayoutSlot")) !== null
                  && slot.item !== null);
        const section = findChild(slot.item, "sectionLoader");
        // The switch comes in the turn after the loader tells that it begins to make the editor,
        // which takes frames: a look now and then could find it made already.
        ProtocolController.current_protocol = cuvette;
        settled();
        tryCompare(section, "status", Loader.Null, 5000, "the editor goes");
        const madeWhenSwitched = [];
        const switchLater = () => {
            if (section.status !== Loader.Loading)
                return;
            Qt.callLater(() => {
                madeWhenSwitched.push(section.status);
                ProtocolController.current_protocol = cuvette;
            });
        };
        section.statusChanged.connect(switchLater);
        for (let turn = 0; turn < 4; ++turn) {
            ProtocolController.current_protocol = plate;
            tryVerify(() => madeWhenSwitched.length === turn + 1, 5000, "the protocol is switched");
            compare(madeWhenSwitched[turn], Loader.Loading, "the editor was being made at the switch");
            settled();
            verify(findShown(page, "pelquinCards").visible);
            compare(ProtocolController.current_protocol, cuvette);
            tryCompare(section, "status", Loader.Null, 5000, "the editor goes once it is made");
        }
        section.statusChanged.disconnect(switchLater);
        ProtocolController.current_protocol = plate;
        settled();
        tryCompare(section, "status", Loader.Ready);
        compare(findChild(slot.item, "plateLayoutEditor").protocol, plate);
        verify(findShown(page, "miravexCards").visible);
        verify(!findShown(page, "pelquinCards").visible);
    }

    function test_detailsAreStored() {
        const page = pageWith(0);
        commit(findShown(page, "protocolNameField"), "ELISA day 1");
        commit(findShown(page, "supplierField"), "Lab North");
        const description = findShown(page, "descriptionArea");
        description.forceActiveFocus();
        typeText("Read at 450");
        commit(findShown(page, "manualLinkField"), "example.org/manual");
        user.click(findShown(page, "favoriteButton"));
        const readBack = stored();
        compare(readBack.name, "ELISA day 1");
        compare(readBack.supplier, "Lab North");
        compare(readBack.description, "Read at 450");
        compare(readBack.manual_link.toString(), "example.org/manual");
        verify(readBack.starred);
        verify(findShown(page, "lastChangedLabel").text.startsWith("Last changed "));
    }

    function test_manualLinksOpenOnlyAsWebAddresses() {
        const details = findShown(createTemporaryObject(setupView, testCase), "protocolDetailsCard").parent;
        compare(details.manualUrl("example.org/manual.pdf"), "https://example.org/manual.pdf");
        compare(details.manualUrl("http://example.org"), "http://example.org");
        compare(details.manualUrl("HTTPS://example.org"), "HTTPS://example.org");
        compare(details.manualUrl("file:///etc/passwd"), "");
        compare(details.manualUrl("javascript://x"), "");
        compare(details.manualUrl("  "), "");
    }

    function test_aPendingEditStaysWithItsProtocol() {
        const page = pageWith(0);
        const first = ProtocolController.current_protocol;
        commit(findShown(page, "protocolNameField"), "first");
        user.click(findShown(page, "newButton"));
        tryVerify(() => ProtocolController.current_protocol !== first);
        settled();
        const second = ProtocolController.current_protocol;
        enterText(findShown(page, "protocolNameField"), "typed for the second");
        ProtocolController.current_protocol = first;
        settled();
        compare(first.name, "first");
        compare(second.name, "typed for the second");
        compare(findShown(page, "protocolNameField").text, "\u2068first\u2069", "the name shows set apart");
    }

    function test_pelquinParameters() {
        const page = pageWith(0);
        const field = findShown(page, "wavelengthField");
        commit(field, "540");
        compare(stored().wavelength, 540);
        // Outside the readers' range: not taken, and the field shows the stored value again.
        commit(field, "150");
        commit(findShown(page, "protocolNameField"), "x");
        compare(field.text, "540");
        commit(field, "5000");
        commit(findShown(page, "protocolNameField"), "y");
        compare(stored().wavelength, 540);
        const automatic = findShown(page, "automaticMeasurementSwitch");
        const before = automatic.checked;
        user.click(automatic);
        compare(stored().automaticMeasurement, !before);

        clickSegment(findShown(page, "measurementMethodBar"), "Kinetic");
        const kinetic = stored();
        compare(kinetic.measurementMethod, Protocol.Kinetic);
        compare(Number(kinetic.kineticIntervalValue), 30);
        compare(Number(kinetic.kineticDurationValue), 30);
        compare(kinetic.kineticDurationUnit, Protocol.Minutes);
        const blank = findShown(page, "withBlankBox");
        verify(blank.visible);
        verify(!blank.checked);
        user.click(blank);
        verify(stored().withBlank);
    }

    function test_pelquinSuggestionsComeFromTheReaders() {
        const page = pageWith(0);
        const field = findShown(page, "wavelengthField");
        field.forceActiveFocus();
        // The editor is the reader model's own view: its popup is found from it.
        const popup = findChild(findShown(page, "pelquinDeviceParametersEditor").item, "wavelengthSuggestionPopup");
        verify(!popup.visible, "no reader, no popup");
        findShown(page, "protocolNameField").forceActiveFocus();
        bench.add("pelquin");
        tryVerify(() => ProtocolController.filteredDevices.rowCount() === 1);
        field.forceActiveFocus();
        tryVerify(() => popup.opened);
        const button = findShown(popup.contentItem, "wavelengthSuggestionButton");
        verify(button !== null);
        const wavelength = parseInt(button.text, 10);
        user.click(button);
        compare(stored().wavelength, wavelength);
        compare(field.text, String(wavelength));
        verify(!field.activeFocus);
    }

    function test_kineticTimes() {
        const page = pageWith(4);
        clickSegment(findShown(page, "measurementMethodBar"), "Kinetic");
        const interval = findShown(findShown(page, "intervalInput"), "durationField");
        const intervalUnit = findShown(findShown(page, "intervalInput"), "durationUnitMenu");
        // The number shown stays and takes the new unit.
        intervalUnit.activated(1);
        compare(Number(stored().kineticIntervalValue), 30);
        compare(stored().kineticIntervalUnit, Protocol.Minutes);
        compare(interval.text, "30");
        // Refused: no interval of 0, none longer than the duration, no duration below the interval.
        commit(interval, "0");
        commit(interval, "31");
        const duration = findShown(findShown(page, "durationInput"), "durationField");
        commit(duration, "5");
        verify(findShown(page, "kineticTimeHint").visible);
        const readBack = stored();
        compare(Number(readBack.kineticIntervalValue), 30);
        compare(Number(readBack.kineticDurationValue), 30);
        compare(interval.text, "30");
        compare(duration.text, "30");
        commit(duration, "90");
        compare(Number(stored().kineticDurationValue), 90);
        verify(!findShown(page, "kineticTimeHint").visible);
        // No count of seconds beyond 32 bits.
        findShown(findShown(page, "durationInput"), "durationUnitMenu").activated(2);
        commit(duration, "600000");
        compare(Number(stored().kineticDurationValue), 90);
        user.click(findShown(page, "infiniteDurationBox"));
        verify(stored().kineticInfiniteDuration);
        verify(!findShown(page, "durationInput").visible);
    }

    function test_zorvaneParameters() {
        bench.add("zorvane");
        const page = pageWith(1);
        tryVerify(() => ProtocolController.filteredDevices.rowCount() === 1);
        const signal = findShown(page, "signalWavelengthInput");
        const reference = findShown(page, "referenceWavelengthInput");
        tryCompare(signal, "maximumCount", 9);
        user.clickTo(signal, () => signal.textInput.activeFocus, "the signal takes the keys");
        typeText("405");
        keyClick(Qt.Key_Space);
        compare(stored().wavelengths, [405]);
        // The suggestions lie over the row below; Escape puts them away.
        keyClick(Qt.Key_Escape);
        verify(!signal.popupOpen);
        user.clickTo(reference, () => reference.textInput.activeFocus, "the reference takes the keys");
        typeText("620");
        keyClick(Qt.Key_Return);
        compare(stored().reference_wavelength, 620);
        // The reference is not offered as a signal wavelength.
        verify(signal.isExcluded(620));
        signal.textInput.forceActiveFocus();
        typeText("450");
        keyClick(Qt.Key_Enter);
        let readBack = stored();
        compare(readBack.wavelengths, [405, 450]);
        compare(readBack.reference_wavelength, -1);
        verify(!findShown(page, "referenceRow").visible);
        signal.textInput.forceActiveFocus();
        keyClick(Qt.Key_Backspace);
        compare(stored().wavelengths, [405]);
        verify(findShown(page, "referenceRow").visible);
        compare(reference.selectedWavelengths.length, 0);
        keyClick(Qt.Key_Escape);

        clickSegment(findShown(page, "measurementMethodBar"), "Kinetic");
        const rapid = findShown(page, "rapidMeasurementBox");
        verify(rapid.visible);
        user.click(rapid);
        verify(stored().rapidMeasurement);
        user.click(findShown(page, "automaticMeasurementBox"));
        verify(stored().automaticMeasurement);
    }

    function test_zorvaneSuggestionPills() {
        bench.add("zorvane");
        const page = pageWith(1);
        tryVerify(() => ProtocolController.filteredDevices.rowCount() === 1);
        const signal = findShown(page, "signalWavelengthInput");
        signal.openSuggestions();
        tryVerify(() => signal.popupOpen);
        const popup = findShown(signal, "suggestionPopup");
        tryVerify(() => findShown(popup.contentItem, "suggestionPill") !== null);
        const pill = findShown(popup.contentItem, "suggestionPill");
        // The pills take their places in the next polish; until then they lie on top of each other.
        user.click(pill);
        compare(stored().wavelengths, [pill.wavelength]);
        verify(pill.added);
        user.click(pill);
        compare(stored().wavelengths.length, 0);
    }

    function test_miravexParameters() {
        const page = pageWith(4);
        const set = stored().filterSets;
        compare(set.length, 1);
        compare([set[0].excitation_lower, set[0].excitation_upper, set[0].measurement_lower, set[0].measurement_upper],
                [426, 498, 507, 584]);
        const integration = findShown(page, "integrationTimeBox");
        tryCompare(integration, "currentIndex", 1);
        integration.activated(0);
        compare(stored().integrationTime, 100);
        integration.currentIndex = 3;
        integration.activated(3);
        const custom = findShown(page, "customIntegrationField");
        verify(custom.visible);
        compare(custom.text, "100");
        commit(custom, "500");
        compare(stored().integrationTime, 500);
        tryCompare(integration, "currentIndex", 3);
        commit(custom, "2000");
        compare(stored().integrationTime, 2000);
        tryCompare(integration, "currentIndex", 1);
        verify(!custom.visible);
        findShown(page, "orientationBox").activated(2);
        compare(stored().orientation, 2);
        user.click(findShown(page, "automaticMeasurementBox"));
        verify(stored().automaticMeasurement);
    }

    function test_whyRunIsDisabledShowsWhole_data() {
        return [{ tag: "wide", width: 1400, texts: true }, { tag: "narrower", width: 1020, texts: false }];
    }

    // The reason Run is disabled is read nowhere else: where the action bar cannot show it beside
    // the buttons' words, the buttons give way to their icons.
    function test_whyRunIsDisabledShowsWhole(data) {
        const page = pageWith(4, data.width);
        const reason = findShown(page, "runDisabledReason");
        tryCompare(reason, "text", "No wells are assigned.");
        tryVerify(() => reason.width >= reason.implicitWidth - 0.5 && !reason.truncated, 5000,
                  "the reason shows whole: " + reason.width + " of " + reason.implicitWidth);
        for (const name of ["exportButton", "duplicateButton", "deleteButton"])
            compare(findShown(page, name).display === AbstractButton.TextBesideIcon, data.texts, name);
    }

    // The second fluorescence protocol of a session, made while the page keeps its editor, has
    // its filter set as the first does, and runs on the simulated reader; Run says why it cannot
    // while no well is assigned (the reader reads only those) and while no reader is there.
    function test_aSecondMiravexProtocolHasItsFilterSetAndRuns() {
        const page = pageWith(4);
        const first = ProtocolController.current_protocol;
        user.click(findShown(page, "newButton"));
        tryVerify(() => ProtocolController.current_protocol !== first && ProtocolController.current_protocol !== null);
        settled();
        const reason = findShown(page, "runDisabledReason");
        compare(reason.text, "Choose the measurement type first");
        clickSegment(findShown(page, "measurementTypeBar"), "Fluorescence");
        settled();
        verify(ProtocolController.current_protocol instanceof MiravexProtocol);
        const set = stored().filterSets;
        compare(set.length, 1);
        compare([set[0].excitation_lower, set[0].excitation_upper, set[0].measurement_lower, set[0].measurement_upper],
                [426, 498, 507, 584]);
        tryCompare(findShown(page, "filterSetBox"), "currentIndex", 0);

        const action = findShown(page, "runButtonAction");
        verify(!action.enabled);
        compare(reason.text, "No wells are assigned.");
        let editor = null;
        let blank = null;
        tryVerify(() => (editor = shownWhere(page, item => item.objectName === "plateLayoutEditor")) !== null
                  && (blank = shownWhere(editor, item => item instanceof AssayComponentButton && item.name === "Blank")) !== null,
                  20000, "the plate layout offers the blank control");
        user.click(blank);
        const plate = shownWhere(editor, item => item.objectName === "plateView");
        user.click(plate);
        tryCompare(reason, "text", "No device connected");
        verify(reason.visible && reason.width > 0);
        bench.add("miravex");
        tryVerify(() => action.enabled);
        compare(reason.text, "");
        // The page asks the controller to run the protocol on the reader (the controller's own
        // tests run it to its end).
        const clicked = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'actionClicked' }", testCase);
        clicked.target = findShown(page, "runButton");
        user.click(action);
        compare(clicked.count, 1);
        compare(findShown(page, "runButton").currentValue, ProtocolController.current_compatible_devices.data(
                    ProtocolController.current_compatible_devices.index(0, 0), 257));
        bench.unplug_all();
        tryVerify(() => !action.enabled);
    }

    function test_lockAndUnlock() {
        const page = pageWith(4);
        user.click(findShown(page, "lockProtocolButton"));
        const popup = findShown(page, "lockPopup");
        tryVerify(() => popup.opened);
        const editor = popup.contentItem;
        // The first slider of the editor is the protocol name's.
        const slider = findShown(editor, "restrictionSlider");
        slider.value = 2;
        slider.moved();
        let readBack = stored();
        verify(readBack.restriction_policy(Protocol.ProtocolName).hidden);
        verify(readBack.restriction_policy(Protocol.ProtocolName).read_only);
        verify(!findShown(page, "protocolNameField").visible);
        slider.value = 1;
        slider.moved();
        readBack = stored();
        verify(!readBack.restriction_policy(Protocol.ProtocolName).hidden);
        verify(readBack.restriction_policy(Protocol.ProtocolName).read_only);
        verify(findShown(page, "protocolNameField").visible);
        verify(!findShown(page, "protocolNameField").enabled);

        const password = findShown(editor, "passwordField");
        password.forceActiveFocus();
        keyClick(Qt.Key_Return);
        verify(findShown(editor, "emptyPasswordWarning").visible);
        typeText("secret");
        verify(!findShown(editor, "emptyPasswordWarning").visible);
        user.click(findShown(editor, "lockButton"));
        verify(stored().locked);
        compare(findShown(editor, "restrictionSlider"), null);
        compare(password.text, "", "the password does not stay beside Unlock");
        password.forceActiveFocus();
        password.selectAll();
        typeText("wrong");
        keyClick(Qt.Key_Return);
        verify(findShown(editor, "wrongPasswordWarning").visible);
        verify(stored().locked);
        popup.close();
        tryVerify(() => !popup.visible);
        compare(password.text, "");
        verify(!findShown(editor, "wrongPasswordWarning").visible);
        user.click(findShown(page, "lockProtocolButton"));
        tryVerify(() => popup.opened);
        password.forceActiveFocus();
        typeText("secret");
        keyClick(Qt.Key_Return);
        verify(!stored().locked);
    }

    // The lock editor's rows are made as the popup opens, for the protocol shown then: a closed
    // popup's rows followed every protocol opened and were made anew for each of another reader.
    function test_theLockEditorMakesItsRowsOnlyWhileShown() {
        const page = pageWith(4);
        const popup = findChild(page, "lockPopup");
        verify(!popup.visible);
        compare(findChild(popup.contentItem, "restrictionSlider"), null, "a closed popup holds no rows");
        const plate = ProtocolController.current_protocol;
        user.click(findShown(page, "newButton"));
        tryVerify(() => ProtocolController.current_protocol !== plate && ProtocolController.current_protocol !== null);
        settled();
        clickSegment(findShown(page, "measurementTypeBar"), "Absorbance");
        settled();
        verify(ProtocolController.current_protocol instanceof PelquinProtocol);
        compare(findChild(popup.contentItem, "restrictionSlider"), null, "a closed popup holds no rows");

        user.click(findShown(page, "lockProtocolButton"));
        tryVerify(() => popup.opened);
        const slider = findShown(popup.contentItem, "restrictionSlider");
        verify(slider !== null, "the open popup shows its rows");
        compare(slider.parent.protocol, ProtocolController.current_protocol);
        popup.close();
        tryVerify(() => !popup.visible);
        compare(findChild(popup.contentItem, "restrictionSlider"), null, "a closed popup holds no rows");
    }

    function test_customWorkflow() {
        const page = pageWith(0);
        tryVerify(() => findShown(page, "addStepButton") !== null);
        const steps = () => storedProtocols.workflow_steps(stored());
        const readoutSteps = steps().length;
        user.click(findShown(page, "addStepButton"));
        compare(steps().length, readoutSteps + 1);
        compare(steps()[0].type, StepsModel.CustomStep);
        // The list makes its cards as they come into view, in no order among its children, and
        // places the new one on its next layout.
        const list = findShown(page, "stepList");
        tryVerify(() => list.itemAtIndex(0) !== null && list.itemAtIndex(0).index === 0);
        const card = findShown(list.itemAtIndex(0), "stepCard");
        commit(findShown(card, "stepHeadline"), "Shake the plate");
        const description = findShown(card, "stepDescription");
        description.forceActiveFocus();
        typeText("Gently");
        findShown(card, "stepHeadline").forceActiveFocus();
        user.click(findShown(card, "timerCheckBox"));
        let step = steps()[0];
        compare(step.name, "Shake the plate");
        compare(step.description, "Gently");
        verify(step.wait_time_enabled);
        compare(step.wait_time_in_sec, 300);
        const input = findShown(card, "waitTimeInput");
        verify(input.visible);
        commit(findShown(input, "durationField"), "2");
        compare(steps()[0].wait_time_in_sec, 120);
        // The number shown stays and takes the new unit. The menu is made when first pressed.
        verify(findShown(input, "durationUnitMenu") === null);
        user.click(findShown(input, "durationUnitFace"));
        tryVerify(() => findShown(input, "durationUnitMenu") !== null);
        const menu = findShown(input, "durationUnitMenu");
        tryVerify(() => menu.popup.opened);
        menu.activated(2);
        menu.popup.close();
        step = steps()[0];
        compare(step.wait_time_unit, Protocol.Hours);
        compare(step.wait_time_in_sec, 7200);
        user.click(findShown(card, "imageCheckBox"));
        verify(steps()[0].image_enabled);
        user.click(findShown(card, "deleteStepButton"));
        compare(steps().length, readoutSteps);
    }

    // The step cards the list holds, shown or kept for the next step to show.
    function madeCards(list) {
        let made = 0;
        for (let i = 0; i < list.contentItem.children.length; ++i)
            made += findShown(list.contentItem.children[i], "stepCard") !== null ? 1 : 0;
        return made;
    }

    // A protocol of 2,001 workflow steps (a direct one at its most readouts, with two custom steps)
    // opens with the cards of the steps in view and a few around them, not one per step, and so it
    // stays while the page scrolls to its last step.
    function test_aLongWorkflowMakesTheCardsInViewOnly() {
        const page = pageWith(0);
        const longest = ProtocolController.current_protocol;
        longest.analysis = Protocol.Direct;
        longest.readoutCount = 1000;
        const steps = ProtocolController.workflow_steps_model;
        verify(steps.add_step(StepsModel.CustomStep, 0));
        verify(steps.add_step(StepsModel.CustomStep, 1000));
        compare(steps.rowCount(), 2001);
        mouseClick(findShown(page, "newButton"));
        tryVerify(() => ProtocolController.current_protocol !== longest && ProtocolController.current_protocol !== null);
        settled();

        ProtocolController.current_protocol = longest;
        settled();
        const list = findShown(page, "stepList");
        tryVerify(() => list.count === 2001 && list.itemAtIndex(0) !== null);
        verify(madeCards(list) < 40, madeCards(list) + " cards made");

        const flickable = findShown(page, "setupScrollView").contentItem;
        tryVerify(() => {
            flickable.contentY = flickable.contentHeight - flickable.height;
            return list.itemAtIndex(2000) !== null;
        }, 20000, "the last step comes into view");
        compare(findShown(list.itemAtIndex(2000), "stepNumber").text, "2001.");
        verify(madeCards(list) < 40, madeCards(list) + " cards made");
    }

    // At the most custom steps a protocol may hold, the add buttons say so and add nothing.
    function test_aFullWorkflowSaysWhyNoStepIsAdded() {
        const page = pageWith(0);
        const steps = ProtocolController.workflow_steps_model;
        while (steps.add_step(StepsModel.CustomStep, 0)) {}
        verify(steps.full);
        const add = findShown(page, "addStepButton");
        tryVerify(() => !add.enabled);
        verify(add.text.includes(String(steps.max_custom_steps)), add.text);
        const count = steps.rowCount();
        // A click on the disabled button, where it stands, adds nothing.
        mouseClick(user.bringIntoView(add));
        compare(steps.rowCount(), count);
        compare(storedProtocols.workflow_steps(stored()).length, count);
    }

    function test_readOnlyWorkflowOffersNoAddButtons() {
        const page = pageWith(0);
        ProtocolController.current_protocol.restriction_policy(Protocol.CustomWorkflow).read_only = true;
        tryVerify(() => findShown(page, "addStepButton") !== null);
        verify(!findShown(page, "addStepButton").visible);
        ProtocolController.current_protocol.restriction_policy(Protocol.CustomWorkflow).hidden = true;
        verify(!findShown(page, "customWorkflowCard").visible);
    }

    function test_deleteAsksFirst() {
        const page = pageWith(0);
        const protocol = ProtocolController.current_protocol;
        user.click(findShown(page, "deleteButton"));
        const question = findShown(page, "deleteConfirmation");
        tryVerify(() => question.opened);
        user.click(findShown(question.contentItem, "cancelButton"));
        tryVerify(() => !question.visible);
        compare(ProtocolController.current_protocol, protocol);
        user.click(findShown(page, "deleteButton"));
        tryVerify(() => question.opened);
        user.click(findShown(question.contentItem, "confirmButton"));
        tryCompare(ProtocolController, "current_protocol", null);
        verify(!findShown(page, "setupContent").visible);
    }

    function test_duplicate() {
        const page = pageWith(0);
        commit(findShown(page, "protocolNameField"), "Original");
        const original = ProtocolController.current_protocol;
        user.click(findShown(page, "duplicateButton"));
        tryVerify(() => ProtocolController.current_protocol !== original);
        settled();
        compare(stored().name, "Copy of Original");
        // A restricted protocol offers the choice.
        ProtocolController.current_protocol.restriction_policy(Protocol.Supplier).hidden = true;
        const copy = ProtocolController.current_protocol;
        user.click(findShown(page, "duplicateButton"));
        const choice = findShown(page, "duplicatePopup");
        tryVerify(() => choice.opened);
        compare(ProtocolController.current_protocol, copy);
        const unlock = findShown(choice.contentItem, "duplicateAndUnlockOption");
        user.click(unlock);
        tryVerify(() => ProtocolController.current_protocol !== copy);
        settled();
        verify(!stored().restriction_policy(Protocol.Supplier).hidden);
    }

    function test_lockedProtocolUnlocksItsCopyOnlyWithThePassword() {
        const page = pageWith(0);
        const locked = ProtocolController.current_protocol;
        locked.restriction_policy(Protocol.Supplier).read_only = true;
        verify(locked.q_lock("pw"));
        user.click(findShown(page, "duplicateButton"));
        const choice = findShown(page, "duplicatePopup");
        tryVerify(() => choice.opened);
        const password = findShown(choice.contentItem, "duplicatePasswordField");
        verify(password.visible);
        password.forceActiveFocus();
        typeText("nope");
        keyClick(Qt.Key_Return);
        verify(findShown(choice.contentItem, "duplicatePasswordWarning").visible);
        compare(ProtocolController.current_protocol, locked);
        password.selectAll();
        typeText("pw");
        keyClick(Qt.Key_Return);
        tryVerify(() => ProtocolController.current_protocol !== locked);
        settled();
        const copy = stored();
        verify(!copy.locked);
        verify(!copy.restriction_policy(Protocol.Supplier).read_only);
    }

    function test_leavingThePageEndsNew() {
        const page = pageWith(0);
        verify(ProtocolController.current_protocol.isNew);
        page.visible = false;
        verify(!ProtocolController.current_protocol.isNew);
    }

    function test_protocolWarningWaitsUntilNotNew() {
        const page = pageWith(0);
        const protocol = ProtocolController.current_protocol;
        verify(ProtocolController.currentProtocolError.has_error(ProtocolError.NoWavelength));
        protocol.isNew = false;
        tryVerify(() => {
            const row = findShown(page, "wavelengthRow");
            for (let i = 0; i < row.children.length; ++i) {
                if (row.children[i].text === "The wavelength is missing" && row.children[i].visible)
                    return true;
            }
            return false;
        });
    }

    function test_quickSetupNamesTheProtocol() {
        bench.add("zorvane");
        pageWith(1);
        const devices = createTemporaryObject(readers, testCase);
        tryVerify(() => devices.count === 1);
        const card = createTemporaryObject(quickSetup, testCase, {
            device: devices.objectAt(0).device,
            protocol: ProtocolController.current_protocol,
            protocolError: ProtocolController.currentProtocolError
        });
        const noReference = findShown(card, "noReferenceBar");
        compare(noReference.currentIndex, 0);
        compare(findShown(card, "signalWavelengthBar").currentIndex, -1);
        clickSegment(findShown(card, "signalWavelengthBar"), "450");
        let readBack = stored();
        compare(readBack.wavelengths, [450]);
        compare(readBack.name, "Absorbance 450nm Endpoint");
        clickSegment(findShown(card, "referenceWavelengthBar"), "620");
        readBack = stored();
        compare(readBack.reference_wavelength, 620);
        compare(readBack.name, "Absorbance 450nm - 620nm Endpoint");
        compare(noReference.currentIndex, -1);
        clickSegment(noReference, "None");
        compare(stored().reference_wavelength, -1);
        compare(findShown(card, "referenceWavelengthBar").currentIndex, -1);
        // The method alone renames nothing; the next wavelength choice does.
        clickSegment(findShown(card, "measurementMethodBar"), "Kinetic");
        compare(stored().name, "Absorbance 450nm Endpoint");
        clickSegment(findShown(card, "signalWavelengthBar"), "405");
        compare(stored().name, "Absorbance 405nm Kinetic");
    }

    // Pictures of the page for each reader, saved where KIVO_SETUP_PICTURES names, to look at.
    function test_zz_pictures_data() {
        return [{ tag: "pelquin", type: 0, reader: "pelquin" },
                { tag: "zorvane", type: 1, reader: "zorvane" },
                { tag: "miravex", type: 4, reader: "miravex" }];
    }
    function test_zz_pictures(data) {
        const folder = bench.picture_folder();
        if (folder === "")
            skip("KIVO_SETUP_PICTURES names no folder");
        bench.add(data.reader);
        const page = pageWith(data.type);
        commit(findShown(page, "protocolNameField"), "Pictured " + data.tag);
        commit(findShown(page, "supplierField"), "Lab North");
        const protocol = ProtocolController.current_protocol;
        protocol.description = "Shown as a lab user sees it.";
        if (data.type === 0)
            protocol.wavelength = 405;
        if (data.type === 1) {
            protocol.wavelengths = [405];
            protocol.reference_wavelength = 620;
        }
        protocol.measurementMethod = Protocol.Kinetic;
        protocol.isNew = false;
        findShown(page, "setupFocusSink").forceActiveFocus();
        settled();
        user.waitSettled(page, "the page is settled");
        grabImage(page).save(folder + "/setup_" + data.tag + ".png");
        const flickable = findShown(page, "setupScrollView").contentItem;
        flickable.contentY = Math.max(0, flickable.contentHeight - flickable.height);
        user.waitSettled(page, "the page's end is settled");
        grabImage(page).save(folder + "/setup_" + data.tag + "_end.png");
    }
}
