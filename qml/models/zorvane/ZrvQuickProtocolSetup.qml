import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Devices
import Ostrel.Highlight as H

// A readout without a stored protocol on a 96-well absorbance reader: the signal and an optional
// reference wavelength among those the reader offers, and the measurement method. The protocol
// is named from these choices.
ViewContainer {
    id: card

    property var device: null
    // A ZorvaneProtocol.
    property var protocol: null
    property ProtocolError protocolError: ReadoutController.currentProtocolError
    property var offeredWavelengths: []
    readonly property bool isNew: protocol !== null && protocol.isNew

    function refresh() {
        const value = device ? device.descriptor(Device.DF_AbsorbanceMeasurement) : null;
        const offered = [];
        if (value) {
            for (let i = 0; i < value.length; ++i)
                offered.push(value[i]);
        }
        const signals = protocol && protocol.wavelengths ? protocol.wavelengths : [];
        const signalPosition = signals.length > 0 ? offered.indexOf(signals[0]) : -1;
        const reference = protocol ? protocol.reference_wavelength : -1;
        const referencePosition = reference >= 0 ? offered.indexOf(reference) : -1;
        offeredWavelengths = offered;
        signalBar.currentIndex = signalPosition;
        referenceBar.currentIndex = referencePosition;
        noReferenceBar.currentIndex = reference < 0 ? 0 : -1;
    }
    function rename() {
        if (!protocol)
            return;
        //% "Absorbance"
        const parts = [qsTrId("absorbance")];
        const signals = protocol.wavelengths || [];
        if (signals.length > 0)
            parts.push(signals[0] + "nm");
        if (protocol.reference_wavelength >= 0)
            parts.push("- " + protocol.reference_wavelength + "nm");
        parts.push(protocol.measurementMethod === Protocol.Kinetic ? qsTrId("measurement-method-kinetic")
                                                                    : qsTrId("measurement-method-endpoint"));
        protocol.name = parts.join(" ");
    }

    objectName: "quickProtocolSetup"
    onDeviceChanged: refresh()
    onProtocolChanged: refresh()
    Component.onCompleted: refresh()

    Connections {
        target: card.device
        function onDescriptorChanged(feature) {
            if (feature === Device.DF_AbsorbanceMeasurement)
                card.refresh();
        }
    }

    ColumnLayout {
        spacing: 20

        RowLayout {
            spacing: H.Theme.spacing

            Label {
                Layout.preferredWidth: Math.max(implicitWidth, referenceLabel.implicitWidth)
                //% "Signal Wavelength"
                text: qsTrId("signal-wavelength")
                font: H.Theme.font.body
            }
            H.SelectionBar {
                id: signalBar
                objectName: "signalWavelengthBar"
                model: card.offeredWavelengths
                dividers: true
                onActivated: index => {
                    if (!card.protocol)
                        return;
                    card.protocol.wavelengths = [card.offeredWavelengths[index]];
                    card.rename();
                }
            }
            Label {
                Layout.leftMargin: 5 - H.Theme.spacing
                text: "nm"
                font: H.Theme.font.body
            }
            ProtocolWarning {
                isNew: card.isNew
                protocolError: card.protocolError
                errorType: ProtocolError.NoWavelength
            }
        }
        RowLayout {
            spacing: H.Theme.spacing

            Label {
                id: referenceLabel
                //% "Reference Wavelength"
                text: qsTrId("reference-wavelength")
                font: H.Theme.font.body
            }
            H.SelectionBar {
                id: referenceBar
                objectName: "referenceWavelengthBar"
                model: card.offeredWavelengths
                dividers: true
                onActivated: index => {
                    if (!card.protocol)
                        return;
                    noReferenceBar.currentIndex = -1;
                    card.protocol.reference_wavelength = card.offeredWavelengths[index];
                    card.rename();
                }
            }
            Label {
                Layout.leftMargin: 5 - H.Theme.spacing
                text: "nm"
                font: H.Theme.font.body
            }
            H.SelectionBar {
                id: noReferenceBar
                objectName: "noReferenceBar"
                //% "None"
                model: [qsTrId("no-reference-wavelength")]
                currentIndex: 0
                onActivated: index => {
                    if (!card.protocol)
                        return;
                    referenceBar.currentIndex = -1;
                    card.protocol.reference_wavelength = -1;
                    card.rename();
                }
            }
        }
        ProtocolWarning {
            isNew: card.isNew
            protocolError: card.protocolError
            errorType: ProtocolError.SignalEqualsReference
        }
        MeasurementMethodEditor {
            Layout.fillWidth: true
            protocol: card.protocol
            visible: card.protocol !== null && !card.protocol.restriction_policy(Protocol.MeasurementMethod).hidden
        }
    }
}
