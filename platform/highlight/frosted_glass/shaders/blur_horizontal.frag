#version 440

// The first half of the glass's blur: a horizontal Gaussian of the backdrop, drawn into a texture
// a quarter of the item's size. Each tap sits on the border between two backdrop pixels, so
// linear filtering averages both and the taps together see every pixel within the radius; the two
// rows of taps, a pixel above and below the middle, see the four rows of the quarter-size pixel.
// Nothing thin in the backdrop (a line of text) then slips between the taps and flickers as the
// pane moves.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // From one tap to the next (two backdrop pixels) and from the middle to a row of taps (one
    // pixel), in texture coordinates.
    vec2 tapStep;
    vec2 rowStep;
};

layout(binding = 1) uniform sampler2D source;

const int sideTaps = 20;
// The Gaussian's sigma in taps: the widest tap lies 2.5 sigmas out.
const float sigma = float(sideTaps) / 2.5;

void main()
{
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = -sideTaps; i <= sideTaps; ++i) {
        float x = float(i) / sigma;
        float weight = exp(-0.5 * x * x);
        vec2 at = qt_TexCoord0 + float(i) * tapStep;
        sum += weight * (texture(source, at - rowStep) + texture(source, at + rowStep));
        total += 2.0 * weight;
    }
    fragColor = sum / total;
}
