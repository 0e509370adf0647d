import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// One well of the plate layout editor: filled with its component's colour and outlined darker.
// Touching wells of one replicate group (same component, same row) are drawn as one shape: their
// corners towards each other are square and bridges join them across the shared edges, with a
// short divider line between them.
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

    readonly property real cornerRadius: 6
    readonly property real borderWidth: 1

    opacity: well.isOverlayed ? 0.7 : 1
    // The body, bridges, text and mark fade together as one picture.
    layer.enabled: well.opacity < 1

    // Qt 6.4 rounds all four corners of a rectangle alike: a rounded outline and a rounded fill
    // one border width inside it, each with square patches over the corners that must be square.
    component Corners: Item {
        id: corners

        property color color
        property real radius
        property real inset

        Rectangle {
            anchors.fill: parent
            anchors.margins: corners.inset
            radius: corners.radius
            color: corners.color
        }
        // Qt 6.4's qmllint reads the ids of this file as unqualified inside the delegates.
        // qmllint disable unqualified
        Repeater {
            model: [well.squareTopLeft, well.squareTopRight, well.squareBottomRight, well.squareBottomLeft]
            delegate: Rectangle {
                required property bool modelData
                required property int index

                visible: modelData
                width: well.cornerRadius
                height: well.cornerRadius
                x: index === 0 || index === 3 ? corners.inset : corners.width - corners.inset - width
                y: index < 2 ? corners.inset : corners.height - corners.inset - height
                color: corners.color
            }
        }
        // qmllint enable unqualified
    }

    Corners {
        anchors.fill: parent
        visible: well.hasContent
        color: well.borderColor
        radius: well.cornerRadius
        inset: 0
    }
    Corners {
        anchors.fill: parent
        visible: well.hasContent
        color: well.fillColor
        radius: well.cornerRadius - well.borderWidth
        inset: well.borderWidth
    }

    // Bridges across the shared edges: the top and bottom ones lie across the well's width, the
    // left and right ones across its height.
    // qmllint disable unqualified
    Repeater {
        model: [well.hasTopNeighbor, well.hasRightNeighbor, well.hasBottomNeighbor, well.hasLeftNeighbor]
        delegate: Rectangle {
            id: bridge

            required property bool modelData
            required property int index
            readonly property bool across: index === 0 || index === 2

            visible: well.hasContent && modelData
            width: across ? well.width - 2 : 2 * well.borderWidth
            height: across ? 2 * well.borderWidth : well.height - 2
            x: across ? 1 : (index === 1 ? well.width : 0) - well.borderWidth
            y: across ? (index === 2 ? well.height : 0) - well.borderWidth : 1
            color: well.fillColor

            Rectangle {
                x: bridge.across ? 4 : 0
                y: bridge.across ? 0 : 4
                width: bridge.across ? bridge.width - 8 : 2
                height: bridge.across ? 2 : bridge.height - 8
                color: well.borderColor
            }
        }
    }
    // qmllint enable unqualified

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

    H.Icon {
        anchors.centerIn: parent
        visible: well.markedForDeletion
        name: "trash"
        color: H.Theme.background
    }
}
