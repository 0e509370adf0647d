import QtQuick
import QtQuick.Controls
import Ostrel.Highlight as H

// The equation of a cubic fit.
Label {
    text: "y = ax³ + bx² + cx + d"
    font: H.Theme.font.body
}
