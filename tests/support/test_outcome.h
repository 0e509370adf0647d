#pragma once

namespace kivo::test {

// The exit status of a test program whose tests ran: its own failure status when one failed, so
// that a skip never hides a failure; otherwise KIVO_TEST_SKIP_CODE when a test was skipped, which
// ctest shows as skipped rather than passed (SKIP_RETURN_CODE, cmake/KivoTesting.cmake); else 0.
int test_exit_status(int failed, bool skipped);

} // namespace kivo::test
