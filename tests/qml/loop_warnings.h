#pragma once

class QQmlEngine;

namespace kivo::test {

// From now on, every "Binding loop" or "Polish loop" warning the application prints fails the
// test function that runs, with the warning's text; one printed while none runs (a page torn down
// after the last) is said on the error output and counted. Both are faults a user does not see
// until a value or a layout comes out wrong, so a test that would only print them fails instead.
// Called for each QML engine the tests run in.
void fail_on_loop_warnings(QQmlEngine& engine);

// The loop warnings printed while no test function ran, for the test binary's exit code.
[[nodiscard]] int loop_warnings_outside_tests();

} // namespace kivo::test
