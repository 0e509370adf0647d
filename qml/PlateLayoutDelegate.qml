import QtQuick
import Ostrel.App
import Ostrel.Highlight as H

// One well of the plate layout editor: filled with its component's colour and outlined darker.
// Touching wells of one replicate group (same component, same row) are drawn as one shape: the
// body runs on past each shared edge and is cut there, so the corners towards a neighbour are
// square and the outline continues across the joint; a short divider line separates the wells.
// A 96-well plate makes 96 of these, so a well is a handful of plain items: no repeaters, no
// layer, and the deletion mark only when it shows.
Item {
    id: well

    required property int index
    required property string identifier
    required property int identifierIndex
    required property color color
    required property bool hasContent
    required property int neighborMask
    required property bool markedForDeletion
    required property bool isOverlayed

    readonly property color borderColor: well.hasContent ? Qt.darker(well.color, 2.0) : "transparent"
    readonly property bool hasTopNeighbor: (well.neighborMask & Protocol.TopNeighbor) !== 0
    readonly property bool hasRightNeighbor: (well.neighborMask & Protocol.RightNeighbor) !== 0
    readonly property bool hasBottomNeighbor: (well.neighborMask & Protocol.BottomNeighbor) !== 0
    readonly property bool hasLeftNeighbor: (well.neighborMask & Protocol.LeftNeighbor) !== 0
    readonly property bool squareTopLeft: well.hasTopNeighbor || well.hasLeftNeighbor
    readonly property bool squareTopRight: well.hasTopNeighbor || well.hasRightNeighbor
    readonly property bool squareBottomRight: well.hasBottomNeighbor || well.hasRightNeighbor
    readonly property bool squareBottomLeft: well.hasBottomNeighbor || well.hasLeftNeighbor
    readonly property color fillColor: well.hasContent ? well.color : "transparent"
    readonly property bool joined: well.hasContent && well.neighborMask !== 0

    readonly property real cornerRadius: 6
    readonly property real borderWidth: 1
    // How far the body reaches past a shared edge: its rounded corner and outline lie beyond the cut.
    readonly property real overhang: well.cornerRadius + well.borderWidth
    // The divider stops this far short of the group's side outlines.
    readonly property real dividerInset: 5

    // The pieces do not overlap but for the text and the mark, so the well fades without a layer.
    opacity: well.isOverlayed ? 0.7 : 1
    // A rectangular cut, drawn by the scissor: only joined wells pay for it.
    clip: well.joined

    Rectangle {
        visible: well.hasContent
        x: well.hasLeftNeighbor ? -well.overhang : 0
        y: well.hasTopNeighbor ? -well.overhang : 0
        width: well.width - x + (well.hasRightNeighbor ? well.overhang : 0)
        height: well.height - y + (well.hasBottomNeighbor ? well.overhang : 0)
        radius: well.cornerRadius
        color: well.fillColor
        border.width: well.borderWidth
        border.color: well.borderColor
    }

    // Each well draws its half of a divider along each shared edge.
    Rectangle {
        visible: well.hasContent && well.hasTopNeighbor
        x: well.dividerInset
        width: well.width - 2 * well.dividerInset
        height: well.borderWidth
        color: well.borderColor
    }
    Rectangle {
        visible: well.hasContent && well.hasBottomNeighbor
        x: well.dividerInset
        y: well.height - height
        width: well.width - 2 * well.dividerInset
        height: well.borderWidth
        color: well.borderColor
    }
    Rectangle {
        visible: well.hasContent && well.hasLeftNeighbor
        y: well.dividerInset
        width: well.borderWidth
        height: well.height - 2 * well.dividerInset
        color: well.borderColor
    }
    Rectangle {
        visible: well.hasContent && well.hasRightNeighbor
        x: well.width - width
        y: well.dividerInset
        width: well.borderWidth
        height: well.height - 2 * well.dividerInset
        color: well.borderColor
    }

    Text {
        anchors.centerIn: parent
        horizontalAlignment: Text.AlignHCenter
        text: well.identifierIndex >= 0 ? well.identifier + "\n" + well.identifierIndex : well.identifier
        textFormat: Text.PlainText
        lineHeight: 0.9
        color: H.Theme.textColor(well.fillColor)
        font.family: H.Theme.font.body.family
        font.pixelSize: Math.max(8, 0.3 * well.height)
    }

    Loader {
        anchors.centerIn: parent
        active: well.markedForDeletion
        sourceComponent: H.Icon {
            name: "trash"
            color: H.Theme.background
        }
    }
}
