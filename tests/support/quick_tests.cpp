#include "quick_tests.h"
#include "running_quick_test.h"
#include "test_watchdog.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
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

bool names_an_output(std::vector<char*> const& arguments)
{
    return std::any_of(arguments.begin() + 1, arguments.end(),
                       [](char const* argument) { return std::string_view(argument) == "-o"; });
}

// Qt Quick Test tells how many tests it skipped only in its log, whose plain text ends with
// "Totals: <n> passed, <n> failed, <n> skipped, ...".
bool log_tells_of_a_skip(QString const& path)
{
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    static QRegularExpression const totals(QStringLiteral("^Totals: \\d+ passed, \\d+ failed, (\\d+) skipped"),
                                           QRegularExpression::MultilineOption);
    for (auto matches = totals.globalMatch(QString::fromUtf8(log.readAll())); matches.hasNext();)
        if (matches.next().captured(1).toInt() > 0)
            return true;
    return false;
}

} // namespace

QuickTestRun run_quick_tests(int argc, char** argv, char const* name, QObject* setup)
{
    std::vector<char*> arguments(argv, argv + argc);
    RunningQuickTest running(input_files(arguments), setup);
    watch_for_hangs(&RunningQuickTest::text);
    static char entering[] = "-v1";
    if (std::none_of(arguments.begin() + 1, arguments.end(), chooses_verbosity))
        arguments.insert(arguments.begin() + 1, entering);
    // The log goes to the console as ever, unless the command line sent it elsewhere, and to a
    // file of the run's own, which is read for the skipped tests.
    static char output[] = "-o";
    static char console[] = "-,txt";
    if (!names_an_output(arguments))
        arguments.insert(arguments.begin() + 1, {output, console});
    QTemporaryDir const folder;
    auto const log_path = folder.filePath(QStringLiteral("log.txt"));
    auto log_output = (log_path + QStringLiteral(",txt")).toLocal8Bit();
    arguments.insert(arguments.end(), {output, log_output.data()});
    auto count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    auto const failed = quick_test_main_with_setup(count, arguments.data(), name, nullptr, &running);
    return {.failed = failed, .skipped = log_tells_of_a_skip(log_path)};
}

} // namespace kivo::test
