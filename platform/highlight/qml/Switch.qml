import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material as M
import Ostrel.Highlight

// An on/off switch: a track that fills with the accent colour and a knob that slides across.
T.Switch {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    padding: 6
    spacing: 10
    hoverEnabled: true
    font: Theme.font.body

    indicator: Rectangle {
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 36
        implicitHeight: 20
        radius: height / 2
        color: !control.enabled ? Theme.subtleBorder
               : control.checked ? M.Material.accent : Theme.subtleShade(M.Material.foreground, 0.18)
        border.width: control.visualFocus ? 2 : 0
        border.color: Theme.mix(M.Material.accent, M.Material.foreground, 0.7)

        Rectangle {
            width: 14
            height: 14
            radius: 7
            y: 3
            x: control.checked ? parent.width - width - 3 : 3
            color: control.checked ? Theme.textColor(M.Material.accent, M.Material.background) : Theme.background

            Behavior on x {
                enabled: !control.pressed
                NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
            }
        }
    }

    contentItem: Text {
        leftPadding: control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.enabled ? M.Material.foreground : Theme.withAlpha(M.Material.foreground, 0.45)
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
