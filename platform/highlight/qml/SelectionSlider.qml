import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material as M
import Ostrel.Highlight

// A slider that stops only at its positions: `model` is their number or a list of them; `value`
// is the index of the position (0 to count - 1); the user's moves emit `moved`.
T.Slider {
    id: control

    property var model: 2
    readonly property int count: typeof model === "number" ? model : (model ? model.length : 0)
    property real step: 28

    from: 0
    to: Math.max(count - 1, 0)
    stepSize: 1
    snapMode: T.Slider.SnapAlways
    live: true

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitHandleHeight + topPadding + bottomPadding)

    padding: 2
    hoverEnabled: true

    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 18
        implicitHeight: 18
        radius: width / 2
        color: control.enabled ? M.Material.accent : Theme.inputBorder
        border.width: control.visualFocus || control.pressed ? 4 : 0
        border.color: Theme.subtleShade(M.Material.accent, 0.35)
    }

    background: Item {
        implicitWidth: Math.max(control.count - 1, 1) * control.step + 18
        implicitHeight: 22
        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        height: control.availableHeight

        Rectangle {
            x: 9
            width: parent.width - 18
            height: 4
            anchors.verticalCenter: parent.verticalCenter
            radius: 2
            color: Theme.subtleBorder
        }
        Repeater {
            model: control.count
            // Qt 6.4's qmllint reads the ids of this file as unqualified inside nested components.
            // qmllint disable unqualified
            delegate: Rectangle {
                required property int index
                width: 6
                height: 6
                radius: 3
                x: 9 + (control.count > 1 ? index / (control.count - 1) : 0) * (parent.width - 18) - 3
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.inputBorder
            }
            // qmllint enable unqualified
        }
    }
}
