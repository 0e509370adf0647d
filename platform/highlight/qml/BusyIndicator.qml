import QtQuick
import QtQuick.Controls.Material as M

// The style's busy indicator, hidden while it does not run. The style's own one only fades out:
// stopped before its fade-in got under way, it stays faded out but shown, and its spinning goes on
// asking the window for frame after frame with nothing to see.
M.BusyIndicator {
    visible: running
}
