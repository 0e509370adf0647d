import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ostrel.Highlight as H

// The equation of a logistic fit drawn as a fraction:
//   y = d + (a - d) / (1 + (x/c)^b)          four parameters
//   y = d + (a - d) / [1 + (x/c)^b]^g        five parameters (`asymmetric`)
Item {
    id: equation

    property bool asymmetric: false
    readonly property font smallFont: Qt.font({
        family: H.Theme.font.body.family,
        pixelSize: Math.round(H.Theme.font.body.pixelSize * 2 / 3)
    })

    implicitWidth: lead.implicitWidth + denominator.implicitWidth
    implicitHeight: numerator.implicitHeight + 1 + opening.implicitHeight

    Label {
        id: lead
        anchors.verticalCenter: parent.verticalCenter
        text: "y = d + "
        font: H.Theme.font.body
    }

    Rectangle {
        id: bar
        x: lead.width
        y: lead.y + lead.height / 2
        width: denominator.implicitWidth
        height: 1
        color: equation.Material.foreground
    }

    Label {
        id: numerator
        anchors.horizontalCenter: bar.horizontalCenter
        anchors.bottom: bar.top
        text: "a - d"
        font: H.Theme.font.body
    }

    Row {
        id: denominator
        x: bar.x
        y: bar.y + 1

        Label {
            id: opening
            text: equation.asymmetric ? "[1+(" : "1+("
            font: H.Theme.font.body
        }
        // x over c, centred on the bracket and a little lower.
        Item {
            width: 10
            height: opening.height

            Rectangle {
                id: smallBar
                width: 10
                height: 1
                y: opening.height / 2 + 3
                color: equation.Material.foreground
            }
            Label {
                anchors.horizontalCenter: smallBar.horizontalCenter
                anchors.bottom: smallBar.top
                text: "x"
                font: equation.smallFont
            }
            Label {
                anchors.horizontalCenter: smallBar.horizontalCenter
                anchors.top: smallBar.bottom
                anchors.topMargin: -4
                text: "c"
                font: equation.smallFont
            }
        }
        Label {
            text: ")"
            font: H.Theme.font.body
        }
        Label {
            text: "b"
            font: equation.smallFont
        }
        // The row leaves the hidden marks out of its width; a width bound to the marks' own
        // visibility and text width would loop while a hidden equation is shown.
        Label {
            visible: equation.asymmetric
            text: "]"
            font: H.Theme.font.body
        }
        Label {
            visible: equation.asymmetric
            text: "g"
            font: equation.smallFont
        }
    }
}
