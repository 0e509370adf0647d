import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtQuick.Controls.Material as M
import Ostrel.Highlight

// A framed picture (`image`, held in memory) that opens a file dialog when clicked. The file the
// user chose lands in `selectedFile` and `accepted()` is emitted; the owner stores it and hands
// the stored picture back through `image`.
T.AbstractButton {
    id: control

    property var image
    property var dialogNameFilters: []
    property string dialogTitle
    property string placeHolderText
    property url selectedFile

    signal accepted

    implicitWidth: 180
    implicitHeight: 110
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    topInset: 7

    //% "Choose Image"
    readonly property string chooseText: qsTrId("action-choose-image")

    function showImage() {
        if (image === undefined || image === null)
            picture.clear_image();
        else
            picture.image = image;
    }

    onImageChanged: showImage()
    Component.onCompleted: showImage()
    onClicked: {
        const dialog = dialogComponent.createObject(control);
        dialog.open();
    }

    // Qt 6.4's qmllint reads the ids of this file as unqualified inside nested components.
    // qmllint disable unqualified
    Component {
        id: dialogComponent

        FileDialog {
            objectName: "imageDialog"
            title: control.dialogTitle
            nameFilters: control.dialogNameFilters
            fileMode: FileDialog.OpenFile
            // A file that holds no picture is refused in the dialog, with the reason.
            check: url => FilePaths.imageProblem(url)
            onAccepted: {
                control.selectedFile = selectedFile;
                control.accepted();
                destroy();
            }
            onRejected: destroy()
        }
    }
    // qmllint enable unqualified

    background: PlaceholderRectangle {
        text: control.placeHolderText
        displaced: true
        active: control.visualFocus
        hovered: control.hovered
        enabled: control.enabled
    }

    contentItem: Item {
        ImageItem {
            id: picture
            anchors.fill: parent
            anchors.margins: 10
            anchors.topMargin: control.topInset + 10
            radius: 6
        }

        ColumnLayout {
            anchors.centerIn: picture
            visible: !picture.has_image
            spacing: 4

            Icon {
                Layout.alignment: Qt.AlignHCenter
                name: "image"
                size: 28
                color: control.hovered ? M.Material.accent : Theme.shadedForeground
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                textFormat: Text.PlainText
                text: control.chooseText
                font: Theme.font.small
                color: control.hovered ? M.Material.accent : Theme.shadedForeground
            }
        }

        Rectangle {
            anchors.fill: picture
            visible: picture.has_image && control.hovered
            radius: 6
            color: Theme.withAlpha(Theme.shadow, 0.35)

            Icon {
                anchors.centerIn: parent
                name: "pencil-simple"
                size: 24
                color: "white"
            }
        }
    }
}
