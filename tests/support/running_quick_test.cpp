#include "running_quick_test.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QtTest/qtestcase.h>

#include <time.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kivo::test {

namespace {

// Often enough that a wait in a test function is seen within it, seldom enough to cost nothing.
constexpr std::chrono::milliseconds turn_interval{100};
// The file name of the one-line program that asks the engine for its stack, whose own frame the
// stack leaves out.
auto const probe_name = QStringLiteral("kivo-test-stack-probe");
// Qt Quick Test's own frames, which run every test function and wait for it.
auto const runner_frames = QStringLiteral("/QtTest/TestCase.qml");

// A test file with the name of its TestCase, the case name of the functions it runs. Made before
// the watchdog starts, only read afterwards.
struct CaseFile {
    std::string name;
    std::string path;
};
std::vector<CaseFile> case_files;

// The QML stack the main thread saw at its last turn, under the function it was seen in. Two, so
// that the main thread, interrupted while it fills one, leaves the other whole for the handler.
struct SeenStack {
    std::array<char, 512> function{};
    std::array<char, 4096> frames{};
    timespec at{};
};
std::array<SeenStack, 2> seen_stacks;
// The one that holds the latest stack; -1 when the last turn saw no test function in QML.
std::atomic<int> latest_stack{-1};

// The test function the main thread saw last, for a crash or a hang after it, in Qt Quick Test's
// own teardown (the destruction of what the function left, of its test case or of the engine),
// where no function runs.
std::array<char, 512> last_function{};
std::atomic<bool> last_function_seen{false};

std::array<char, 8192> composed_text;
std::atomic_flag composing;

template <std::size_t size>
void copy_into(std::array<char, size>& to, std::string_view text)
{
    auto const length = std::min(text.size(), size - 1);
    std::copy_n(text.data(), length, to.data());
    to[length] = '\0';
}

// The TestCase's name: the first name the file gives, as the root object is the TestCase.
void add_case_file(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    static QRegularExpression const case_name(QStringLiteral("^\\s*name:\\s*\"([^\"]+)\""),
                                              QRegularExpression::MultilineOption);
    auto const match = case_name.match(QString::fromUtf8(file.readAll()));
    if (match.hasMatch())
        case_files.push_back({match.captured(1).toStdString(), QFileInfo(path).absoluteFilePath().toStdString()});
}

// "<function> at <file>:<line>" of a frame the engine wrote as "<function>@<url>:<line>".
QString frame_text(QString const& frame)
{
    auto const at = frame.indexOf(u'@');
    auto const line = frame.lastIndexOf(u':');
    if (at < 0 || line < at)
        return frame;
    QUrl const url(frame.mid(at + 1, line - at - 1));
    auto const file = url.isLocalFile() ? url.toLocalFile() : url.toString();
    return frame.left(at) + QStringLiteral(" at ") + file + frame.mid(line);
}

// Appends to `composed_text` without allocating, cutting what does not fit.
class Composer {
public:
    Composer() { composed_text[0] = '\0'; }
    void add(std::string_view text)
    {
        for (auto const c : text)
            if (length_ + 1 < composed_text.size())
                composed_text[length_++] = c;
        composed_text[length_] = '\0';
    }
    void add_tenths(long tenths)
    {
        std::array<char, 24> digits{};
        auto position = digits.size();
        digits[--position] = static_cast<char>('0' + tenths % 10);
        digits[--position] = '.';
        tenths /= 10;
        do {
            digits[--position] = static_cast<char>('0' + tenths % 10);
            tenths /= 10;
        } while (tenths > 0);
        add({digits.data() + position, digits.size() - position});
    }

private:
    std::size_t length_ = 0;
};

char const* file_of(std::string_view function)
{
    auto const case_name = function.substr(0, function.find("::"));
    for (auto const& file : case_files)
        if (file.name == case_name)
            return file.path.c_str();
    return nullptr;
}

long tenths_since(timespec const& then)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - then.tv_sec) * 10 + (now.tv_nsec - then.tv_nsec) / 100'000'000;
}

} // namespace

