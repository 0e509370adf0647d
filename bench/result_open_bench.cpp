// Opening results from the result list in the application's window, as a user does: a click on
// the result's row, with mouse moves sent all along, on a lab's archive of 10000 protocols and
// 10000 evaluated 96-well results (bench_archive_seed: about 110 KB each, every 100th a kinetic
// run of 60 cycles) with a few kinetic runs of 500 and of 2,000 cycles (long_kinetic.h) beside
// them. The kinds of result are their cycle counts, as their stored texts hold them. Per kind,
// each open is followed by the same-work baseline: boost::json::parse of the result's stored
// text, in this process, while the application rests. Medians (and the longest) over the rounds,
// per kind:
//   - the time from the click to the frame that shows the page complete, and its ratio to the
//     baseline;
//   - the frames the window drew meanwhile, those of them drawn while a busy indicator turned or
//     the result was read whole (as many as the read and the rebuild take time) and those besides,
//     which should not grow with the result's readings, and the frames it drew in the second after
//     (none wanted);
//   - the GUI thread's CPU time meanwhile, and the time it spent drawing frames;
//   - the longest gap of the GUI thread's event loop by wall time (a heartbeat on it), with the
//     CPU time in it and without the frames drawn in it;
//   - how long the mouse moves took to reach the window (median and longest of every move);
// and at the end, the time from SIGTERM to the application's exit after all the opens.
// The application is its own process with its window (run under Xvfb for a real display) and a
// probe (result_open_probe.cpp). A home without an archive is seeded first (minutes); one whose
// stored documents are not the archive's stops the bench, as does any open that fails: then it
// exits non-zero and prints no table.
// Under Xvfb, pinned to four cores, from the build folder:
//   xvfb-run -a -s '-screen 0 1280x800x24' taskset -c 4-7 bench/bench_result_open <home> [rounds]
// Usage: bench_result_open <home> [rounds] [application]
// The application's own output is dropped; KIVO_BENCH_CHILD_ERR=<file> keeps it there, e.g. with
// QT_LOGGING_RULES="qt.scenegraph.time.renderloop=true" for the time of each frame's parts.

#include "bench_timing.h"
#include "build_path.h"
#include "long_kinetic.h"
#include "private_folders.h"
#include "stored_documents.h"

#include "data/assay/miravex/miravex_assay.h"
#include "data/assay/miravex/miravex_assay_serializer.h"
#include "data/database/application_database.h"
#include "frame/reader_registration.h"
#include "log/identity.h"

#include "foundation/data/database/database.h"
#include "foundation/data/templates/data_storage.h"

#include <boost/json/parse.hpp>
#include <fmt/format.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QProcess>

#include <signal.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kivo::bench::database_file;
using kivo::bench::median;
using kivo::bench::milliseconds;
using Clock = std::chrono::steady_clock;

constexpr int archive_protocols = 10000;
constexpr int archive_results = 10000;
// Of each cycle count, one for each round: an open reads the result whole once, and keeps it so.
constexpr int long_kinetics = 5;
constexpr std::array<std::size_t, 2> long_kinetic_cycles{500, 2000};
constexpr std::size_t archive_kinetic_cycles = 60;
constexpr char const* long_kinetic_name = "Immunoassay long kinetic {} cycles {}";
constexpr char const* seed_variable = "KIVO_BENCH_OPEN_SEED";
constexpr char const* seed_cycles_variable = "KIVO_BENCH_OPEN_SEED_CYCLES";

std::string kind_name(std::size_t cycles)
{
    return cycles == 0 ? std::string("endpoint (96 wells)") : fmt::format("kinetic, {} cycles", cycles);
}

// The archive as the database holds it, read with plain sqlite3: its protocols counted, its
// results by kind.
struct Archive {
    long long protocols = 0;
    // Ids by cycle count (none for an endpoint result), in id order.
    std::map<std::size_t, std::vector<std::string>> results;

    [[nodiscard]] std::size_t result_count() const
    {
        std::size_t count = 0;
        for (auto const& [cycles, ids] : results)
            count += ids.size();
        return count;
    }

