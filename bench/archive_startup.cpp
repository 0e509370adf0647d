// Start-up and shut-down of the application on a lab's archive, as a user meets them: the
// application's own process with its window (run it under Xvfb for a real display), on the
// archive bench_archive_seed stored under <home>, against the same start on an empty store (made
// under <home>-empty when missing), the two in turn. Per start, from the process start:
//   - the window's first frame;
//   - every protocol and result list loaded, with the longest gap of the GUI thread's event loop
//     while they filled, the gaps over 50 ms of wall time (a heartbeat on the GUI thread: what a
//     user feels) and beside them the gaps over 16 ms of its own CPU time (also without its time
//     rendering frames, which a threaded render loop does elsewhere: see archive_probe.cpp), its
//     CPU time after the first frame and the insertions the sorted lists sent their views;
//   - the peak resident memory then (above the empty start's);
//   - SIGTERM to the end of the process; with KIVO_PROBE_OPEN_RESULTS=<n> set, it comes once the
//     first n results of the results page were opened one after another (the time that took
//     beside it): the exit after opening results.
// Beside them, as the same-work baselines of the load, a plain sqlite3 SELECT of every stored text
// and one of the rows the lists read (each result's summary where the store keeps one).
// Usage: bench_archive_startup <home> [starts] [application] [other application]
// The application is the probed copy built beside the bench unless one is named (a copy of an
// earlier build). With another application, every start of the one is followed by the same start
// of the other, on the same archive, and the table gives both and their ratio (a before-and-after
// table in one run).

#include "bench_timing.h"
#include "build_path.h"
#include "private_folders.h"
#include "stored_documents.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Start {
    double first_ms = -1;
    double loaded_ms = -1;
    double gap_ms = -1;
    double gap_cpu_ms = -1;
    double stalls = -1;
    double wall_stalls = -1;
    double gui_cpu_ms = -1;
    double stalls_without_rendering = -1;
    double filling_cpu_ms = -1;
    double render_cpu_ms = -1;
    double insertions = -1;
    double peak_mb = -1;
    double rss_mb = -1;
    double opened_ms = -1;
    double exit_ms = -1;
};

QProcessEnvironment environment_of(QString const& home)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    for (auto const& [variable, path] : kivo::test::make_private_folders(home))
        environment.insert(variable, path);
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

