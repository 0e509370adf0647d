#version 440

// The second half of the glass: the vertical Gaussian of the horizontally blurred quarter-size
// texture, moved towards white (or black) by `brightness`, overlaid with a fixed grain and shown
// through the alpha of `maskSource` when `masked` is 1. Colours stay premultiplied.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // From one tap to the next, one pixel of the quarter-size texture, in texture coordinates.
    vec2 tapStep;
    // The item's size in pixels: the grain has one grain per pixel.
    vec2 pixels;
    float brightness;
    float grain;
    float masked;
};

layout(binding = 1) uniform sampler2D source;
layout(binding = 2) uniform sampler2D maskSource;

const int sideTaps = 10;
const float sigma = float(sideTaps) / 2.5;

// A grey in [0, 1] that looks random from pixel to pixel and stays the same for a pixel.
float grey(vec2 pixel)
{
    return fract(sin(dot(pixel, vec2(12.9898, 78.233))) * 43758.5453);
}

void main()
{
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = -sideTaps; i <= sideTaps; ++i) {
        float x = float(i) / sigma;
        float weight = exp(-0.5 * x * x);
        sum += weight * texture(source, qt_TexCoord0 + float(i) * tapStep);
        total += weight;
    }
    vec4 blurred = sum / total;
    vec3 straight = blurred.rgb / max(1.0 / 256.0, blurred.a);
    straight = mix(straight, vec3(step(0.0, brightness)), abs(brightness));
    vec4 frosted = vec4(straight * blurred.a, blurred.a);
    float g = grey(floor(qt_TexCoord0 * pixels));
    frosted = mix(frosted, vec4(g, g, g, 1.0), grain);
    float coverage = mix(1.0, texture(maskSource, qt_TexCoord0).a, masked);
    fragColor = frosted * (coverage * qt_Opacity);
}
