import QtQuick

// A filled rectangle whose top and bottom corners have radii of their own (the first and last row
// of a rounded list). Each half is a rounded rectangle clipped to that half.
Item {
    id: root

    property color color: "transparent"
    property real topRadius: 0
    property real bottomRadius: 0

    Item {
        width: root.width
        height: Math.ceil(root.height / 2)
        clip: true

        Rectangle {
            width: root.width
            height: root.height
            radius: Math.min(root.topRadius, root.height / 2, root.width / 2)
            color: root.color
        }
    }
    Item {
        y: Math.ceil(root.height / 2)
        width: root.width
        height: root.height - y
        clip: true

        Rectangle {
            y: -parent.y
            width: root.width
            height: root.height
            radius: Math.min(root.bottomRadius, root.height / 2, root.width / 2)
            color: root.color
        }
    }
}
