import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material as M
import QtQuick.Controls.Material.impl
import Ostrel.Highlight
import Ostrel.Highlight.FrostedGlass

// A pane of frosted glass tinted with its Material background: what lies behind it in
// `backdropSource` shows through blurred. The pane follows its own moves and resizes; a page
// that moves it some other way (a parent that moves, a backdrop that is re-laid out) calls
// `updateEffect()`. The backdrop must not contain the pane itself.
T.Pane {
    id: control

    property Item backdropSource: null
    property real radius: 12

    function updateEffect() {
        if (!backdropSource || !glass.visible)
            return;
        const origin = glass.mapToItem(backdropSource, 0, 0);
        snapshot.sourceRect = Qt.rect(origin.x, origin.y, glass.width, glass.height);
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    padding: Theme.padding
    M.Material.background: Theme.background

    onXChanged: updateEffect()
    onYChanged: updateEffect()
    onWidthChanged: updateEffect()
    onHeightChanged: updateEffect()
    onBackdropSourceChanged: updateEffect()
    onVisibleChanged: updateEffect()
    Component.onCompleted: updateEffect()

    background: Item {
        BoxShadow {
            source: tint
            offsetY: 2
            blurRadius: 18
            spreadRadius: 0
            color: Theme.withAlpha(Theme.shadow, Theme.dark ? 0.4 : 0.12)
        }

        ShaderEffectSource {
            id: snapshot
            sourceItem: control.backdropSource
            live: true
            hideSource: false
            visible: false
        }

        Rectangle {
            id: mask
            anchors.fill: parent
            radius: Math.min(control.radius, height / 2)
            visible: false
        }

        FrostedGlass {
            id: glass
            anchors.fill: parent
            visible: control.backdropSource !== null
            source: snapshot
            opacityMaskSource: mask
            fastBlurAmount: 0.5
            noiseAmount: 0.02
            brightnessContrastBrightness: 0.02
        }

        Rectangle {
            id: tint
            anchors.fill: parent
            radius: Math.min(control.radius, height / 2)
            color: Theme.withAlpha(M.Material.background, control.backdropSource ? 0.72 : 0.97)
            border.width: 1
            border.color: Theme.withAlpha(Theme.subtleBorder, 0.7)
        }
    }
}
