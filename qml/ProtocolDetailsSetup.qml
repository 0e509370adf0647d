import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The "Protocol Details" card: name, favourite star, supplier logo and name, description, manual
// link, the verification line and the time of the last change. Each field follows its
// restriction key: hidden hides it, read-only disables it.
Item {
    id: details

    property var protocol: null

    function policy(key) {
        return protocol ? protocol.restriction_policy(key) : null;
    }
    function hidden(key) {
        const p = policy(key);
        return p !== null && p.hidden;
    }
    function readOnly(key) {
        const p = policy(key);
        return p !== null && p.read_only;
    }

    // The manual as the browser opens it: only web addresses; a bare host and path becomes an
    // https address, any other scheme opens nothing.
    function manualUrl(link) {
        const text = String(link).trim();
        if (text === "")
            return "";
        const scheme = text.indexOf("://") < 0 ? "" : text.substring(0, text.indexOf("://")).toLowerCase();
        if (scheme === "")
            return "https://" + text;
        return scheme === "http" || scheme === "https" ? text : "";
    }
    function openManual() {
        const url = manualUrl(protocol ? protocol.manual_link : "");
        if (url !== "")
            Qt.openUrlExternally(url);
    }

    readonly property bool verified: protocol !== null && protocol.verified
    readonly property bool logoShown: protocol !== null && !hidden(Protocol.Logo)

    implicitHeight: Math.max(320, card.implicitHeight)
    implicitWidth: card.implicitWidth

    ViewContainer {
        id: card
        objectName: "protocolDetailsCard"
        anchors.fill: parent
        //% "Protocol Details"
        title: qsTrId("protocol-details")
        animateContentHeight: false
        topContentPadding: details.logoShown ? -45 : details.verified ? 10 : (title !== "" ? 30 : 0)

        ColumnLayout {
            spacing: H.Theme.spacing

            RowLayout {
                Layout.fillWidth: true
                spacing: 0

                ColumnLayout {
                    Layout.alignment: Qt.AlignBottom | Qt.AlignLeft
                    spacing: 0

                    RowLayout {
                        objectName: "verificationLine"
                        visible: details.verified
                        spacing: 0

                        Label {
                            textFormat: Text.PlainText
                            //% "Verified by"
                            text: qsTrId("protocol-verified-by") + " "
                            font: H.Theme.font.body
                            color: H.Theme.shadedForeground
                        }
                        Label {
                            textFormat: Text.PlainText
                            text: details.protocol ? details.protocol.supplier : ""
                            font: H.Theme.font.body
                            color: H.Theme.shadedForeground
                        }
                        Item {
                            Layout.preferredWidth: H.Theme.padding
                        }
                        H.Icon {
                            name: "seal-check"
                            weight: H.Icon.Fill
                            size: 18
                            color: details.protocol && details.protocol.verificationColor !== ""
                                   ? details.protocol.verificationColor : H.Theme.accent
                        }
                    }
                    Item {
                        Layout.preferredHeight: 38
                        visible: details.verified
                    }
                    RowLayout {
                        spacing: H.Theme.spacing

                        H.StoredTextField {
                            id: nameField
                            objectName: "protocolNameField"
                            Layout.preferredWidth: 300
                            //% "Protocol Name"
                            placeholderText: qsTrId("protocol-name")
                            userName: true
                            visible: !details.hidden(Protocol.ProtocolName)
                            enabled: details.protocol !== null && !details.readOnly(Protocol.ProtocolName)
                            stored: details.protocol ? details.protocol.name : ""
                            onCommitted: text => {
                                if (details.protocol)
                                    details.protocol.name = text;
                            }
                        }
                        H.Button {
                            objectName: "favoriteButton"
                            flat: true
                            checkable: true
                            checked: details.protocol !== null && details.protocol.starred
                            icon.name: "star"
                            icon.width: 18
                            icon.height: 18
                            Material.accent: checked ? H.Theme.accent : H.Theme.foreground
                            //% "Mark as Favorite"
                            toolTip.text: qsTrId("action-mark-as-favorite")
                            onClicked: {
                                if (details.protocol)
                                    details.protocol.starred = !details.protocol.starred;
                                checked = Qt.binding(() => details.protocol !== null && details.protocol.starred);
                            }
                        }
                    }
                }
                H.Spacer {
                    Layout.preferredHeight: 1
                }
                ColumnLayout {
                    Layout.alignment: Qt.AlignBottom | Qt.AlignLeft
                    spacing: H.Theme.spacing

                    H.ImageSelector {
                        id: logoSelector
                        objectName: "logoSelector"
                        visible: details.logoShown
                        enabled: !details.readOnly(Protocol.Logo)
                        //% "Supplier logo"
                        placeHolderText: qsTrId("protocol-supplier-logo")
                        //% "Select Image"
                        dialogTitle: qsTrId("file-dialog-title-open-image")
                        //% "Images"
                        dialogNameFilters: [qsTrId("file-dialog-filter-images") + " (*.jpg *.jpeg *.png *.bmp *.gif)"]
                        image: details.protocol ? details.protocol.logo : undefined
                        onAccepted: {
                            if (details.protocol)
                                details.protocol.q_set_logo(selectedFile);
                        }
                    }
                    H.StoredTextField {
                        objectName: "supplierField"
                        Layout.preferredWidth: logoSelector.implicitWidth
                        //% "Supplier Name"
                        placeholderText: qsTrId("protocol-supplier-name")
                        visible: !details.hidden(Protocol.Supplier)
                        enabled: details.protocol !== null && !details.readOnly(Protocol.Supplier)
                        stored: details.protocol ? details.protocol.supplier : ""
                        onCommitted: text => {
                            if (details.protocol)
                                details.protocol.supplier = text;
                        }
                    }
                }
            }
            H.StoredTextArea {
                objectName: "descriptionArea"
                Layout.fillWidth: true
                wrapMode: TextEdit.Wrap
                //% "Protocol Description"
                placeholderText: qsTrId("protocol-description")
                visible: !details.hidden(Protocol.ProtocolDescription)
                enabled: details.protocol !== null && !details.readOnly(Protocol.ProtocolDescription)
                stored: details.protocol ? details.protocol.description : ""
                onCommitted: text => {
                    if (details.protocol)
                        details.protocol.description = text;
                }
            }
            RowLayout {
                Layout.fillWidth: true
                visible: !details.hidden(Protocol.ManualLink)
                spacing: H.Theme.padding

                H.StoredTextField {
                    objectName: "manualLinkField"
                    Layout.fillWidth: true
                    //% "Manual Link"
                    placeholderText: qsTrId("protocol-manual-link")
                    enabled: details.protocol !== null && !details.readOnly(Protocol.ManualLink)
                    stored: details.protocol ? details.protocol.manual_link.toString() : ""
                    onCommitted: text => {
                        if (details.protocol)
                            details.protocol.manual_link = text;
                    }
                }
                H.Button {
                    objectName: "openManualButton"
                    flat: true
                    icon.name: "arrow-square-out"
                    //% "Open Manual Link in Browser"
                    toolTip.text: qsTrId("action-open-in-browser")
                    onClicked: details.openManual()
                }
            }
            Label {
                objectName: "lastChangedLabel"
                Layout.alignment: Qt.AlignRight
                font: H.Theme.font.small
                color: H.Theme.shadedForeground
                textFormat: Text.PlainText
                text: details.protocol && !isNaN(details.protocol.last_modified)
                      //% "Last changed"
                      ? qsTrId("last-changed") + " " + Qt.formatDateTime(details.protocol.last_modified, "yyyy-MM-dd hh:mm")
                      : ""
            }
        }
    }
}
