// Start-up and scrolling of the user interface over a large protocol store. Fills a private data
// folder with `count` stored protocols of a lab's archive (10000 by default, bench_archive_seed), then starts Kivo on it several times as
// the application starts (its own process, simulated readers), and as often on an empty store, the
// baseline of the same run. Medians of the starts:
//   - the time from the process start to the first frame of the workspace (the protocols page,
//     whose document list shows the stored protocols);
//   - the time from the process start to the first frame that shows the home page, which the
//     probe asks for by a click on the home button as soon as the workspace's first frame is out
//     (the earliest a user could ask for it);
//   - with both, the CPU time the process and its GUI thread had spent by then (on a busy machine
//     the wall time mostly tells how long the process waited for a core);
//   - the longest the GUI thread was kept from its event loop while the list filled;
//   - the frame times while the protocols' document list is scrolled from top to bottom.
// Usage: bench_ui_startup [count] [folder] [starts] [--start-only]
// A folder given is kept: the protocols are stored into it once, and later runs start on it.
// With --start-only each start ends at the home page's frame (no listing and no scrolling), so
// more starts fit into the same time.

#include "build_path.h"
#include "private_folders.h"
#include "probed_application.h"
#include "stored_documents.h"
#include "window_probe.h"


#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

Q_IMPORT_QML_PLUGIN(Ostrel_AppPlugin)

