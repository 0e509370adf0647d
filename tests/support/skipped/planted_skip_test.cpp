#include <gtest/gtest.h>

// A program with a test that passes, one that is skipped and one that fails, for the check that ctest
// shows a skipped test as skipped and a failure beside it as failed (expect_skipped_report.cmake):
// not a test of the suite.
namespace planted {

TEST(PlantedSkip, Passes)
{
    SUCCEED();
}

TEST(PlantedSkip, IsSkipped)
{
    GTEST_SKIP() << "this machine lacks what the test needs";
}

TEST(PlantedSkip, Fails)
{
    ADD_FAILURE() << "a failure beside the skip";
}

} // namespace planted
