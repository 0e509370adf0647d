import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtQuick.Controls.Material as M
import Qt.labs.folderlistmodel
import Ostrel.Highlight

// A dialog that chooses one file to open or to save, over the window. The user picks a file in
// the folder's list or types a name or a path (relative to the folder shown, absolute, or "~"):
// a typed folder is shown, a name to save gets ".`defaultSuffix`" unless it ends so, a name to
// open without its extension finds the file that has one of the filters'. Accept and Enter take
// what is typed; what cannot be chosen says why inside the dialog, and saving over an existing
// file asks first. `accepted()` comes with `selectedFile` set to a file URL; `rejected()` when the
// dialog closes without one. It opens in the folder where the session last chose a file, unless
// `currentFolder` is set after `open()`.
GlassPopup {
    id: dialog

    enum Mode { OpenFile, SaveFile }

    property int fileMode: FileDialog.OpenFile
    property string title
    // "Text (*.txt)" entries; the list shows the files that match any of their patterns.
    property var nameFilters: []
    // Without its dot; added to a name to save that does not end in it.
    property string defaultSuffix
    property url currentFolder
    // The name proposed in the name field when the dialog opens.
    property string fileName
    // A function of a chosen file's URL that says why the file cannot be taken (an empty text when
    // it can): the dialog then stays open and shows the reason.
    property var check: null
    property url selectedFile

    readonly property bool saving: fileMode === FileDialog.SaveFile
    // What stands in the way of the typed choice, in the user's language; empty when nothing does.
    readonly property alias problem: problemLabel.text
    // The existing file the next acceptance replaces; the user was asked.
    property url replacing

    // Set once a file is chosen, until the dialog opens again.
    property bool chosen: false

    signal accepted
    signal rejected

    // Takes the typed name or path: shows a folder, or chooses a file, or says why not.
    function acceptTyped() {
        const choice = FilePaths.resolve(currentFolder, nameField.text, saving, nameFilters, defaultSuffix);
        if (choice.kind === "folder") {
            showFolder(choice.url);
            nameField.text = saving ? fileName : "";
            return;
        }
        if (choice.kind === "refused") {
            problemLabel.text = choice.reason;
            return;
        }
        if (saving && choice.exists && String(replacing) !== String(choice.url)) {
            replacing = choice.url;
            //% "'%1' already exists. Replace it?"
            problemLabel.text = qsTrId("file-dialog-confirm-replace").arg(FilePaths.shownPath(choice.url));
            return;
        }
        const refusal = check ? check(choice.url) : "";
        if (refusal !== "") {
            problemLabel.text = refusal;
            return;
        }
        selectedFile = choice.url;
        FilePaths.remember(choice.url);
        chosen = true;
        close();
        accepted();
    }

    function showFolder(url) {
        currentFolder = url;
        files.currentIndex = -1;
        problemLabel.text = "";
    }

    // A click on a listed entry marks it; a file's name goes into the name field.
    function markEntry(index) {
        files.currentIndex = index;
        if (!folderModel.get(index, "fileIsDir"))
            nameField.text = folderModel.get(index, "fileName");
    }

    // A double click, or Enter on the list: a folder is shown, a file chosen.
    function openEntry(index) {
        if (index < 0)
            return;
        if (folderModel.get(index, "fileIsDir")) {
            showFolder(folderModel.get(index, "fileUrl"));
            return;
        }
        nameField.text = folderModel.get(index, "fileName");
        acceptTyped();
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(720, parent ? parent.width - 2 * Theme.spacing : 720)
    height: Math.min(560, parent ? parent.height - 2 * Theme.spacing : 560)
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape
    padding: Theme.spacing

    onAboutToShow: {
        chosen = false;
        replacing = "";
        problemLabel.text = "";
        currentFolder = FilePaths.lastFolder;
        nameField.text = saving ? fileName : "";
    }
    onOpened: {
        nameField.forceActiveFocus();
        // The name without its extension is selected: typing replaces it and keeps the extension.
        const dot = nameField.text.lastIndexOf(".");
        nameField.select(0, dot > 0 ? dot : nameField.text.length);
    }
    onClosed: {
        if (!chosen)
            rejected();
    }

    contentItem: ColumnLayout {
        spacing: Theme.padding

        T.Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: dialog.title
            font: Theme.font.heading
            color: M.Material.foreground
            elide: Text.ElideRight
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.padding

            Button {
                objectName: "fileDialogUpButton"
                flat: true
                icon.name: "arrow-up"
                //% "Folder Above"
                toolTip.text: qsTrId("file-dialog-folder-above")
                onClicked: dialog.showFolder(FilePaths.parentFolder(dialog.currentFolder))
            }
            Button {
                objectName: "fileDialogHomeButton"
                flat: true
                icon.name: "house"
                //% "Home Folder"
                toolTip.text: qsTrId("file-dialog-home-folder")
                onClicked: dialog.showFolder(FilePaths.home)
            }
            T.Label {
                objectName: "fileDialogFolder"
                Layout.fillWidth: true
                text: FilePaths.shownPath(dialog.currentFolder)
                textFormat: Text.PlainText
                font: Theme.font.body
                color: Theme.shadedForeground
                elide: Text.ElideMiddle
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 8
            color: "transparent"
            border.color: Theme.subtleBorder

            ListView {
                id: files
                objectName: "fileDialogList"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                currentIndex: -1
                activeFocusOnTab: true
                keyNavigationEnabled: true
                boundsBehavior: Flickable.StopAtBounds
                T.ScrollBar.vertical: ScrollBar {}

                model: FolderListModel {
                    id: folderModel
                    folder: dialog.currentFolder
                    nameFilters: FilePaths.globs(dialog.nameFilters)
                    showDirsFirst: true
                    sortCaseSensitive: false
                }

                Keys.onReturnPressed: dialog.openEntry(currentIndex)
                Keys.onEnterPressed: dialog.openEntry(currentIndex)

                // qmllint disable unqualified
                delegate: T.ItemDelegate {
                    id: entry

                    required property int index
                    required property string fileName
                    required property bool fileIsDir

                    objectName: "fileDialogEntry_" + fileName
                    width: ListView.view.width
                    implicitHeight: 34
                    leftPadding: Theme.padding
                    rightPadding: Theme.padding
                    hoverEnabled: true
                    focusPolicy: Qt.NoFocus

                    onClicked: dialog.markEntry(index)
                    onDoubleClicked: dialog.openEntry(index)

                    background: Rectangle {
                        color: entry.ListView.isCurrentItem ? Theme.withAlpha(M.Material.accent, 0.15)
                             : entry.hovered ? Theme.withAlpha(M.Material.foreground, 0.05) : "transparent"
                    }
                    contentItem: RowLayout {
                        spacing: Theme.padding

                        Icon {
                            name: entry.fileIsDir ? "folder" : "file"
                            size: 18
                            color: entry.fileIsDir ? M.Material.accent : Theme.shadedForeground
                        }
                        T.Label {
                            Layout.fillWidth: true
                            text: entry.fileName
                            textFormat: Text.PlainText
                            font: Theme.font.body
                            color: M.Material.foreground
                            elide: Text.ElideRight
                        }
                    }
                }
                // qmllint enable unqualified
            }
            T.Label {
                anchors.centerIn: parent
                visible: files.count === 0
                //% "No matching files in this folder"
                text: qsTrId("file-dialog-folder-empty")
                font: Theme.font.body
                color: Theme.shadedForeground
            }
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: Theme.spacing
            rowSpacing: Theme.padding

            T.Label {
                //% "File name"
                text: qsTrId("file-dialog-file-name")
                font: Theme.font.body
                color: M.Material.foreground
            }
            TextField {
                id: nameField
                objectName: "fileNameTextField"
                Layout.fillWidth: true
                onTextEdited: {
                    dialog.replacing = "";
                    problemLabel.text = "";
                }
                onAccepted: dialog.acceptTyped()
            }
            T.Label {
                //% "File type"
                text: qsTrId("file-dialog-file-type")
                font: Theme.font.body
                color: M.Material.foreground
            }
            T.Label {
                objectName: "fileDialogFilter"
                Layout.fillWidth: true
                text: dialog.nameFilters.join(", ")
                textFormat: Text.PlainText
                font: Theme.font.body
                color: Theme.shadedForeground
                elide: Text.ElideRight
            }
        }
        T.Label {
            id: problemLabel
            objectName: "fileDialogProblem"
            Layout.fillWidth: true
            visible: text !== ""
            textFormat: Text.PlainText
            font: Theme.font.body
            color: String(dialog.replacing) !== "" ? Theme.warningForeground : Theme.errorForeground
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.padding

            Button {
                objectName: "fileDialogCancelButton"
                flat: true
                text: qsTrId("action-cancel")
                onClicked: dialog.close()
            }
            Button {
                objectName: "fileDialogAcceptButton"
                highlighted: true
                enabled: nameField.text.trim() !== ""
                text: String(dialog.replacing) !== ""
                      //% "Replace"
                      ? qsTrId("action-replace")
                      : dialog.saving
                        //% "Save"
                        ? qsTrId("action-save")
                        //% "Open"
                        : qsTrId("action-open")
                onClicked: dialog.acceptTyped()
            }
        }
    }
}
