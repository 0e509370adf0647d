import QtQuick

// Shows `source` through the alpha of `maskSource`. Both are texture providers: a
// ShaderEffectSource, an Image or an item with `layer.enabled`.
ShaderEffect {
    property var source
    property var maskSource

    // Resolved here: a plain relative URL on the root would be resolved against the user's file.
    fragmentShader: Qt.resolvedUrl("shaders/opacity_mask.frag.qsb")
}
