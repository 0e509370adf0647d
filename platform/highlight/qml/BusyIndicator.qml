import QtQuick
import QtQuick.Controls.Material as M
import QtQuick.Controls.Material.impl as MImpl

// The style's busy indicator, hidden while it does not run. The style's own one only fades out:
// stopped before its fade-in got under way, it stays faded out but shown, and its spinning goes on
// asking the window for frame after frame with nothing to see. Hidden at once, it has nothing to
// fade out either: the style's fade-out would draw a quarter of a second of frames unseen, past
// the end of whatever the indicator waited for.
M.BusyIndicator {
    id: control

    visible: running

    contentItem: MImpl.BusyIndicatorImpl {
        implicitWidth: control.M.Material.touchTarget
        implicitHeight: control.M.Material.touchTarget
        color: control.M.Material.accentColor
        running: control.running

        // Fades in as the style's does, from nothing each time it runs.
        OpacityAnimator on opacity {
            running: control.running
            from: 0
            to: 1
            duration: 250
        }
    }
}
