import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtQuick.Controls.Material as M
import Ostrel.Highlight

// A drop-down choice in an outlined frame. Its list can show a second, smaller line per entry
// (`secondaryTextRole`) and, with `withIndexIcon`, a check mark before the chosen entry.
T.ComboBox {
    id: control

    property string secondaryTextRole
    property bool withIndexIcon: false

    function entryText(entry, role) {
        if (role === "")
            return entry.modelData !== undefined ? String(entry.modelData) : String(entry.display ?? "");
        let value = entry[role];
        if (value === undefined && entry.modelData !== undefined && entry.modelData !== null)
            value = entry.modelData[role];
        return value === undefined || value === null ? "" : String(value);
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    leftPadding: 12
    rightPadding: indicator.width + 14
    topInset: 4
    bottomInset: 4
    font: Theme.font.body
    hoverEnabled: true

    indicator: Icon {
        x: control.width - width - 10
        y: control.topInset + (control.height - control.topInset - control.bottomInset - height) / 2
        name: "caret-down"
        size: 18
        color: control.enabled ? Theme.shadedForeground : Theme.withAlpha(Theme.shadedForeground, 0.5)
        rotation: control.popup.visible ? 180 : 0

        Behavior on rotation {
            NumberAnimation { duration: 150 }
        }
    }

    contentItem: Text {
        text: control.displayText
        textFormat: Text.PlainText
        font: control.font
        color: control.enabled ? M.Material.foreground : Theme.withAlpha(M.Material.foreground, 0.45)
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 160
        implicitHeight: 36
        radius: 8
        color: M.Material.background
        border.width: control.visualFocus || control.popup.visible ? 2 : 1
        border.color: !control.enabled ? Theme.subtleBorder
                      : control.visualFocus || control.popup.visible ? M.Material.accent
                      : control.hovered ? Theme.mix(Theme.shadedForeground, Theme.foreground)
                      : Theme.inputBorder
    }

    // Qt 6.4's qmllint reads the ids of this file as unqualified inside nested components.
    // qmllint disable unqualified
    delegate: T.ItemDelegate {
        id: entry

        required property var model
        required property int index
        readonly property string secondaryText: control.secondaryTextRole !== ""
                                                ? control.entryText(model, control.secondaryTextRole) : ""

        width: ListView.view ? ListView.view.width : implicitWidth
        implicitWidth: leftPadding + rightPadding + row.implicitWidth
        implicitHeight: Math.max(36, row.implicitHeight + topPadding + bottomPadding)
        padding: 8
        leftPadding: 12
        rightPadding: 16
        hoverEnabled: true
        highlighted: control.highlightedIndex === index
        text: control.entryText(model, control.textRole)
        font: control.font

        contentItem: RowLayout {
            id: row
            spacing: 10

            Icon {
                visible: control.withIndexIcon
                name: "check"
                size: 18
                weight: Icon.Bold
                color: M.Material.accent
                opacity: entry.index === control.currentIndex ? 1 : 0
            }
            ColumnLayout {
                spacing: 1
                Layout.fillWidth: true

                Text {
                    Layout.fillWidth: true
                    text: entry.text
                    textFormat: Text.PlainText
                    font: entry.font
                    color: entry.index === control.currentIndex ? M.Material.accent : M.Material.foreground
                    elide: Text.ElideRight
                }
                Text {
                    Layout.fillWidth: true
                    visible: entry.secondaryText !== ""
                    text: entry.secondaryText
                    textFormat: Text.PlainText
                    font: Theme.font.small
                    color: Theme.shadedForeground
                    elide: Text.ElideRight
                }
            }
        }
        background: Rectangle {
            radius: 6
            color: entry.down ? Theme.subtleShade(M.Material.foreground, 0.1)
                   : entry.highlighted || entry.hovered ? Theme.subtleShade(M.Material.foreground, 0.06)
                   : "transparent"
        }
    }
    // qmllint enable unqualified

    popup: GlassPopup {
        y: control.height + 2
        padding: 6
        width: Math.max(control.width, list.widest + leftPadding + rightPadding)
        implicitHeight: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, 420)

        contentItem: ListView {
            id: list

            // The widest entry, so that a narrow (even zero-wide) combo box gets a readable list.
            property real widest: 0

            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
            onCountChanged: widest = 0
            ScrollBar.vertical: ScrollBar {}

            Connections {
                target: list.contentItem
                function onChildrenRectChanged() {
                    for (const child of list.contentItem.children)
                        list.widest = Math.max(list.widest, child.implicitWidth);
                }
            }
        }
    }
}
