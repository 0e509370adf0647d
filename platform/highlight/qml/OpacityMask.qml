import Qt5Compat.GraphicalEffects as Effects

// Shows `source` through the opacity of `maskSource`.
Effects.OpacityMask {
}
