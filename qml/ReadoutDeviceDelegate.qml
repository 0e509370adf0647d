import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Devices
import Ostrel.Foundation as F
import Ostrel.Highlight as H

// The card of one connected reader in the readout page's list: its connection, name and serial.
// The selected reader's card opens up with its picture and a status block for its model; any
// card shows its reader's error. A click on another card selects its reader. A simulated reader
// says so, and, as no one can put a cuvette or plate into it, its card does that for the user.
// The cards open and close animated where the page asks for it (`animated`); otherwise a card
// takes its place at once, so that nothing moves under the pointer of a user who did not ask for
// the move.
Item {
    id: delegate

    required property string name
    required property string serial
    required property var initialized
    required property int occupied
    required property var device
    required property bool corruptedFirmware
    required property string connectionIcon
    required property var type
    required property var temperature
    required property string refNo
    required property var partsAligned

    // The tools do not know the device type of the controller's property.
    // qmllint disable type
    readonly property bool current: device !== null && ReadoutController.current_device === device
    // qmllint enable type
    readonly property int modelType: type ?? -1
    readonly property var views: ReaderModels.of_device(modelType)
    readonly property bool showDeviceManagerButton: current
        && ((views !== null && views.initializedByUser && initialized !== true) || corruptedFirmware)
    readonly property int errorCode: device ? device.errorCode : 0
    readonly property SimulatedReader simulated: device as SimulatedReader
    // Whether opening and closing the card are animated.
    property bool animated: true
    // The card still opens, closes or grows: it and the cards below it are not yet where they stay.
    readonly property bool settling: cardTransition.running || container.settling

    // A click on the card chooses its reader; sent before the reader becomes current.
    signal chosenByClick()

    implicitHeight: container.implicitHeight

    states: State {
        name: "expanded"
        when: delegate.current
        PropertyChanges {
            target: container
            border.color: H.Theme.accent
        }
        PropertyChanges {
            target: deviceImageContainer
            opacity: 1
            Layout.preferredHeight: picture.implicitHeight
        }
        PropertyChanges {
            target: identification
            Layout.leftMargin: (column.width - identification.implicitWidth) / 2
        }
        PropertyChanges {
            target: deviceStatusLayout
            opacity: 1
            Layout.preferredHeight: deviceStatusLayout.implicitHeight
        }
        PropertyChanges {
            target: connectionIconItem
            anchors.topMargin: H.Theme.spacing
        }
    }
    transitions: Transition {
        id: cardTransition
        enabled: delegate.animated
        NumberAnimation {
            properties: "opacity,Layout.preferredHeight,Layout.leftMargin,anchors.topMargin,width,implicitHeight"
            duration: 100
            easing.type: Easing.OutQuad
        }
        ColorAnimation {
            duration: 100
        }
    }

    ViewContainer {
        id: container
        objectName: "deviceCard"
        anchors.left: parent.left
        anchors.right: parent.right
        leftInset: 0
        leftPadding: 20
        rightPadding: 20
        topPadding: 10
        topContentPadding: 0
        shadow.blurRadius: 10
        border.width: 2
        border.color: H.Theme.background
        animateContentHeight: delegate.animated

        ColumnLayout {
            id: column
            spacing: 0

            Item {
                id: deviceImageContainer
                objectName: "deviceImageContainer"
                Layout.fillWidth: true
                Layout.preferredHeight: 0
                opacity: 0
                visible: opacity > 0
                clip: true

                TypedDeviceImage {
                    id: picture
                    objectName: "deviceImage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: implicitWidth
                    height: implicitHeight
                    type: delegate.modelType
                    occupied: delegate.occupied
                    initialized: delegate.initialized === true
                    partsAligned: delegate.partsAligned ?? true
                    refNo: delegate.refNo
                }
            }
            Item {
                Layout.preferredHeight: 10
            }
            ColumnLayout {
                id: identification
                objectName: "identification"
                Layout.maximumWidth: column.width - Layout.leftMargin
                // Beside the connection icon while collapsed.
                Layout.leftMargin: connectionIconItem.width + H.Theme.padding + H.Theme.spacing - 20
                spacing: 0

                Label {
                    objectName: "deviceName"
                    Layout.fillWidth: true
                    text: delegate.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "deviceSerial"
                    Layout.fillWidth: true
                    text: delegate.serial
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: H.Theme.shadedForeground
                }
                Label {
                    objectName: "simulatedTag"
                    Layout.fillWidth: true
                    visible: delegate.simulated !== null
                    //% "Simulated reader"
                    text: qsTrId("device-simulated")
                    elide: Text.ElideRight
                    font: H.Theme.font.small
                    color: H.Theme.shadedForeground
                }
            }
            Item {
                Layout.preferredHeight: 24 * deviceStatusLayout.opacity
            }
            Loader {
                id: deviceStatusLayout
                objectName: "deviceStatusLayout"
                Layout.fillWidth: true
                Layout.preferredHeight: 0
                opacity: 0
                visible: opacity > 0
                sourceComponent: delegate.views !== null ? statusBlock : null
            }
            H.Button {
                id: slotButton
                objectName: "simulatedSlotButton"

                readonly property bool inserted: delegate.simulated !== null && delegate.simulated.inserted
                readonly property bool cuvette: delegate.views !== null && delegate.views.singleCuvette

                Layout.fillWidth: true
                Layout.topMargin: H.Theme.verticalMargin
                visible: delegate.current && delegate.simulated !== null
                icon.name: inserted ? "arrow-square-out" : "download-simple"
                text: {
                    if (cuvette)
                        //% "Remove Cuvette"
                        return inserted ? qsTrId("simulated-remove-cuvette")
                                        //% "Insert Cuvette"
                                        : qsTrId("simulated-insert-cuvette");
                    //% "Remove Plate"
                    return inserted ? qsTrId("simulated-remove-plate")
                                    //% "Insert Plate"
                                    : qsTrId("simulated-insert-plate");
                }
                onClicked: {
                    if (inserted)
                        delegate.simulated.remove();
                    else
                        delegate.simulated.insert();
                }
            }
            H.Button {
                id: deviceManagerButton
                objectName: "deviceManagerButton"
                Layout.fillWidth: true
                Layout.topMargin: H.Theme.verticalMargin
                visible: delegate.showDeviceManagerButton
                highlighted: true
                Material.accent: H.Theme.foreground
                icon.name: "play"
                //% "Go to Device Manager"
                text: qsTrId("navigate-device-manager")
                onClicked: ReadoutController.request_device_manager(delegate.device)
            }
            H.WarningPane {
                id: warningPane
                objectName: "warningPane"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: H.Theme.verticalMargin
                visible: delegate.errorCode !== 0
                text: delegate.device && delegate.errorCode !== 0 ? qsTrId(delegate.device.errorTrId) : ""
            }
        }
    }

    H.Icon {
        id: connectionIconItem
        objectName: "connectionIcon"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: H.Theme.padding
        anchors.topMargin: 10 + 10 + (identification.height - height) / 2
        name: delegate.connectionIcon
        color: H.Theme.shadedForeground
        size: 20
        weight: H.Icon.Bold
        //% "USB"
        toolTip.text: delegate.connectionIcon === "usb" ? qsTrId("tooltip-usb-icon")
                                                        //% "WiFi"
                                                        : qsTrId("tooltip-wifi-icon")
    }

    H.Button {
        objectName: "selectButton"
        anchors.fill: parent
        visible: !delegate.current
        flat: true
        radius: 10
        onClicked: {
            delegate.chosenByClick();
            ReadoutController.current_device = delegate.device;
        }
    }

    // qmllint disable unqualified
    // The status rows the reader's model names for its device type.
    Component {
        id: statusBlock
        ColumnLayout {
            id: statusColumn

            // Asked here: inside the Repeater `delegate` names the Repeater's own.
            readonly property var rows: delegate.views ? delegate.views.statusRows(delegate.modelType) : []

            spacing: H.Theme.padding

            Repeater {
                model: statusColumn.rows

                Loader {
                    required property string modelData

                    Layout.fillWidth: true
                    sourceComponent: ({
                        cuvette: cuvetteRow,
                        initialized: initializedRow,
                        plate: plateRow,
                        temperature: temperatureRow
                    })[modelData] ?? null
                }
            }
        }
    }
    Component {
        id: cuvetteRow
        StatusRow {
            //% "Cuvette detected"
            label: qsTrId("device-occupied")
            CheckMark {
                objectName: "occupiedMark"
                checked: delegate.occupied === F.DeviceModel.Occupied
            }
        }
    }
    Component {
        id: initializedRow
        StatusRow {
            //% "Device initialized"
            label: qsTrId("device-initialized")
            H.Icon {
                objectName: "initializedIcon"
                name: delegate.initialized === true ? "check-circle" : "warning-circle"
                color: delegate.initialized === true ? H.Theme.goodForeground : H.Theme.warningForeground
                weight: H.Icon.Fill
            }
        }
    }
    Component {
        id: plateRow
        PlateRow {}
    }
    Component {
        id: temperatureRow
        TemperatureRow {}
    }
    // qmllint enable unqualified

    // A line of a status block: the label taking the free width, its indicator at the right.
    component StatusRow: RowLayout {
        property alias label: labelItem.text

        Layout.fillWidth: true

        Label {
            id: labelItem
            Layout.fillWidth: true
            elide: Text.ElideRight
        }
    }
    // qmllint disable unqualified
    component PlateRow: StatusRow {
        //% "Plate detected"
        label: qsTrId("device-occupied-plate")
        CheckMark {
            objectName: "occupiedMark"
            checked: delegate.occupied === F.DeviceModel.Occupied
        }
    }
    component TemperatureRow: StatusRow {
        //% "Temperature"
        label: qsTrId("device-temperature")
        Label {
            objectName: "temperatureText"
            textFormat: Text.PlainText
            text: (H.MathUtil.formatNumber(delegate.temperature, { decimals: 2 }) ?? "") + "°C"
        }
    }
    // qmllint enable unqualified
}
