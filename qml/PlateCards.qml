import QtQuick
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The cards of both plate protocols; the components and the plate layout select in step.
ColumnLayout {
    id: plateCards

    property var protocol: null
    property bool analysisShown: true

    spacing: H.Theme.spacing

    SectionSlot {
        objectName: "analysisSlot"
        Layout.fillWidth: true
        visible: plateCards.analysisShown && item !== null && section.shown
        protocol: plateCards.protocol
        file: "AnalysisSetup.qml"
    }
    // The assay components section.
    SectionSlot {
        id: componentsSlot
        objectName: "assayComponentsSlot"
        Layout.fillWidth: true
        protocol: plateCards.protocol
        file: "AssayComponentsSetup.qml"
    }
    // The plate layout section.
    SectionSlot {
        id: plateLayoutSlot
        objectName: "plateLayoutSlot"
        Layout.fillWidth: true
        protocol: plateCards.protocol
        file: "PlateLayoutSetup.qml"
    }
    CustomWorkflowSetup {
        Layout.fillWidth: true
        protocol: plateCards.protocol
    }
    SectionSlot {
        objectName: "assayValidationSlot"
        Layout.fillWidth: true
        protocol: plateCards.protocol
        file: "AssayValidationSetup.qml"
    }

    // The selection bridge; it rests while the protocol is being switched.
    Connections {
        target: componentsSlot.item
        ignoreUnknownSignals: true
        function onCurrentComponentUuidChanged() {
            if (!ProtocolController.protocolUiUpdating && plateLayoutSlot.item)
                plateLayoutSlot.section.selectComponent(componentsSlot.section.currentComponentUuid);
        }
    }
    Connections {
        target: plateLayoutSlot.item
        ignoreUnknownSignals: true
        function onSelectedComponentUuidChanged() {
            if (!ProtocolController.protocolUiUpdating && componentsSlot.item)
                componentsSlot.section.selectComponentByUuid(plateLayoutSlot.section.selectedComponentUuid);
        }
    }
}
