import QtQuick

// A filled rectangle whose top and bottom corners have radii of their own (the first and last row
// of a rounded list). With equal radii it is one rectangle; otherwise each half is a rounded
// rectangle clipped to that half, made only then: most rows of a list have equal radii, and the
// clipped halves cost them a good part of their making and drawing.
Item {
    id: root

    property color color: "transparent"
    property real topRadius: 0
    property real bottomRadius: 0
    readonly property bool evenRadii: topRadius === bottomRadius

    Rectangle {
        anchors.fill: parent
        visible: root.evenRadii
        radius: Math.min(root.topRadius, root.height / 2, root.width / 2)
        color: root.color
    }
    Loader {
        anchors.fill: parent
        active: !root.evenRadii
        // Qt 6.4's qmllint reads the ids of this file as unqualified inside nested components.
        // qmllint disable unqualified
        sourceComponent: Item {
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
        // qmllint enable unqualified
    }
}
