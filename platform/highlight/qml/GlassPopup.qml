import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material as M
import Ostrel.Highlight

// A popup on frosted glass over the window's content.
T.Popup {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    // A modal popup takes the keys as it opens, as it takes the clicks: none typed meanwhile lands
    // in the field behind it, which hands its edit back as it is left.
    focus: modal
    padding: Theme.padding
    // A popup placed beside what opened it, near the window's edge, moves in to show whole.
    margins: Theme.spacing
    M.Material.background: Theme.background

    onOpened: pane.updateEffect()
    onXChanged: pane.updateEffect()
    onYChanged: pane.updateEffect()

    background: GlassPane {
        id: pane
        radius: 12
        padding: 0
        // Only while shown: a window that goes while its closed popups still sample its content
        // would crash on the way out.
        backdropSource: control.visible ? T.ApplicationWindow.contentItem : null
    }

    T.Overlay.modal: Rectangle {
        color: Theme.withAlpha(Theme.shadow, 0.25)
    }
    T.Overlay.modeless: Rectangle {
        color: Theme.withAlpha(Theme.shadow, 0.12)
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 }
        NumberAnimation { property: "scale"; from: 0.97; to: 1; duration: 120; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 }
    }
}
