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

    // Counts the moves the pane cannot see, so the backdrop's cut-out is mapped again.
    property int effectRevision: 0

    function updateEffect() {
        remap.restart();
    }

    // Maps once the layout that moved the pane has settled.
    Timer {
        id: remap
        interval: 0
        onTriggered: ++control.effectRevision
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    padding: Theme.padding

    onXChanged: updateEffect()
    onYChanged: updateEffect()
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
            sourceRect: {
                control.effectRevision;
                if (!control.backdropSource || glass.width <= 0 || glass.height <= 0)
                    return Qt.rect(0, 0, 0, 0);
                const origin = glass.mapToItem(control.backdropSource, 0, 0);
                return Qt.rect(origin.x, origin.y, glass.width, glass.height);
            }
            live: true
            hideSource: false
            visible: false
        }

        Rectangle {
            id: mask
            anchors.fill: parent
            radius: Math.min(control.radius, height / 2)
            visible: false
            layer.enabled: true
        }

        // The glass is opaque: the backdrop shows only blurred, also where it is transparent itself.
        Rectangle {
            anchors.fill: parent
            visible: glass.visible
            radius: Math.min(control.radius, height / 2)
            color: Theme.withAlpha(M.Material.background, 1)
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
