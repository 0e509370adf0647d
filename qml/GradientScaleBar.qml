import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The heat map's colour scale: a pill of colour bands from the effective maximum at the top to the
// effective minimum at the bottom, each end labelled beside it. One band per 2 px of height, each
// sampled once per change of the gradient or of the number of bands.
ColumnLayout {
    id: gradientScale

    required property PlateResultModel plateResultModel
    property int resolution: Math.max(2, Math.floor(bar.height / 2))

    function endText(value: real): string {
        return gradientScale.plateResultModel ? H.MathUtil.formatNumber(value, { format: "s" }) : "";
    }

    spacing: 0

    Label {
        id: maxLabel
        objectName: "maxLabel"
        Layout.bottomMargin: -height
        leftPadding: 15
        z: 1
        text: gradientScale.endText(gradientScale.plateResultModel ? gradientScale.plateResultModel.effectiveMax : NaN)
        textFormat: Text.PlainText
        font: H.Theme.font.small
    }
    Item {
        id: bar
        objectName: "bar"
        Layout.fillHeight: true
        Layout.preferredWidth: 10
        Layout.alignment: Qt.AlignLeft
        clip: true

        Column {
            id: bands
            anchors.fill: parent
            visible: false
            layer.enabled: true

            // Qt 6.4's qmllint reads the ids of this file as unqualified inside the delegates.
            // qmllint disable unqualified
            Repeater {
                id: bandRepeater
                objectName: "bands"
                model: gradientScale.resolution

                Rectangle {
                    required property int index

                    width: bar.width
                    height: bar.height / gradientScale.resolution
                    // The gradient's name is read so that its change samples the band again.
                    color: gradientScale.plateResultModel && gradientScale.plateResultModel.gradientType !== undefined
                           ? gradientScale.plateResultModel.sampleGradient(1 - index / (gradientScale.resolution - 1))
                           : "transparent"
                }
            }
            // qmllint enable unqualified
        }
        Rectangle {
            id: pill
            anchors.fill: parent
            radius: width
            visible: false
            layer.enabled: true
        }
        H.OpacityMask {
            anchors.fill: parent
            source: bands
            maskSource: pill
        }
    }
    Label {
        id: minLabel
        objectName: "minLabel"
        Layout.topMargin: -height
        leftPadding: 15
        z: 1
        text: gradientScale.endText(gradientScale.plateResultModel ? gradientScale.plateResultModel.effectiveMin : NaN)
        textFormat: Text.PlainText
        font: H.Theme.font.small
    }
}
