#version 440

layout(location = 0) in float across;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    vec4 color;
    vec2 viewport;
    float half_width;
    float extent;
    float qt_Opacity;
};

void main()
{
    float coverage = clamp(half_width + 0.5 - abs(across), 0.0, 1.0);
    fragColor = color * (coverage * qt_Opacity);
}
