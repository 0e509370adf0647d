import QtQuick
import QtQuick.Templates as T
import Ostrel.Highlight

// A slim scroll bar that widens under the pointer. Attached to a scroll view it works as usual;
// given a `view` it follows that flickable and scrolls it, wherever it is placed (tables whose
// header and body scroll together).
T.ScrollBar {
    id: control

    property Flickable view: null
    readonly property bool following: view !== null

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 2
    visible: policy !== T.ScrollBar.AlwaysOff
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height

    contentItem: Rectangle {
        implicitWidth: control.interactive ? 8 : 4
        implicitHeight: control.interactive ? 8 : 4
        radius: Math.min(width, height) / 2
        color: control.pressed ? Theme.shadedForeground
               : control.hovered ? Theme.mix(Theme.shadedForeground, Theme.subtleBorder)
               : Theme.subtleBorder
        opacity: control.policy === T.ScrollBar.AlwaysOn || (control.active && control.size < 1.0) ? 1.0 : 0.0

        Behavior on opacity {
            NumberAnimation { duration: 200 }
        }
    }

    Binding {
        target: control
        property: "size"
        when: control.following
        value: !control.view ? 0 : control.orientation === Qt.Vertical ? control.view.visibleArea.heightRatio
                                                                          : control.view.visibleArea.widthRatio
    }
    Binding {
        target: control
        property: "active"
        when: control.following
        value: control.hovered || control.pressed || (control.view !== null && control.view.moving)
    }
    Binding {
        target: control
        property: "position"
        when: control.following && !control.pressed
        value: !control.view ? 0 : control.orientation === Qt.Vertical ? control.view.visibleArea.yPosition
                                                                          : control.view.visibleArea.xPosition
    }

    onPositionChanged: {
        if (!following || !pressed)
            return;
        if (orientation === Qt.Vertical)
            view.contentY = view.originY + position * view.contentHeight;
        else
            view.contentX = view.originX + position * view.contentWidth;
    }
}
