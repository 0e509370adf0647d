#include "planted_crash.h"

namespace kivo::test {

// The undefined-behaviour sanitizer would end the test at the write itself, before the signal.
__attribute__((no_sanitize("undefined"))) void planted_segfault()
{
    int volatile* volatile nowhere = nullptr;
    *nowhere = 1;
}

void PlantedCrash::segfault() const
{
    planted_segfault();
}

} // namespace kivo::test
