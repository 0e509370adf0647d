import QtQuick
import Ostrel.App
import Ostrel.Foundation as F

// The picture of a reader by its model and what its carrier holds: one device picture per model,
// with the pictures that model's folder holds; a reader of no known model shows nothing.
Item {
    id: deviceIcon

    required property int type
    required property int occupied
    required property bool initialized
    required property bool partsAligned
    required property string refNo

    // Readers that tell an empty carrier from a missing one.
    readonly property int carrierState: occupied === F.DeviceModel.Occupied ? DeviceImage.ContainerInside
        : occupied === F.DeviceModel.Empty ? DeviceImage.ContainerBeside
        : partsAligned ? DeviceImage.NoContainer : DeviceImage.DeviceOpen
    readonly property list<int> allStates: [DeviceImage.NoContainer, DeviceImage.ContainerInside,
        DeviceImage.ContainerBeside, DeviceImage.DeviceOpen]
    readonly property alias item: deviceIconLoader.item

    implicitWidth: deviceIconLoader.implicitWidth
    implicitHeight: deviceIconLoader.implicitHeight

    Loader {
        id: deviceIconLoader
        anchors.fill: parent
        sourceComponent: {
            switch (deviceIcon.type) {
            case TypedDeviceModel.Pelquin:
                return plqDeviceIconDelegate;
            case TypedDeviceModel.Zorvane:
                return zrvDeviceIconDelegate;
            case TypedDeviceModel.ZorvaneAuto:
                return zrvAutoDeviceIconDelegate;
            case TypedDeviceModel.Miravex:
                return mvxDeviceIconDelegate;
            default:
                return null;
            }
        }
    }

    // qmllint disable unqualified
    Component {
        id: plqDeviceIconDelegate
        DeviceImage {
            device: "plq"
            images: [DeviceImage.NoContainer, DeviceImage.ContainerInside, DeviceImage.ContainerBeside]
            // The single-cuvette reader's occupancy is a truth value.
            status: !deviceIcon.initialized ? DeviceImage.NoContainer
                : deviceIcon.occupied !== 0 ? DeviceImage.ContainerInside : DeviceImage.ContainerBeside
        }
    }
    Component {
        id: zrvDeviceIconDelegate
        DeviceImage {
            device: "zrv"
            images: [DeviceImage.ContainerInside, DeviceImage.ContainerBeside]
            status: deviceIcon.occupied === F.DeviceModel.Occupied ? DeviceImage.ContainerInside
                                                                   : DeviceImage.ContainerBeside
        }
    }
    Component {
        id: zrvAutoDeviceIconDelegate
        DeviceImage {
            device: "zrvauto"
            images: deviceIcon.allStates
            status: deviceIcon.carrierState
        }
    }
    Component {
        id: mvxDeviceIconDelegate
        DeviceImage {
            device: deviceIcon.refNo === "R9170" ? "mvx-alt" : "mvx"
            images: deviceIcon.allStates
            status: deviceIcon.carrierState
        }
    }
    // qmllint enable unqualified
}