    [[nodiscard]] std::size_t of(std::size_t cycles) const
    {
        auto const kind = results.find(cycles);
        return kind == results.end() ? 0 : kind->second.size();
    }
};

template<class Row>
void each_row(fs::path const& file, char const* sql, std::string const& parameter, Row&& row)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("the archive's database does not open");
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (!parameter.empty())
        sqlite3_bind_text(statement, 1, parameter.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW)
        row(statement);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

std::string column_text(sqlite3_stmt* statement, int column)
{
    return {reinterpret_cast<char const*>(sqlite3_column_text(statement, column)),
            static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

Archive archive_of(fs::path const& file)
{
    Archive stored;
    each_row(file, "SELECT count(*) FROM documents WHERE scope = 'protocol'", {},
             [&](sqlite3_stmt* statement) { stored.protocols = sqlite3_column_int64(statement, 0); });
    stored.results = kivo::bench::results_by_cycles(file);
    return stored;
}

std::string stored_text(fs::path const& file, std::string const& id)
{
    std::string text;
    each_row(file, "SELECT body FROM documents WHERE scope = 'assay' AND id = ?", id,
             [&](sqlite3_stmt* statement) { text = column_text(statement, 0); });
    return text;
}

// The result's name, as its list row shows it.
std::string name_of(boost::json::value const& document)
{
    for (auto const& entry : document.at("common").at("meta_entries").as_array())
        if (entry.at("key").as_string() == "osr.foundation.data.common.name")
            return std::string(entry.at("value").as_string());
    return {};
}

// The baseline: boost::json::parse of the text, the median of three.
double parse_ms(std::string const& text)
{
    std::vector<double> times;
    for (int run = 0; run < 3; ++run) {
        auto const start = Clock::now();
        auto const parsed = boost::json::parse(text);
        times.push_back(milliseconds(Clock::now() - start));
        asm volatile("" : : "r"(&parsed) : "memory");
    }
    return median(times);
}

QProcessEnvironment environment_of(QString const& home)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    for (auto const& [variable, path] : kivo::test::make_private_folders(home))
        environment.insert(variable, path);
    return environment;
}

// Stores the long kinetic runs of `cycles`, read on from the archive's first 60-cycle kinetic
// result, into the archive under the private folders this process was given.
int seed_long_kinetics(int argc, char** argv, std::string const& kinetic_id, std::size_t cycles)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromUtf8(identity::organisation));
    QCoreApplication::setApplicationName(QString::fromUtf8(identity::application));
    frame::register_readers();
    using data::assay::miravex::MiravexAssay;
    auto const database = std::make_shared<osr::foundation::data::Database>(
        std::string(data::database::application_database_name),
        osr::foundation::data::DatabaseModifier{std::string(identity::application), std::string(identity::version)},
        data::database::DataFolder::application().directory());
    using Storage = osr::foundation::data::DataStorage<MiravexAssay>;
    auto const kinetic = Storage::load_now(*database, {"assay", "mvx"}, {kinetic_id});
    if (kinetic.empty()) {
        std::fprintf(stderr, "the archive holds no readable kinetic result\n");
        return 1;
    }
    auto const template_record = kivo::bench::long_kinetic(kinetic.front(), cycles);
    Storage results(database, {"assay", "mvx"});
    for (int index = 0; index < long_kinetics; ++index) {
        auto record = template_record;
        record.common.set_new_id();
        MiravexAssay result(std::move(record));
        result.set_name(fmt::format(fmt::runtime(long_kinetic_name), cycles, index + 1));
        results.store(result);
        if (!results.contains(result.id()))
            return 1;
    }
    return 0;
}

