import QtQuick
import Qt5Compat.GraphicalEffects as Effects

// Frosted glass: a blurred copy of `source`, brightened or darkened and lightly grained, shown
// only inside the opaque parts of `opacityMaskSource` (everywhere without one).
Item {
    id: glass

    // An item or texture provider: usually a ShaderEffectSource over the backdrop.
    property var source
    property var opacityMaskSource: null
    // 0 to 1, the share of the widest blur.
    property real fastBlurAmount: 0.5
    // 0 to 1, how strongly the grain shows.
    property real noiseAmount: 0.02
    // -1 to 1, added to the brightness of the blurred copy.
    property real brightnessContrastBrightness: 0

    Item {
        id: frosted
        anchors.fill: parent
        visible: glass.opacityMaskSource === null

        Effects.FastBlur {
            id: blur
            anchors.fill: parent
            source: glass.source
            radius: 64 * Math.max(0, Math.min(1, glass.fastBlurAmount))
            visible: false
        }
        Effects.BrightnessContrast {
            anchors.fill: parent
            source: blur
            brightness: glass.brightnessContrastBrightness
        }
        Image {
            anchors.fill: parent
            source: "noise.png"
            fillMode: Image.Tile
            opacity: Math.max(0, Math.min(1, glass.noiseAmount))
        }
    }

    Effects.OpacityMask {
        anchors.fill: parent
        visible: glass.opacityMaskSource !== null
        source: frosted
        maskSource: glass.opacityMaskSource
    }
}
