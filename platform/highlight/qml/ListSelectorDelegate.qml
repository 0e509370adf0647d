import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material as M
import Ostrel.Highlight

// A clickable row of a list of documents or options: a primary and a secondary line, an optional
// icon at the left, an icon and an image at the right, a ruler above it. The rulers beside the
// hovered row hide; the view may declare `currentHoveredIndex` (int) to let its rows know which
// one is hovered. `topRadius` and `bottomRadius` round the first and last row of a card.
T.ItemDelegate {
    id: control

    required property int index
    property string primaryLabel
    property string secondaryLabel
    property bool current: false
    property bool showTopRuler: true
    property real leftRulerPadding: 0
    property real rightRulerPadding: 0
    property real topRadius: 0
    property real bottomRadius: 0
    readonly property alias leftIcon: leftIconItem
    readonly property alias innerRightIcon: innerRightIconItem
    readonly property alias rightImage: rightImageItem
    readonly property alias primaryLabelItem: primary
    readonly property alias secondaryLabelItem: secondary
    readonly property var view: ListView.view
    readonly property bool isFirst: index === 0
    readonly property bool isLast: view ? index === view.count - 1 : true
    readonly property bool highlightedRow: current || hovered || down

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 10
    leftPadding: 16
    rightPadding: 16
    spacing: 12
    hoverEnabled: true
    font: Theme.font.body

    onHoveredChanged: {
        if (!view || view.currentHoveredIndex === undefined)
            return;
        if (hovered)
            view.currentHoveredIndex = index;
        else if (view.currentHoveredIndex === index)
            view.currentHoveredIndex = -1;
    }

    // Placed by hand rather than by layouts: a list builds a screen of rows in one frame, and the
    // layouts' engines and attached objects were a good part of a row's cost. From the left: the
    // icon, the two lines filling the width, the icon and the image, each shown one followed by
    // the spacing; each centred vertically, the two lines as one block.
    contentItem: Item {
        readonly property real textsX: leftIconItem.visible ? leftIconItem.width + control.spacing : 0
        readonly property real rightIconWidth: innerRightIconItem.visible ? innerRightIconItem.width + control.spacing : 0
        readonly property real imageWidth: rightImageItem.visible ? rightImageItem.width + control.spacing : 0
        readonly property real textsHeight: primary.implicitHeight
                                            + (secondary.visible ? 2 + secondary.implicitHeight : 0)
        readonly property real textsY: Math.round((height - textsHeight) / 2)

        implicitWidth: textsX + rightIconWidth + imageWidth
                       + Math.max(primary.implicitWidth, secondary.visible ? secondary.implicitWidth : 0)
        implicitHeight: Math.max(leftIconItem.visible ? leftIconItem.height : 0, textsHeight,
                                 innerRightIconItem.visible ? innerRightIconItem.height : 0,
                                 rightImageItem.visible ? rightImageItem.height : 0)

        Icon {
            id: leftIconItem
            y: Math.round((parent.height - height) / 2)
            visible: name !== ""
            size: 20
            color: control.current ? M.Material.accent : M.Material.foreground
        }
        Text {
            id: primary
            x: parent.textsX
            y: parent.textsY
            width: Math.max(0, parent.width - parent.textsX - parent.rightIconWidth - parent.imageWidth)
            text: control.primaryLabel
            textFormat: Text.PlainText
            font: control.font
            color: control.enabled ? (control.current ? M.Material.accent : M.Material.foreground)
                                   : Theme.withAlpha(M.Material.foreground, 0.45)
            elide: Text.ElideRight
        }
        Text {
            id: secondary
            x: primary.x
            y: primary.y + primary.implicitHeight + 2
            width: primary.width
            visible: text !== ""
            text: control.secondaryLabel
            textFormat: Text.PlainText
            font: Theme.font.small
            color: Theme.shadedForeground
            wrapMode: Text.Wrap
        }
        Icon {
            id: innerRightIconItem
            x: parent.width - parent.imageWidth - width
            y: Math.round((parent.height - height) / 2)
            visible: name !== ""
            size: 18
            color: Theme.shadedForeground
        }
        ImageItem {
            id: rightImageItem
            x: parent.width - width
            y: Math.round((parent.height - height) / 2)
            width: 56
            height: Math.min(28, control.availableHeight)
            visible: has_image
            radius: 4
        }
    }

    background: CornerRectangle {
        implicitHeight: 48
        topRadius: control.topRadius
        bottomRadius: control.bottomRadius
        color: control.current ? Theme.subtleShade(M.Material.accent, control.down ? 0.2 : 0.12)
               : control.down ? Theme.subtleShade(M.Material.foreground, 0.1)
               : control.hovered ? Theme.subtleShade(M.Material.foreground, 0.05) : "transparent"

        Rectangle {
            readonly property bool previousHighlighted: control.view && control.view.currentHoveredIndex === control.index - 1

            visible: control.showTopRuler && !control.isFirst && !control.highlightedRow && !previousHighlighted
            x: control.leftRulerPadding
            width: parent.width - control.leftRulerPadding - control.rightRulerPadding
            height: 1
            color: Theme.separator
        }
    }
}