RunningQuickTest::RunningQuickTest(QStringList const& files, QObject* setup)
    : setup_(setup)
{
    for (auto const& input : files) {
        if (!QFileInfo(input).isDir()) {
            add_case_file(input);
            continue;
        }
        QDirIterator test_files(input, {QStringLiteral("tst_*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (test_files.hasNext())
            add_case_file(test_files.next());
    }
}

RunningQuickTest::~RunningQuickTest()
{
    latest_stack.store(-1);
}

char const* RunningQuickTest::text()
{
    auto const* function = QTest::currentTestFunction();
    auto const after = function == nullptr;
    if (after && !last_function_seen.load())
        return nullptr;
    if (after)
        function = last_function.data();
    // A second print (a crash while the hang's stacks are printed) names the function alone.
    if (composing.test_and_set())
        return function;
    Composer text;
    if (after)
        text.add("the teardown after ");
    text.add(function);
    if (auto const* file = file_of(function)) {
        text.add(" in ");
        text.add(file);
    }
    if (auto const latest = latest_stack.load(); !after && latest >= 0) {
        auto const& seen = seen_stacks[static_cast<std::size_t>(latest)];
        if (std::string_view(seen.function.data()) == function) {
            text.add("\nQML stack of the main thread ");
            text.add_tenths(tenths_since(seen.at));
            text.add(" s before:\n");
            text.add(seen.frames.data());
        }
    }
    return composed_text.data();
}

void RunningQuickTest::applicationAvailable()
{
    QCoreApplication::instance()->installEventFilter(this);
    if (setup_ != nullptr && setup_->metaObject()->indexOfMethod("applicationAvailable()") >= 0)
        QMetaObject::invokeMethod(setup_, "applicationAvailable", Qt::DirectConnection);
}

void RunningQuickTest::qmlEngineAvailable(QQmlEngine* engine)
{
    if (setup_ != nullptr && setup_->metaObject()->indexOfMethod("qmlEngineAvailable(QQmlEngine*)") >= 0)
        QMetaObject::invokeMethod(setup_, "qmlEngineAvailable", Qt::DirectConnection, Q_ARG(QQmlEngine*, engine));
    engine_ = engine;
    if (turns_ != nullptr)
        return;
    turns_ = new QTimer(this);
    turns_->setInterval(turn_interval);
    connect(turns_, &QTimer::timeout, this, &RunningQuickTest::take_stack);
    turns_->start();
}

// Every event the application delivers passes here: a test function waits in a loop, and Qt
// Quick Test waits once more after each function's cleanup, so each function is seen.
bool RunningQuickTest::eventFilter(QObject* /*watched*/, QEvent* /*event*/)
{
    auto const* function = QTest::currentTestFunction();
    if (function != nullptr && std::string_view(function) != last_function.data()) {
        last_function_seen.store(false);
        copy_into(last_function, function);
        last_function_seen.store(true);
    }
    return false;
}

void RunningQuickTest::cleanupTestCase()
{
    if (setup_ != nullptr && setup_->metaObject()->indexOfMethod("cleanupTestCase()") >= 0)
        QMetaObject::invokeMethod(setup_, "cleanupTestCase", Qt::DirectConnection);
}

// Run by the main thread's event loop, between two of its steps, where the engine may be asked
// for its stack: the frames of a test function waiting in a nested loop, or none at the top.
void RunningQuickTest::take_stack()
{
    auto const* function = QTest::currentTestFunction();
    if (engine_.isNull() || function == nullptr) {
        latest_stack.store(-1);
        return;
    }
    QStringList frames;
    auto const stack = engine_->evaluate(QStringLiteral("new Error().stack"), probe_name).toString();
    for (auto const& frame : stack.split(u'\n', Qt::SkipEmptyParts))
        if (!frame.contains(probe_name) && !frame.contains(runner_frames))
            frames.append(QStringLiteral("  ") + frame_text(frame));
    if (frames.isEmpty()) {
        latest_stack.store(-1);
        return;
    }
    auto const next = latest_stack.load() == 0 ? 1 : 0;
    auto& seen = seen_stacks[static_cast<std::size_t>(next)];
    copy_into(seen.function, function);
    copy_into(seen.frames, frames.join(u'\n').toStdString());
    clock_gettime(CLOCK_MONOTONIC, &seen.at);
    latest_stack.store(next);
}

} // namespace kivo::test
