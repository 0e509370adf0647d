import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// A microplate: its picture, and over the picture's well field one delegate per entry of `model`
// (row-major, row 0 at the top). It tells which well the pointer is over, whether the left button
// is held on the plate and which well was clicked; what that means is its user's business.
Control {
    id: view

    required property int rows
    required property int cols
    property real pitchPx: 48
    property var model
    property Component delegate
    property int currentCell: -1
    readonly property bool pressed: pointer.pressed

    signal clicked(int cell)

    // The picture is 800 by 536 pixels; its well field lies 62 and 42 of them inside its edges.
    readonly property real horizontalPaddingRatio: 62 / 800
    readonly property real verticalPaddingRatio: 42 / 536

    // The width of the picture around wells `pitch` pixels apart.
    function widthAt(pitch: real): real {
        return pitch * view.cols / (1 - 2 * view.horizontalPaddingRatio);
    }

    // The delegate of the cell, null before it is made.
    function itemAt(cell: int): Item {
        return cells.itemAt(cell);
    }

    function track(x, y) {
        const column = Math.floor(x / view.pitchPx);
        const row = Math.floor(y / view.pitchPx);
        if (column < 0 || row < 0 || column >= view.cols || row >= view.rows)
            return;
        const cell = row * view.cols + column;
        if (cell !== view.currentCell)
            view.currentCell = cell;
    }

    implicitWidth: view.widthAt(view.pitchPx)
    implicitHeight: view.pitchPx * view.rows / (1 - 2 * view.verticalPaddingRatio)
    leftPadding: view.horizontalPaddingRatio * view.implicitWidth + 1
    rightPadding: view.horizontalPaddingRatio * view.implicitWidth + 1
    topPadding: view.verticalPaddingRatio * view.implicitHeight + 1
    bottomPadding: view.verticalPaddingRatio * view.implicitHeight + 1

    // Decoded at the size it is shown: a picture drawn smaller than its source needs mipmaps,
    // and generating them is a stall of the GUI thread's frame where the GPU is a software one.
    // The picture has a texture of its own (the application's "plates" images).
    background: Image {
        source: "image://plates/black"
        sourceSize.width: view.implicitWidth
        smooth: true
    }

    contentItem: Item {
        GridLayout {
            anchors.fill: parent
            columns: view.cols
            rowSpacing: 0
            columnSpacing: 0

            Repeater {
                id: cells
                model: view.model
                delegate: view.delegate
            }
        }
        MouseArea {
            id: pointer
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton
            // A surrounding flickable must not take a painting drag over.
            preventStealing: true

            // The pointer's place, also where it enters: off the area (a drag that left it) no
            // well is under it.
            function follow() {
                if (!pointer.containsMouse)
                    view.currentCell = -1;
                else
                    view.track(pointer.mouseX, pointer.mouseY);
            }

            onMouseXChanged: pointer.follow()
            onMouseYChanged: pointer.follow()
            onContainsMouseChanged: pointer.follow()
            onClicked: view.clicked(view.currentCell)
        }
    }
}
