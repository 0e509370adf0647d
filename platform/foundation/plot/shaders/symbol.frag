#version 440

layout(location = 0) in vec2 offset;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    vec4 color;
    vec2 viewport;
    float radius;
    float extent;
    float qt_Opacity;
};

// A filled disc with an antialiased rim.
void main()
{
    float coverage = clamp(radius + 0.5 - length(offset), 0.0, 1.0);
    fragColor = color * (coverage * qt_Opacity);
}
