import QtQuick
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

    Component { id: setupView; SetupView { anchors.fill: parent } }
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

    function settled() {
        tryVerify(() => !ProtocolController.protocolUiUpdating);
        wait(0);
    }

    // The page with a new protocol of the type (0, 1, 4 or undecided for -1), chosen as a user does.
    function pageWith(type) {
        const page = createTemporaryObject(setupView, testCase);
        const before = ProtocolController.current_protocol;
        mouseClick(findChild(page, "newButton"));
        tryVerify(() => ProtocolController.current_protocol !== before && ProtocolController.current_protocol !== null);
        settled();
        verify(ProtocolController.current_protocol instanceof UndecidedProtocol);
        if (type === 0 || type === 4) {
            clickSegment(findChild(page, "measurementTypeBar"), type === 0 ? "Absorbance" : "Fluorescence");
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
        let page = bar;
        while (page.parent && !findChild(page, "setupScrollView"))
            page = page.parent;
        steady(found);
        if (findChild(page, "setupScrollView"))
            reveal(page, found);
        steady(found);
        mouseClick(found);
    }

    function stored() {
        const protocol = storedProtocols.read_back(ProtocolController.current_protocol);
        verify(protocol !== null, "the database holds the protocol");
        return protocol;
    }

    // Scrolls the page's cards so that the item shows, then clicks it.
    function reveal(page, item) {
        const flickable = findChild(page, "setupScrollView").contentItem;
        const top = item.mapToItem(flickable.contentItem, 0, 0).y;
        flickable.contentY = Math.max(0, Math.min(top - 200, flickable.contentHeight - flickable.height));
        wait(0);
    }
    function clickOn(page, item) {
        steady(item);
        reveal(page, item);
        steady(item);
        mouseClick(item);
    }
    // Waits until the item stays in place: cards grow animated as their content comes.
    function steady(item) {
        let last = item.mapToItem(null, 0, 0);
        tryVerify(() => {
            wait(50);
            const now = item.mapToItem(null, 0, 0);
            const still = now.x === last.x && now.y === last.y;
            last = now;
            return still;
        });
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
        verify(findChild(page, "setupContent").visible);
        verify(findChild(page, "measurementTypeBar").enabled);
        compare(findChild(page, "deviceParametersEditor").status, Loader.Null);
        compare(findChild(page, "modelCards").status, Loader.Null);
        verify(findChild(page, "lockProtocolButton").visible);
        verify(findChild(page, "actionBar").visible);
        verify(stored() instanceof UndecidedProtocol);
    }

    function test_typeChoice_data() {
        return [
            { tag: "Pelquin", type: 0, editor: "PlqDeviceParametersEditor" },
            { tag: "Miravex", type: 4, editor: "MvxDeviceParameterEditor" },
            { tag: "Zorvane", type: 1, editor: "ZrvDeviceParametersEditor" }
        ];
    }
    function test_typeChoice(data) {
        const page = pageWith(data.type);
        const protocol = ProtocolController.current_protocol;
        verify(!(protocol instanceof UndecidedProtocol));
        compare(findChild(page, "deviceParametersEditor").status, Loader.Ready);
        verify(String(findChild(page, "deviceParametersEditor").item).startsWith(data.editor));
        verify(!findChild(page, "measurementTypeBar").enabled);
        verify(findChild(page, "measurementTypeBar").currentIndex >= 0);
        verify(findChild(page, "customWorkflowCard").visible);
        const readBack = stored();
        compare(readBack.protocolMethod, protocol.protocolMethod);
        compare(readBack.protocolContainer, protocol.protocolContainer);
    }

    function test_detailsAreStored() {
        const page = pageWith(0);
        commit(findChild(page, "protocolNameField"), "ELISA day 1");
        commit(findChild(page, "supplierField"), "Lab North");
        const description = findChild(page, "descriptionArea");
        description.forceActiveFocus();
        typeText("Read at 450");
        commit(findChild(page, "manualLinkField"), "example.org/manual");
        mouseClick(findChild(page, "favoriteButton"));
        const readBack = stored();
        compare(readBack.name, "ELISA day 1");
        compare(readBack.supplier, "Lab North");
        compare(readBack.description, "Read at 450");
        compare(readBack.manual_link.toString(), "example.org/manual");
        verify(readBack.starred);
        verify(findChild(page, "lastChangedLabel").text.startsWith("Last changed "));
    }

    function test_manualLinksOpenOnlyAsWebAddresses() {
        const details = findChild(createTemporaryObject(setupView, testCase), "protocolDetailsCard").parent;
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
        commit(findChild(page, "protocolNameField"), "first");
        mouseClick(findChild(page, "newButton"));
        tryVerify(() => ProtocolController.current_protocol !== first);
        settled();
        const second = ProtocolController.current_protocol;
        enterText(findChild(page, "protocolNameField"), "typed for the second");
        ProtocolController.current_protocol = first;
        settled();
        compare(first.name, "first");
        compare(second.name, "typed for the second");
        compare(findChild(page, "protocolNameField").text, "first");
    }

    function test_pelquinParameters() {
        const page = pageWith(0);
        const field = findChild(page, "wavelengthField");
        commit(field, "540");
        compare(stored().wavelength, 540);
        // Outside the readers' range: not taken, and the field shows the stored value again.
        commit(field, "150");
        commit(findChild(page, "protocolNameField"), "x");
        compare(field.text, "540");
        commit(field, "5000");
        commit(findChild(page, "protocolNameField"), "y");
        compare(stored().wavelength, 540);
        const automatic = findChild(page, "automaticMeasurementSwitch");
        const before = automatic.checked;
        clickOn(page, automatic);
        compare(stored().automaticMeasurement, !before);

        clickSegment(findChild(page, "measurementMethodBar"), "Kinetic");
        const kinetic = stored();
        compare(kinetic.measurementMethod, Protocol.Kinetic);
        compare(Number(kinetic.kineticIntervalValue), 30);
        compare(Number(kinetic.kineticDurationValue), 30);
        compare(kinetic.kineticDurationUnit, Protocol.Minutes);
        const blank = findChild(page, "withBlankBox");
        verify(blank.visible);
        verify(!blank.checked);
        clickOn(page, blank);
        verify(stored().withBlank);
    }

    function test_pelquinSuggestionsComeFromTheReaders() {
        const page = pageWith(0);
        const field = findChild(page, "wavelengthField");
        field.forceActiveFocus();
        const popup = findChild(page, "wavelengthSuggestionPopup");
        verify(!popup.visible, "no reader, no popup");
        findChild(page, "protocolNameField").forceActiveFocus();
        bench.add("pelquin");
        tryVerify(() => ProtocolController.filteredDevices.rowCount() === 1);
        field.forceActiveFocus();
        tryVerify(() => popup.opened);
        const button = findChild(popup.contentItem, "wavelengthSuggestionButton");
        verify(button !== null);
        const wavelength = parseInt(button.text, 10);
        mouseClick(button);
        compare(stored().wavelength, wavelength);
        compare(field.text, String(wavelength));
        verify(!field.activeFocus);
    }

    function test_kineticTimes() {
        const page = pageWith(4);
        clickSegment(findChild(page, "measurementMethodBar"), "Kinetic");
        const interval = findChild(findChild(page, "intervalInput"), "durationField");
        const intervalUnit = findChild(findChild(page, "intervalInput"), "durationUnitMenu");
        // The number shown stays and takes the new unit.
        intervalUnit.activated(1);
        compare(Number(stored().kineticIntervalValue), 30);
        compare(stored().kineticIntervalUnit, Protocol.Minutes);
        compare(interval.text, "30");
        // Refused: no interval of 0, none longer than the duration, no duration below the interval.
        commit(interval, "0");
        commit(interval, "31");
        const duration = findChild(findChild(page, "durationInput"), "durationField");
        commit(duration, "5");
        verify(findChild(page, "kineticTimeHint").visible);
        const readBack = stored();
        compare(Number(readBack.kineticIntervalValue), 30);
        compare(Number(readBack.kineticDurationValue), 30);
        compare(interval.text, "30");
        compare(duration.text, "30");
        commit(duration, "90");
        compare(Number(stored().kineticDurationValue), 90);
        verify(!findChild(page, "kineticTimeHint").visible);
        // No count of seconds beyond 32 bits.
        findChild(findChild(page, "durationInput"), "durationUnitMenu").activated(2);
        commit(duration, "600000");
        compare(Number(stored().kineticDurationValue), 90);
        clickOn(page, findChild(page, "infiniteDurationBox"));
        verify(stored().kineticInfiniteDuration);
        verify(!findChild(page, "durationInput").visible);
    }

    function test_zorvaneParameters() {
        bench.add("zorvane");
        const page = pageWith(1);
        tryVerify(() => ProtocolController.filteredDevices.rowCount() === 1);
        const signal = findChild(page, "signalWavelengthInput");
        const reference = findChild(page, "referenceWavelengthInput");
        tryCompare(signal, "maximumCount", 9);
        clickOn(page, signal);
        typeText("405");
        keyClick(Qt.Key_Space);
        compare(stored().wavelengths, [405]);
        // The suggestions lie over the row below; Escape puts them away.
        keyClick(Qt.Key_Escape);
        verify(!signal.popupOpen);
        clickOn(page, reference);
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
        verify(!findChild(page, "referenceRow").visible);
        signal.textInput.forceActiveFocus();
        keyClick(Qt.Key_Backspace);
        compare(stored().wavelengths, [405]);
        verify(findChild(page, "referenceRow").visible);
        compare(reference.selectedWavelengths.length, 0);
        keyClick(Qt.Key_Escape);

        clickSegment(findChild(page, "measurementMethodBar"), "Kinetic");
        const rapid = findChild(page, "rapidMeasurementBox");
        verify(rapid.visible);
        clickOn(page, rapid);
        verify(stored().rapidMeasurement);
        clickOn(page, findChild(page, "automaticMeasurementBox"));
        verify(stored().automaticMeasurement);
    }

    function test_zorvaneSuggestionPills() {
        bench.add("zorvane");
        const page = pageWith(1);
        tryVerify(() => ProtocolController.filteredDevices.rowCount() === 1);
        const signal = findChild(page, "signalWavelengthInput");
        signal.openSuggestions();
        tryVerify(() => signal.popupOpen);
        const popup = findChild(signal, "suggestionPopup");
        tryVerify(() => findChild(popup.contentItem, "suggestionPill") !== null);
        const pill = findChild(popup.contentItem, "suggestionPill");
        // The pills take their places in the next polish; until then they lie on top of each other.
        verify(waitForRendering(page));
        steady(pill);
        mouseClick(pill);
        compare(stored().wavelengths, [pill.wavelength]);
        verify(pill.added);
        mouseClick(pill);
        compare(stored().wavelengths.length, 0);
    }

    function test_miravexParameters() {
        const page = pageWith(4);
        const set = stored().filterSets;
        compare(set.length, 1);
        compare([set[0].excitation_lower, set[0].excitation_upper, set[0].measurement_lower, set[0].measurement_upper],
                [426, 498, 507, 584]);
        const integration = findChild(page, "integrationTimeBox");
        tryCompare(integration, "currentIndex", 1);
        integration.activated(0);
        compare(stored().integrationTime, 100);
        integration.currentIndex = 3;
        integration.activated(3);
        const custom = findChild(page, "customIntegrationField");
        verify(custom.visible);
        compare(custom.text, "100");
        commit(custom, "500");
        compare(stored().integrationTime, 500);
        tryCompare(integration, "currentIndex", 3);
        commit(custom, "2000");
        compare(stored().integrationTime, 2000);
        tryCompare(integration, "currentIndex", 1);
        verify(!custom.visible);
        findChild(page, "orientationBox").activated(2);
        compare(stored().orientation, 2);
        clickOn(page, findChild(page, "automaticMeasurementBox"));
        verify(stored().automaticMeasurement);
    }

    function test_lockAndUnlock() {
        const page = pageWith(4);
        clickOn(page, findChild(page, "lockProtocolButton"));
        const popup = findChild(page, "lockPopup");
        tryVerify(() => popup.opened);
        const editor = popup.contentItem;
        // The first slider of the editor is the protocol name's.
        const slider = findChild(editor, "restrictionSlider");
        slider.value = 2;
        slider.moved();
        let readBack = stored();
        verify(readBack.restriction_policy(Protocol.ProtocolName).hidden);
        verify(readBack.restriction_policy(Protocol.ProtocolName).read_only);
        verify(!findChild(page, "protocolNameField").visible);
        slider.value = 1;
        slider.moved();
        readBack = stored();
        verify(!readBack.restriction_policy(Protocol.ProtocolName).hidden);
        verify(readBack.restriction_policy(Protocol.ProtocolName).read_only);
        verify(findChild(page, "protocolNameField").visible);
        verify(!findChild(page, "protocolNameField").enabled);

        const password = findChild(editor, "passwordField");
        password.forceActiveFocus();
        keyClick(Qt.Key_Return);
        verify(findChild(editor, "emptyPasswordWarning").visible);
        typeText("secret");
        verify(!findChild(editor, "emptyPasswordWarning").visible);
        mouseClick(findChild(editor, "lockButton"));
        verify(stored().locked);
        compare(findChild(editor, "restrictionSlider"), null);
        password.forceActiveFocus();
        password.selectAll();
        typeText("wrong");
        keyClick(Qt.Key_Return);
        verify(findChild(editor, "wrongPasswordWarning").visible);
        verify(stored().locked);
        popup.close();
        tryVerify(() => !popup.visible);
        compare(password.text, "");
        verify(!findChild(editor, "wrongPasswordWarning").visible);
        clickOn(page, findChild(page, "lockProtocolButton"));
        tryVerify(() => popup.opened);
        password.forceActiveFocus();
        typeText("secret");
        keyClick(Qt.Key_Return);
        verify(!stored().locked);
    }

    function test_customWorkflow() {
        const page = pageWith(0);
        tryVerify(() => findChild(page, "addStepButton") !== null);
        const steps = () => storedProtocols.workflow_steps(stored());
        const readoutSteps = steps().length;
        clickOn(page, findChild(page, "addStepButton"));
        compare(steps().length, readoutSteps + 1);
        compare(steps()[0].type, StepsModel.CustomStep);
        const list = findChild(page, "stepList");
        const card = findChild(list, "stepCard");
        commit(findChild(card, "stepHeadline"), "Shake the plate");
        const description = findChild(card, "stepDescription");
        description.forceActiveFocus();
        typeText("Gently");
        findChild(card, "stepHeadline").forceActiveFocus();
        clickOn(page, findChild(card, "timerCheckBox"));
        let step = steps()[0];
        compare(step.name, "Shake the plate");
        compare(step.description, "Gently");
        verify(step.wait_time_enabled);
        compare(step.wait_time_in_sec, 300);
        const input = findChild(card, "waitTimeInput");
        verify(input.visible);
        commit(findChild(input, "durationField"), "2");
        compare(steps()[0].wait_time_in_sec, 120);
        // The number shown stays and takes the new unit.
        findChild(input, "durationUnitMenu").activated(2);
        step = steps()[0];
        compare(step.wait_time_unit, Protocol.Hours);
        compare(step.wait_time_in_sec, 7200);
        clickOn(page, findChild(card, "imageCheckBox"));
        verify(steps()[0].image_enabled);
        clickOn(page, findChild(card, "deleteStepButton"));
        compare(steps().length, readoutSteps);
    }

    function test_readOnlyWorkflowOffersNoAddButtons() {
        const page = pageWith(0);
        ProtocolController.current_protocol.restriction_policy(Protocol.CustomWorkflow).read_only = true;
        tryVerify(() => findChild(page, "addStepButton") !== null);
        verify(!findChild(page, "addStepButton").visible);
        ProtocolController.current_protocol.restriction_policy(Protocol.CustomWorkflow).hidden = true;
        verify(!findChild(page, "customWorkflowCard").visible);
    }

    function test_deleteAsksFirst() {
        const page = pageWith(0);
        const protocol = ProtocolController.current_protocol;
        mouseClick(findChild(page, "deleteButton"));
        const question = findChild(page, "deleteConfirmation");
        tryVerify(() => question.opened);
        mouseClick(findChild(question.contentItem, "cancelButton"));
        tryVerify(() => !question.visible);
        compare(ProtocolController.current_protocol, protocol);
        mouseClick(findChild(page, "deleteButton"));
        tryVerify(() => question.opened);
        mouseClick(findChild(question.contentItem, "confirmButton"));
        tryCompare(ProtocolController, "current_protocol", null);
        verify(!findChild(page, "setupContent").visible);
    }

    function test_duplicate() {
        const page = pageWith(0);
        commit(findChild(page, "protocolNameField"), "Original");
        const original = ProtocolController.current_protocol;
        mouseClick(findChild(page, "duplicateButton"));
        tryVerify(() => ProtocolController.current_protocol !== original);
        settled();
        compare(stored().name, "Copy of Original");
        // A restricted protocol offers the choice.
        ProtocolController.current_protocol.restriction_policy(Protocol.Supplier).hidden = true;
        const copy = ProtocolController.current_protocol;
        mouseClick(findChild(page, "duplicateButton"));
        const choice = findChild(page, "duplicatePopup");
        tryVerify(() => choice.opened);
        compare(ProtocolController.current_protocol, copy);
        const unlock = findChild(choice.contentItem, "duplicateAndUnlockOption");
        mouseClick(unlock);
        tryVerify(() => ProtocolController.current_protocol !== copy);
        settled();
        verify(!stored().restriction_policy(Protocol.Supplier).hidden);
    }

    function test_lockedProtocolUnlocksItsCopyOnlyWithThePassword() {
        const page = pageWith(0);
        const locked = ProtocolController.current_protocol;
        locked.restriction_policy(Protocol.Supplier).read_only = true;
        verify(locked.q_lock("pw"));
        mouseClick(findChild(page, "duplicateButton"));
        const choice = findChild(page, "duplicatePopup");
        tryVerify(() => choice.opened);
        const password = findChild(choice.contentItem, "duplicatePasswordField");
        verify(password.visible);
        password.forceActiveFocus();
        typeText("nope");
        keyClick(Qt.Key_Return);
        verify(findChild(choice.contentItem, "duplicatePasswordWarning").visible);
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
            const row = findChild(page, "wavelengthRow");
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
        const noReference = findChild(card, "noReferenceBar");
        compare(noReference.currentIndex, 0);
        compare(findChild(card, "signalWavelengthBar").currentIndex, -1);
        clickSegment(findChild(card, "signalWavelengthBar"), "450");
        let readBack = stored();
        compare(readBack.wavelengths, [450]);
        compare(readBack.name, "Absorbance 450nm Endpoint");
        clickSegment(findChild(card, "referenceWavelengthBar"), "620");
        readBack = stored();
        compare(readBack.reference_wavelength, 620);
        compare(readBack.name, "Absorbance 450nm - 620nm Endpoint");
        compare(noReference.currentIndex, -1);
        clickSegment(noReference, "None");
        compare(stored().reference_wavelength, -1);
        compare(findChild(card, "referenceWavelengthBar").currentIndex, -1);
        // The method alone renames nothing; the next wavelength choice does.
        clickSegment(findChild(card, "measurementMethodBar"), "Kinetic");
        compare(stored().name, "Absorbance 450nm Endpoint");
        clickSegment(findChild(card, "signalWavelengthBar"), "405");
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
        commit(findChild(page, "protocolNameField"), "Pictured " + data.tag);
        commit(findChild(page, "supplierField"), "Lab North");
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
        findChild(page, "setupFocusSink").forceActiveFocus();
        wait(300);
        grabImage(page).save(folder + "/setup_" + data.tag + ".png");
        const flickable = findChild(page, "setupScrollView").contentItem;
        flickable.contentY = Math.max(0, flickable.contentHeight - flickable.height);
        wait(300);
        grabImage(page).save(folder + "/setup_" + data.tag + "_end.png");
    }
}
