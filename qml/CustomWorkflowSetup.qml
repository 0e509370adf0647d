import QtQuick
import QtQuick.Layouts
import Ostrel.App

// The "Workflow" card: the protocol's steps, between which the user adds steps of their own. Its
// editor exists only while the protocol is settled.
ViewContainer {
    id: card

    property var protocol: null
    readonly property bool sectionActive: protocol !== null && !ProtocolController.protocolUiUpdating
    readonly property bool sectionLoading: ProtocolController.protocolUiUpdating
        || (sectionActive && sectionLoader.status !== Loader.Ready && sectionLoader.status !== Loader.Error)
    readonly property real reservedHeight: 280

    objectName: "customWorkflowCard"
    //% "Workflow"
    title: qsTrId("protocol-custom-workflow")
    // Grown animated, the card would push the cards below it on from under the pointer.
    animateContentHeight: false
    // Whether the card shows, apart from the cards above it: a page shows it below complete cards.
    readonly property bool shown: protocol !== null && !protocol.restriction_policy(Protocol.CustomWorkflow).hidden

    visible: shown
    Layout.minimumHeight: sectionLoading ? reservedHeight + 80 : 0

    SetupSectionLoader {
        id: sectionLoader
        sectionActive: card.sectionActive
        sectionLoading: card.sectionLoading
        reservedHeight: card.reservedHeight
        asynchronous: true
        // Qt 6.4's qmllint reads the ids of this file as unqualified inside nested components.
        // qmllint disable unqualified
        sourceComponent: CustomWorkflowEditor {
            protocol: card.protocol
            stepsModel: card.sectionActive ? ProtocolController.workflow_steps_model : null
        }
        // qmllint enable unqualified
    }
}
