import QtQuick
import QtTest
import Ostrel.App

// Every save and open dialog of the home and protocols pages, used as a user does: the button
// that opens it, a typed folder and a typed name with or without its extension, Save or Open;
// the file is then where the user said, and a failure says why.
TestCase {
    id: testCase
    name: "FileDialogs"
    when: windowShown
    // What the tests create is shown, so visibility is what a user would see.
    visible: true
    width: 1400
    height: 1000

    Component { id: homeView; HomeView { anchors.fill: parent } }
    Component { id: setupView; SetupView { anchors.fill: parent } }

    function initTestCase() {
        tryVerify(() => !ProtocolController.loading);
        AppController.settings.register_protocol_type(0);
        AppController.settings.register_protocol_type(4);
    }

    function init() {
        bench.unplug_all();
    }

    // The dialog of that name once it has opened and its name field takes keys.
    function openedDialog(page, name) {
        let dialog = null;
        tryVerify(() => (dialog = findChild(page, name)) !== null && dialog.opened, 5000, name + " opens");
        tryCompare(part(dialog, "fileNameTextField"), "activeFocus", true);
        return dialog;
    }

    function part(dialog, name) {
        return findChild(dialog.contentItem, name);
    }

    // Replaces the name field's text by typing, as a user does after selecting it all.
    function typeName(dialog, text) {
        keyClick(Qt.Key_A, Qt.ControlModifier);
        for (const character of text)
            keyClick(character);
        compare(part(dialog, "fileNameTextField").text, text);
    }

    // Types the test folder and Enter (the dialog shows it), then the name, then clicks the
    // accept button, which must read `action`.
    function saveOrOpen(dialog, name, action) {
        typeName(dialog, bench.folder_path());
        keyClick(Qt.Key_Return);
        tryCompare(dialog, "currentFolder", bench.file(""));
        typeName(dialog, name);
        const button = part(dialog, "fileDialogAcceptButton");
        compare(button.text, action);
        verify(button.enabled);
        mouseClick(button);
        closed(dialog);
    }

    // A dialog made for one use is gone once it has closed.
    function closed(dialog) {
        tryVerify(() => !dialog || dialog.visible !== true, 5000, "the dialog closes");
    }

    // Waits until the animated card `box` has grown to hold all of `item`.
    function settledIn(box, item) {
        tryVerify(() => item.mapToItem(box, 0, item.height).y <= box.height, 5000, "the card holds " + item.objectName);
    }

    // The card of the one reader, scrolled into the page's view.
    function readerCard(page) {
        let card = null;
        tryVerify(() => (card = findChild(page, "deviceCard")) !== null);
        const delegate = card.parent;
        tryVerify(() => delegate.diagnosticsReady);
        const flickable = findChild(page, "homeScrollView").contentItem;
        // The device card grows to hold the new reader's card, animated.
        const box = findChild(page, "deviceManagerCard");
        settledIn(box, delegate);
        flickable.contentY = Math.max(0, Math.min(delegate.mapToItem(flickable.contentItem, 0, 0).y - 50,
                                                  flickable.contentHeight - flickable.height));
        return delegate;
    }

    function newProtocol(page, name) {
        const before = ProtocolController.current_protocol;
        mouseClick(findChild(page, "newButton"));
        tryVerify(() => ProtocolController.current_protocol !== before && ProtocolController.current_protocol !== null);
        ProtocolController.set_current_protocol_type(0);
        tryVerify(() => ProtocolController.current_protocol instanceof PelquinProtocol);
        tryVerify(() => !ProtocolController.protocolUiUpdating);
        ProtocolController.current_protocol.name = name;
        return ProtocolController.current_protocol;
    }

    function test_theLogExportTakesATypedName_data() {
        return [
            { tag: "without extension", typed: "support", file: "support.zip" },
            { tag: "with extension", typed: "support-2.zip", file: "support-2.zip" }
        ];
    }

    function test_theLogExportTakesATypedName(data) {
        const page = createTemporaryObject(homeView, testCase);
        mouseClick(findChild(page, "exportLogButton"));
        const dialog = openedDialog(page, "logExportDialog");
        compare(part(dialog, "fileNameTextField").text.indexOf("Kivo-"), 0, "the proposed name, as it is");
        saveOrOpen(dialog, data.typed, "Save");
        verify(bench.exists(data.file));
        verify(bench.size(data.file) > 0);
        compare(findChild(page, "logExportFailure").visible, false);
    }

    // A folder nothing can be written into: the export fails and says so, naming the file.
    function test_aFailedLogExportSaysWhy() {
        const page = createTemporaryObject(homeView, testCase);
        mouseClick(findChild(page, "exportLogButton"));
        const dialog = openedDialog(page, "logExportDialog");
        typeName(dialog, "/proc/kivo-support");
        keyClick(Qt.Key_Return);
        const failure = findChild(page, "logExportFailure");
        tryCompare(failure, "visible", true);
        compare(failure.text, "Export to '\u2068/proc/kivo-support.zip\u2069' failed.");
        verify(failure.informativeText !== "", "the reason");
        failure.close();
    }

    function test_theDiagnosticsReportTakesATypedName() {
        const page = createTemporaryObject(homeView, testCase);
        bench.add("miravex");
        const delegate = readerCard(page);
        mouseClick(findChild(delegate, "diagnosticsButton"));
        let run = null;
        tryVerify(() => (run = findChild(delegate, "runDiagnosticsButton")) !== null && run.visible);
        settledIn(findChild(page, "deviceManagerCard"), run);
        mouseClick(run);
        const dialog = openedDialog(delegate, "diagnosticsDialog");
        compare(part(dialog, "fileNameTextField").text, "", "no name is proposed");
        compare(part(dialog, "fileDialogAcceptButton").enabled, false);
        saveOrOpen(dialog, "report", "Save");
        tryVerify(() => bench.exists("report.txt") && bench.size("report.txt") > 200, 30000);
        tryCompare(findChild(delegate, "diagnosticsProgress"), "visible", false, 30000);
        compare(findChild(delegate, "diagnosticsFailure").visible, false);
    }

    // A report file that cannot be made: the panel says why and offers the button again.
    function test_aDiagnosticsReportThatCannotBeWrittenSaysWhy() {
        const page = createTemporaryObject(homeView, testCase);
        bench.add("miravex");
        const delegate = readerCard(page);
        mouseClick(findChild(delegate, "diagnosticsButton"));
        let run = null;
        tryVerify(() => (run = findChild(delegate, "runDiagnosticsButton")) !== null && run.visible);
        settledIn(findChild(page, "deviceManagerCard"), run);
        mouseClick(run);
        const dialog = openedDialog(delegate, "diagnosticsDialog");
        typeName(dialog, "/proc/kivo-report");
        keyClick(Qt.Key_Return);
        const failure = findChild(delegate, "diagnosticsFailure");
        tryCompare(failure, "visible", true);
        verify(failure.text.indexOf("/proc") >= 0, failure.text);
        tryCompare(run, "visible", true);
    }

    function test_aProtocolExportsUnderItsNameOrATypedOne_data() {
        return [
            { tag: "the proposed name", typed: "", file: "Run #2 ?a.kvp" },
            { tag: "typed without extension", typed: "pelquin-copy", file: "pelquin-copy.kvp" },
            { tag: "typed with extension", typed: "pelquin-copy-2.kvp", file: "pelquin-copy-2.kvp" }
        ];
    }

    function test_aProtocolExportsUnderItsNameOrATypedOne(data) {
        const page = createTemporaryObject(setupView, testCase);
        newProtocol(page, "Run #2 ?a");
        mouseClick(findChild(page, "exportButton"));
        const dialog = openedDialog(page, "protocolExportDialog");
        compare(part(dialog, "fileNameTextField").text, "Run #2 ?a.kvp", "the name as it is, with the extension");
        if (data.typed === "") {
            typeName(dialog, bench.folder_path());
            keyClick(Qt.Key_Return);
            tryCompare(dialog, "currentFolder", bench.file(""));
            mouseClick(part(dialog, "fileDialogAcceptButton"));
            closed(dialog);
        } else {
            saveOrOpen(dialog, data.typed, "Save");
        }
        verify(bench.exists(data.file), data.file);
        compare(findChild(page, "fileFailureDialog").visible, false);
    }

    function test_aProtocolImportsFromATypedName() {
        const page = createTemporaryObject(setupView, testCase);
        newProtocol(page, "To import");
        verify(ProtocolController.export_current_protocol(bench.file("to-import.kvp")));
        const exported = ProtocolController.current_protocol;
        mouseClick(findChild(page, "importButton"));
        const dialog = openedDialog(page, "protocolImportDialog");
        saveOrOpen(dialog, "to-import", "Open");
        tryVerify(() => ProtocolController.current_protocol !== exported && ProtocolController.current_protocol !== null);
        compare(ProtocolController.current_protocol.name, "To import");
    }

    function test_aFileThatIsNoProtocolIsRefusedWithItsReason() {
        const page = createTemporaryObject(setupView, testCase);
        bench.write("broken.kvp", "no archive");
        mouseClick(findChild(page, "importButton"));
        const dialog = openedDialog(page, "protocolImportDialog");
        saveOrOpen(dialog, "broken.kvp", "Open");
        const failure = findChild(page, "fileFailureDialog");
        tryCompare(failure, "visible", true);
        compare(failure.text, "Import from '\u2068" + bench.folder_path() + "/broken.kvp\u2069' failed.");
        compare(failure.informativeText, "This is not a Kivo file, or the file is damaged.");
        failure.close();
    }
}