bool run(QString const& program, QStringList const& arguments, QProcessEnvironment const& environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(program, arguments);
    return child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

// An archive under `home`, stored now when there is none, and its long kinetic runs of each cycle
// count beside it when it has none (an archive bench_archive_seed stored for other benches); the
// archive as stored then, or nothing when that fails.
std::optional<Archive> seed(QString const& home, char const* self)
{
    if (database_file(home).empty()) {
        std::printf("seeding the archive under %s\n", home.toLocal8Bit().constData());
        std::fflush(stdout);
        if (!run(QString::fromStdString(kivo::test::beside_executable(KIVO_ARCHIVE_SEED_BINARY)),
                 {home, QString::number(archive_protocols), QString::number(archive_results)},
                 QProcessEnvironment::systemEnvironment()))
            return std::nullopt;
    }
    auto const file = database_file(home);
    if (file.empty())
        return std::nullopt;
    auto stored = archive_of(file);
    if (stored.of(archive_kinetic_cycles) == 0)
        return std::nullopt;
    auto const kinetic = stored.results.at(archive_kinetic_cycles).front();
    for (auto const cycles : long_kinetic_cycles) {
        if (stored.of(cycles) > 0)
            continue;
        std::printf("storing %d kinetic results of %zu cycles\n", long_kinetics, cycles);
        std::fflush(stdout);
        auto environment = environment_of(home);
        environment.insert(QString::fromLatin1(seed_variable), QString::fromStdString(kinetic));
        environment.insert(QString::fromLatin1(seed_cycles_variable), QString::number(cycles));
        if (!run(QString::fromLocal8Bit(self), {}, environment))
            return std::nullopt;
        stored = archive_of(file);
    }
    return stored;
}

struct Open {
    double complete_ms = 0;
    double frames = 0;
    double frames_turning = 0;
    double frames_besides_turning = 0;
    double frames_after = 0;
    double gui_cpu_ms = 0;
    double gap_ms = 0;
    double gap_cpu_ms = 0;
    double gap_besides_frames_ms = 0;
    double frames_ms = 0;
    std::vector<double> moves_ms;
    double baseline_ms = 0;
    std::size_t bytes = 0;
    // When the click was sent, in s of the monotonic clock.
    double clicked = 0;
};

// The application with its probe, answering a line at a time.
class Application {
public:
    Application(QString const& program, QString const& home)
    {
        child_.setProcessEnvironment(environment_of(home));
        auto const kept = qEnvironmentVariable("KIVO_BENCH_CHILD_ERR");
        child_.setStandardErrorFile(kept.isEmpty() ? QProcess::nullDevice() : kept);
        child_.start(program, {});
    }

    ~Application() { terminate(); }

    // Asks the application to end as the system does, with SIGTERM; the time it took to exit, in
    // ms, or nothing when it had to be killed after a minute.
    std::optional<double> terminate()
    {
        if (child_.state() == QProcess::NotRunning)
            return std::nullopt;
        auto const start = Clock::now();
        ::kill(static_cast<pid_t>(child_.processId()), SIGTERM);
        if (child_.waitForFinished(60'000))
            return milliseconds(Clock::now() - start);
        child_.kill();
        child_.waitForFinished();
        return std::nullopt;
    }

    Application(Application const&) = delete;
    Application& operator=(Application const&) = delete;

    // The next line the probe tells, split into words; empty once it ended or `timeout_ms` passed.
    QList<QByteArray> line(int timeout_ms)
    {
        auto const start = Clock::now();
        while (!child_.canReadLine() && child_.state() != QProcess::NotRunning && milliseconds(Clock::now() - start) < timeout_ms)
            child_.waitForReadyRead(100);
        if (!child_.canReadLine())
            return {};
        return child_.readLine().trimmed().split(' ');
    }

    void ask(std::string const& command) { child_.write((command + "\n").c_str()); }

private:
    QProcess child_;
};

std::optional<Open> open(Application& application, std::string const& name)
{
    application.ask("open " + name);
    auto words = application.line(600'000);
    double clicked = 0;
    if (words.size() == 2 && words[0] == "clicked") {
        clicked = words[1].toDouble();
        words = application.line(600'000);
    }
    // The name has spaces: the figures are the last words.
    constexpr qsizetype figures = 12;
    if (words.size() < figures + 2 || words[0] != "opened") {
        std::fprintf(stderr, "the application did not open %s: %s\n", name.c_str(), words.join(' ').constData());
        return std::nullopt;
    }
    auto const number = [&](qsizetype index) { return words[words.size() - figures + index].toDouble(); };
    Open opened{.complete_ms = number(0),
                .frames = number(6),
                .frames_turning = number(7),
                .frames_besides_turning = number(6) - number(7),
                .frames_after = number(8),
                .gui_cpu_ms = number(1),
                .gap_ms = number(2),
                .gap_cpu_ms = number(3),
                .gap_besides_frames_ms = number(4),
                .frames_ms = number(5),
                .moves_ms = {},
                .baseline_ms = 0,
                .bytes = 0,
                .clicked = clicked};
    // The probe gives the median and the longest; each open's moves count as those two.
    opened.moves_ms = {number(10), number(11)};
    return opened;
}

void print_load(char const* when)
{
    std::printf("load average %s: %s\n", when, kivo::bench::load_average().c_str());
}

double median_of(std::vector<Open> const& opens, double Open::*field)
{
    std::vector<double> values;
    for (auto const& opened : opens)
        values.push_back(opened.*field);
    return median(values);
}

double longest_of(std::vector<Open> const& opens, double Open::*field)
{
    double longest = 0;
    for (auto const& opened : opens)
        longest = std::max(longest, opened.*field);
    return longest;
}

using Opens = std::map<std::size_t, std::vector<Open>>;

void print_table(Opens const& opens)
{
    std::printf("%-34s", "medians (longest) of the rounds");
    for (auto const& [cycles, kind] : opens)
        std::printf(" %22s", kind_name(cycles).c_str());
    std::printf("\n");
    auto const row = [&](char const* name, double Open::*field) {
        std::printf("  %-32s", name);
        for (auto const& [cycles, kind] : opens)
            std::printf(" %12.1f (%7.1f)", median_of(kind, field), longest_of(kind, field));
        std::printf("\n");
    };
    std::printf("  %-32s", "stored text, KB");
    for (auto const& [cycles, kind] : opens)
        std::printf(" %22.0f", kind.empty() ? 0.0 : static_cast<double>(kind.front().bytes) / 1024.0);
    std::printf("\n");
    row("click to page complete, ms", &Open::complete_ms);
    row("boost::json::parse, ms", &Open::baseline_ms);
    std::printf("  %-32s", "  complete / parse");
    for (auto const& [cycles, kind] : opens) {
        std::vector<double> ratios;
        for (auto const& opened : kind)
            ratios.push_back(opened.complete_ms / opened.baseline_ms);
        std::printf(" %21.1fx", median(ratios));
    }
    std::printf("\n");
    row("frames drawn to page complete", &Open::frames);
    row("  while an indicator turned", &Open::frames_turning);
    row("  besides those", &Open::frames_besides_turning);
    row("  frames in the second after", &Open::frames_after);
    row("GUI thread CPU, ms", &Open::gui_cpu_ms);
    row("  drawing frames, ms", &Open::frames_ms);
    row("longest GUI gap (wall), ms", &Open::gap_ms);
    row("  its GUI CPU, ms", &Open::gap_cpu_ms);
    row("  besides drawing frames, ms", &Open::gap_besides_frames_ms);
    std::printf("  %-32s", "mouse move to window, ms");
    for (auto const& [cycles, kind] : opens) {
        std::vector<double> medians;
        double longest = 0;
        for (auto const& opened : kind) {
            medians.push_back(opened.moves_ms[0]);
            longest = std::max(longest, opened.moves_ms[1]);
        }
        std::printf(" %12.1f (%7.1f)", median(medians), longest);
    }
    std::printf("\n");
}

// The archive the bench opens in: its protocols and results, with enough kinetic results of 60
// cycles for the rounds and the long ones of each count.
bool complete_archive(Archive const& stored, int rounds)
{
    auto const long_results = long_kinetic_cycles.size() * long_kinetics;
    auto const complete = stored.protocols == archive_protocols && stored.result_count() == archive_results + long_results
                          && stored.of(archive_kinetic_cycles) >= static_cast<std::size_t>(rounds)
                          && std::ranges::all_of(long_kinetic_cycles, [&](std::size_t cycles) { return stored.of(cycles) == long_kinetics; });
    if (!complete) {
        std::fprintf(stderr, "the archive holds %lld protocols and %zu results, not %d and %zu:", stored.protocols,
                     stored.result_count(), archive_protocols, archive_results + long_results);
        for (auto const& [cycles, ids] : stored.results)
            std::fprintf(stderr, " %zu %s", ids.size(), kind_name(cycles).c_str());
        std::fprintf(stderr, "\n");
    }
    return complete;
}

} // namespace

int main(int argc, char** argv)
{
    if (auto const* kinetic = std::getenv(seed_variable))
        return seed_long_kinetics(argc, argv, kinetic, std::strtoul(std::getenv(seed_cycles_variable), nullptr, 10));
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_result_open <home> [rounds] [application]\n");
        return 2;
    }
    auto const home = QString::fromLocal8Bit(argv[1]);
    auto const rounds = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, long_kinetics) : long_kinetics;
    auto const program = argc > 3 ? QString::fromLocal8Bit(argv[3])
                                  : QString::fromStdString(kivo::test::beside_executable(KIVO_RESULT_OPEN_PROBED_BINARY));
    auto const seeded = seed(home, argv[0]);
    if (!seeded) {
        std::fprintf(stderr, "the archive could not be stored under %s\n", argv[1]);
        return 1;
    }
    auto const& stored = *seeded;
    auto const file = database_file(home);
    if (!complete_archive(stored, rounds))
        return 1;
    print_load("before the opens");
    Application app(program, home);
    auto const ready = app.line(300'000);
    if (ready.size() != 2 || ready[0] != "ready" || ready[1].toULongLong() != stored.result_count()) {
        std::fprintf(stderr, "the application did not list the %zu results: %s\n", stored.result_count(),
                     ready.join(' ').constData());
        return 1;
    }
    std::vector<std::size_t> kinds;
    for (auto const& [cycles, ids] : stored.results)
        kinds.push_back(cycles);
    Opens opens;
    for (int round = 0; round < rounds; ++round) {
        // Each round opens results no earlier round opened, the kinds in a turning order.
        for (std::size_t step = 0; step < kinds.size(); ++step) {
            auto const cycles = kinds[(static_cast<std::size_t>(round) + step) % kinds.size()];
            auto const& ids = stored.results.at(cycles);
            auto const& id = ids[static_cast<std::size_t>(round) * ids.size() / static_cast<std::size_t>(rounds)];
            auto const text = stored_text(file, id);
            auto const name = name_of(boost::json::parse(text));
            auto opened = open(app, name);
            if (!opened)
                return 1;
            opened->baseline_ms = parse_ms(text);
            opened->bytes = text.size();
            std::printf("round %d, %s (%s): page complete %.0f ms in %.0f frames (%.0f turning, %.0f after), parse "
                        "%.1f ms, GUI CPU %.0f ms, longest gap %.0f ms (%.0f ms besides frames), mouse moves median %.1f "
                        "ms, longest %.1f ms; clicked at %.3f s\n",
                        round + 1, kind_name(cycles).c_str(), name.c_str(), opened->complete_ms, opened->frames,
                        opened->frames_turning, opened->frames_after, opened->baseline_ms, opened->gui_cpu_ms, opened->gap_ms,
                        opened->gap_besides_frames_ms, opened->moves_ms[0], opened->moves_ms[1], opened->clicked);
            std::fflush(stdout);
            opens[cycles].push_back(std::move(*opened));
        }
    }
    print_load("after the opens");
    auto const exit_ms = app.terminate();
    if (!exit_ms) {
        std::fprintf(stderr, "the application did not exit within a minute of SIGTERM\n");
        return 1;
    }
    print_table(opens);
    std::printf("  %-32s %22.1f\n", "SIGTERM to exit after the opens, ms", *exit_ms);
    return 0;
}
