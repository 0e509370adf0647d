import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Ostrel.App
import Ostrel.Highlight as H

// One well of the heat map: a shaded disc in the well's colour with a glow around it and the value
// in its centre, a mark when the well is excluded, and on a click a popup with the well's names
// and the toggle that excludes it from the evaluation.
Item {
    id: cell

    required property int index
    required property string displayValue
    required property bool hasValue
    required property color heatmapColor
    required property string wellCoordinate
    required property string name
    required property string shortName
    required property bool excluded
    // The shown model belongs to the result controller's current result, so an exclusion acts on
    // the result the user sees (a running readout's heat map offers none).
    property bool excludable: false
    readonly property alias popupLoader: popupLoader
    // The plate's picture is black in every theme: a translucent colour at the low end of a
    // gradient shows over the picture's dark well, and the value is written for what shows.
    readonly property color wellBackground: "#15171b"

    function openPopup() {
        if (!cell.hasValue)
            return;
        if (popupLoader.item)
            (popupLoader.item as T.Popup).open();
        else
            popupLoader.active = true;
    }

    ShaderEffect {
        // The glow reaches 16 px beyond the disc, over the neighbouring cells.
        readonly property real glow: 16

        visible: cell.hasValue
        anchors.centerIn: parent
        width: cell.width - 2 + 2 * glow
        height: cell.height - 2 + 2 * glow
        property color color: cell.heatmapColor
        property real radius: (cell.width - 2) / 2
        property real halfSize: width / 2
        fragmentShader: "qrc:/shaders/well.frag.qsb"
    }

    Text {
        objectName: "wellValue"
        anchors.centerIn: parent
        visible: cell.hasValue
        text: cell.displayValue
        textFormat: Text.PlainText
        color: H.Theme.textColor(Qt.tint(cell.wellBackground, cell.heatmapColor), H.Theme.foreground)
        font.family: H.Theme.font.small.family
        font.pixelSize: Math.max(7, 0.22 * cell.height)
    }

    // Made for an excluded well only: most plates have none.
    Loader {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 2
        active: cell.excluded
        // qmllint disable unqualified
        sourceComponent: H.Icon {
            objectName: "excludedMark"
            name: "prohibit"
            color: H.Theme.errorForeground
            weight: H.Icon.Bold
            size: Math.max(10, 0.28 * cell.height)
        }
        // qmllint enable unqualified
    }

    // Made on the first click only: a plate carries no popups for wells never clicked.
    Loader {
        id: popupLoader
        active: false
        onLoaded: (popupLoader.item as T.Popup).open()

        // Qt 6.4's qmllint reads the ids of this file as unqualified inside the loader's component.
        // qmllint disable unqualified
        sourceComponent: H.GlassPopup {
            objectName: "wellPopup"
            parent: cell
            x: cell.width + H.Theme.padding
            y: 0

            contentItem: ColumnLayout {
                spacing: 4

                Label {
                    text: cell.wellCoordinate
                    textFormat: Text.PlainText
                    font: H.Theme.font.heading
                }
                Label {
                    visible: text !== ""
                    text: H.UserText.shown(cell.shortName)
                    textFormat: Text.PlainText
                    color: H.Theme.shadedForeground
                }
                Label {
                    text: H.UserText.shown(cell.name)
                    textFormat: Text.PlainText
                }
                H.Button {
                    objectName: "excludeButton"
                    visible: cell.excludable && ResultController.canReevaluate
                             && !(ResultController.current_assay && ResultController.current_assay.isKinetic)
                    checkable: true
                    checked: cell.excluded
                    icon.name: "prohibit"
                    //% "Exclude from evaluation"
                    text: qsTrId("action-exclude-well")
                    toolTip.text: qsTrId("action-exclude-well")
                    // The model reports the new state once the controller has changed it.
                    onClicked: {
                        checked = Qt.binding(() => cell.excluded);
                        ResultController.set_well_excluded(cell.index, !cell.excluded);
                    }
                }
            }
        }
        // qmllint enable unqualified
    }
}
