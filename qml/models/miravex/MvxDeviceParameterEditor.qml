import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The device parameters of a 96-well fluorescence protocol: filter set, integration time
// (presets or a number of milliseconds), readout orientation, measurement method and automatic
// measurement. Opening a protocol changes nothing in it: the controller gives a new protocol its
// filter set, and one that comes without (an older file) shows no choice until the user picks one.
Item {
    id: editor

    property var protocol: null
    // Taken like the other device-parameter editors; nothing here hands the focus on.
    property Item focusTarget: null

    readonly property bool customIntegrationTime: integrationBox.currentIndex === 3
    readonly property var filterSetModel: [
        //% "Green Channel"
        { displayName: qsTrId("mvx-filter-set-green-channel"), wavelengthString: "Ex 426-498 nm, Em 507-584 nm",
          excitation_lower: 426, excitation_upper: 498, measurement_lower: 507, measurement_upper: 584 }
    ]
    readonly property var integrationPresets: [
        //% "Rapid"
        { text: qsTrId("integration-preset-rapid"), value: 100 },
        //% "Sensitive"
        { text: qsTrId("integration-preset-sensitive"), value: 2000 },
        //% "Ultra-sensitive"
        { text: qsTrId("integration-time-ultra-sensitive"), value: 20000 },
        //% "Custom"
        { text: qsTrId("mvx-integration-time-custom"), value: -1 }
    ]
    readonly property bool filterHidden: hidden(Protocol.FilterSet)
    readonly property bool integrationHidden: hidden(Protocol.FluorescenceIntegrationTime)
    readonly property bool orientationHidden: hidden(Protocol.ReadoutOrientation)
    readonly property bool methodHidden: hidden(Protocol.MeasurementMethod)
    readonly property bool autoHidden: hidden(Protocol.AutomaticMeasurement)
    // The labels' column, as wide as the widest of them, so that the selectors start level.
    readonly property real labelWidth: Math.max(filterLabel.implicitWidth, integrationLabel.implicitWidth,
                                                customLabel.implicitWidth, orientationLabel.implicitWidth)

    function hidden(key) {
        return protocol !== null && protocol.restriction_policy(key).hidden;
    }
    function readOnly(key) {
        return protocol !== null && protocol.restriction_policy(key).read_only;
    }
    function filterSetMatches(modelEntry, protocolFilterSet) {
        return !!modelEntry && !!protocolFilterSet
            && modelEntry.excitation_lower === protocolFilterSet.excitation_lower
            && modelEntry.excitation_upper === protocolFilterSet.excitation_upper
            && modelEntry.measurement_lower === protocolFilterSet.measurement_lower
            && modelEntry.measurement_upper === protocolFilterSet.measurement_upper;
    }
    function applyFilterSet(entry) {
        protocol.set_filter_set(entry.excitation_lower, entry.excitation_upper, entry.measurement_lower,
                                entry.measurement_upper);
    }
    function filterSetIndex() {
        if (!protocol || protocol.filterSets.length === 0)
            return -1;
        for (let i = 0; i < filterSetModel.length; ++i) {
            if (filterSetMatches(filterSetModel[i], protocol.filterSets[0]))
                return i;
        }
        return -1;
    }
    function integrationIndex() {
        if (!protocol)
            return -1;
        for (let i = 0; i < 3; ++i) {
            if (integrationPresets[i].value === protocol.integrationTime)
                return i;
        }
        return 3;
    }

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: editor.width
        spacing: H.Theme.spacing

        RowLayout {
            objectName: "filterSetRow"
            visible: editor.protocol !== null && !editor.filterHidden
            spacing: H.Theme.spacing

            Label {
                id: filterLabel
                Layout.preferredWidth: editor.labelWidth
                //% "Filter Set"
                text: qsTrId("mvx-filter-set")
                font: H.Theme.font.body
            }
            H.ComboBox {
                id: filterBox
                objectName: "filterSetBox"
                Layout.preferredWidth: 260
                model: editor.filterSetModel
                textRole: "displayName"
                secondaryTextRole: "wavelengthString"
                enabled: !editor.readOnly(Protocol.FilterSet)
                onActivated: index => {
                    if (editor.protocol && index >= 0)
                        editor.applyFilterSet(editor.filterSetModel[index]);
                }

                Binding on currentIndex {
                    delayed: true
                    when: editor.visible && editor.protocol !== null
                    value: editor.filterSetIndex()
                }
            }
        }
        RowLayout {
            objectName: "integrationTimeRow"
            visible: editor.protocol !== null && !editor.integrationHidden
            spacing: H.Theme.spacing

            Label {
                id: integrationLabel
                Layout.preferredWidth: editor.labelWidth
                //% "Integration Time"
                text: qsTrId("mvx-integration-time")
                font: H.Theme.font.body
            }
            H.ComboBox {
                id: integrationBox
                objectName: "integrationTimeBox"
                Layout.preferredWidth: 260
                model: editor.integrationPresets
                textRole: "text"
                valueRole: "value"
                enabled: !editor.readOnly(Protocol.FluorescenceIntegrationTime)
                onActivated: index => {
                    if (editor.protocol && index >= 0 && index < 3)
                        editor.protocol.integrationTime = editor.integrationPresets[index].value;
                }

                Binding on currentIndex {
                    delayed: true
                    when: editor.visible && editor.protocol !== null
                    value: editor.integrationIndex()
                }
            }
        }
        RowLayout {
            objectName: "customIntegrationRow"
            visible: editor.customIntegrationTime && editor.protocol !== null && !editor.integrationHidden
            spacing: H.Theme.spacing

            Label {
                id: customLabel
                Layout.preferredWidth: editor.labelWidth
                //% "Integration Time (ms)"
                text: qsTrId("mvx-integration-time-ms")
                font: H.Theme.font.body
            }
            H.StoredTextField {
                id: customField
                objectName: "customIntegrationField"
                Layout.preferredWidth: 80
                horizontalAlignment: TextInput.AlignRight
                inputMethodHints: Qt.ImhDigitsOnly
                enabled: !editor.readOnly(Protocol.FluorescenceIntegrationTime)
                validator: IntValidator {
                    bottom: 1
                    top: 65535
                }
                stored: editor.protocol ? String(editor.protocol.integrationTime) : ""
                onCommitted: text => {
                    if (editor.protocol)
                        editor.protocol.integrationTime = parseInt(text, 10);
                }
            }
        }
        RowLayout {
            objectName: "orientationRow"
            visible: editor.protocol !== null && !editor.orientationHidden
            spacing: H.Theme.spacing

            Label {
                id: orientationLabel
                Layout.preferredWidth: editor.labelWidth
                //% "Readout Orientation"
                text: qsTrId("mvx-readout-orientation")
                font: H.Theme.font.body
            }
            H.ComboBox {
                id: orientationBox
                objectName: "orientationBox"
                Layout.preferredWidth: 260
                textRole: "text"
                valueRole: "value"
                enabled: !editor.readOnly(Protocol.ReadoutOrientation)
                model: [
                    //% "Auto"
                    { text: qsTrId("workflow-orientation-auto"), value: 0 },
                    //% "Top Readout"
                    { text: qsTrId("workflow-orientation-top"), value: 1 },
                    //% "Bottom Readout"
                    { text: qsTrId("workflow-orientation-bottom"), value: 2 }
                ]
                onActivated: index => {
                    if (editor.protocol && index >= 0)
                        editor.protocol.orientation = valueAt(index);
                }

                Binding on currentIndex {
                    delayed: true
                    when: editor.visible && editor.protocol !== null
                    value: orientationBox.count > 0 && editor.protocol
                           ? orientationBox.indexOfValue(Number(editor.protocol.orientation)) : -1
                }
            }
        }
        H.Divider {
            gradiated: true
            visible: editor.protocol !== null && !editor.methodHidden
                     && (!editor.filterHidden || !editor.integrationHidden || !editor.orientationHidden)
        }
        MeasurementMethodEditor {
            Layout.fillWidth: true
            protocol: editor.protocol
            showWithBlank: false
            visible: editor.protocol !== null && !editor.methodHidden
        }
        H.Divider {
            gradiated: true
            visible: editor.protocol !== null && !editor.methodHidden && !editor.autoHidden
        }
        AutomaticMeasurementRow {
            Layout.fillWidth: true
            protocol: editor.protocol
            helpText: qsTrId("plate-help-auto-measure")
        }
    }
}
