#pragma once

namespace kivo::test {

// Runs every test of the binary with a QApplication on the offscreen platform, with every data and
// settings folder pointed at a private temporary folder, hashing lock passwords at the least
// strength; a fatal signal prints the crashing thread's stack first, and a hang every thread's
// before CTest's timeout, each under the name of the test that runs; a skipped test shows as one
// (test_exit_status).
int run_tests(int argc, char** argv);

} // namespace kivo::test
