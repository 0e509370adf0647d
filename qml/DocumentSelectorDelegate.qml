import QtQuick
import Ostrel.App
import Ostrel.Highlight as H

// One row of a document selector: name, time of the last change (with what is missing of a result
// that is not complete), an error mark and, for a verified protocol, its supplier's logo.
H.ListSelectorDelegate {
    id: row

    required property var model
    required property var selector
    readonly property var document: selector.documentFromModelData(model)
    readonly property var protocol: document instanceof BaseProtocol ? document : null
    readonly property bool logoShown: protocol !== null && protocol.verified
        && !protocol.restriction_policy(Protocol.Logo).hidden && rightImage.has_image

    // Only a verified protocol shows its logo: decoding the others' while scrolling costs frames.
    function copyLogo() {
        if (protocol && protocol.verified)
            rightImage.image = protocol.logo;
        else
            rightImage.clear_image();
    }

    height: 55
    leftPadding: 20
    leftRulerPadding: 10
    rightRulerPadding: 10
    showTopRuler: !selector.topButton.visible
    current: document !== null && document !== undefined && selector.currentDocument === document
    // Each read of a role makes a new script value, and a scrolled list re-reads every role of each
    // row it reuses: one read per role keeps the garbage collector's pauses out of the frames.
    primaryLabel: H.UserText.shown(model.name) || selector.defaultName
    // A result that is not complete says so beside its time.
    secondaryLabel: model.completeness ? Qt.formatDateTime(model.last_modified, "yyyy-MM-dd hh:mm") + "  ·  "
                                         + model.completeness
                                       : Qt.formatDateTime(model.last_modified, "yyyy-MM-dd hh:mm")
    innerRightIcon.name: model.error === true || model.incomplete === true ? "warning-circle" : ""
    innerRightIcon.weight: H.Icon.Fill
    innerRightIcon.color: H.Theme.warningForeground
    rightImage.visible: logoShown

    Component.onCompleted: copyLogo()
    onProtocolChanged: copyLogo()
    onClicked: selector.itemClicked(model)

    Connections {
        target: row.document instanceof BaseProtocol ? row.document : null
        ignoreUnknownSignals: true

        function onLogo_changed() {
            row.copyLogo();
        }
        function onVerified_changed() {
            row.copyLogo();
        }
    }
}
