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
    // The reader model's picture of the reader as it is now.
    readonly property var views: ReaderModels.of_device(type)
    readonly property var picture: views ? views.picture(deviceIcon) : null

    implicitWidth: deviceIconLoader.implicitWidth
    implicitHeight: deviceIconLoader.implicitHeight

    Loader {
        id: deviceIconLoader
        anchors.fill: parent
        sourceComponent: deviceIcon.picture !== null ? deviceIcon.views.pictureItem : null
    }
    Binding {
        target: deviceIconLoader.item
        when: deviceIconLoader.item !== null
        property: "picture"
        value: deviceIcon.picture
    }
}
