import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The card heading an assay: the protocol's name as title (its supplier's logo beside it when the
// protocol is verified), the result's name to edit, and, folded away at first, the assay's meta
// data in sections.
ViewContainer {
    id: synopsis

    required property var assay
    // The user is at the result's name: a list sorted by date holds still under their typing.
    readonly property bool editingName: nameField.activeFocus

    readonly property real defaultTopContentPadding: 30
    readonly property real protocolLogoTopContentPadding: -40
    readonly property real protocolLogoHeight: 50
    readonly property real protocolLogoWidth: 2 * protocolLogoHeight
    readonly property var protocol: assay ? assay.protocol : null
    readonly property bool showProtocolLogo: protocol !== null && protocol.verified
        && !protocol.restriction_policy(Protocol.Logo).hidden && logo.has_image

    // Only the pieces the model marks as ids are translated: a name, a serial number or an
    // imported text shows as it is, even when it spells an id.
    function valueText(pieces) {
        return pieces.map(piece => piece.id ? qsTrId(piece.text) : piece.text).join("");
    }

    // The protocol's name as it is: the protocol made for a readout without a stored one has the
    // empty name, and the card then no title. Only a missing protocol has a word in its place.
    title: assay && protocol ? H.UserText.shown(protocol.name) : qsTrId("untitled-result-name")
    collapsible: true
    collapsed: true
    collapseTarget: metaDataList
    topContentPadding: showProtocolLogo ? protocolLogoTopContentPadding : defaultTopContentPadding

    ColumnLayout {
        id: content

        spacing: synopsis.defaultTopContentPadding - synopsis.protocolLogoTopContentPadding
                 - synopsis.protocolLogoHeight

        RowLayout {
            objectName: "protocolLogoRow"
            Layout.fillWidth: true
            visible: synopsis.showProtocolLogo
            spacing: 0

            H.Spacer {
                Layout.preferredHeight: 1
            }
            H.ImageItem {
                id: logo
                objectName: "protocolLogo"
                Layout.preferredWidth: synopsis.protocolLogoWidth
                Layout.preferredHeight: synopsis.protocolLogoHeight
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter

                // Without a protocol the item goes back to holding no image. (The tools do not
                // know the image type.)
                // qmllint disable property
                Binding on image {
                    when: synopsis.protocol !== null
                    value: synopsis.protocol ? synopsis.protocol.logo : undefined
                    restoreMode: Binding.RestoreBindingOrValue
                }
                // qmllint enable property
            }
            Item {
                Layout.preferredWidth: 2 * H.Theme.spacing
            }
        }

        // The name is stored once the typing pauses, and when the field is left, into the result it
        // was typed for: another result shown meanwhile gets nothing of it.
        H.StoredTextField {
            id: nameField
            objectName: "assayNameField"

            property var typedFor: null

            Layout.fillWidth: true
            Layout.topMargin: 10
            //% "Result Name"
            placeholderText: qsTrId("assay-name")
            userName: true
            // The result stays as a readout waiting for the retry after a device error left it.
            readOnly: !!synopsis.assay && synopsis.assay.workflowState === BaseAssay.Error
            stored: synopsis.assay ? synopsis.assay.name : ""
            onTextEdited: {
                if (nameField.typedFor === null)
                    nameField.typedFor = synopsis.assay;
                pause.restart();
            }
            onCommitted: text => {
                if (nameField.typedFor)
                    nameField.typedFor.name = text;
            }
            onStoredChanged: {
                // Another result: what was typed for the one before goes to it first.
                if (nameField.edited && nameField.typedFor !== synopsis.assay)
                    nameField.finish();
            }
            onEditedChanged: {
                if (!nameField.edited) {
                    pause.stop();
                    nameField.typedFor = null;
                }
            }

            Timer {
                id: pause
                interval: 600
                onTriggered: nameField.finish()
            }
        }

        // A run that ended early, or is still going, says so above everything that can be folded.
        RowLayout {
            id: completenessNote

            readonly property bool running: !!synopsis.assay && synopsis.assay.completeness === BaseAssay.InProgress
            readonly property color color: running ? H.Theme.shadedForeground : H.Theme.warningForeground

            objectName: "completenessNote"
            Layout.fillWidth: true
            Layout.topMargin: 10
            visible: completenessLabel.text !== ""
            spacing: H.Theme.spacing

            H.Icon {
                name: completenessNote.running ? "clock-clockwise" : "warning-circle"
                weight: completenessNote.running ? H.Icon.Regular : H.Icon.Fill
                color: completenessNote.color
            }
            Label {
                id: completenessLabel
                objectName: "completenessText"
                Layout.fillWidth: true
                text: synopsis.assay ? synopsis.assay.completenessText : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: completenessNote.color
            }
        }

        ListView {
            id: metaDataList
            objectName: "metaDataList"
            // As wide as the card lets it be, up to a width that keeps names and values together.
            Layout.fillWidth: true
            Layout.maximumWidth: 600
            Layout.preferredHeight: contentHeight
            Layout.topMargin: 25 - content.spacing
            interactive: false
            // No highlight: else the view's empty highlight item eases after the first row's width
            // whenever the card is laid out anew, and every step of it has the window drawn again.
            highlightFollowsCurrentItem: false
            spacing: H.Theme.padding
            model: synopsis.assay ? synopsis.assay.metaData : null

            section.property: "section"
            section.criteria: ViewSection.FullString
            section.delegate: Item {
                width: ListView.view.width
                height: H.Theme.padding

                H.Divider {
                    anchors.top: parent.top
                    width: parent.width
                    gradiated: true
                }
            }

            // qmllint disable unqualified
            delegate: RowLayout {
                id: metaRow

                required property string name
                required property string value
                required property var pieces
                required property int kind

                width: ListView.view.width
                spacing: H.Theme.spacing

                Label {
                    text: qsTrId(metaRow.name)
                    textFormat: Text.PlainText
                    color: H.Theme.shadedForeground
                }
                H.Icon {
                    visible: metaRow.kind === MetaDataModel.Check
                    name: "check-circle"
                }
                H.Icon {
                    visible: metaRow.kind === MetaDataModel.Infinity
                    name: "infinity"
                }
                Label {
                    objectName: "metaValue"
                    Layout.fillWidth: true
                    visible: metaRow.kind === MetaDataModel.Text || metaRow.value !== ""
                    text: synopsis.valueText(metaRow.pieces)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
            }
            // qmllint enable unqualified
        }
    }
}
