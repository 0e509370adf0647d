import QtQuick

// The picture of a reader in one carrier state: the base picture ("none") with the current
// state's picture over it, cross-faded when the state changes. The caller names the picture
// folder and the states it has pictures for.
Item {
    id: image

    enum CarrierState {
        NoContainer,
        ContainerInside,
        ContainerBeside,
        DeviceOpen
    }

    property int status: DeviceImage.NoContainer
    required property string device
    required property list<int> images

    implicitWidth: 145
    implicitHeight: 82

    Repeater {
        model: ["none", "inside", "beside", "open"]

        // qmllint disable unqualified
        Image {
            required property string modelData
            required property int index

            anchors.fill: parent
            // Drawn off the GUI thread: the card shows at once and its picture a moment later.
            asynchronous: true
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignHCenter
            verticalAlignment: Image.AlignVCenter
            sourceSize.height: image.height
            source: image.images.includes(index) ? "/device/" + image.device + "/" + modelData + ".svg" : ""
            opacity: index === image.status || index === DeviceImage.NoContainer ? 1 : 0

            Behavior on opacity {
                PropertyAnimation {
                    easing.type: Easing.InOutSine
                }
            }
        }
        // qmllint enable unqualified
    }
}
