import QtQuick
import QtQuick.Controls
import Ostrel.Highlight as H

// The equation of a linear fit, in the names of the parameters listed beside it.
Label {
    text: "y = ax + b"
    font: H.Theme.font.body
}
