#include <gtest/gtest.h>

#include <unistd.h>

// Hangs on purpose, for the check that a GoogleTest test hanging in CI prints its stack and its
// name before CTest's timeout: not a test of the suite, built beside it.
namespace planted {

[[gnu::noipa, noreturn]] void hang_in_a_test()
{
    for (;;)
        pause();
}

TEST(PlantedHang, PrintsItsStackBeforeTheTimeout)
{
    hang_in_a_test();
}

} // namespace planted
