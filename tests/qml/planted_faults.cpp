#include "planted_faults.h"

#include <QEventLoop>

namespace kivo::test {

// The undefined-behaviour sanitizer would end the test at the write itself, before the signal.
__attribute__((no_sanitize("undefined"))) void planted_segfault()
{
    int volatile* volatile nowhere = nullptr;
    *nowhere = 1;
}

void planted_hang()
{
    QEventLoop never_quit;
    for (;;)
        never_quit.exec();
}

void PlantedFaults::segfault() const
{
    planted_segfault();
}

void PlantedFaults::hang() const
{
    planted_hang();
}

} // namespace kivo::test
