import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material as M
import Ostrel.Highlight

// A rounded bar in the accent colour; while `indeterminate` a segment sweeps across it.
T.ProgressBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    contentItem: Item {
        implicitWidth: 200
        implicitHeight: 6
        clip: true

        Rectangle {
            visible: !control.indeterminate
            width: control.visualPosition * parent.width
            height: parent.height
            radius: height / 2
            color: M.Material.accent
        }

        Rectangle {
            id: sweep
            visible: control.indeterminate
            width: parent.width * 0.3
            height: parent.height
            radius: height / 2
            color: M.Material.accent

            XAnimator on x {
                running: control.indeterminate && control.visible
                from: -sweep.width
                to: control.availableWidth
                duration: 1400
                loops: Animation.Infinite
                easing.type: Easing.InOutQuad
            }
        }
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 6
        y: (control.height - height) / 2
        height: 6
        radius: height / 2
        color: Theme.subtleShade(M.Material.accent, 0.18)
    }
}
