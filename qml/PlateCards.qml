import QtQuick
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The cards of both plate protocols; the components and the plate layout select in step.
ColumnLayout {
    id: plateCards

    property var protocol: null
    property bool analysisShown: true
    // Each card shows once the cards above it are complete, made and at rest: a card still being
    // made holds a reserved height and then takes its own, which would push the cards below it on.
    // The components card keeps its height while its editor is made.
    readonly property bool analysisDone: !analysisSlot.visible || analysisRest.settled
    readonly property bool componentsDone: analysisDone && (!componentsSlot.visible || componentsSlot.status === Loader.Ready)
    readonly property bool plateLayoutDone: componentsDone && (!plateLayoutSlot.visible || plateLayoutRest.settled)
    readonly property bool workflowDone: plateLayoutDone && (!workflowCard.visible || workflowRest.settled)
    readonly property bool complete: workflowDone && (!validationSlot.visible || validationRest.settled)

    spacing: H.Theme.spacing

    SectionSlot {
        id: analysisSlot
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
        visible: item !== null && section.shown !== false && plateCards.analysisDone
        protocol: plateCards.protocol
        file: "AssayComponentsSetup.qml"
    }
    // The plate layout section.
    SectionSlot {
        id: plateLayoutSlot
        objectName: "plateLayoutSlot"
        Layout.fillWidth: true
        visible: item !== null && section.shown !== false && plateCards.componentsDone
        protocol: plateCards.protocol
        file: "PlateLayoutSetup.qml"
    }
    CustomWorkflowSetup {
        id: workflowCard
        Layout.fillWidth: true
        visible: shown && plateCards.plateLayoutDone
        protocol: plateCards.protocol
    }
    SectionSlot {
        id: validationSlot
        objectName: "assayValidationSlot"
        Layout.fillWidth: true
        visible: item !== null && section.shown !== false && plateCards.workflowDone
        protocol: plateCards.protocol
        file: "AssayValidationSetup.qml"
    }

    SettledHeight {
        id: analysisRest
        target: analysisSlot
        active: analysisSlot.visible && analysisSlot.status === Loader.Ready
    }
    SettledHeight {
        id: plateLayoutRest
        target: plateLayoutSlot
        active: plateLayoutSlot.visible && plateLayoutSlot.status === Loader.Ready && !plateLayoutSlot.section.sectionLoading
    }
    SettledHeight {
        id: workflowRest
        target: workflowCard
        active: workflowCard.visible && !workflowCard.sectionLoading
    }
    SettledHeight {
        id: validationRest
        target: validationSlot
        active: validationSlot.visible && validationSlot.status === Loader.Ready && !validationSlot.section.sectionLoading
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