Start time_one_start(QString const& program, QString const& home)
{
    QProcess child;
    child.setProcessEnvironment(environment_of(home));
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    child.start(program, {});
    Start start;
    QByteArray pending;
    auto const opening = qEnvironmentVariableIntValue("KIVO_PROBE_OPEN_RESULTS") > 0;
    while ((start.loaded_ms < 0 || (opening && start.opened_ms < 0)) && child.state() != QProcess::NotRunning
           && timer.elapsed() < 300'000) {
        child.waitForReadyRead(50);
        pending += child.readAllStandardOutput();
        while (pending.contains('\n')) {
            auto const end = pending.indexOf('\n');
            auto const words = pending.left(end).split(' ');
            pending.remove(0, end + 1);
            auto const number = [&](int index) { return words.size() > index ? words[index].toDouble() : -1.0; };
            if (words[0] == "first-frame") {
                start.first_ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            } else if (words[0] == "signals") {
                start.insertions = number(1);
            } else if (words[0] == "opened") {
                start.opened_ms = number(2);
            } else if (words[0] == "loaded") {
                start.loaded_ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
                start.gap_ms = number(1);
                start.gap_cpu_ms = number(2);
                start.stalls = number(3);
                start.gui_cpu_ms = number(4);
                // An earlier probe tells fewer figures.
                if (words.size() > 7) {
                    start.stalls_without_rendering = number(5);
                    start.filling_cpu_ms = number(4) - number(6);
                    start.render_cpu_ms = number(7);
                }
                start.wall_stalls = number(8);
                start.peak_mb = kivo::bench::status_mb(std::to_string(child.processId()), "VmHWM");
                start.rss_mb = kivo::bench::status_mb(std::to_string(child.processId()), "VmRSS");
            }
        }
    }
    // The probe tells the lists' signals right after their load.
    child.waitForReadyRead(1000);
    pending += child.readAllStandardOutput();
    for (auto const& line : pending.split('\n'))
        if (auto const words = line.split(' '); words.size() > 1 && words[0] == "signals")
            start.insertions = words[1].toDouble();
    QElapsedTimer exit;
    exit.start();
    ::kill(static_cast<pid_t>(child.processId()), SIGTERM);
    if (!child.waitForFinished(60'000))
        child.kill();
    start.exit_ms = static_cast<double>(exit.nsecsElapsed()) / 1e6;
    child.waitForFinished();
    return start;
}

constexpr char const* select_every_text = "SELECT body FROM documents";
// What the lists read: a result's summary where the store keeps one, else its text.
constexpr char const* select_listed = R"(
SELECT ifnull(s.body, d.body) FROM documents AS d LEFT JOIN summaries AS s
ON s.scope = d.scope AND s.type = d.type AND s.id = d.id)";

// A baseline: the texts `sql` selects read into memory by a plain SELECT, from opening the file;
// -1 when the file has no such rows (no summaries).
double select_ms(fs::path const& file, char const* sql)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    std::vector<std::string> bodies;
    while (sqlite3_step(statement) == SQLITE_ROW)
        bodies.emplace_back(reinterpret_cast<char const*>(sqlite3_column_text(statement, 0)),
                            static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double median_of(std::vector<Start> const& starts, double Start::*field)
{
    std::vector<double> values;
    for (auto const& start : starts)
        values.push_back(start.*field);
    std::ranges::sort(values);
    return values.empty() ? -1.0 : values[values.size() / 2];
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.empty() ? -1.0 : values[values.size() / 2];
}

void print_load(char const* when)
{
    double load[3] = {};
    if (::getloadavg(load, 3) == 3)
        std::printf("load average %s: %.2f %.2f %.2f\n", when, load[0], load[1], load[2]);
}

void print_start(char const* name, Start const& start)
{
    std::printf("  %-14s first frame %7.0f ms, lists loaded %7.0f ms (GUI gap %.1f ms, CPU %.1f ms, %g over 50 ms of "
                "wall time, %g over 16 ms of CPU, %g without rendering; GUI thread CPU %.0f ms, %.0f ms of it after the "
                "first frame, %.0f ms rendering; %g insertions into the sorted lists), peak RSS %6.0f MB (now %.0f MB), "
                "results opened in %.0f ms, SIGTERM to exit %5.0f ms\n",
                name, start.first_ms, start.loaded_ms, start.gap_ms, start.gap_cpu_ms, start.wall_stalls, start.stalls,
                start.stalls_without_rendering, start.gui_cpu_ms, start.filling_cpu_ms, start.render_cpu_ms,
                start.insertions, start.peak_mb, start.rss_mb, start.opened_ms, start.exit_ms);
    std::fflush(stdout);
}

// The starts of one application, on the empty store and on the archive.
struct Starts {
    QString program;
    std::vector<Start> empty;
    std::vector<Start> full;
};

void start_both(Starts& starts, char const* name, QString const& home, QString const& empty_home)
{
    starts.empty.push_back(time_one_start(starts.program, empty_home));
    print_start((std::string(name) + " empty").c_str(), starts.empty.back());
    starts.full.push_back(time_one_start(starts.program, home));
    print_start((std::string(name) + " archive").c_str(), starts.full.back());
}

void print_table(Starts const& starts, kivo::bench::StoredDocuments const& stored, double every_text_ms, double listed_ms)
{
    auto const row = [&](char const* name, double Start::*field) {
        std::printf("  %-36s %8.1f  %8.1f\n", name, median_of(starts.empty, field), median_of(starts.full, field));
    };
    std::printf("%s\n%lld documents, %.0f MB of stored text; medians of %zu starts      empty   archive\n",
                starts.program.toLocal8Bit().constData(), stored.count, stored.text_mb, starts.full.size());
    row("first frame, ms", &Start::first_ms);
    row("all lists loaded, ms", &Start::loaded_ms);
    row("longest GUI gap while loading, ms", &Start::gap_ms);
    row("  the GUI thread's CPU in it, ms", &Start::gap_cpu_ms);
    row("gaps over 50 ms of wall time", &Start::wall_stalls);
    row("gaps over 16 ms of GUI CPU", &Start::stalls);
    row("  without rendering", &Start::stalls_without_rendering);
    row("GUI thread CPU until loaded, ms", &Start::gui_cpu_ms);
    row("  after the first frame", &Start::filling_cpu_ms);
    row("  rendering after the first frame", &Start::render_cpu_ms);
    row("insertions into the sorted lists", &Start::insertions);
    row("peak RSS, MB", &Start::peak_mb);
    row("results opened, ms", &Start::opened_ms);
    row("SIGTERM to exit, ms", &Start::exit_ms);
    auto const first_ratio = median_of(starts.full, &Start::first_ms) / median_of(starts.empty, &Start::first_ms);
    auto const above_empty = median_of(starts.full, &Start::peak_mb) - median_of(starts.empty, &Start::peak_mb);
    auto const loaded = median_of(starts.full, &Start::loaded_ms);
    std::printf("  first frame %.2fx the empty start's; RSS above empty %.0f MB (%.1fx the stored text); lists loaded "
                "%.1fx a sqlite3 SELECT of every text (%.0f ms)",
                first_ratio, above_empty, above_empty / stored.text_mb, loaded / every_text_ms, every_text_ms);
    if (listed_ms > 0)
        std::printf(", %.1fx one of the rows the lists read (%.0f ms)", loaded / listed_ms, listed_ms);
    std::printf("\n");
}

// The ratio of the second application's medians to the first's, per figure.
void print_ratios(Starts const& before, Starts const& after)
{
    std::printf("%s / %s, medians (archive start)\n", after.program.toLocal8Bit().constData(),
                before.program.toLocal8Bit().constData());
    auto const row = [&](char const* name, double Start::*field) {
        auto const was = median_of(before.full, field);
        auto const is = median_of(after.full, field);
        std::printf("  %-36s %8.1f -> %8.1f  (%.2fx)\n", name, was, is, was != 0 ? is / was : 0.0);
    };
    row("first frame, ms", &Start::first_ms);
    row("all lists loaded, ms", &Start::loaded_ms);
    row("gaps over 50 ms of wall time", &Start::wall_stalls);
    row("gaps over 16 ms of GUI CPU", &Start::stalls);
    row("  without rendering", &Start::stalls_without_rendering);
    row("GUI thread CPU until loaded, ms", &Start::gui_cpu_ms);
    row("  after the first frame", &Start::filling_cpu_ms);
    row("peak RSS, MB", &Start::peak_mb);
    row("SIGTERM to exit, ms", &Start::exit_ms);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_archive_startup <home> [starts] [application] [other application]\n");
        return 2;
    }
    auto const home = QString::fromLocal8Bit(argv[1]);
    auto const count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    Starts first{.program = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString::fromStdString(kivo::test::beside_executable(KIVO_ARCHIVE_PROBED_BINARY)),
                 .empty = {}, .full = {}};
    std::optional<Starts> second;
    if (argc > 4)
        second = Starts{.program = QString::fromLocal8Bit(argv[4]), .empty = {}, .full = {}};
    auto const empty_home = home + QStringLiteral("-empty");
    if (!QDir(empty_home).exists()
        && QProcess::execute(QString::fromStdString(kivo::test::beside_executable(KIVO_ARCHIVE_SEED_BINARY)), {empty_home, QStringLiteral("0"), QStringLiteral("0")}) != 0)
        return 1;
    auto const file = kivo::bench::database_file(home);
    auto const stored = kivo::bench::stored_documents(file);
    if (stored.count <= 0) {
        std::fprintf(stderr, "no archive under %s: store one with bench_archive_seed\n", argv[1]);
        return 1;
    }

    print_load("before the starts");
    std::vector<double> every_text;
    std::vector<double> listed;
    for (int run = 1; run <= count; ++run) {
        std::printf("start %d:\n", run);
        start_both(first, "first", home, empty_home);
        if (second)
            start_both(*second, "second", home, empty_home);
        every_text.push_back(select_ms(file, select_every_text));
        listed.push_back(select_ms(file, select_listed));
    }
    print_load("after the starts");
    print_table(first, stored, median(every_text), median(listed));
    if (second) {
        print_table(*second, stored, median(every_text), median(listed));
        print_ratios(first, *second);
    }
    return 0;
}