namespace {

using kivo::test::find_item;
using kivo::test::main_window;

constexpr char const* child_variable = "KIVO_BENCH_UI_CHILD";
constexpr char const* start_only_variable = "KIVO_BENCH_UI_START_ONLY";

// Stores `count` protocols of a lab's archive (half Pelquin, half Miravex on a full plate, with a
// lab's notes) through the storage layer with the seeding tool, and a known reader type, so the
// next start shows the workspace. False (said on the standard error) when the tool failed.
bool fill_store(QString const& home, int count)
{
    QElapsedTimer timer;
    timer.start();
    if (QProcess::execute(QString::fromStdString(kivo::test::beside_executable(KIVO_ARCHIVE_SEED_BINARY)),
                          {home, QString::number(count), QStringLiteral("0")})
        != 0) {
        std::fprintf(stderr, "the seeding tool failed: nothing measured\n");
        return false;
    }
    std::printf("stored %d protocols in %.1f s\n", count, static_cast<double>(timer.elapsed()) / 1000.0);
    return true;
}

// In the started application: reports the first frame of the workspace and of the home page,
// then, once the protocols are listed, scrolls the document list one step per frame and reports
// how long each frame took from the step to its presentation.
struct Probe {
    enum class Stage { FirstFrame, HomeFrame, WaitingForList, Scrolling } stage = Stage::FirstFrame;
    QElapsedTimer step_timer;
    double step_cpu_ms = 0;
    std::vector<double> frame_ms;
    // The CPU time the process spent on each frame: a frame whose wall time is far longer waited
    // for a core.
    std::vector<double> frame_cpu_ms;
    QElapsedTimer tick_timer;
    double tick_cpu_ms = 0;
    double longest_gap_ms = 0;
    // The most CPU time the GUI thread spent between two ticks: the gap without the waits for a core.
    double longest_gap_cpu_ms = 0;
};

double thread_cpu_ms()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

double cpu_ms(int who)
{
    rusage usage{};
    ::getrusage(who, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
           + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

// A frame line: its name, then the CPU milliseconds of the process and of the GUI thread.
void print_frame(char const* name)
{
    std::printf("%s %.1f %.1f\n", name, cpu_ms(RUSAGE_SELF), cpu_ms(RUSAGE_THREAD));
    std::fflush(stdout);
}

void report_and_quit(Probe& probe)
{
    std::sort(probe.frame_ms.begin(), probe.frame_ms.end());
    auto const n = probe.frame_ms.size();
    auto const mean = n ? std::accumulate(probe.frame_ms.begin(), probe.frame_ms.end(), 0.0) / static_cast<double>(n) : 0.0;
    std::sort(probe.frame_cpu_ms.begin(), probe.frame_cpu_ms.end());
    std::printf("scroll-frames %zu mean-ms %.2f p95-ms %.2f max-ms %.2f cpu-p95-ms %.2f cpu-max-ms %.2f\n", n, mean,
                n ? probe.frame_ms[n * 95 / 100] : 0.0, n ? probe.frame_ms.back() : 0.0,
                n ? probe.frame_cpu_ms[n * 95 / 100] : 0.0, n ? probe.frame_cpu_ms.back() : 0.0);
    std::fflush(stdout);
    QCoreApplication::quit();
}

void scroll_step(Probe& probe)
{
    auto* list = find_item(QStringLiteral("documentList"));
    auto const y = list->property("contentY").toReal();
    auto const end = list->property("contentHeight").toReal() - list->height();
    if (y >= end - 1) {
        report_and_quit(probe);
        return;
    }
    probe.step_timer.start();
    probe.step_cpu_ms = cpu_ms(RUSAGE_SELF);
    list->setProperty("contentY", std::min(end, y + 0.75 * list->height()));
}

// Scrolls once the list holds every stored protocol (it fills in the background); until then a
// timer ticking every millisecond measures how long the event loop is kept from it.
void scroll_when_listed(std::shared_ptr<Probe> const& probe, int count)
{
    auto* list = find_item(QStringLiteral("documentList"));
    if (!list || list->property("count").toInt() < count) {
        probe->longest_gap_ms = std::max(probe->longest_gap_ms, static_cast<double>(probe->tick_timer.nsecsElapsed()) / 1e6);
        probe->longest_gap_cpu_ms = std::max(probe->longest_gap_cpu_ms, thread_cpu_ms() - probe->tick_cpu_ms);
        probe->tick_timer.start();
        probe->tick_cpu_ms = thread_cpu_ms();
        QTimer::singleShot(1, Qt::PreciseTimer, [probe, count] { scroll_when_listed(probe, count); });
        return;
    }
    std::printf("listed %.1f %.1f\n", probe->longest_gap_ms, probe->longest_gap_cpu_ms);
    std::fflush(stdout);
    probe->stage = Probe::Stage::Scrolling;
    scroll_step(*probe);
}

// The home page counts as shown once its page is made and visible in the window; a frame before
// that (the page still being made, or made without being shown yet) is not its first.
bool home_page_shown()
{
    auto const* page = find_item(QStringLiteral("homeScrollView"));
    return page && page->isVisible();
}

void on_frame(std::shared_ptr<Probe> const& probe, QQuickWindow* window)
{
    switch (probe->stage) {
    case Probe::Stage::FirstFrame:
        print_frame("first-frame");
        probe->stage = Probe::Stage::HomeFrame;
        // Queued, as a user's click comes: after the frame, not inside its presentation.
        QTimer::singleShot(0, window, [window] {
            kivo::test::click(QStringLiteral("homeNavigationButton"));
            window->update();
        });
        return;
    case Probe::Stage::HomeFrame:
        if (!home_page_shown()) {
            window->update();
            return;
        }
        print_frame("home-frame");
        if (qEnvironmentVariableIsSet(start_only_variable)) {
            QCoreApplication::quit();
            return;
        }
        probe->stage = Probe::Stage::WaitingForList;
        probe->tick_timer.start();
        probe->tick_cpu_ms = thread_cpu_ms();
        kivo::test::click(QStringLiteral("navigationButton0"));
        scroll_when_listed(probe, qEnvironmentVariableIntValue("KIVO_BENCH_UI_COUNT"));
        return;
    case Probe::Stage::WaitingForList:
        return;
    case Probe::Stage::Scrolling:
        probe->frame_ms.push_back(static_cast<double>(probe->step_timer.nsecsElapsed()) / 1e6);
        probe->frame_cpu_ms.push_back(cpu_ms(RUSAGE_SELF) - probe->step_cpu_ms);
        QTimer::singleShot(0, window, [probe] { scroll_step(*probe); });
        return;
    }
}

void attach_probe()
{
    auto const probe = std::make_shared<Probe>();
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, [probe, poll] {
        auto* window = main_window();
        if (!window || !find_item(QStringLiteral("documentList")))
            return;
        poll->deleteLater();
        poll->stop();
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [probe, window] { on_frame(probe, window); });
        window->update();
    });
    poll->start(1);
}

struct Start {
    double first_ms = -1;
    double first_cpu_ms = -1;
    double first_gui_cpu_ms = -1;
    double home_ms = -1;
    double home_cpu_ms = -1;
    double home_gui_cpu_ms = -1;
    double longest_gap_ms = -1;
    double longest_gap_cpu_ms = -1;
    double scroll_max_ms = -1;
    double scroll_p95_ms = -1;
    double scroll_cpu_max_ms = -1;
};

// One start of the application: milliseconds from the process start to the lines it prints.
Start time_one_start(QString const& program, QString const& home, int count, bool start_only)
{
    QProcess child;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(child_variable), QStringLiteral("1"));
    if (start_only)
        environment.insert(QString::fromLatin1(start_only_variable), QStringLiteral("1"));
    environment.insert(QStringLiteral("KIVO_BENCH_UI_COUNT"), QString::number(count));
    for (auto const& [variable, path] : kivo::test::make_private_folders(home))
        environment.insert(variable, path);
    child.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    child.start(program, {});
    Start start;
    QByteArray pending;
    while (child.state() != QProcess::NotRunning || child.bytesAvailable() > 0) {
        child.waitForReadyRead(100);
        pending += child.readAllStandardOutput();
        while (pending.contains('\n')) {
            auto const end = pending.indexOf('\n');
            auto const words = pending.left(end).split(' ');
            pending.remove(0, end + 1);
            auto const number = [&](int index) { return words.size() > index ? words[index].toDouble() : -1.0; };
            if (words[0] == "first-frame" && start.first_ms < 0) {
                start.first_ms = static_cast<double>(timer.elapsed());
                start.first_cpu_ms = number(1);
                start.first_gui_cpu_ms = number(2);
            } else if (words[0] == "home-frame" && start.home_ms < 0) {
                start.home_ms = static_cast<double>(timer.elapsed());
                start.home_cpu_ms = number(1);
                start.home_gui_cpu_ms = number(2);
            } else if (words[0] == "listed") {
                start.longest_gap_ms = number(1);
                start.longest_gap_cpu_ms = number(2);
            } else if (words[0] == "scroll-frames") {
                start.scroll_p95_ms = number(5);
                start.scroll_max_ms = number(7);
                start.scroll_cpu_max_ms = number(11);
            }
        }
        if (timer.elapsed() > 120000) {
            child.kill();
            break;
        }
    }
    child.waitForFinished();
    std::printf("  %5d protocols: first frame %.0f ms (CPU %.0f ms, GUI thread %.0f ms), home page %.0f ms (CPU %.0f ms, "
                "GUI thread %.0f ms)",
                count, start.first_ms, start.first_cpu_ms, start.first_gui_cpu_ms, start.home_ms, start.home_cpu_ms,
                start.home_gui_cpu_ms);
    if (!start_only)
        std::printf(", longest GUI gap while listing %.1f ms (CPU %.1f ms), scroll frames p95 %.1f ms max %.1f ms "
                    "(CPU max %.1f ms)",
                    start.longest_gap_ms, start.longest_gap_cpu_ms, start.scroll_p95_ms, start.scroll_max_ms,
                    start.scroll_cpu_max_ms);
    std::printf("\n");
    std::fflush(stdout);
    return start;
}

