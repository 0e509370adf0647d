#pragma once

#include <sys/types.h>

namespace kivo::test {

// A private X server (Xvfb) for the tests and benchmarks that render with the GPU scene graph: the
// offscreen platform draws with OpenGL (Mesa's software rasteriser) only where it reaches an X
// display, and without OpenGL Qt Quick falls back to a renderer that draws no custom geometry.
// Made before the QApplication; points DISPLAY at the new server and ends it when destroyed.
// Throws std::runtime_error when Xvfb cannot be started.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    VirtualDisplay(VirtualDisplay const&) = delete;
    VirtualDisplay& operator=(VirtualDisplay const&) = delete;

private:
    pid_t server_ = -1;
};

// Makes Qt Quick render with OpenGL; call before the QApplication is made.
void use_gpu_scene_graph();

} // namespace kivo::test
