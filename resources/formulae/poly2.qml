import QtQuick
import QtQuick.Controls
import Ostrel.Highlight as H

// The equation of a quadratic fit.
Label {
    text: "y = ax² + bx + c"
    font: H.Theme.font.body
}
