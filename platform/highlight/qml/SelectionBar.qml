import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material as M
import Ostrel.Highlight

// A row of segments of which one is chosen, for a choice among a few entries. It takes its
// entries like a combo box (`model` a number, a list of texts or objects, or an item model, with
// `textRole` and `valueRole`), keeps `currentIndex` (-1: none chosen) and emits `activated(index)`
// when the user picks an entry. `dividers` draws lines between the segments.
T.Control {
    id: control

    property var model
    property string textRole
    property string valueRole
    property int currentIndex: -1
    property bool dividers: false
    readonly property int count: repeater.count
    readonly property var currentValue: {
        entriesRevision;
        const entry = repeater.count > 0 ? repeater.itemAt(currentIndex) : null;
        return entry ? entry.value : undefined;
    }
    property int entriesRevision: 0

    signal activated(int index)

    function indexOfValue(value): int {
        for (let i = 0; i < repeater.count; ++i) {
            const entry = repeater.itemAt(i);
            if (entry && entry.value === value)
                return i;
        }
        return -1;
    }

    function roleValue(entry, role) {
        if (role === "")
            return entry.modelData !== undefined ? entry.modelData : entry.display;
        const value = entry[role];
        if (value !== undefined)
            return value;
        const data = entry.modelData;
        return data !== undefined && data !== null ? data[role] : undefined;
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 3
    font: Theme.font.body
    hoverEnabled: true

    contentItem: Row {
        spacing: 0

        Repeater {
            id: repeater
            model: control.model

            // Qt 6.4's qmllint reads the ids of this file as unqualified inside nested components.
            // qmllint disable unqualified
            delegate: T.AbstractButton {
                id: segment

                required property var model
                required property int index
                readonly property var value: control.valueRole !== "" ? control.roleValue(model, control.valueRole)
                                                                      : control.roleValue(model, control.textRole)
                readonly property bool chosen: index === control.currentIndex

                onValueChanged: ++control.entriesRevision
                text: String(control.roleValue(model, control.textRole) ?? "")
                font: control.font
                hoverEnabled: true
                focusPolicy: Qt.TabFocus
                implicitWidth: Math.max(56, label.implicitWidth + 28)
                implicitHeight: 30

                contentItem: Text {
                    id: label
                    text: segment.text
                    textFormat: Text.PlainText
                    font: segment.font
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: !control.enabled ? Theme.withAlpha(M.Material.foreground, 0.4)
                           : segment.chosen ? M.Material.accent : M.Material.foreground
                }
                background: Rectangle {
                    radius: 6
                    color: segment.chosen ? Theme.subtleShade(M.Material.accent, control.enabled ? 0.16 : 0.08)
                           : segment.down ? Theme.subtleShade(M.Material.foreground, 0.1)
                           : segment.hovered ? Theme.subtleShade(M.Material.foreground, 0.05) : "transparent"
                    border.width: segment.visualFocus ? 2 : 0
                    border.color: M.Material.accent
                }

                Rectangle {
                    visible: control.dividers && segment.index > 0 && !segment.chosen
                             && segment.index - 1 !== control.currentIndex
                    x: -0.5
                    y: 7
                    width: 1
                    height: segment.height - 14
                    color: Theme.subtleBorder
                }

                onClicked: {
                    control.currentIndex = index;
                    control.activated(index);
                }
            }
            // qmllint enable unqualified
        }
    }

    background: Rectangle {
        implicitHeight: 36
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: Theme.subtleBorder
    }
}
