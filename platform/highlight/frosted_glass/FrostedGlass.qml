import QtQuick

// Frosted glass: a blurred copy of `source`, brightened or darkened and lightly grained, shown
// only inside the opaque parts of `opacityMaskSource` (everywhere without one). `source` and
// `opacityMaskSource` are texture providers: a ShaderEffectSource, an Image or an item with
// `layer.enabled`.
Item {
    id: glass

    // Usually a ShaderEffectSource over the backdrop.
    property var source
    property var opacityMaskSource: null
    // 0 to 1, the share of the widest blur.
    property real fastBlurAmount: 0.5
    // 0 to 1, how strongly the grain shows.
    property real noiseAmount: 0.02
    // -1 to 1, how far the blurred copy moves towards white (above 0) or black (below).
    property real brightnessContrastBrightness: 0

    // In pixels: the Gaussian's sigma is half the radius, and its taps reach 2.5 sigmas out.
    readonly property real blurRadius: 64 * Math.max(0, Math.min(1, glass.fastBlurAmount))
    readonly property real reach: 1.25 * glass.blurRadius

    // The blur in two passes: horizontally into an item a quarter of the size (its layer is the
    // texture), then vertically from it, so a wide blur costs a few dozen taps a pixel.
    ShaderEffect {
        id: horizontalBlur

        readonly property var source: glass.source
        readonly property vector2d tapStep: Qt.vector2d(glass.reach / 20 / Math.max(1, glass.width), 0)
        readonly property vector2d rowStep: Qt.vector2d(0, 1 / Math.max(1, glass.height))

        width: Math.ceil(glass.width / 4)
        height: Math.ceil(glass.height / 4)
        visible: false
        layer.enabled: true
        layer.smooth: true
        fragmentShader: "shaders/blur_horizontal.frag.qsb"
    }

    ShaderEffect {
        readonly property var source: horizontalBlur
        // Any texture serves while nothing masks: the shader then ignores it.
        readonly property var maskSource: glass.opacityMaskSource ? glass.opacityMaskSource : horizontalBlur
        readonly property vector2d tapStep: Qt.vector2d(0, glass.reach / 10 / Math.max(1, height))
        readonly property vector2d pixels: Qt.vector2d(width, height)
        readonly property real brightness: Math.max(-1, Math.min(1, glass.brightnessContrastBrightness))
        readonly property real grain: Math.max(0, Math.min(1, glass.noiseAmount))
        readonly property real masked: glass.opacityMaskSource ? 1 : 0

        anchors.fill: parent
        fragmentShader: "shaders/glass.frag.qsb"
    }
}
