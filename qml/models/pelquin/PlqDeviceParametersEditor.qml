import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Devices
import Ostrel.Highlight as H

// The device parameters of a single-cuvette protocol: the wavelength, typed (200 to 1000 nm) or
// picked from what the listed readers offer; the measurement method with the blank; and the
// automatic start when a cuvette is inserted.
Item {
    id: editor

    property var protocol: null
    property Item focusTarget: null

    readonly property bool wavelengthHidden: protocol !== null && protocol.restriction_policy(Protocol.Wavelength).hidden
    readonly property bool wavelengthReadOnly: protocol !== null && protocol.restriction_policy(Protocol.Wavelength).read_only
    readonly property bool methodHidden: protocol !== null && protocol.restriction_policy(Protocol.MeasurementMethod).hidden
    readonly property bool autoHidden: protocol !== null && protocol.restriction_policy(Protocol.AutomaticMeasurement).hidden

    function writeWavelength(wavelength) {
        if (protocol)
            protocol.wavelength = wavelength;
    }
    function leaveField() {
        popup.close();
        if (focusTarget)
            focusTarget.forceActiveFocus();
    }

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: editor.width
        spacing: 20

        RowLayout {
            objectName: "wavelengthRow"
            visible: editor.protocol !== null && !editor.wavelengthHidden
            spacing: H.Theme.spacing

            Label {
                //% "Wavelength"
                text: qsTrId("wavelength")
                font: H.Theme.font.body
            }
            H.StoredTextField {
                id: wavelengthField
                objectName: "wavelengthField"
                Layout.preferredWidth: unitLabel.implicitWidth + 60
                rightPadding: unitLabel.implicitWidth + H.Theme.spacing
                horizontalAlignment: TextInput.AlignRight
                inputMethodHints: Qt.ImhDigitsOnly
                enabled: editor.protocol !== null && !editor.wavelengthReadOnly
                validator: IntValidator {
                    bottom: 200
                    top: 1000
                }
                stored: editor.protocol && editor.protocol.wavelength > 0 ? String(editor.protocol.wavelength) : ""
                onCommitted: text => editor.writeWavelength(parseInt(text, 10))
                Keys.onReturnPressed: event => {
                    event.accepted = false;
                    if (acceptableInput)
                        Qt.callLater(editor.leaveField);
                }
                Keys.onEnterPressed: event => {
                    event.accepted = false;
                    if (acceptableInput)
                        Qt.callLater(editor.leaveField);
                }
                onActiveFocusChanged: {
                    if (activeFocus) {
                        selectAll();
                        if (suggestions.count > 0)
                            popup.open();
                    } else {
                        const focused = Window.activeFocusItem;
                        if (!focused || focused.objectName !== "wavelengthSuggestionButton")
                            popup.close();
                    }
                }

                Label {
                    id: unitLabel
                    anchors.right: parent.right
                    anchors.rightMargin: H.Theme.spacing
                    anchors.baseline: parent.baseline
                    text: "nm"
                    font: H.Theme.font.body
                    color: H.Theme.shadedForeground
                }

                H.GlassPopup {
                    id: popup
                    objectName: "wavelengthSuggestionPopup"
                    y: wavelengthField.height + H.Theme.padding
                    padding: H.Theme.spacing
                    leftPadding: 20

                    // The readers come and go, and their wavelengths show only while the popup
                    // does: their rows sit in positioners, which let go of a removed row at once.
                    // Qt 6.4's layouts keep it until they are next polished, which a closed
                    // popup's are not, and read it again, deleted, when the popup opens at
                    // another size (as after a language switch).
                    contentItem: ColumnLayout {
                        spacing: H.Theme.padding

                        Label {
                            Layout.bottomMargin: -H.Theme.padding
                            text: qsTrId("wavelength-suggestions")
                            font: H.Theme.font.small
                            color: H.Theme.shadedForeground
                        }
                        Column {
                            spacing: H.Theme.padding

                            Repeater {
                                id: suggestions
                                model: ProtocolController.filteredDevices

                                // qmllint disable unqualified
                                delegate: ColumnLayout {
                                    id: reader

                                    required property var model
                                    required property int index
                                    readonly property var device: model.device ?? null
                                    property int descriptorRevision: 0
                                    readonly property var wavelengths: {
                                        descriptorRevision;
                                        if (!popup.visible || !device)
                                            return [];
                                        const value = device.descriptor(Device.DF_AbsorbanceMeasurement);
                                        return value ? value : [];
                                    }

                                    spacing: H.Theme.padding

                                    Connections {
                                        target: reader.device
                                        function onDescriptorChanged(feature) {
                                            if (feature === Device.DF_AbsorbanceMeasurement)
                                                ++reader.descriptorRevision;
                                        }
                                    }

                                    Item {
                                        Layout.fillWidth: true
                                        Layout.preferredHeight: 1
                                        visible: reader.index > 0

                                        H.Divider {
                                            gradiated: true
                                            width: parent.width + H.Theme.spacing
                                        }
                                    }
                                    RowLayout {
                                        spacing: H.Theme.spacing

                                        ColumnLayout {
                                            Layout.fillWidth: true
                                            spacing: 0

                                            Label {
                                                Layout.fillWidth: true
                                                textFormat: Text.PlainText
                                                text: reader.model.name ?? ""
                                                font: H.Theme.font.body
                                            }
                                            Label {
                                                textFormat: Text.PlainText
                                                text: reader.model.serial ?? ""
                                                font: H.Theme.font.body
                                                color: H.Theme.shadedForeground
                                            }
                                        }
                                        Row {
                                            spacing: H.Theme.spacing

                                            Repeater {
                                                model: reader.wavelengths

                                                delegate: H.Button {
                                                    required property var modelData

                                                    objectName: "wavelengthSuggestionButton"
                                                    height: 25
                                                    Material.accent: H.Theme.foreground
                                                    text: modelData + "nm"
                                                    onClicked: {
                                                        popup.close();
                                                        editor.writeWavelength(modelData);
                                                        editor.leaveField();
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                                // qmllint enable unqualified
                            }
                        }
                    }
                }
            }
            ProtocolWarning {
                isNew: editor.protocol !== null && editor.protocol.isNew
                protocolError: ProtocolController.currentProtocolError
                errorType: ProtocolError.NoWavelength
            }
        }
        H.Divider {
            gradiated: true
            visible: editor.protocol !== null && !editor.wavelengthHidden && !editor.methodHidden
        }
        MeasurementMethodEditor {
            Layout.fillWidth: true
            protocol: editor.protocol
            showWithBlank: true
            visible: editor.protocol !== null && !editor.methodHidden
        }
        H.Divider {
            gradiated: true
            visible: editor.protocol !== null && !editor.wavelengthHidden && !editor.methodHidden && !editor.autoHidden
        }
        AutomaticMeasurementRow {
            Layout.fillWidth: true
            protocol: editor.protocol
            useSwitch: true
            //% "The measurement triggers automatically when a cuvette is inserted into the device."
            helpText: qsTrId("help-auto-measure")
        }
    }
}
