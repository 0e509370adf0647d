// Start-up and shut-down of the application on a lab's archive, as a user meets them: the
// application's own process with its window (run it under Xvfb for a real display), on the
// archive bench_archive_seed stored under <home>, against the same start on an empty store (made
// under <home>-empty when missing), the two in turn. Per start, from the process start:
//   - the window's first frame;
//   - every protocol and result list loaded, with the longest gap of the GUI thread's event loop
//     while they filled and the gaps over 16 ms of its own CPU time;
//   - the peak resident memory then (above the empty start's);
//   - SIGTERM to the end of the process.
// Beside them, as the same-work baseline of the load, a plain sqlite3 SELECT of every stored text.
// Usage: bench_archive_startup <home> [starts] [application]
// The application is the probed copy built beside the bench unless one is named (a copy of an
// earlier build, for a before-and-after table).

#include "private_folders.h"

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
#include <fstream>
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
    double gui_cpu_ms = -1;
    double peak_mb = -1;
    double rss_mb = -1;
    double exit_ms = -1;
};

// A memory figure of /proc/<pid>/status ("VmHWM", "VmRSS"), in MB.
double status_mb(qint64 pid, std::string const& key)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(key + ":"))
            return std::strtod(line.c_str() + key.size() + 1, nullptr) / 1024.0;
    return -1;
}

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
    while (start.loaded_ms < 0 && child.state() != QProcess::NotRunning && timer.elapsed() < 300'000) {
        child.waitForReadyRead(50);
        pending += child.readAllStandardOutput();
        while (pending.contains('\n')) {
            auto const end = pending.indexOf('\n');
            auto const words = pending.left(end).split(' ');
            pending.remove(0, end + 1);
            auto const number = [&](int index) { return words.size() > index ? words[index].toDouble() : -1.0; };
            if (words[0] == "first-frame") {
                start.first_ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            } else if (words[0] == "loaded") {
                start.loaded_ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
                start.gap_ms = number(1);
                start.gap_cpu_ms = number(2);
                start.stalls = number(3);
                start.gui_cpu_ms = number(4);
                start.peak_mb = status_mb(child.processId(), "VmHWM");
                start.rss_mb = status_mb(child.processId(), "VmRSS");
            }
        }
    }
    QElapsedTimer exit;
    exit.start();
    ::kill(static_cast<pid_t>(child.processId()), SIGTERM);
    if (!child.waitForFinished(60'000))
        child.kill();
    start.exit_ms = static_cast<double>(exit.nsecsElapsed()) / 1e6;
    child.waitForFinished();
    return start;
}

fs::path database_file(QString const& home)
{
    for (auto const& entry : fs::recursive_directory_iterator(home.toStdString()))
        if (entry.path().filename() == "db.sqlite3" && entry.path().parent_path().filename() == "kivo_db.cblite2")
            return entry.path();
    return {};
}

struct Stored {
    long long documents = 0;
    double text_mb = 0;
};

Stored stored_text(fs::path const& file)
{
    Stored stored;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*), sum(length(body)) FROM documents", -1, &statement, nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW) {
        stored.documents = sqlite3_column_int64(statement, 0);
        stored.text_mb = static_cast<double>(sqlite3_column_int64(statement, 1)) / 1024.0 / 1024.0;
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return stored;
}

// The baseline: every stored text read into memory by a plain SELECT, from opening the file.
double select_ms(fs::path const& file)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT body FROM documents", -1, &statement, nullptr);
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
    std::printf("  %-8s first frame %7.0f ms, lists loaded %7.0f ms (GUI gap %.1f ms, CPU %.1f ms, %g over 16 ms; "
                "GUI thread CPU %.0f ms), peak RSS %6.0f MB (now %.0f MB), SIGTERM to exit %5.0f ms\n",
                name, start.first_ms, start.loaded_ms, start.gap_ms, start.gap_cpu_ms, start.stalls, start.gui_cpu_ms,
                start.peak_mb, start.rss_mb, start.exit_ms);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_archive_startup <home> [starts] [application]\n");
        return 2;
    }
    auto const home = QString::fromLocal8Bit(argv[1]);
    auto const starts = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    auto const program = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral(KIVO_ARCHIVE_PROBED_BINARY);
    auto const empty_home = home + QStringLiteral("-empty");
    if (!QDir(empty_home).exists()
        && QProcess::execute(QStringLiteral(KIVO_ARCHIVE_SEED_BINARY), {empty_home, QStringLiteral("0"), QStringLiteral("0")}) != 0)
        return 1;
    auto const file = database_file(home);
    if (file.empty()) {
        std::fprintf(stderr, "no archive under %s: store one with bench_archive_seed\n", argv[1]);
        return 1;
    }
    auto const stored = stored_text(file);
    print_load("before the starts");
    std::vector<Start> empty;
    std::vector<Start> full;
    std::vector<double> selects;
    for (int run = 1; run <= starts; ++run) {
        std::printf("start %d:\n", run);
        empty.push_back(time_one_start(program, empty_home));
        print_start("empty", empty.back());
        full.push_back(time_one_start(program, home));
        print_start("archive", full.back());
        selects.push_back(select_ms(file));
    }
    print_load("after the starts");
    std::printf("%lld documents, %.0f MB of stored text; medians of %d starts      empty   archive\n", stored.documents,
                stored.text_mb, starts);
    auto const row = [&](char const* name, double Start::*field) {
        std::printf("  %-36s %8.1f  %8.1f\n", name, median_of(empty, field), median_of(full, field));
    };
    row("first frame, ms", &Start::first_ms);
    row("all lists loaded, ms", &Start::loaded_ms);
    row("longest GUI gap while loading, ms", &Start::gap_ms);
    row("  the GUI thread's CPU in it, ms", &Start::gap_cpu_ms);
    row("gaps over 16 ms of GUI CPU", &Start::stalls);
    row("GUI thread CPU until loaded, ms", &Start::gui_cpu_ms);
    row("peak RSS, MB", &Start::peak_mb);
    row("SIGTERM to exit, ms", &Start::exit_ms);
    auto const first_ratio = median_of(full, &Start::first_ms) / median_of(empty, &Start::first_ms);
    std::printf("  first frame %.2fx the empty start's; RSS above empty %.0f MB (%.1fx the stored text); lists loaded "
                "%.1fx a sqlite3 SELECT of every text (%.0f ms)\n",
                first_ratio, median_of(full, &Start::peak_mb) - median_of(empty, &Start::peak_mb),
                (median_of(full, &Start::peak_mb) - median_of(empty, &Start::peak_mb)) / stored.text_mb,
                median_of(full, &Start::loaded_ms) / median(selects), median(selects));
    return 0;
}
