#version 440

// One corner of a segment's quad. The positions are in the curve's data space and reach the
// screen through qt_Matrix, so panning and zooming change only the matrix; the quad is widened
// here, in device pixels, so the line keeps its width at any zoom.
layout(location = 0) in vec2 position;  // the segment end this corner belongs to
layout(location = 1) in vec2 other;     // the segment's other end
layout(location = 2) in vec2 corner;    // x: side of the line (+1, -1); y: +1 at the first end, -1 at the second

layout(location = 0) out float across;  // device pixels from the line's centre

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    vec4 color;
    vec2 viewport;     // device pixels
    float half_width;  // device pixels
    float extent;      // half width plus the antialiasing fringe
    float qt_Opacity;
};

void main()
{
    vec4 here = qt_Matrix * vec4(position, 0.0, 1.0);
    vec4 there = qt_Matrix * vec4(other, 0.0, 1.0);
    vec2 to_px = viewport * 0.5;
    vec2 here_px = here.xy / here.w * to_px;
    vec2 there_px = there.xy / there.w * to_px;
    vec2 along = there_px - here_px;
    float length_px = length(along);
    vec2 direction = length_px > 1e-4 ? along / length_px : vec2(corner.y, 0.0);
    vec2 normal = vec2(-direction.y, direction.x) * corner.y;
    // Each end reaches half a width beyond the point, so consecutive segments overlap at joints.
    vec2 moved = here_px + normal * corner.x * extent - direction * extent;
    gl_Position = vec4(moved / to_px * here.w, here.z, here.w);
    across = corner.x * extent;
}
