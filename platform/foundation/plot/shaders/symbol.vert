#version 440

// One corner of a symbol's quad: the centre is a data point, the corner lies `extent` device
// pixels away from it whatever the zoom.
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 corner;   // (+-1, +-1)

layout(location = 0) out vec2 offset;  // device pixels from the centre

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    vec4 color;
    vec2 viewport;
    float radius;  // device pixels
    float extent;  // radius plus the antialiasing fringe
    float qt_Opacity;
};

void main()
{
    vec4 centre = qt_Matrix * vec4(position, 0.0, 1.0);
    offset = corner * extent;
    gl_Position = vec4(centre.xy + offset / (viewport * 0.5) * centre.w, centre.z, centre.w);
}
