#include "run_tests.h"
#include "virtual_display.h"

#include <QByteArray>

#include <optional>
#include <string_view>

// The main of the tests that render with the GPU scene graph: a private X display first (not while
// CTest only lists the tests), then the usual offscreen test run.
int main(int argc, char** argv)
{
    std::optional<kivo::test::VirtualDisplay> display;
    auto listing = false;
    for (auto i = 1; i < argc; ++i)
        listing = listing || std::string_view(argv[i]) == "--gtest_list_tests";
    if (!listing)
        display.emplace();
    kivo::test::use_gpu_scene_graph();
    qputenv("QSG_RENDER_LOOP", QByteArrayLiteral("basic")); // as the application renders
    return kivo::test::run_tests(argc, argv);
}
