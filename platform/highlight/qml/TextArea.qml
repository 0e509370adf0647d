import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material as M
import QtQuick.Controls.Material.impl
import Ostrel.Highlight

// A multi-line input in an outlined frame whose `placeholderText` is a floating title. Tab and
// Shift+Tab move the focus on and back, as in every other field, instead of typing a tab.
T.TextArea {
    id: control

    readonly property real titleRoom: placeholderText !== "" ? 7 : 0

    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Tab && event.key !== Qt.Key_Backtab)
            return;
        const forward = event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier);
        const next = control.nextItemInFocusChain(forward);
        if (next && next !== control)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
        event.accepted = true;
    }

    implicitWidth: Math.max(contentWidth + leftPadding + rightPadding,
                            implicitBackgroundWidth + leftInset + rightInset)
    implicitHeight: Math.max(contentHeight + topPadding + bottomPadding,
                             implicitBackgroundHeight + topInset + bottomInset)

    topInset: titleRoom
    leftPadding: 12
    rightPadding: 12
    topPadding: titleRoom + 10
    bottomPadding: 10

    font: Theme.font.body
    color: enabled ? M.Material.foreground : Theme.withAlpha(M.Material.foreground, 0.45)
    selectionColor: Theme.withAlpha(M.Material.accent, 0.3)
    selectedTextColor: M.Material.foreground
    placeholderTextColor: Theme.shadedForeground
    selectByMouse: true
    hoverEnabled: true

    cursorDelegate: CursorDelegate {}

    background: PlaceholderRectangle {
        implicitWidth: 180
        implicitHeight: 40
        text: control.placeholderText
        displaced: control.activeFocus || control.length > 0 || control.preeditText !== ""
        active: control.activeFocus
        hovered: control.hovered
        enabled: control.enabled
        textLeftMargin: control.leftPadding
        textVerticalCenter: control.topPadding - control.titleRoom + Theme.font.body.pixelSize * 0.6
    }
}
