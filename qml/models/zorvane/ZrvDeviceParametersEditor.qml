import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Devices
import Ostrel.Highlight as H

// The device parameters of a 96-well absorbance protocol: signal and reference wavelengths as
// chips, the measurement method, rapid and automatic measurement. The chip inputs and the
// protocol are kept in step both ways: the user's lists are written at once, and what the
// protocol reports is pushed back without being written again.
Item {
    id: editor

    property var protocol: null
    property Item focusTarget: null

    readonly property bool wavelengthReadOnly: protocol !== null && protocol.restriction_policy(Protocol.Wavelength).read_only
    readonly property bool wavelengthHidden: protocol !== null && protocol.restriction_policy(Protocol.Wavelength).hidden
    readonly property bool methodHidden: protocol !== null && protocol.restriction_policy(Protocol.MeasurementMethod).hidden
    readonly property bool methodReadOnly: protocol !== null && protocol.restriction_policy(Protocol.MeasurementMethod).read_only
    readonly property bool autoHidden: protocol !== null && protocol.restriction_policy(Protocol.AutomaticMeasurement).hidden
    readonly property bool autoReadOnly: protocol !== null && protocol.restriction_policy(Protocol.AutomaticMeasurement).read_only
    readonly property bool showReferenceRow: protocol !== null && !wavelengthHidden && signalInput.chipCount <= 1
    readonly property int availableWavelengthCount: uniqueWavelengths.length
    readonly property var signalWavelengths: signalInput.selectedWavelengths
    readonly property int referenceWavelength: protocol ? protocol.reference_wavelength : -1
    readonly property var allConfiguredWavelengths: {
        const all = [];
        const signals = signalWavelengths || [];
        for (let i = 0; i < signals.length; ++i)
            all.push(signals[i]);
        if (referenceWavelength > 0 && !signalInput.containsWavelength(all, referenceWavelength))
            all.push(referenceWavelength);
        return all;
    }
    property var uniqueWavelengths: []

    function pushSignal() {
        const stored = protocol && protocol.wavelengths ? protocol.wavelengths : [];
        const positive = [];
        for (let i = 0; i < stored.length; ++i) {
            if (stored[i] > 0)
                positive.push(stored[i]);
        }
        if (!signalInput.listsEqual(positive, signalInput.selectedWavelengths))
            signalInput.selectedWavelengths = positive;
    }
    function pushReference() {
        const reference = protocol ? protocol.reference_wavelength : -1;
        const list = reference > 0 ? [reference] : [];
        if (!referenceInput.listsEqual(list, referenceInput.selectedWavelengths))
            referenceInput.selectedWavelengths = list;
    }
    function rebuildReaderWavelengths() {
        const unique = [];
        for (let i = 0; i < readerWavelengths.count; ++i) {
            const entry = readerWavelengths.itemAt(i);
            const list = entry ? entry.wavelengths : [];
            for (let j = 0; j < list.length; ++j) {
                if (list[j] > 0 && unique.indexOf(list[j]) < 0)
                    unique.push(list[j]);
            }
        }
        uniqueWavelengths = unique;
    }

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    onProtocolChanged: {
        pushSignal();
        pushReference();
    }
    Component.onCompleted: {
        pushSignal();
        pushReference();
    }

    Connections {
        target: editor.protocol
        function onWavelengths_changed() {
            editor.pushSignal();
        }
        function onReference_wavelength_changed() {
            editor.pushReference();
        }
    }

    // The wavelengths of every listed reader, for the largest number of signal wavelengths.
    Repeater {
        id: readerWavelengths
        model: ProtocolController.filteredDevices
        onCountChanged: editor.rebuildReaderWavelengths()

        // qmllint disable unqualified
        delegate: Item {
            id: reader

            required property var model
            readonly property var device: model.device ?? null
            property int descriptorRevision: 0
            readonly property var wavelengths: {
                descriptorRevision;
                const value = device ? device.descriptor(Device.DF_AbsorbanceMeasurement) : null;
                return value ? value : [];
            }

            width: 0
            height: 0
            visible: false
            onWavelengthsChanged: editor.rebuildReaderWavelengths()
            Component.onCompleted: editor.rebuildReaderWavelengths()

            Connections {
                target: reader.device
                function onDescriptorChanged(feature) {
                    if (feature === Device.DF_AbsorbanceMeasurement)
                        ++reader.descriptorRevision;
                }
            }
        }
        // qmllint enable unqualified
    }

    ColumnLayout {
        id: column
        width: editor.width
        spacing: 20

        ColumnLayout {
            objectName: "wavelengthBlock"
            visible: editor.protocol !== null && !editor.wavelengthHidden
            spacing: H.Theme.spacing

            RowLayout {
                spacing: H.Theme.spacing

                Label {
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 9
                    Layout.preferredWidth: Math.max(implicitWidth, referenceLabel.implicitWidth)
                    //% "Signal Wavelength"
                    text: qsTrId("signal-wavelength")
                    font: H.Theme.font.body
                }
                WavelengthChipInput {
                    id: signalInput
                    objectName: "signalWavelengthInput"
                    Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                    Layout.preferredWidth: implicitWidth
                    Layout.preferredHeight: implicitHeight
                    minimumVisibleChipSlots: 4
                    maximumCount: editor.availableWavelengthCount
                    readOnly: editor.wavelengthReadOnly
                    excludeWavelengths: editor.referenceWavelength > 0 ? [editor.referenceWavelength] : []
                    compatibilityWavelengths: editor.allConfiguredWavelengths
                    focusTarget: editor.focusTarget
                    onWavelengthsEdited: wavelengths => {
                        if (editor.protocol)
                            editor.protocol.wavelengths = wavelengths;
                    }
                }
                ProtocolWarning {
                    Layout.alignment: Qt.AlignTop
                    isNew: editor.protocol !== null && editor.protocol.isNew
                    protocolError: ProtocolController.currentProtocolError
                    errorType: ProtocolError.NoWavelength
                }
                ProtocolWarning {
                    Layout.alignment: Qt.AlignTop
                    isNew: editor.protocol !== null && editor.protocol.isNew
                    protocolError: ProtocolController.currentProtocolError
                    errorType: ProtocolError.DuplicateSignalWavelength
                }
            }
            RowLayout {
                objectName: "referenceRow"
                visible: editor.showReferenceRow
                spacing: H.Theme.spacing

                Label {
                    id: referenceLabel
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 9
                    //% "Reference Wavelength"
                    text: qsTrId("reference-wavelength")
                    font: H.Theme.font.body
                }
                WavelengthChipInput {
                    id: referenceInput
                    objectName: "referenceWavelengthInput"
                    Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                    Layout.preferredWidth: implicitWidth
                    Layout.preferredHeight: implicitHeight
                    maximumCount: 1
                    manualInputWhenEmptyOnly: true
                    readOnly: editor.wavelengthReadOnly
                    excludeWavelengths: editor.signalWavelengths
                    compatibilityWavelengths: editor.allConfiguredWavelengths
                    focusTarget: editor.focusTarget
                    onWavelengthsEdited: wavelengths => {
                        if (editor.protocol)
                            editor.protocol.reference_wavelength = wavelengths.length > 0 ? wavelengths[0] : -1;
                    }
                }
                ProtocolWarning {
                    Layout.alignment: Qt.AlignTop
                    isNew: editor.protocol !== null && editor.protocol.isNew
                    protocolError: ProtocolController.currentProtocolError
                    errorType: ProtocolError.SignalEqualsReference
                }
            }
        }
        H.Divider {
            gradiated: true
            visible: editor.protocol !== null && !editor.wavelengthHidden && !editor.methodHidden
        }
        MeasurementMethodEditor {
            Layout.fillWidth: true
            protocol: editor.protocol
            showWithBlank: false
            visible: editor.protocol !== null && !editor.methodHidden
        }
        GridLayout {
            id: rapidGrid
            objectName: "rapidMeasurementGrid"
            Layout.fillWidth: true
            visible: editor.protocol !== null && editor.protocol.measurementMethod === Protocol.Kinetic && !editor.methodHidden
            enabled: !editor.methodReadOnly
            columns: 2
            columnSpacing: H.Theme.spacing
            rowSpacing: 0

            H.CheckBox {
                id: rapidBox
                objectName: "rapidMeasurementBox"
                onToggled: {
                    if (editor.protocol)
                        editor.protocol.rapidMeasurement = checked;
                }

                Binding on checked {
                    when: rapidGrid.visible
                    value: editor.protocol !== null && editor.protocol.rapidMeasurement
                }
            }
            RowLayout {
                spacing: H.Theme.spacing

                Label {
                    //% "Rapid Measurement"
                    text: qsTrId("workflow-enable-rapid-measurements")
                    font: H.Theme.font.body
                }
                Label {
                    visible: rapidBox.checked
                    //% "Specifications may be affected."
                    text: qsTrId("warning-rapid-measurements-accuracy")
                    font: H.Theme.font.body
                    color: H.Theme.warningForeground
                }
            }
            Item {
                Layout.preferredWidth: 1
            }
            Label {
                Layout.fillWidth: true
                //% "Measure the entire plate in only 3 seconds."
                text: qsTrId("workflow-rapid-measurements-description")
                font: H.Theme.font.small
                color: H.Theme.shadedForeground
                wrapMode: Text.Wrap
            }
        }
        H.Divider {
            gradiated: true
            visible: editor.protocol !== null && !editor.methodHidden && !editor.autoHidden
        }
        AutomaticMeasurementRow {
            Layout.fillWidth: true
            protocol: editor.protocol
            //% "The measurement triggers automatically when a plate is inserted into the device."
            helpText: qsTrId("plate-help-auto-measure")
        }
    }
}