// The medians of the starts that reached the home page; a start that failed is counted apart.
Start median_start(std::vector<Start> const& starts)
{
    auto const of = [&](double Start::*field) {
        std::vector<double> values;
        for (auto const& start : starts)
            if (start.home_ms >= 0)
                values.push_back(start.*field);
        std::sort(values.begin(), values.end());
        return values.empty() ? -1.0 : values[values.size() / 2];
    };
    return {of(&Start::first_ms),       of(&Start::first_cpu_ms),       of(&Start::first_gui_cpu_ms),
            of(&Start::home_ms),        of(&Start::home_cpu_ms),        of(&Start::home_gui_cpu_ms),
            of(&Start::longest_gap_ms), of(&Start::longest_gap_cpu_ms), of(&Start::scroll_max_ms),
            of(&Start::scroll_p95_ms),  of(&Start::scroll_cpu_max_ms)};
}

long failed_starts(std::vector<Start> const& starts)
{
    return std::count_if(starts.begin(), starts.end(), [](Start const& start) { return start.home_ms < 0; });
}

void print_load(char const* when)
{
    double load[3] = {};
    if (::getloadavg(load, 3) == 3)
        std::printf("load average %s: %.2f %.2f %.2f\n", when, load[0], load[1], load[2]);
}

void print_row(char const* name, double empty, double listed)
{
    std::printf("  %-28s %7.0f  %7.0f  (%.2fx)\n", name, empty, listed, listed / empty);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(child_variable))
        return kivo::bench::run_probed_application(argv, &attach_probe);
    std::vector<QString> arguments;
    bool start_only = false;
    for (int i = 1; i < argc; ++i) {
        if (QString::fromLocal8Bit(argv[i]) == QStringLiteral("--start-only"))
            start_only = true;
        else
            arguments.push_back(QString::fromLocal8Bit(argv[i]));
    }
    auto const count = arguments.size() > 0 ? arguments[0].toInt() : 10000;
    QTemporaryDir temporary;
    auto const kept = arguments.size() > 1;
    auto const home = kept ? arguments[1] : temporary.path();
    auto const starts = arguments.size() > 2 ? std::max(1, arguments[2].toInt()) : 5;
    auto const empty_home = home + QStringLiteral("-empty");
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("KIVO_SIMULATED_READERS", "pelquin,miravex");
    for (auto const& [folder, stored] : {std::pair{empty_home, 0}, std::pair{home, count}}) {
        if ((kept && QDir(folder).exists()) || fill_store(folder, stored))
            continue;
        return 1;
    }
    if (!kivo::bench::holds_documents(home, count))
        return 1;
    print_load("before the starts");
    std::vector<Start> empty;
    std::vector<Start> full;
    for (int run = 1; run <= starts; ++run) {
        std::printf("start %d:\n", run);
        empty.push_back(time_one_start(QString::fromLocal8Bit(argv[0]), empty_home, 0, start_only));
        full.push_back(time_one_start(QString::fromLocal8Bit(argv[0]), home, count, start_only));
    }
    print_load("after the starts");
    auto const none = median_start(empty);
    auto const listed = median_start(full);
    std::printf("medians of %d starts (failed: %ld empty, %ld full)  empty  %d protocols\n", starts,
                failed_starts(empty), failed_starts(full), count);
    print_row("first frame, ms", none.first_ms, listed.first_ms);
    print_row("  CPU by then, ms", none.first_cpu_ms, listed.first_cpu_ms);
    print_row("  GUI thread CPU by then, ms", none.first_gui_cpu_ms, listed.first_gui_cpu_ms);
    print_row("home page frame, ms", none.home_ms, listed.home_ms);
    print_row("  CPU by then, ms", none.home_cpu_ms, listed.home_cpu_ms);
    print_row("  GUI thread CPU by then, ms", none.home_gui_cpu_ms, listed.home_gui_cpu_ms);
    std::printf("  home page frame / empty store's first frame: %.2fx empty, %.2fx %d protocols\n",
                none.home_ms / none.first_ms, listed.home_ms / none.first_ms, count);
    if (start_only)
        return 0;
    std::printf("  longest GUI gap listing, ms         %7.1f (GUI thread CPU in a gap: max %.1f)\n",
                listed.longest_gap_ms, listed.longest_gap_cpu_ms);
    std::printf("  scroll frames p95 / max, ms         %7.1f / %.1f (CPU of the process in the frame: max %.1f)\n",
                listed.scroll_p95_ms, listed.scroll_max_ms, listed.scroll_cpu_max_ms);
    return 0;
}
