import QtQuick
import QtQuick.Shapes
import Ostrel.Highlight

// A button outlined by a dashed line, for "add another" actions at the end of a list.
Button {
    id: control

    flat: true

    background: Item {
        implicitWidth: 64
        implicitHeight: 36

        Rectangle {
            anchors.fill: parent
            radius: Math.min(control.radius, height / 2)
            color: !control.enabled ? "transparent"
                   : control.down ? Theme.subtleShade(control.accentColor, 0.14)
                   : control.hovered ? Theme.subtleShade(control.accentColor, 0.07) : "transparent"
        }

        Shape {
            id: outline

            readonly property real r: Math.min(control.radius, height / 2, width / 2)

            anchors.fill: parent
            layer.enabled: true
            layer.samples: 4

            ShapePath {
                strokeColor: control.enabled ? Theme.withAlpha(control.accentColor, 0.7) : Theme.subtleBorder
                strokeWidth: control.visualFocus ? 2 : 1
                strokeStyle: ShapePath.DashLine
                dashPattern: [4, 3]
                fillColor: "transparent"
                startX: outline.r + 0.5
                startY: 0.5

                PathLine { x: outline.width - outline.r - 0.5; y: 0.5 }
                PathArc { x: outline.width - 0.5; y: outline.r + 0.5; radiusX: outline.r; radiusY: outline.r }
                PathLine { x: outline.width - 0.5; y: outline.height - outline.r - 0.5 }
                PathArc { x: outline.width - outline.r - 0.5; y: outline.height - 0.5; radiusX: outline.r; radiusY: outline.r }
                PathLine { x: outline.r + 0.5; y: outline.height - 0.5 }
                PathArc { x: 0.5; y: outline.height - outline.r - 0.5; radiusX: outline.r; radiusY: outline.r }
                PathLine { x: 0.5; y: outline.r + 0.5 }
                PathArc { x: outline.r + 0.5; y: 0.5; radiusX: outline.r; radiusY: outline.r }
            }
        }
    }
}
