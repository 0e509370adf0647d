import QtQuick
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// A plate assay's readings as a heat map: one shaded well per plate position in the model's
// colours, the time-point slider of a kinetic assay under the plate, and the colour scale with its
// settings beside it. It shows what the model selects (reading, gradient, raw or processed values)
// and stays visible itself: its host hides it, so that the 96 wells are not rebuilt.
//
// The layout stands inside a plain item: a loader that drops it half built deletes it while it is
// still placed, and Qt 6.4 then calls the layouts inside it on the layout being deleted.
Item {
    id: viewer

    required property PlateResultModel plateResultModel
    // An exclusion acts on the result controller's current result, so it is offered only for its
    // heat map: never on a running readout's, whose result is another.
    readonly property bool excludable: viewer.plateResultModel !== null
                                       && viewer.plateResultModel === ResultController.plate_result_model
    readonly property alias plate: plate
    readonly property alias timeline: timeline
    readonly property alias settingsButton: settingsButton
    readonly property alias settingsPopup: settingsPopup
    readonly property alias scaleBar: scaleBar
    // The room its host gives the heat map: the wells shrink so that the plate and its scale fit
    // in it, though never below a size still to be read and clicked.
    property real availableWidth: Infinity
    readonly property real leastPitch: 28
    readonly property real pitch: Math.max(leastPitch, Math.min(48, Math.floor((viewer.availableWidth - scaleColumn.implicitWidth
                                                                         - row.spacing)
                                                                        * (1 - 2 * plate.horizontalPaddingRatio)
                                                                        / Math.max(1, plate.cols))))

    // The width of the plate at its least pitch beside its scale, whatever the room: a host that
    // gives less cuts the scale off.
    readonly property real leastWidth: plate.widthAt(leastPitch) + row.spacing + scaleColumn.implicitWidth

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: H.Theme.spacing

        ColumnLayout {
            // As wide as the plate, though the timeline fills it.
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignTop
            spacing: H.Theme.spacing

            PlateView {
                id: plate
                objectName: "plate"
                rows: viewer.plateResultModel ? viewer.plateResultModel.plateRows : 8
                cols: viewer.plateResultModel ? viewer.plateResultModel.plateColumns : 12
                pitchPx: viewer.pitch
                model: viewer.plateResultModel
                onClicked: cell => {
                    const well = plate.itemAt(cell) as PlateResultDelegate;
                    if (well)
                        well.openPopup();
                }
                // Qt 6.4's qmllint reads the ids of this file as unqualified inside the delegates.
                // qmllint disable unqualified
                delegate: PlateResultDelegate {
                    id: well
                    objectName: "well" + well.index
                    Layout.preferredWidth: viewer.pitch
                    Layout.preferredHeight: viewer.pitch
                    excludable: viewer.excludable
                }
                // qmllint enable unqualified
            }
            KineticPlateTimeline {
                id: timeline
                objectName: "timeline"
                Layout.fillWidth: true
                Layout.preferredWidth: plate.implicitWidth
                plateResultModel: viewer.plateResultModel
            }
        }
        ColumnLayout {
            id: scaleColumn
            Layout.fillHeight: true
            spacing: 0

            H.Button {
                id: settingsButton
                objectName: "settingsButton"
                flat: true
                icon.name: "list"
                //% "Show heatmap settings"
                toolTip.text: qsTrId("action-heatmap-settings")
                onClicked: settingsPopup.open()

                H.GlassPopup {
                    id: settingsPopup
                    objectName: "settingsPopup"
                    x: settingsButton.width
                    y: 0
                    width: 220
                    padding: H.Theme.spacing

                    // Made on the first opening: the heat map shows without its settings.
                    property bool used: false
                    onAboutToShow: used = true

                    // qmllint disable unqualified
                    contentItem: Loader {
                        active: settingsPopup.used
                        sourceComponent: PlateResultViewerControls {
                            plateResultModel: viewer.plateResultModel
                        }
                    }
                    // qmllint enable unqualified
                }
            }
            GradientScaleBar {
                id: scaleBar
                objectName: "scaleBar"
                Layout.fillHeight: true
                Layout.leftMargin: settingsButton.width / 2 - 5
                plateResultModel: viewer.plateResultModel
            }
        }
        H.Spacer {
            Layout.fillHeight: false
        }
    }
}
