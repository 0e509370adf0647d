#version 440

// One well of the heat map: a disc in `color`, darkening towards its rim as if lit from above,
// with a soft glow of the same colour around it; the edge is smoothed over one pixel. `color`
// arrives premultiplied, as Qt Quick hands colours to shaders.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 color;
    // The disc's radius and the item's half size, in pixels.
    float radius;
    float halfSize;
};

void main()
{
    float d = length(qt_TexCoord0 * 2.0 - 1.0) * halfSize;
    float r = d / radius;
    // Towards the shadow (black at the colour's alpha): none to the middle, 10 % at three
    // quarters, 40 % at the rim.
    float shade = r < 0.5 ? 0.0 : r < 0.75 ? 0.4 * (r - 0.5) : 0.1 + 1.2 * (r - 0.75);
    vec4 disc = vec4(color.rgb * (1.0 - shade), color.a);
    float glowWidth = max(halfSize - radius, 1.0);
    float outside = max(d - radius, 0.0) / glowWidth;
    vec4 glow = color * 0.45 * exp(-4.0 * outside * outside) * (1.0 - clamp(outside, 0.0, 1.0));
    float inside = clamp(radius - d + 0.5, 0.0, 1.0);
    fragColor = (disc * inside + glow * (1.0 - inside)) * qt_Opacity;
}
