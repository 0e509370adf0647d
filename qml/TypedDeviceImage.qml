import QtQuick
import Ostrel.App
import Ostrel.Foundation as F

// The picture of a reader by its model and what its carrier holds.
DeviceImage {
    id: image

    property int type: -1
    property int occupied: F.DeviceModel.Undetermined
    property bool initialized: false
    property bool partsAligned: false
    property string refNo: ""

    readonly property var pictures: {
        const all = [DeviceImage.NoContainer, DeviceImage.ContainerInside, DeviceImage.ContainerBeside,
                     DeviceImage.DeviceOpen];
        const fourStates = occupied === F.DeviceModel.Occupied ? DeviceImage.ContainerInside
            : occupied === F.DeviceModel.Empty ? DeviceImage.ContainerBeside
            : partsAligned ? DeviceImage.NoContainer : DeviceImage.DeviceOpen;
        switch (type) {
        case TypedDeviceModel.Pelquin:
            return { device: "plq", images: all.slice(0, 3),
                     status: !initialized ? DeviceImage.NoContainer
                           : occupied !== 0 ? DeviceImage.ContainerInside : DeviceImage.ContainerBeside };
        case TypedDeviceModel.Zorvane:
            return { device: "zrv", images: [DeviceImage.ContainerInside, DeviceImage.ContainerBeside],
                     status: occupied === F.DeviceModel.Occupied ? DeviceImage.ContainerInside
                                                                 : DeviceImage.ContainerBeside };
        case TypedDeviceModel.ZorvaneAuto:
            return { device: "zrvauto", images: all, status: fourStates };
        case TypedDeviceModel.Miravex:
            return { device: refNo === "R9170" ? "mvx-alt" : "mvx", images: all, status: fourStates };
        default:
            return { device: "", images: [], status: DeviceImage.NoContainer };
        }
    }

    device: pictures.device
    images: pictures.images
    status: pictures.status
}
