import QtQuick
import QtQuick.Controls.Material
import Ostrel.Highlight as H

// A finished step or a detected cuvette or plate: a filled tick in the good colour, else an empty
// circle in the inherited text colour.
H.Icon {
    required property bool checked

    name: checked ? "check-circle" : "circle"
    weight: checked ? H.Icon.Fill : H.Icon.Regular
    color: checked ? H.Theme.goodForeground : Material.foreground
}
