#include "quick_tests.h"
#include "running_quick_test.h"
#include "test_watchdog.h"

#include <QStringList>
#include <QtQuickTest/quicktest.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

namespace kivo::test {

namespace {

bool chooses_verbosity(std::string_view argument)
{
    return argument.starts_with("-v") || argument == "-silent";
}

// The files and folders the command line names after "-input".
QStringList input_files(std::vector<char*> const& arguments)
{
    QStringList files;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument)
        if (std::string_view(*argument) == "-input" && std::next(argument) != arguments.end())
            files.append(QString::fromLocal8Bit(*std::next(argument)));
    return files;
}

} // namespace

int run_quick_tests(int argc, char** argv, char const* name, QObject* setup)
{
    std::vector<char*> arguments(argv, argv + argc);
    RunningQuickTest running(input_files(arguments), setup);
    watch_for_hangs(&RunningQuickTest::text);
    static char entering[] = "-v1";
    if (std::none_of(arguments.begin() + 1, arguments.end(), chooses_verbosity))
        arguments.insert(arguments.begin() + 1, entering);
    auto count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    return quick_test_main_with_setup(count, arguments.data(), name, nullptr, &running);
}

} // namespace kivo::test
