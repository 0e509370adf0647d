import QtQuick
import QtTest
import Ostrel.Highlight as H

// The kit's file dialog driven as a user does: typed names and paths, keys and clicks, over a
// folder holding "run.csv", "protocol.kvp", "notes.txt" and the folder "sub". No catalogue is
// loaded, so texts read as their ids.
Item {
    id: root
    width: 1000
    height: 700

    TestCase {
        id: testCase
        name: "FileDialog"
        when: windowShown

        Component {
            id: saveDialog
            H.FileDialog {
                fileMode: H.FileDialog.SaveFile
                title: "Export"
                nameFilters: ["CSV (*.csv)"]
                defaultSuffix: "csv"
            }
        }
        Component {
            id: openDialog
            H.FileDialog {
                fileMode: H.FileDialog.OpenFile
                title: "Import"
                nameFilters: ["Protocol (*.kvp *.osr1p)"]
            }
        }
        Component {
            id: spyComponent
            SignalSpy {}
        }
        Component {
            id: imageSelector
            H.ImageSelector {
                dialogTitle: "Select Image"
                dialogNameFilters: ["Images (*.png *.jpg)"]
            }
        }

        function file(name) {
            return String(scratchFolder) + "/" + name;
        }

        // Opens the dialog on the test folder, as a user finds it, and waits until it takes keys.
        function shown(component, proposed) {
            const dialog = createTemporaryObject(component, root);
            if (proposed !== undefined)
                dialog.fileName = proposed;
            dialog.open();
            dialog.currentFolder = scratchFolder;
            tryCompare(dialog, "opened", true);
            const field = findChild(dialog.contentItem, "fileNameTextField");
            tryCompare(field, "activeFocus", true);
            return dialog;
        }

        function spy(dialog, signalName) {
            return createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: signalName });
        }

        function part(dialog, name) {
            return findChild(dialog.contentItem, name);
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character);
        }

        function replaceName(dialog, text) {
            const field = part(dialog, "fileNameTextField");
            field.selectAll();
            typeText(text);
            compare(field.text, text);
        }

        function test_aTypedNameReplacesTheProposedOneAndKeepsItsExtension() {
            const dialog = shown(saveDialog, "Result 1.csv");
            const accepted = spy(dialog, "accepted");
            const field = part(dialog, "fileNameTextField");
            compare(field.selectedText, "Result 1", "the name without its extension is selected");
            typeText("typed");
            compare(field.text, "typed.csv");
            keyClick(Qt.Key_Return);
            compare(accepted.count, 1);
            compare(String(dialog.selectedFile), file("typed.csv"));
            tryCompare(dialog, "visible", false);
        }

        function test_theSaveButtonTakesANameAsSoonAsItIsTyped_data() {
            return [
                { tag: "without extension", typed: "bare", file: "bare.csv" },
                { tag: "with extension", typed: "with.csv", file: "with.csv" },
                { tag: "with a hash and dots", typed: "Reader #2 1.5", file: "Reader #2 1.5.csv" },
                { tag: "into a folder", typed: "sub/inner", file: "sub/inner.csv" }
            ];
        }

        function test_theSaveButtonTakesANameAsSoonAsItIsTyped(data) {
            const dialog = shown(saveDialog);
            const accepted = spy(dialog, "accepted");
            const button = part(dialog, "fileDialogAcceptButton");
            compare(button.text, "action-save");
            compare(button.enabled, false, "nothing to save yet");
            typeText(data.typed);
            compare(button.enabled, true, "enabled without Enter");
            mouseClick(button);
            compare(accepted.count, 1);
            compare(decodeURIComponent(String(dialog.selectedFile)), file(data.file));
        }

        function test_anAbsolutePathIsTakenAsTyped() {
            const dialog = shown(saveDialog, "x.csv");
            replaceName(dialog, scratchFolder.toString().replace("file://", "") + "/sub/absolute");
            keyClick(Qt.Key_Return);
            compare(String(dialog.selectedFile), file("sub/absolute.csv"));
        }

        function test_savingOverAFileAsksFirst() {
            const dialog = shown(saveDialog, "x.csv");
            const accepted = spy(dialog, "accepted");
            replaceName(dialog, "run");
            keyClick(Qt.Key_Return);
            compare(accepted.count, 0);
            verify(dialog.problem.startsWith("file-dialog-confirm-replace"));
            compare(part(dialog, "fileDialogAcceptButton").text, "action-replace");
            keyClick(Qt.Key_Return);
            compare(accepted.count, 1);
            compare(String(dialog.selectedFile), file("run.csv"));
        }

        function test_anEditAfterTheQuestionAsksAgain() {
            const dialog = shown(saveDialog, "x.csv");
            replaceName(dialog, "run");
            keyClick(Qt.Key_Return);
            keyClick(Qt.Key_Backspace);
            compare(dialog.problem, "");
            compare(part(dialog, "fileDialogAcceptButton").text, "action-save");
        }

        function test_aTypedFolderIsShown() {
            const dialog = shown(saveDialog, "proposed.csv");
            const accepted = spy(dialog, "accepted");
            replaceName(dialog, "sub");
            keyClick(Qt.Key_Return);
            compare(accepted.count, 0);
            compare(String(dialog.currentFolder), file("sub"));
            compare(part(dialog, "fileNameTextField").text, "proposed.csv");
            mouseClick(part(dialog, "fileDialogUpButton"));
            compare(String(dialog.currentFolder), String(scratchFolder));
        }

        function test_whatCannotBeChosenSaysWhyAndStays() {
            const dialog = shown(saveDialog, "x.csv");
            const accepted = spy(dialog, "accepted");
            replaceName(dialog, "missing/result");
            keyClick(Qt.Key_Return);
            compare(accepted.count, 0);
            verify(dialog.problem.startsWith("file-error-folder-missing"), dialog.problem);
            verify(part(dialog, "fileDialogProblem").visible);
            verify(dialog.opened);
        }

        function test_escapeRejects() {
            const dialog = shown(saveDialog, "x.csv");
            const rejected = spy(dialog, "rejected");
            const accepted = spy(dialog, "accepted");
            keyClick(Qt.Key_Escape);
            tryCompare(rejected, "count", 1);
            compare(accepted.count, 0);
        }

        function test_openingListsTheFilteredFilesAndTakesAName() {
            const dialog = shown(openDialog);
            const accepted = spy(dialog, "accepted");
            compare(part(dialog, "fileDialogAcceptButton").text, "action-open");
            const list = part(dialog, "fileDialogList");
            tryCompare(list, "count", 2, 5000, "the folder and the protocol file, not the others");
            typeText("protocol");
            keyClick(Qt.Key_Return);
            compare(accepted.count, 1);
            compare(String(dialog.selectedFile), file("protocol.kvp"));
        }

        function test_aDoubleClickedFileIsOpenedAndAFolderShown() {
            const dialog = shown(openDialog);
            const accepted = spy(dialog, "accepted");
            const list = part(dialog, "fileDialogList");
            tryCompare(list, "count", 2, 5000);
            const folderEntry = findChild(list.contentItem, "fileDialogEntry_sub");
            mouseDoubleClickSequence(folderEntry);
            compare(String(dialog.currentFolder), file("sub"));
            mouseClick(part(dialog, "fileDialogUpButton"));
            tryCompare(list, "count", 2, 5000);
            let entry = null;
            tryVerify(() => (entry = findChild(list.contentItem, "fileDialogEntry_protocol.kvp")) !== null);
            mouseDoubleClickSequence(entry);
            compare(accepted.count, 1);
            compare(String(dialog.selectedFile), file("protocol.kvp"));
        }

        function test_aMissingFileToOpenSaysWhy() {
            const dialog = shown(openDialog);
            const accepted = spy(dialog, "accepted");
            typeText("run");
            keyClick(Qt.Key_Return);
            compare(accepted.count, 0, "run.csv is no protocol file");
            verify(dialog.problem.startsWith("file-error-file-missing"), dialog.problem);
        }

        function test_theNextDialogOpensWhereTheLastFileWasChosen() {
            const first = shown(saveDialog, "x.csv");
            replaceName(first, "sub/kept");
            keyClick(Qt.Key_Return);
            tryCompare(first, "visible", false);
            const second = createTemporaryObject(saveDialog, root);
            second.open();
            tryCompare(second, "opened", true);
            compare(String(second.currentFolder), file("sub"));
        }

        // A chosen file that holds no picture is refused in the dialog, which says why; a picture
        // named without its extension is taken.
        function test_anImageSelectorTakesOnlyPictures() {
            const selector = createTemporaryObject(imageSelector, root);
            const accepted = spy(selector, "accepted");
            mouseClick(selector);
            let dialog = null;
            tryVerify(() => (dialog = findChild(selector, "imageDialog")) !== null && dialog.opened);
            dialog.currentFolder = scratchFolder;
            tryCompare(part(dialog, "fileNameTextField"), "activeFocus", true);
            typeText("fake.png");
            keyClick(Qt.Key_Return);
            compare(accepted.count, 0);
            verify(dialog.problem.startsWith("file-dialog-error-no-image"), dialog.problem);
            verify(dialog.opened);
            replaceName(dialog, "picture");
            keyClick(Qt.Key_Return);
            compare(accepted.count, 1);
            compare(String(selector.selectedFile), file("picture.png"));
        }
    }
}
