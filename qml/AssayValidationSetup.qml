import QtQuick
import QtQuick.Layouts
import Ostrel.App

// The "Assay Validation" card: the protocol's validation criteria, built only while the protocol
// is settled.
ViewContainer {
    id: card

    property BaseProtocol protocol: null
    readonly property bool sectionActive: protocol !== null && !ProtocolController.protocolUiUpdating
    readonly property bool sectionLoading: ProtocolController.protocolUiUpdating
        || (sectionActive && section.status !== Loader.Ready && section.status !== Loader.Error)
    readonly property real reservedHeight: 220
    readonly property AssayValidationEditor editor: section.item as AssayValidationEditor

    Layout.fillWidth: true
    Layout.minimumHeight: sectionLoading ? reservedHeight + 80 : 0
    //% "Assay Validation"
    title: qsTrId("assay-validation")
    // Grown animated, the card would push the cards below it on from under the pointer.
    animateContentHeight: false
    // Whether the card shows, apart from its parents: a page that holds it in a slot follows it.
    readonly property bool shown: protocol !== null && !protocol.restriction_policy(Protocol.AssayValidation).hidden

    visible: shown

    SetupSectionLoader {
        id: section
        width: parent.width
        height: implicitHeight
        sectionActive: card.sectionActive
        sectionLoading: card.sectionLoading
        reservedHeight: card.reservedHeight
        asynchronous: true

        // qmllint disable unqualified
        sourceComponent: AssayValidationEditor {
            width: section.width
            protocol: card.protocol
            validationModel: card.sectionActive ? ProtocolController.validationModel : null
        }
        // qmllint enable unqualified
    }
}
