import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material as M
import QtQuick.Controls.Material.impl
import Ostrel.Highlight

// A one-line input in an outlined frame whose `placeholderText` is a floating title.
T.TextField {
    id: control

    // Room above the frame for the displaced title.
    readonly property real titleRoom: placeholderText !== "" ? 7 : 0
    readonly property alias frame: frame

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    topInset: titleRoom
    leftPadding: 12
    rightPadding: 12
    topPadding: titleRoom + 10
    bottomPadding: 10
    verticalAlignment: TextInput.AlignVCenter

    font: Theme.font.body
    color: enabled ? M.Material.foreground : Theme.withAlpha(M.Material.foreground, 0.45)
    selectionColor: Theme.withAlpha(M.Material.accent, 0.3)
    selectedTextColor: M.Material.foreground
    placeholderTextColor: Theme.shadedForeground
    selectByMouse: true
    hoverEnabled: true

    cursorDelegate: CursorDelegate {}

    background: PlaceholderRectangle {
        id: frame
        implicitWidth: 180
        implicitHeight: 40
        text: control.placeholderText
        displaced: control.activeFocus || control.length > 0 || control.preeditText !== ""
        active: control.activeFocus
        hovered: control.hovered
        enabled: control.enabled
        textLeftMargin: control.leftPadding
    }
}
