import QtQuick
import QtTest
import Ostrel.App
import Ostrel.Devices
import Ostrel.Foundation as F

TestCase {
    id: testCase
    name: "DeviceManagerDelegate"
    when: windowShown
    // What the tests create is shown, so visibility is what a user would see.
    visible: true
    width: 1400
    height: 900

    Component { id: home; HomeView { anchors.fill: parent } }

    Component {
        id: stubUpdater
        QtObject {
            property int status: F.FirmwareUpdater.Idle
            property bool newVersionAvailable: false
            property bool needsUniqueDevice: false
            property string releaseNote: "Faster lamp warm-up."
            property int checks: 0
            property int acknowledgements: 0
            property int executions: 0
            property ListModel stepsModel: ListModel {
                ListElement { name: "firmware-step-download"; done: true; currentProgress: 1; maxProgress: 1 }
                ListElement { name: "firmware-step-install"; done: false; currentProgress: 0; maxProgress: -1 }
            }
            function check() { ++checks; }
            function acknowledge() { ++acknowledgements; }
            function execute() { ++executions; }
        }
    }
    Component {
        id: stubCard
        DeviceManagerDelegate {
            width: 1300
            index: 0
            name: "Miravex"
            serial: "MVX-1"
            firmware: "1.0.0"
            refNo: "R9100"
            initialized: undefined
            occupied: F.DeviceModel.Empty
            device: null
            similarOpenDevices: 0
            corruptedFirmware: false
            open: true
            connectionIcon: "usb"
            type: TypedDeviceModel.Miravex
            partsAligned: true
        }
    }

    // A QML list as a JavaScript array.
    function array(list) {
        const out = [];
        for (let i = 0; i < list.length; ++i)
            out.push(list[i]);
        return out;
    }

    function cards(page) {
        return array(findChild(page, "deviceList").contentItem.children).filter(child => child instanceof DeviceManagerDelegate);
    }

    // A finished diagnostics run stays in sight for two seconds before its panel closes; the tests
    // are about the closing, not about how long the run stays in sight. A running delay starts
    // again with the shorter interval.
    function closeSoonAfterDiagnostics(card) {
        const delays = array(card.resources).filter(object => object instanceof Timer && object.interval === 2000);
        compare(delays.length, 1, "the card has one closing delay");
        delays[0].interval = 1;
        return delays[0];
    }

    function init() {
        bench.unplug_all();
        tryVerify(() => HomeController.devices.rowCount() === 0);
    }

    function test_aCardComesAndGoesWithItsReader() {
        const page = createTemporaryObject(home, testCase);
        compare(cards(page).length, 0);
        bench.add("zorvane");
        tryVerify(() => cards(page).length === 1);
        const card = cards(page)[0];
        compare(card.type, TypedDeviceModel.Zorvane);
        verify(findChild(card, "firmwareCheckButton").visible);
        compare(findChild(card, "connectionIcon").toolTip.text, "USB");
        verify(findChild(card, "simulatedTag").visible, "the user is told the reader is simulated");
        compare(findChild(card, "simulatedTag").text, "Simulated reader");
        bench.add("zorvane-auto");
        tryVerify(() => cards(page).length === 2);
        bench.unplug_all();
        tryVerify(() => cards(page).length === 0);
    }

    function test_diagnosticsRunCompletesAndClosesThePanel() {
        const page = createTemporaryObject(home, testCase);
        bench.add("miravex");
        tryVerify(() => cards(page).length === 1);
        const card = cards(page)[0];
        tryVerify(() => card.diagnosticsReady);
        findChild(card, "diagnosticsButton").clicked();
        const panel = findChild(card, "diagnosticsPanel");
        verify(panel.visible);
        card.diagnosticsState.inProgress = true;
        card.runDiagnostics(bench.file("report.txt"));
        const bar = findChild(card, "diagnosticsProgress");
        tryVerify(() => bar.value === bar.to);
        closeSoonAfterDiagnostics(card);
        tryCompare(panel, "visible", false, 20000);
        verify(!card.diagnosticsState.inProgress);
    }

    // A run the reader never answers ends at the deadline as a failure: the panel stays open with
    // the reason and offers the report button again, instead of closing as after a good run.
    function test_diagnosticsWithoutAnswerEndInATimeoutThatSaysSo() {
        const page = createTemporaryObject(home, testCase);
        bench.add("miravex");
        tryVerify(() => cards(page).length === 1);
        bench.hold(Device.DF_Diagnostics);
        const card = cards(page)[0];
        const closing = closeSoonAfterDiagnostics(card);
        findChild(card, "diagnosticsButton").clicked();
        card.diagnosticsState.inProgress = true;
        card.runDiagnostics(bench.file("held.txt"));
        verify(card.diagnosticsState.inProgress);
        tryCompare(card.diagnosticsState, "inProgress", false, 20000);
        const failure = findChild(card, "diagnosticsFailure");
        verify(failure.visible);
        verify(failure.text.startsWith("The reader did not answer within"), failure.text);
        verify(findChild(card, "runDiagnosticsButton").visible);
        // Only the closing delay closes the panel: with none pending, it stays open.
        verify(!closing.running, "no closing of the panel is pending");
        verify(findChild(card, "diagnosticsPanel").visible, "the panel stays open");
    }

    // A reader that reports the run failed: the report is written with its error block, and the
    // panel says the reader failed.
    function test_aFailedDiagnosticsRunSaysWhy() {
        const page = createTemporaryObject(home, testCase);
        bench.add("miravex");
        tryVerify(() => cards(page).length === 1);
        const card = cards(page)[0];
        tryVerify(() => card.diagnosticsReady);
        bench.fail_next_execution(Device.DF_Diagnostics, 31, "error-lamp");
        closeSoonAfterDiagnostics(card);
        findChild(card, "diagnosticsButton").clicked();
        card.diagnosticsState.inProgress = true;
        card.runDiagnostics(bench.file("failed.txt"));
        tryCompare(card.diagnosticsState, "inProgress", false, 20000);
        const failure = findChild(card, "diagnosticsFailure");
        verify(failure.visible);
        verify(failure.text.startsWith("The reader could not make its report:"), failure.text);
        verify(findChild(card, "diagnosticsPanel").visible);
    }

    function test_aHighlightRequestFlashesOnlyThatCard() {
        const page = createTemporaryObject(home, testCase);
        bench.add("zorvane");
        bench.add("zorvane");
        tryVerify(() => cards(page).length === 2);
        const [first, second] = cards(page);
        HomeController.highlight_device(second.device);
        tryCompare(findChild(second, "deviceCard").border, "width", 2);
        compare(findChild(first, "deviceCard").border.width, 0);
        tryCompare(findChild(second, "deviceCard").border, "width", 0, 20000);
    }

    // The home page's first frame pays for neither section: each is made when first shown.
    function test_diagnosticsAndFirmwareSectionsAreMadeOnFirstOpening() {
        const updater = createTemporaryObject(stubUpdater, testCase);
        const card = createTemporaryObject(stubCard, testCase, { updater: updater });
        compare(findChild(card, "runDiagnosticsButton"), null);
        compare(findChild(card, "applyUpdateButton"), null);
        card.diagnosticsPanelVisible = true;
        verify(findChild(card, "runDiagnosticsButton").visible);
        updater.newVersionAvailable = true;
        updater.status = F.FirmwareUpdater.CheckDone;
        verify(findChild(card, "applyUpdateButton").visible);
        updater.status = F.FirmwareUpdater.Idle;
        verify(!findChild(card, "firmwareSection").visible);
    }

    function test_aRunThatCannotStartReturnsToTheButton() {
        const page = createTemporaryObject(home, testCase);
        bench.add("zorvane");
        tryVerify(() => cards(page).length === 1);
        const card = cards(page)[0];
        card.diagnosticsPanelVisible = true;
        card.diagnosticsState.inProgress = true;
        card.runDiagnostics("https://example.org/report.txt");
        verify(!card.diagnosticsState.inProgress);
        verify(findChild(card, "runDiagnosticsButton").visible);
        compare(findChild(card, "diagnosticsFailure").text, "'https://example.org/report.txt' is not a file on this computer.");
    }

    function test_firmwareStatuses_data() {
        return [
            { tag: "idle", status: F.FirmwareUpdater.Idle, available: true, section: false, apply: false, error: "", success: false },
            { tag: "check done, new version", status: F.FirmwareUpdater.CheckDone, available: true, section: true, apply: true, error: "", success: false },
            { tag: "check error", status: F.FirmwareUpdater.CheckError, available: false, section: false, apply: false,
              error: "Checking for firmware update failed. Please try again later.", success: false },
            { tag: "in progress", status: F.FirmwareUpdater.UpdateInProgress, available: true, section: true, apply: false, error: "", success: false },
            { tag: "update error", status: F.FirmwareUpdater.Error, available: true, section: true, apply: true,
              error: "Firmware update failed. Please try again. Keep the device connected throughout the process and do not connect or disconnect any other devices.",
              success: false },
            { tag: "success", status: F.FirmwareUpdater.Success, available: true, section: true, apply: false, error: "", success: true },
            { tag: "too many devices", status: F.FirmwareUpdater.CheckDone, available: true, section: true, apply: false, error: "",
              success: false, similar: 1, unique: true },
        ];
    }

    function test_firmwareStatuses(data) {
        const updater = createTemporaryObject(stubUpdater, testCase, {
            status: data.status, newVersionAvailable: data.available, needsUniqueDevice: data.unique ?? false });
        const card = createTemporaryObject(stubCard, testCase, { updater: updater, similarOpenDevices: data.similar ?? 0 });
        compare(findChild(card, "firmwareSection").visible, data.section);
        // The section's content is made only once it is first shown.
        const apply = findChild(card, "applyUpdateButton");
        compare(apply !== null && apply.visible, data.apply && data.section);
        const error = findChild(card, "updateErrorWarning");
        compare(error.visible, data.error !== "");
        if (data.error !== "")
            compare(error.text, data.error);
        compare(findChild(card, "updateSuccessPane").visible, data.success);
        compare(findChild(card, "updateBadge").visible, data.available);
        compare(findChild(card, "tooManyDevicesWarning").visible, (data.unique ?? false) && data.section);
    }

    function test_aCheckWithoutNewVersionShowsUpToDateAndAcknowledges() {
        const updater = createTemporaryObject(stubUpdater, testCase);
        const card = createTemporaryObject(stubCard, testCase, { updater: updater });
        mouseClick(findChild(card, "firmwareCheckButton"));
        compare(updater.acknowledgements, 1);
        compare(updater.checks, 1);
        updater.status = F.FirmwareUpdater.CheckDone;
        compare(updater.acknowledgements, 2);
        tryVerify(() => findChild(card, "upToDatePill").opacity === 1);
    }

    function test_aCheckDuringAnUpdateOnlyFlashes() {
        const updater = createTemporaryObject(stubUpdater, testCase, {
            status: F.FirmwareUpdater.UpdateInProgress, newVersionAvailable: true });
        const card = createTemporaryObject(stubCard, testCase, { updater: updater });
        mouseClick(findChild(card, "firmwareCheckButton"));
        compare(updater.checks, 0);
        compare(updater.acknowledgements, 0);
    }

    function test_warnings() {
        const updater = createTemporaryObject(stubUpdater, testCase);
        const card = createTemporaryObject(stubCard, testCase, {
            updater: updater, type: TypedDeviceModel.Pelquin, initialized: false });
        verify(findChild(card, "notInitializedWarning").visible);
        verify(findChild(card, "initializeButton").visible);
        card.corruptedFirmware = true;
        verify(findChild(card, "corruptedWarning").visible);
        verify(!findChild(card, "notInitializedWarning").visible);
        card.open = false;
        verify(!findChild(card, "initializeButton").visible);
        verify(!findChild(card, "firmwareCheckButton").visible);
    }
}
