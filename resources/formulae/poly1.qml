import QtQuick
import QtQuick.Controls
import Ostrel.Highlight as H

// The equation of a linear fit.
Label {
    text: "y = mx + c"
    font: H.Theme.font.body
}
