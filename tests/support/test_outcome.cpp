/*
 * Ranks a failure above a skip, and a skip above success.
 */
#include "test_outcome.h"

namespace kivo::test {

int test_exit_status(int failed, bool skipped)
{
    if (failed != 0)
        return failed;
    return skipped ? KIVO_TEST_SKIP_CODE : 0;
}

} // namespace kivo::test
