#include "quick_tests.h"
#include "test_watchdog.h"

#include <QtQuickTest/quicktest.h>
#include <QtTest/qtestcase.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace kivo::test {

namespace {

bool chooses_verbosity(std::string_view argument)
{
    return argument.starts_with("-v") || argument == "-silent";
}

} // namespace

int run_quick_tests(int argc, char** argv, char const* name, QObject* setup)
{
    watch_for_hangs([] { return QTest::currentTestFunction(); });
    std::vector<char*> arguments(argv, argv + argc);
    static char entering[] = "-v1";
    if (std::none_of(arguments.begin() + 1, arguments.end(), chooses_verbosity))
        arguments.insert(arguments.begin() + 1, entering);
    auto count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    return quick_test_main_with_setup(count, arguments.data(), name, nullptr, setup);
}

} // namespace kivo::test
