import QtQuick.Controls

// The busy indicator of the application's pages, hidden whenever it does not turn: the style's
// indicator stopped before it had faded in stays shown at no opacity and goes on turning, which
// has the window drawn again at every frame for as long as the page stays.
BusyIndicator {
    visible: running
}
