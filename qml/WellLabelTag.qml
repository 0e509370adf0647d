import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ostrel.App
import Ostrel.Highlight as H

// The coloured tag of a label kind (blank, standard, sample), in the kind's theme colour. The
// readings list shows it emphasised (`active`) while an entry waits for its cuvette; the result
// tables name themselves with it. A parent may replace the title and either colour.
Item {
    id: tag

    property int type: ReadoutsModel.Sample
    property bool active: false
    readonly property color componentColor: type === ReadoutsModel.Substraction ? H.Theme.componentControlBlank
                                            : type === ReadoutsModel.Standard ? H.Theme.componentKnown
                                            : H.Theme.componentUnknown
    property color background: active && type !== ReadoutsModel.Sample ? H.Theme.lightVariant(componentColor)
                                                                      : componentColor
    property color foreground: !active ? H.Theme.textColor(componentColor)
                               : type === ReadoutsModel.Sample ? H.Theme.darkVariant(componentColor)
                               : componentColor
    property alias text: label.text

    implicitWidth: 80
    implicitHeight: 25

    Label {
        id: label
        objectName: "wellLabelTagText"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        leftPadding: 4
        rightPadding: 4
        Material.background: tag.background
        Material.foreground: tag.foreground
        color: Material.foreground
        textFormat: Text.PlainText
        //% "Blank"
        text: tag.type === ReadoutsModel.Substraction ? qsTrId("well-label-blank")
              //% "Standard"
              : tag.type === ReadoutsModel.Standard ? qsTrId("well-label-standard")
              //% "Sample"
              : tag.type === ReadoutsModel.Sample ? qsTrId("well-label-sample") : ""

        background: Rectangle {
            radius: 10
            color: label.Material.background
        }
    }
}
