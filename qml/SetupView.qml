import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The protocols page: the protocol list on the left; on the right the setup cards of the current
// protocol, chosen by its class, the lock button with its popup, and a floating bar with Export,
// Duplicate, Delete and Run.
Item {
    id: page

    // Letting go of an edit: a field with the focus writes its text when the focus moves here,
    // which happens before the current protocol is replaced, so the edit lands in its own protocol.
    function settleEdits() {
        focusSink.forceActiveFocus();
    }

    // A file name proposed from a protocol's name: no folders, no control characters, no runs of
    // dots.
    function fileNameOf(name) {
        const cleaned = H.UserText.fileName(String(name)).replace(/\.\.+/g, ".");
        return cleaned !== "" ? cleaned : "protocol";
    }

    onVisibleChanged: {
        if (visible)
            return;
        settleEdits();
        if (ProtocolController.current_protocol)
            ProtocolController.current_protocol.isNew = false;
    }

    Connections {
        target: ProtocolController
        function onProtocol_ui_updating_changed() {
            if (ProtocolController.protocolUiUpdating)
                page.settleEdits();
        }
        function onProtocol_import_failed(filename, reason) {
            //% "Import from '%1' failed."
            failureDialog.show(qsTrId("file-dialog-title-import-failed")
                               .arg(H.UserText.shown(H.FilePaths.shownPath(filename))), reason);
        }
    }

    // Where device-parameter editors hand the keyboard focus after a value is committed.
    FocusScope {
        id: focusSink
        objectName: "setupFocusSink"
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        DocumentSelector {
            id: protocolList
            objectName: "protocolSelector"
            Layout.fillHeight: true
            // Narrower in a narrow window, so that the plate and the action bar fit beside it.
            Layout.minimumWidth: 240
            Layout.preferredWidth: page.width >= 1100 ? 320 : 260
            Layout.leftMargin: H.Theme.spacing
            Layout.bottomMargin: H.Theme.spacing
            //% "Protocols"
            title: qsTrId("protocols-title")
            model: ProtocolController.protocols
            loading: ProtocolController.loading || AppController.databaseMigrating
            currentDocument: ProtocolController.current_protocol
            documentFromModelData: modelData => modelData.protocol

            // The selector writes these itself; Binding elements keep following the model after that.
            Binding on filterText {
                value: ProtocolController.protocols.filter
            }
            Binding on sortingValue {
                value: ProtocolController.protocols.sorting
            }

            onFilterTextChanged: ProtocolController.protocols.filter = filterText
            onSortingValueChanged: ProtocolController.protocols.sorting = sortingValue
            onItemClicked: modelData => {
                if (!H.Edits.take(page))
                    return;
                page.settleEdits();
                ProtocolController.current_protocol = modelData.protocol;
            }
            onNewClicked: {
                if (!H.Edits.take(page))
                    return;
                page.settleEdits();
                ProtocolController.create_protocol();
            }
            onImportClicked: {
                const dialog = importDialog.createObject(page);
                dialog.open();
            }
        }

        Item {
            id: content
            objectName: "setupContent"

            property var protocol: ProtocolController.current_protocol

            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: protocol !== null

            // What shows a protocol is made when the first protocol is chosen: a start without
            // one builds only the list.
            // Qt 6.4's qmllint reads the ids of this file as unqualified inside nested components.
            // qmllint disable unqualified
            KeptLoader {
                objectName: "setupContentLoader"
                anchors.fill: parent
                shown: content.protocol !== null
                sourceComponent: Item {
                    ScrollView {
                        id: scrollView
                        objectName: "setupScrollView"
                        anchors.fill: parent
                        contentWidth: availableWidth
                        contentHeight: cardColumn.implicitHeight + 2 * H.Theme.spacing + actionBar.height
                                       + actionBar.anchors.bottomMargin + H.Theme.padding
                        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                        ScrollBar.vertical: H.ScrollBar {
                            parent: scrollView
                            x: scrollView.width - width
                            height: scrollView.availableHeight
                        }

                        ColumnLayout {
                            id: cardColumn
                            x: H.Theme.spacing
                            y: H.Theme.spacing
                            width: scrollView.width - 2 * H.Theme.spacing
                            spacing: H.Theme.spacing

                            ProtocolDetailsSetup {
                                Layout.fillWidth: true
                                protocol: content.protocol
                            }
                            ViewContainer {
                                id: deviceCard
                                objectName: "deviceParametersCard"

                                // The current protocol's editor is made: once the card rests, the cards
                                // below may show.
                                readonly property bool editorMade: {
                                    for (let i = 0; i < editors.count; ++i) {
                                        if (editors.itemAt(i)?.pending)
                                            return false;
                                    }
                                    return true;
                                }
                                readonly property bool complete: editorMade && deviceCardRest.settled

                                Layout.fillWidth: true
                                //% "Device Parameters"
                                title: qsTrId("device-parameters")
                                // A protocol of another reader model brings its editor, and the cards
                                // below show once it is made: grown animated, this card would push them
                                // on from under the pointer.
                                animateContentHeight: false

                                SettledHeight {
                                    id: deviceCardRest
                                    target: deviceCard
                                    active: deviceCard.editorMade
                                }

                                ColumnLayout {
                                    spacing: H.Theme.spacing

                                    ProtocolSelector {
                                        Layout.fillWidth: true
                                        protocol: content.protocol
                                    }
                                    // One editor per reader model, made when a protocol of that model is
                                    // first shown and kept: a switch of type costs no creation.
                                    Repeater {
                                        id: editors
                                        model: ReaderModels.models

                                        ModelLoader {
                                            id: editorLoader
                                            objectName: modelData.name + "DeviceParametersEditor"
                                            file: modelData.deviceParametersEditor

                                            Binding {
                                                target: editorLoader.item
                                                when: editorLoader.item !== null
                                                property: "focusTarget"
                                                value: focusSink
                                            }
                                        }
                                    }
                                }
                            }
                            // The cards of each reader model, kept like the device editors; the hidden
                            // sets hold no protocol. They show below a complete device parameters card,
                            // and show each card once those above it are complete (their `complete`),
                            // so that no card shows where it would not stay.
                            Repeater {
                                id: cardSets
                                model: ReaderModels.models

                                ModelLoader {
                                    objectName: modelData.name + "Cards"
                                    file: modelData.setupCards
                                    released: deviceCard.complete
                                }
                            }
                            Item {
                                objectName: "lockRow"
                                visible: {
                                    for (let i = 0; i < cardSets.count; ++i) {
                                        if (cardSets.itemAt(i)?.pending)
                                            return false;
                                    }
                                    return deviceCard.complete;
                                }
                                Layout.fillWidth: true
                                Layout.minimumHeight: 1
                                implicitHeight: lockButton.visible ? lockButton.implicitHeight : 1

                                H.Button {
                                    id: lockButton
                                    objectName: "lockProtocolButton"
                                    flat: true
                                    visible: content.protocol !== null && !content.protocol.verified
                                    icon.name: "lock"
                                    //% "Lock Protocol"
                                    text: qsTrId("action-protocol-lock")
                                    onVisibleChanged: {
                                        if (!visible)
                                            lockPopup.close();
                                    }
                                    onClicked: lockPopup.visible ? lockPopup.close() : lockPopup.open()
                                }
                            }
                        }
                    }

                    H.GlassPopup {
                        id: lockPopup
                        objectName: "lockPopup"

                        property real left: 0

                        x: left
                        y: H.Theme.verticalMargin
                        width: Math.min(480, content.width - left - H.Theme.spacing)
                        height: Math.min(implicitHeight, scrollView.height - 2 * H.Theme.verticalMargin)
                        modal: true
                        dim: false
                        clip: true
                        padding: H.Theme.spacing
                        onAboutToShow: left = lockButton.mapToItem(content, lockButton.width, 0).x + 32
                        onOpened: lockEditor.reset()
                        onClosed: lockEditor.reset()

                        // Only while open: the sections lay themselves out as the popup opens,
                        // and a height still growing then would hide the buttons below them.
                        Behavior on height {
                            enabled: lockPopup.opened
                            NumberAnimation { duration: 150 }
                        }

                        // Follows the protocol only while shown: closed, it would make its rows
                        // anew for every protocol of another reader opened on the page.
                        contentItem: RestrictionPolicyEditor {
                            id: lockEditor
                            protocol: lockPopup.visible ? content.protocol : null
                        }
                    }

                    H.GlassPane {
                        id: actionBar
                        objectName: "actionBar"

                        // Too narrow for every button's text beside Run and the whole reason why
                        // Run is disabled: the buttons show their icons, their texts as tool tips,
                        // since the reason is what a user cannot read elsewhere. The words are
                        // measured apart from the bar, which lays them out by the outcome.
                        readonly property bool compact: width < widthWithTexts
                        // Asking Run's row for its width lays it out, which tells this binding
                        // anew while it is worked out: it waits for the frame's changes to settle.
                        property real widthWithTexts

                        Binding {
                            target: actionBar
                            property: "widthWithTexts"
                            delayed: true
                            value: {
                                const buttons = [exportButton, duplicateButton, deleteButton];
                                let needed = runButton.implicitWidth + reasonWords.advanceWidth + buttonWords.advanceWidth
                                             + (buttons.length + 1) * actionRow.spacing + actionBar.leftPadding
                                             + actionBar.rightPadding;
                                // Each button's width is rounded up to a whole pixel.
                                for (const button of buttons)
                                    needed += button.iconItem.implicitWidth + button.spacing + button.leftPadding
                                              + button.rightPadding + 1;
                                return needed;
                            }
                        }
                        TextMetrics {
                            id: buttonWords
                            font: exportButton.font
                            text: exportButton.text + duplicateButton.text + deleteButton.text
                        }
                        TextMetrics {
                            id: reasonWords
                            font: runDisabledReason.font
                            text: runDisabledReason.text
                        }

                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.leftMargin: H.Theme.spacing + H.Theme.padding
                        anchors.rightMargin: H.Theme.spacing + H.Theme.padding
                        anchors.bottomMargin: H.Theme.spacing
                        backdropSource: scrollView
                        radius: height / 2
                        Material.background: H.Theme.shadedBackground

                        RowLayout {
                            id: actionRow
                            anchors.fill: parent
                            spacing: 20

                            H.Button {
                                id: exportButton
                                objectName: "exportButton"
                                display: actionBar.compact ? AbstractButton.IconOnly : AbstractButton.TextBesideIcon
                                toolTip.text: actionBar.compact ? text : ""
                                flat: true
                                icon.name: "export"
                                //% "Export..."
                                text: qsTrId("action-export")
                                onClicked: {
                                    if (!H.Edits.take(exportButton))
                                        return;
                                    const dialog = exportDialog.createObject(page);
                                    dialog.fileName = page.fileNameOf(content.protocol ? content.protocol.name : "") + "."
                                        + ProtocolController.protocolFileExtension;
                                    dialog.open();
                                }
                            }
                            H.Button {
                                id: duplicateButton
                                objectName: "duplicateButton"

                                readonly property bool choice: content.protocol !== null && content.protocol.requiresDuplicateChoice
                                // The protocol a copy was made of, until the copy is shown in its place.
                                property var copiedFrom: null

                                display: actionBar.compact ? AbstractButton.IconOnly : AbstractButton.TextBesideIcon
                                toolTip.text: actionBar.compact ? text : ""
                                flat: true
                                icon.name: "copy"
                                //% "Duplicate"
                                text: qsTrId("action-duplicate")
                                rightPadding: choice ? caret.width + 2 * H.Theme.spacing : horizontalPadding

                                // The copy replaces the protocol on the page: once it shows, a word says so.
                                function announceCopy() {
                                    const copy = content.protocol;
                                    if (copiedFrom === null || ProtocolController.protocolUiUpdating || copy === copiedFrom)
                                        return;
                                    copiedFrom = null;
                                    if (copy === null)
                                        return;
                                    //% "Duplicated: you are now editing the copy '%1'."
                                    duplicateNotice.show(qsTrId("info-protocol-duplicated").arg(H.UserText.shown(copy.name)), 6000);
                                }
                                function awaitCopyOf(original) {
                                    copiedFrom = original;
                                    announceCopy();
                                }

                                onClicked: {
                                    if (!H.Edits.take(duplicateButton))
                                        return;
                                    if (choice) {
                                        duplicatePopup.open();
                                        return;
                                    }
                                    const original = content.protocol;
                                    if (ProtocolController.duplicate_current_protocol(false))
                                        awaitCopyOf(original);
                                }

                                Connections {
                                    target: ProtocolController
                                    function onCurrent_protocol_changed() {
                                        duplicateButton.announceCopy();
                                    }
                                    function onProtocol_ui_updating_changed() {
                                        duplicateButton.announceCopy();
                                    }
                                }

                                H.Icon {
                                    id: caret
                                    anchors.right: parent.right
                                    anchors.rightMargin: H.Theme.spacing
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: duplicateButton.choice
                                    name: "caret-down"
                                    size: duplicateButton.icon.width
                                    color: duplicateButton.contentColor
                                }

                                DuplicatePopup {
                                    id: duplicatePopup
                                    y: -height - H.Theme.spacing
                                    protocol: content.protocol
                                    onDuplicated: original => duplicateButton.awaitCopyOf(original)
                                }
                                H.ToolTip {
                                    id: duplicateNotice
                                    objectName: "duplicateNotice"
                                    x: 0
                                    y: -height - H.Theme.spacing
                                    delay: 0
                                }
                            }
                            H.Button {
                                id: deleteButton
                                objectName: "deleteButton"
                                display: actionBar.compact ? AbstractButton.IconOnly : AbstractButton.TextBesideIcon
                                toolTip.text: actionBar.compact ? text : ""
                                flat: true
                                icon.name: "trash"
                                Material.accent: H.Theme.errorForeground
                                //% "Delete"
                                text: qsTrId("action-delete")
                                onClicked: deleteConfirmation.open()

                                ConfirmationPopup {
                                    id: deleteConfirmation
                                    objectName: "deleteConfirmation"
                                    y: -height - H.Theme.spacing
                                    //% "Delete the protocol '%1'? This cannot be undone."
                                    text: qsTrId("confirm-delete-protocol").arg(content.protocol ? H.UserText.shown(content.protocol.name) : "")
                                    actionText: qsTrId("action-delete")
                                    onConfirmed: ProtocolController.delete_current_protocol()
                                }
                            }
                            // Why Run is disabled, in the room the bar has to spare.
                            Label {
                                id: runDisabledReason
                                objectName: "runDisabledReason"
                                Layout.fillWidth: true
                                Layout.preferredWidth: 0
                                horizontalAlignment: Text.AlignRight
                                text: runButton.disabledReason
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                // A text left no room at all is not elided: it would be drawn over
                                // the buttons beside it.
                                clip: true
                                color: H.Theme.warningForeground
                                font: H.Theme.font.small

                                HoverHandler {
                                    id: reasonHover
                                }
                                H.ToolTip {
                                    visible: reasonHover.hovered && runDisabledReason.truncated
                                    text: runDisabledReason.text
                                }
                            }
                            H.RunButton {
                                id: runButton
                                objectName: "runButton"
                                //% "Run"
                                actionText: qsTrId("action-run")
                                //% "Available Devices"
                                listHeaderText: qsTrId("available-devices")
                                //% "Filter not supported"
                                incompatibleMessage: qsTrId("warning-incompatible-device")
                                //% "Device is busy"
                                busyMessage: qsTrId("warning-busy-device")
                                model: ProtocolController.current_compatible_devices
                                blockedText: ProtocolController.current_compatible_devices.blockerTrId === "" ? ""
                                             : qsTrId(ProtocolController.current_compatible_devices.blockerTrId)
                                onActionClicked: {
                                    if (!H.Edits.take(runButton))
                                        return;
                                    if (currentEntry && currentEntry.busy)
                                        runConfirmation.open();
                                    else
                                        ProtocolController.run_current_protocol(currentValue);
                                }

                                Connections {
                                    target: ProtocolController.current_compatible_devices
                                    function onFirst_compatible_row_index_changed(idx) {
                                        runButton.currentIndex = idx;
                                    }
                                }

                                ConfirmationPopup {
                                    id: runConfirmation
                                    objectName: "runConfirmation"
                                    x: runButton.width - width
                                    y: -height - H.Theme.spacing
                                    //% "The device is busy. Running this protocol aborts the readout in progress."
                                    text: qsTrId("confirm-run-on-busy-device")
                                    actionText: qsTrId("action-run")
                                    onConfirmed: ProtocolController.run_current_protocol(runButton.currentValue)
                                }
                            }
                        }
                    }
                }
            }
            // qmllint enable unqualified
        }
    }

    // The file dialogs are made when asked for and go when they close.
    // qmllint disable unqualified
    Component {
        id: importDialog
        H.FileDialog {
            objectName: "protocolImportDialog"
            //% "Import Protocol"
            title: qsTrId("file-dialog-title-import-protocol")
            fileMode: H.FileDialog.OpenFile
            //% "Kivo Protocol"
            nameFilters: [qsTrId("file-dialog-filter-kivo-protocol") + " (*." + ProtocolController.protocolFileExtension + " *.osr1p)"]
            // The file is read in the background; a failure comes back through the controller's signal.
            onAccepted: {
                ProtocolController.import_protocol(selectedFile);
                destroy();
            }
            onRejected: destroy()
        }
    }
    Component {
        id: exportDialog
        H.FileDialog {
            objectName: "protocolExportDialog"
            //% "Export Protocol"
            title: qsTrId("file-dialog-title-export-protocol")
            fileMode: H.FileDialog.SaveFile
            nameFilters: [qsTrId("file-dialog-filter-kivo-protocol") + " (*." + ProtocolController.protocolFileExtension + ")"]
            defaultSuffix: ProtocolController.protocolFileExtension
            onAccepted: {
                if (!ProtocolController.export_current_protocol(selectedFile))
                    //% "Export to '%1' failed."
                    failureDialog.show(qsTrId("file-dialog-title-export-failed")
                                       .arg(H.UserText.shown(H.FilePaths.shownPath(selectedFile))),
                                       ProtocolController.last_file_error());
                destroy();
            }
            onRejected: destroy()
        }
    }
    // qmllint enable unqualified
    FileFailureDialog {
        id: failureDialog
        objectName: "fileFailureDialog"
    }

    // The part of a reader model's views shown while the current protocol is of that model, handed
    // the protocol then and no protocol otherwise.
    // qmllint disable unqualified
    component ModelLoader: KeptLoader {
        id: modelLoader

        required property ReaderModelViews modelData
        // The view's path in this module, as the record names it.
        property string file
        readonly property bool current: ReaderModels.of_protocol(content.protocol) === modelData
        // Whether the view may show yet, as what lies above it is complete.
        property bool released: true
        // The loaded view, untyped: its members are known only once the loader names its file.
        readonly property var view: item
        // The current protocol's view is still being made, or still makes a part of itself.
        readonly property bool pending: current && file !== ""
                                        && (status === Loader.Null || status === Loader.Loading
                                            || (view !== null && view.complete === false))

        Layout.fillWidth: true
        shown: current
        visible: shown && status === Loader.Ready && released
        // Made over the next frames the first time a protocol of the model shows, so that the
        // page draws meanwhile.
        asynchronous: true
        source: file === "" ? "" : Qt.resolvedUrl(file)

        Binding {
            target: modelLoader.item
            when: modelLoader.item !== null
            property: "protocol"
            value: modelLoader.current ? content.protocol : null
        }
    }
    // qmllint enable unqualified

    // The choice between a copy as it is and a copy without lock and restrictions. Unlocking the
    // copy of a locked protocol takes its password.
    component DuplicatePopup: H.GlassPopup {
        id: duplicate

        property var protocol: null
        readonly property bool locked: protocol !== null && protocol.locked
        readonly property string unlockHint: {
            const parts = [];
            if (protocol && protocol.hasNonemptyHiddenRestrictions)
                //% "Some information contained in the protocol will be discarded. The copy may not be usable without additional modification."
                parts.push(qsTrId("warning-duplicate-unlock-hidden"));
            if (protocol && protocol.verified)
                //% "Verified status will not apply to the copy"
                parts.push(qsTrId("info-duplicate-unlock-verified"));
            return parts.join(" ");
        }
        readonly property real optionWidth: unlockHint === "" ? 240 : 360

        // A copy of `original` was made.
        signal duplicated(var original)

        function duplicateAs(unlock) {
            passwordWarning.visible = false;
            if (unlock && locked && duplicatePassword.text === "") {
                //% "Password must not be empty"
                passwordWarning.text = qsTrId("prompt-password-empty");
                passwordWarning.visible = true;
                return;
            }
            const original = protocol;
            if (ProtocolController.duplicate_current_protocol(unlock, unlock ? duplicatePassword.text : "")) {
                duplicated(original);
            } else {
                //% "Password incorrect"
                passwordWarning.text = qsTrId("prompt-wrong-password");
                passwordWarning.visible = locked && unlock;
                if (passwordWarning.visible)
                    return;
            }
            close();
        }

        objectName: "duplicatePopup"
        modal: true
        dim: false
        clip: true
        padding: 0
        onAboutToShow: {
            duplicatePassword.clear();
            passwordWarning.visible = false;
        }

        contentItem: ColumnLayout {
            spacing: 0

            ListView {
                id: options
                objectName: "duplicateOptions"
                Layout.preferredWidth: duplicate.optionWidth
                Layout.preferredHeight: contentHeight
                interactive: false
                model: [
                    //% "Duplicate as-is"
                    { text: qsTrId("action-duplicate-as-is"), icon: "copy", unlock: false, hint: "" },
                    //% "Duplicate and unlock"
                    { text: qsTrId("action-duplicate-and-unlock"), icon: "lock-key-open", unlock: true,
                      hint: duplicate.unlockHint }
                ]

                // qmllint disable unqualified
                delegate: H.ListSelectorDelegate {
                    required property var modelData

                    objectName: modelData.unlock ? "duplicateAndUnlockOption" : "duplicateAsIsOption"
                    width: ListView.view.width
                    leftPadding: 20
                    rightPadding: 20
                    primaryLabel: modelData.text
                    secondaryLabel: modelData.hint
                    secondaryLabelItem.elide: Text.ElideNone
                    leftIcon.name: modelData.icon
                    topRadius: isFirst ? 10 : 0
                    bottomRadius: isLast && !duplicate.locked ? 10 : 0
                    leftRulerPadding: leftPadding + leftIcon.width + H.Theme.spacing
                    onClicked: duplicate.duplicateAs(modelData.unlock)
                }
                // qmllint enable unqualified
            }
            H.PasswordField {
                id: duplicatePassword
                objectName: "duplicatePasswordField"
                Layout.fillWidth: true
                Layout.margins: H.Theme.padding
                visible: duplicate.locked
                //% "Password"
                placeholderText: qsTrId("protocol-restriction-password")
                onTextEdited: passwordWarning.visible = false
                onAccepted: duplicate.duplicateAs(true)
            }
            H.WarningPane {
                id: passwordWarning
                objectName: "duplicatePasswordWarning"
                Layout.fillWidth: true
                Layout.margins: H.Theme.padding
                Layout.topMargin: 0
                visible: false
            }
        }
    }
}
