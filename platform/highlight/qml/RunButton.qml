import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Ostrel.Highlight

// The button that starts something on a reader: the action ("Run") and, beside it, the chosen
// reader, which opens the list of readers (`model`: rows with the roles "device", "name",
// "serial", "compatible" and "busy"). An incompatible reader is listed with `incompatibleMessage`
// and cannot be chosen; a busy one is listed with `busyMessage` and can be, so the owner may ask
// before it interrupts the reader. `currentValue` is the chosen row's device, null while no
// compatible reader is chosen; the action is enabled only then, and never while `blockedText`
// says why nothing can run. `disabledReason` tells why the action is disabled (empty while it is
// not), for the owner to show beside it; hovering the disabled action shows it too.
T.Control {
    id: control

    property var model
    property int currentIndex: -1
    property string actionText
    property string listHeaderText
    property string incompatibleMessage
    property string busyMessage
    property string blockedText
    readonly property string disabledReason: {
        if (blockedText !== "")
            return blockedText;
        if (entries.count === 0)
            //% "No device connected"
            return qsTrId("info-no-device-connected");
        if (currentValue !== null)
            return "";
        entries.revision;
        for (let i = 0; i < entries.count; ++i) {
            if (entries.objectAt(i) && entries.objectAt(i).compatible)
                //% "Choose a device"
                return qsTrId("run-choose-device");
        }
        return incompatibleMessage;
    }
    readonly property var currentEntry: {
        entries.revision;
        return currentIndex >= 0 && currentIndex < entries.count ? entries.objectAt(currentIndex) : null;
    }
    readonly property var currentValue: currentEntry && currentEntry.compatible ? currentEntry.device : null
    readonly property alias popup: chooserPopup

    signal actionClicked

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    Instantiator {
        id: entries

        property int revision: 0

        model: control.model
        onObjectAdded: ++revision
        onObjectRemoved: ++revision

        // Qt 6.4's qmllint reads the ids of this file as unqualified inside nested components.
        // qmllint disable unqualified
        delegate: QtObject {
            required property var model
            readonly property var device: model.device ?? null
            readonly property string name: String(model.name ?? "")
            readonly property string serial: String(model.serial ?? "")
            readonly property bool compatible: model.compatible ?? true
            readonly property bool busy: model.busy ?? false

            onCompatibleChanged: ++entries.revision
            onDeviceChanged: ++entries.revision
        }
        // qmllint enable unqualified
    }

    contentItem: RowLayout {
        spacing: 2

        // A disabled button hears no hover; the row around it does.
        HoverHandler {
            id: rowHover
        }
        ToolTipLoader {
            target: action
            toolTip: ToolTipText {
                text: control.disabledReason
            }
            shown: !action.enabled && rowHover.hovered
                   && rowHover.point.position.x < action.x + action.width
        }

        Button {
            id: action
            objectName: "runButtonAction"
            Layout.fillHeight: true
            highlighted: true
            radius: height / 2
            icon.name: "play"
            iconWeight: Icon.Fill
            text: control.actionText
            enabled: control.enabled && control.currentValue !== null && control.blockedText === ""
            toolTip.text: control.currentEntry && control.currentEntry.busy ? control.busyMessage : ""
            onClicked: control.actionClicked()
        }
        Button {
            id: chooser
            objectName: "runButtonChooser"
            Layout.fillHeight: true
            highlighted: true
            radius: height / 2
            horizontalPadding: 12
            text: control.currentEntry ? control.currentEntry.name : ""
            enabled: control.enabled
            toolTip.text: control.listHeaderText
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            icon.name: "caret-down"
            onClicked: chooserPopup.visible ? chooserPopup.close() : chooserPopup.open()
        }
    }

    GlassPopup {
        id: chooserPopup

        x: control.width - width
        y: -height - Theme.padding
        width: 320
        padding: 6
        modal: false

        contentItem: ColumnLayout {
            spacing: 2

            Text {
                Layout.fillWidth: true
                Layout.margins: 10
                Layout.bottomMargin: 4
                text: control.listHeaderText
                visible: text !== ""
                textFormat: Text.PlainText
                font: Theme.font.small
                color: Theme.shadedForeground
            }
            Text {
                Layout.fillWidth: true
                Layout.margins: 10
                visible: entries.count === 0
                text: qsTrId("info-no-device-connected")
                font: Theme.font.body
                color: Theme.shadedForeground
                wrapMode: Text.Wrap
            }
            ListView {
                id: list
                objectName: "runButtonList"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, 360)
                clip: true
                interactive: contentHeight > height
                model: entries.count

                // Qt 6.4's qmllint reads the ids of this file as unqualified inside nested components.
                // qmllint disable unqualified
                delegate: ListSelectorDelegate {
                    id: row

                    readonly property var entry: { entries.revision; return entries.objectAt(index); }

                    width: ListView.view.width
                    showTopRuler: false
                    topRadius: 6
                    bottomRadius: 6
                    enabled: entry !== null && entry.compatible
                    current: index === control.currentIndex
                    primaryLabel: entry ? entry.name : ""
                    secondaryLabel: !entry ? "" : !entry.compatible ? (control.blockedText || control.incompatibleMessage)
                                    : entry.busy ? control.busyMessage : entry.serial
                    secondaryLabelItem.color: entry && !entry.compatible ? Theme.errorForeground
                                              : entry && entry.busy ? Theme.warningForeground : Theme.shadedForeground
                    leftIcon.name: "check"
                    leftIcon.weight: Icon.Bold
                    leftIcon.opacity: current ? 1 : 0
                    innerRightIcon.name: !entry ? "" : !entry.compatible ? "prohibit" : entry.busy ? "warning-circle" : ""
                    innerRightIcon.color: entry && !entry.compatible ? Theme.errorForeground : Theme.warningForeground
                    onClicked: {
                        control.currentIndex = index;
                        chooserPopup.close();
                    }
                }
                // qmllint enable unqualified
            }
        }
    }
}
