import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Devices
import Ostrel.Highlight as H

// A list of wavelengths in nm as chips in one frame, with a small input to type another and a
// popup that suggests the wavelengths the listed readers offer. It keeps a working copy
// (`selectedWavelengths`) and writes no protocol: each change by the user is reported through
// `wavelengthsEdited`; the host assigns the stored list back, which emits nothing.
Item {
    id: control

    property int maximumWidth: 0
    property int minimumVisibleChipSlots: 0
    property var selectedWavelengths: []
    property var compatibilityWavelengths: selectedWavelengths
    property int maximumCount: 0
    property bool readOnly: false
    property bool manualInputWhenEmptyOnly: false
    property var excludeWavelengths: []
    property Item focusTarget: null
    // The readers whose wavelengths are suggested (rows with the roles "device", "name", "serial").
    property var devicesModel: ProtocolController.filteredDevices

    readonly property bool atMaximum: maximumCount > 0 && chipCount >= maximumCount
    readonly property int chipCount: selectedWavelengths ? selectedWavelengths.length : 0
    readonly property int chipHeight: 26
    readonly property int frameMinHeight: 40
    readonly property int horizontalPadding: 8
    readonly property int chipSpacing: 6
    readonly property int chipWidth: Math.ceil(chipMetrics.advanceWidth) + 37
    readonly property int inputFieldWidth: maximumCount === 1 ? 32 : 56
    readonly property bool inputOffered: !manualInputWhenEmptyOnly || chipCount === 0
    readonly property real contentWidth: {
        if (maximumWidth > 0)
            return maximumWidth;
        if (manualInputWhenEmptyOnly)
            return 2 * horizontalPadding + chipWidth;
        const slots = Math.max(minimumVisibleChipSlots, chipCount);
        return slots * chipWidth + (slots > 1 ? (slots - 1) * chipSpacing : 0) + (chipCount > 0 ? chipSpacing : 0)
            + inputFieldWidth + 2 * horizontalPadding;
    }
    readonly property bool popupOpen: popup.opened
    readonly property alias textInput: input

    signal wavelengthsEdited(var wavelengths)

    function listsEqual(a, b) {
        if (!a || !b || a.length !== b.length)
            return false;
        for (let i = 0; i < a.length; ++i) {
            if (a[i] !== b[i])
                return false;
        }
        return true;
    }
    function containsWavelength(list, wavelength) {
        if (!list)
            return false;
        for (let i = 0; i < list.length; ++i) {
            if (list[i] === wavelength)
                return true;
        }
        return false;
    }
    function isExcluded(wavelength) {
        return containsWavelength(excludeWavelengths, wavelength);
    }
    function isInAllowedRange(wavelength) {
        return wavelength >= 200 && wavelength <= 1000;
    }
    function commitWavelengths(next) {
        if (listsEqual(next, selectedWavelengths))
            return;
        selectedWavelengths = next;
        wavelengthsEdited(next);
    }
    function currentList() {
        const list = [];
        for (let i = 0; i < chipCount; ++i)
            list.push(selectedWavelengths[i]);
        return list;
    }
    function addWavelength(wavelength) {
        if (readOnly || !(wavelength > 0) || !isInAllowedRange(wavelength))
            return;
        if (atMaximum) {
            if (maximumCount !== 1)
                return;
            commitWavelengths([wavelength]);
            input.clear();
            return;
        }
        const next = currentList();
        next.push(wavelength);
        commitWavelengths(next);
        input.clear();
    }
    function removeWavelengthAt(index) {
        if (readOnly || index < 0 || index >= chipCount)
            return;
        const next = currentList();
        next.splice(index, 1);
        commitWavelengths(next);
    }
    function removeWavelength(wavelength) {
        if (readOnly)
            return;
        commitWavelengths(currentList().filter(w => w !== wavelength));
    }
    function commitTypedInput() {
        const wavelength = parseInt(input.text, 10);
        if (isNaN(wavelength) || wavelength <= 0)
            return;
        addWavelength(wavelength);
    }
    // A reader's suggestions are usable when it offers every wavelength that must be measured.
    function deviceSupportsSelection(deviceWavelengths) {
        const needed = compatibilityWavelengths || [];
        for (let i = 0; i < needed.length; ++i) {
            if (!containsWavelength(deviceWavelengths, needed[i]))
                return false;
        }
        return true;
    }
    function openSuggestions() {
        if (!readOnly)
            popup.open();
    }

    implicitWidth: contentWidth
    implicitHeight: frame.height

    // A popup whose control goes out of sight would come back with it.
    onVisibleChanged: {
        if (!visible)
            popup.close();
    }

    TextMetrics {
        id: chipMetrics
        font: H.Theme.font.body
        text: "1000 nm"
    }

    Rectangle {
        id: frame
        objectName: "chipFrame"
        width: control.contentWidth
        height: control.frameMinHeight
        radius: 9
        clip: true
        color: Material.background
        enabled: !control.readOnly
        opacity: control.readOnly ? 0.6 : 1
        border.width: input.activeFocus || popup.opened ? 2 : 1
        border.color: input.activeFocus || popup.opened ? Material.accent
                      : frame.enabled && frameHover.hovered ? H.Theme.mix(H.Theme.shadedForeground, H.Theme.foreground)
                      : H.Theme.inputBorder

        HoverHandler {
            id: frameHover
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (control.inputOffered)
                    input.forceActiveFocus();
                control.openSuggestions();
            }
        }

        Row {
            id: chipRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: control.horizontalPadding
            anchors.rightMargin: control.horizontalPadding
            anchors.verticalCenter: parent.verticalCenter
            height: control.chipHeight
            spacing: control.chipSpacing
            clip: true

            Repeater {
                model: control.selectedWavelengths

                // qmllint disable unqualified
                delegate: Rectangle {
                    id: chip

                    required property var modelData
                    required property int index

                    objectName: "wavelengthChip"
                    width: control.chipWidth
                    height: control.chipHeight
                    radius: 7
                    color: H.Theme.semiShadedBackground
                    border.width: 1
                    border.color: H.Theme.subtleBorder

                    Text {
                        anchors.centerIn: parent
                        anchors.horizontalCenterOffset: removeButton.visible ? -9 : 0
                        width: Math.min(implicitWidth, control.chipWidth - 28)
                        textFormat: Text.PlainText
                        text: chip.modelData + " nm"
                        font: H.Theme.font.body
                        color: H.Theme.foreground
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                    }
                    H.Button {
                        id: removeButton
                        objectName: "wavelengthChipRemoveButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        padding: 0
                        topInset: 0
                        bottomInset: 0
                        leftInset: 0
                        rightInset: 0
                        flat: true
                        visible: !control.readOnly
                        icon.name: "x"
                        icon.width: 12
                        icon.height: 12
                        Material.accent: H.Theme.shadedForeground
                        focusPolicy: Qt.NoFocus
                        //% "Remove wavelength"
                        toolTip.text: qsTrId("action-remove-wavelength")
                        onClicked: control.removeWavelengthAt(chip.index)
                    }
                }
                // qmllint enable unqualified
            }
            Item {
                width: control.inputOffered ? Math.max(control.inputFieldWidth, input.contentWidth + 8) : 0
                height: control.chipHeight
                visible: control.inputOffered

                TextInput {
                    id: input
                    objectName: "wavelengthTextInput"
                    anchors.fill: parent
                    verticalAlignment: TextInput.AlignVCenter
                    font: H.Theme.font.body
                    color: H.Theme.foreground
                    selectionColor: Material.accent
                    selectedTextColor: H.Theme.textColor(Material.accent)
                    inputMethodHints: Qt.ImhDigitsOnly
                    enabled: !control.readOnly
                    validator: IntValidator {
                        bottom: 0
                        top: 1000
                    }
                    onActiveFocusChanged: {
                        if (activeFocus) {
                            control.openSuggestions();
                        } else if (!control.inputOffered) {
                            clear();
                            // Hidden, it gives up the focus, so it cannot take it back when shown again.
                            focus = false;
                        }
                    }
                    Keys.onPressed: event => {
                        if (!control.inputOffered)
                            return;
                        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                            event.accepted = true;
                            control.commitTypedInput();
                        } else if (event.key === Qt.Key_Backspace && text === "" && control.chipCount > 0) {
                            event.accepted = true;
                            control.removeWavelengthAt(control.chipCount - 1);
                        } else if (event.key === Qt.Key_Escape) {
                            event.accepted = true;
                            popup.close();
                            if (control.focusTarget)
                                control.focusTarget.forceActiveFocus();
                        }
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: input.text === "" && control.chipCount === 0
                        text: "nm"
                        font: H.Theme.font.body
                        color: H.Theme.shadedForeground
                    }
                }
            }
        }
    }

    H.GlassPopup {
        id: popup
        objectName: "suggestionPopup"
        parent: frame
        y: frame.height + 8
        width: 320
        padding: 6
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

        contentItem: ColumnLayout {
            spacing: 0

            Text {
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.topMargin: 9
                Layout.bottomMargin: 8
                //% "Suggestions"
                text: qsTrId("wavelength-suggestions")
                font: H.Theme.font.body
                color: H.Theme.foreground
            }
            // The readers come and go, and their wavelengths show only while the popup does:
            // their rows sit in positioners, which let go of a removed row at once. Qt 6.4's
            // layouts keep it until they are next polished, which a closed popup's are not, and
            // read it again, deleted, when the popup is resized (as after a language switch).
            Column {
                Layout.fillWidth: true

                Repeater {
                    model: control.devicesModel

                    // qmllint disable unqualified
                    delegate: Item {
                        id: reader

                        required property var model
                        readonly property var device: model.device ?? null
                        property int descriptorRevision: 0
                        readonly property var wavelengths: {
                            descriptorRevision;
                            if (!popup.opened || !device)
                                return [];
                            const value = device.descriptor(Device.DF_AbsorbanceMeasurement);
                            return value ? value : [];
                        }
                        readonly property bool usable: control.deviceSupportsSelection(wavelengths)

                        objectName: "readerSuggestions"
                        width: parent ? parent.width : 0
                        height: visible ? readerRow.implicitHeight + 22 : 0
                        visible: popup.opened && wavelengths.length > 0
                        opacity: usable ? 1 : 0.4

                        Connections {
                            target: reader.device
                            function onDescriptorChanged(feature) {
                                if (feature === Device.DF_AbsorbanceMeasurement)
                                    ++reader.descriptorRevision;
                            }
                        }

                        RowLayout {
                            id: readerRow
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.leftMargin: 12
                            anchors.rightMargin: 12
                            anchors.topMargin: 11
                            spacing: 16

                            ColumnLayout {
                                Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                                Layout.topMargin: 5
                                Layout.fillWidth: true
                                Layout.minimumWidth: 80
                                spacing: 1

                                Text {
                                    Layout.fillWidth: true
                                    textFormat: Text.PlainText
                                    text: reader.model.name ?? ""
                                    font: H.Theme.font.body
                                    color: H.Theme.foreground
                                    elide: Text.ElideRight
                                }
                                Text {
                                    Layout.fillWidth: true
                                    textFormat: Text.PlainText
                                    text: reader.model.serial ?? ""
                                    font: H.Theme.font.small
                                    color: H.Theme.shadedForeground
                                    elide: Text.ElideRight
                                }
                            }
                            Column {
                                Layout.alignment: Qt.AlignTop | Qt.AlignRight
                                spacing: 7

                                Repeater {
                                    model: reader.wavelengths

                                    delegate: SuggestionPill {
                                        required property var modelData
                                        wavelength: modelData
                                        added: control.containsWavelength(control.selectedWavelengths, modelData)
                                        interactive: reader.usable
                                        visible: !control.isExcluded(modelData)
                                        onPicked: added ? control.removeWavelength(modelData)
                                                        : control.addWavelength(modelData)
                                    }
                                }
                            }
                        }
                    }
                    // qmllint enable unqualified
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.leftMargin: 6
                Layout.rightMargin: 6
                Layout.topMargin: 2
                Layout.preferredHeight: 1
                color: H.Theme.separator
            }
            Text {
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.topMargin: 10
                Layout.bottomMargin: 3
                //% "Or type a value and press Space or Enter · 200–1000 nm"
                text: qsTrId("wavelength-chip-input-hint")
                font: H.Theme.font.small
                color: H.Theme.shadedForeground
                wrapMode: Text.Wrap
            }
        }
    }

    // One wavelength a reader offers; the block adds it on a click, or removes it when it is chosen.
    component SuggestionPill: Rectangle {
        id: pill

        property int wavelength: 0
        property bool added: false
        property bool interactive: true

        signal picked

        objectName: "suggestionPill"
        implicitWidth: Math.max(88, pillLabel.implicitWidth + 32)
        implicitHeight: 32
        radius: 9
        border.width: 1
        border.color: !interactive ? H.Theme.subtleBorder : added ? H.Theme.accent
                      : pillHover.hovered ? H.Theme.inputBorder : H.Theme.subtleBorder
        color: added ? H.Theme.subtleShade(H.Theme.accent, pillHover.hovered && interactive ? 0.18 : 0.12)
                     : H.Theme.withAlpha(H.Theme.background, pillHover.hovered && interactive ? 0.85 : 0.55)

        Text {
            id: pillLabel
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: pill.wavelength + " nm"
            font: H.Theme.font.body
            color: pill.added ? H.Theme.accent : H.Theme.foreground
        }
        HoverHandler {
            id: pillHover
            cursorShape: pill.interactive ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
        TapHandler {
            enabled: pill.interactive
            onTapped: pill.picked()
        }
    }
}
