#pragma once

class QObject;

namespace kivo::test {

// Qt Quick Test's main with the setup object, as the programs of QML test files run it: each test
// function says when it starts ("INFO   : <TestCase>::<function>() entering", QTest's first
// verbose level, unless the command line chose a level), and a hang or a crash names the
// function that runs above its stacks (`watch_for_hangs`), with its QML file and the QML stack
// the main thread last showed in it (`RunningQuickTest`). It comes to the number of tests that
// failed and whether one was skipped, for test_exit_status.
struct QuickTestRun {
    int failed = 0;
    bool skipped = false;
};
QuickTestRun run_quick_tests(int argc, char** argv, char const* name, QObject* setup);

} // namespace kivo::test
