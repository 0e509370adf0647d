import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material as M
import Ostrel.Highlight

// A button in the Material accent colour: tonal (a faint fill) by default, filled while
// `highlighted`, bare while `flat`. The icon is named from the kit's set (`icon.name`, sized by
// `icon.width`), drawn in `iconWeight`; `toolTip.text` gives it a tool tip.
T.Button {
    id: control

    property real radius: 8
    property int iconWeight: checked ? Icon.Fill : Icon.Regular
    readonly property ToolTipText toolTip: ToolTipText {}
    readonly property alias labelItem: label
    readonly property alias iconItem: iconItem
    readonly property color accentColor: M.Material.accent
    // The colour of the text and the icon.
    readonly property color contentColor: !enabled ? Theme.withAlpha(M.Material.foreground, 0.38)
        : highlighted && !flat ? Theme.textColor(M.Material.accent, M.Material.background)
        : M.Material.accent

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 6
    horizontalPadding: text === "" ? 6 : 14
    spacing: 8
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    icon.width: 20
    icon.height: 20

    font.family: Theme.font.body.family
    font.pixelSize: Theme.font.body.pixelSize
    font.weight: Font.Medium
    font.capitalization: Font.MixedCase

    contentItem: Item {
        id: content

        // What the button shows, whether or not it is on screen now: a button built on a hidden
        // page must have its full size when the page shows.
        readonly property bool showsIcon: control.icon.name !== "" && control.display !== T.AbstractButton.TextOnly
        readonly property bool showsLabel: control.text !== "" && control.display !== T.AbstractButton.IconOnly
        readonly property real iconSpace: showsIcon ? iconItem.implicitWidth + (showsLabel ? control.spacing : 0) : 0

        implicitWidth: iconSpace + (showsLabel ? label.implicitWidth : 0)
        implicitHeight: Math.max(iconItem.implicitHeight, label.implicitHeight)

        Row {
            id: row
            spacing: content.showsIcon && content.showsLabel ? control.spacing : 0
            height: parent.height
            x: label.horizontalAlignment === Text.AlignLeft ? 0
               : label.horizontalAlignment === Text.AlignRight ? parent.width - width
               : Math.round((parent.width - width) / 2)

            Icon {
                id: iconItem
                anchors.verticalCenter: parent.verticalCenter
                visible: content.showsIcon
                name: control.icon.name
                size: Math.min(control.icon.width, control.icon.height)
                weight: control.iconWeight
                color: control.contentColor
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                visible: content.showsLabel
                width: Math.max(0, Math.min(implicitWidth, content.width - content.iconSpace))
                textFormat: Text.PlainText
                text: control.text
                font: control.font
                color: control.contentColor
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    background: Rectangle {
        implicitWidth: control.text === "" ? 32 : 64
        implicitHeight: 32
        radius: Math.min(control.radius, height / 2)
        color: {
            if (!control.enabled)
                return control.flat ? "transparent" : Theme.subtleShade(M.Material.foreground, 0.06);
            const accent = M.Material.accent;
            if (control.highlighted && !control.flat)
                return control.down ? Theme.mix(accent, control.contentColor, 0.8)
                     : control.hovered ? Theme.mix(accent, control.contentColor, 0.9) : accent;
            // A flat button that is highlighted marks the chosen one of a group (a navigation entry).
            const base = control.flat ? (control.highlighted ? 0.14 : 0) : 0.1;
            const state = control.checked ? 0.16 : control.down ? 0.14 : control.hovered ? 0.08 : 0;
            return Theme.subtleShade(accent, base + state);
        }
        border.width: control.visualFocus ? 2 : 0
        border.color: M.Material.accent

        Behavior on color {
            ColorAnimation { duration: 120 }
        }
    }

    ToolTipLoader {
        target: control
        toolTip: control.toolTip
        shown: control.hovered || control.pressed
    }
}
