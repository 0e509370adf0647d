// How the application's storage behaves when the process ends, measured on a copy of the real
// application (kivo_storage_driven: the same main and start-up with bench/storage_driver.cpp) in
// private data folders, offscreen. A timed tool, not a Google Benchmark: each figure is a whole
// process. Every run checks that nothing the application accepted before SIGTERM is missing.
//
//   bench_storage_faults queue [count] [runs]   SIGTERM with `count` (500) protocols of ~236 KB
//                                               edited and waiting: SIGTERM to exit, against the
//                                               same store ended without edits
//   bench_storage_faults load [count] [runs]    SIGTERM as the window is up and the first load of
//                                               `count` (5,000) protocols of the first stored
//                                               version runs (each is migrated and written back):
//                                               SIGTERM to exit, against the same start over the
//                                               same documents stored in their latest version
//   bench_storage_faults drain [count] [runs]   the storage alone, in this process, going with
//                                               `count` edited protocols waiting
//   bench_storage_faults kill [runs]            kill -9 amid a burst of edits (an edit every 2 ms
//                                               over 50 protocols of ~236 KB): how many accepted
//                                               edits are not in the database, and how old the
//                                               oldest of them was at the kill
//
// The stores are made once through the storage path and kept in the temporary folder.

#include "build_path.h"
#include "fixture.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/miravex/miravex_protocol_serializer.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol_serializer.h"
#include "foundation/data/templates/data_storage.h"

#include "foundation/data/database/database.h"
#include "private_folders.h"

#include "bench_timing.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kivo::bench::median;
using osr::foundation::data::Database;
using osr::foundation::data::DatabaseModifier;
using Clock = std::chrono::steady_clock;

constexpr char const* database_name = "kivo_db";

std::shared_ptr<Database> open_database(fs::path const& folder)
{
    return std::make_shared<Database>(database_name, DatabaseModifier{"Kivo", "bench"}, folder);
}

long long monotonic_us()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

// A Miravex protocol as a lab keeps one: its notes and a supplier logo, ~236 KB stored.
data::protocol::miravex::MiravexProtocol large_protocol(std::size_t index, std::mt19937& random)
{
    data::protocol::miravex::MiravexProtocol protocol;
    protocol.set_name(fmt::format("ELISA plate {}", index));
    protocol.set_description("Sandwich ELISA, 4PL standard curve, duplicates, read at 450 nm against 620 nm.");
    std::string logo("\x89PNG\r\n\x1a\n");
    std::uniform_int_distribution<int> byte(0, 255);
    while (logo.size() < 175'000)
        logo.push_back(static_cast<char>(byte(random)));
    protocol.set_logo(logo);
    protocol.q_set_new(false);
    return protocol;
}

// The folder with the application's data folder "xdg_data_home/Ostrel/Kivo" of a store made once.
fs::path template_home(std::string const& name)
{
    return fs::temp_directory_path() / ("kivo_bench_storage_faults_" + name);
}

fs::path data_folder(fs::path const& home)
{
    return home / "xdg_data_home" / "Ostrel" / "Kivo";
}

fs::path store_of_large_protocols(std::size_t count)
{
    auto const home = template_home(fmt::format("large_{}", count));
    if (fs::exists(home))
        return home;
    fs::create_directories(data_folder(home));
    std::mt19937 random(7);
    {
        osr::foundation::data::DataStorage<data::protocol::miravex::MiravexProtocol> storage(
            open_database(data_folder(home)), {"protocol", "mvx"});
        for (std::size_t index = 0; index < count; ++index)
            storage.store(large_protocol(index, random));
    }
    return home;
}

// `count` protocols of the first stored version, half Pelquin, half Miravex (the frozen texts of
// the tests with ids of their own); `latest` stores them as the application reads them, in their
// latest version.
fs::path store_of_first_versions(std::size_t count, bool latest)
{
    auto const home = template_home(fmt::format("{}_{}", latest ? "latest" : "first_versions", count));
    if (fs::exists(home))
        return home;
    fs::create_directories(data_folder(home));
    auto const database = open_database(data_folder(home));
    auto const pelquin =
        nlohmann::ordered_json::parse(kivo::test::fixture("pelquin_protocol_v1.json"));
    auto const miravex =
        nlohmann::ordered_json::parse(kivo::test::fixture("miravex_protocol_v1.json"));
    boost::uuids::random_generator random;
    for (std::size_t index = 0; index < count; ++index) {
        auto document = index % 2 == 0 ? pelquin : miravex;
        document["common"]["id"] = boost::uuids::to_string(random());
        document["common"]["name"] = fmt::format("Stored protocol {}", index);
        auto const type = index % 2 == 0 ? "plq" : "mvx";
        if (!latest) {
            database->store(std::move(document), "protocol", type);
            continue;
        }
        auto const text = document.dump();
        auto const stored = index % 2 == 0
            ? osr::foundation::data::Serializer<data::protocol::pelquin::PelquinProtocol::Data>::serialize(
                  osr::foundation::data::Serializer<data::protocol::pelquin::PelquinProtocol::Data>::deserialize(text))
            : osr::foundation::data::Serializer<data::protocol::miravex::MiravexProtocol::Data>::serialize(
                  osr::foundation::data::Serializer<data::protocol::miravex::MiravexProtocol::Data>::deserialize(text));
        database->store_text(stored, "protocol", type);
    }
    return home;
}

// Every stored text of the run's database, by collection type.
std::vector<std::string> stored_texts(fs::path const& home)
{
    std::vector<std::string> texts;
    sqlite3* db = nullptr;
    auto const file = data_folder(home) / (std::string(database_name) + ".cblite2") / "db.sqlite3";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT body FROM documents", -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            texts.emplace_back(reinterpret_cast<char const*>(sqlite3_column_text(statement, 0)),
                               static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return texts;
}

// One run of the driven application on a copy of a store.
class Run {
public:
    Run(fs::path const& store, QString const& driver)
    {
        fs::copy(store, home_.path().toStdString(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        auto environment = QProcessEnvironment::systemEnvironment();
        for (auto const& [variable, path] : kivo::test::make_private_folders(home_.path()))
            environment.insert(variable, path);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("KIVO_STORAGE_DRIVER"), driver);
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(QString::fromStdString(kivo::test::beside_executable(KIVO_STORAGE_DRIVEN_BINARY)), {});
    }
    ~Run()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // The next line of the standard output that starts with `start`, or nothing after 60 s; with
    // `error_output` the standard error stream (the log) instead.
    std::optional<std::string> line_starting(std::string const& start, bool error_output = false)
    {
        auto const deadline = Clock::now() + std::chrono::seconds(60);
        auto& pending = error_output ? error_pending_ : pending_;
        while (Clock::now() < deadline) {
            for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
                auto line = pending.substr(0, end);
                pending.erase(0, end + 1);
                if (error_output ? line.find(start) != std::string::npos : line.starts_with(start))
                    return line;
            }
            if (process_.state() == QProcess::NotRunning)
                return std::nullopt;
            process_.waitForReadyRead(50);
            pending_ += process_.readAllStandardOutput().toStdString();
            error_pending_ += process_.readAllStandardError().toStdString();
        }
        return std::nullopt;
    }

    // Milliseconds from SIGTERM to the end of the process.
    double terminate()
    {
        auto const start = Clock::now();
        ::kill(static_cast<pid_t>(process_.processId()), SIGTERM);
        process_.waitForFinished(60'000);
        return kivo::bench::milliseconds(Clock::now() - start);
    }

    // Ends the process at once; the monotonic time of the kill, in microseconds.
    long long kill()
    {
        auto const at = monotonic_us();
        ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
        process_.waitForFinished(60'000);
        return at;
    }

    // Everything the process printed and did not read yet.
    std::string rest_of_output()
    {
        process_.waitForFinished(60'000);
        pending_ += process_.readAllStandardOutput().toStdString();
        return std::exchange(pending_, {});
    }

    [[nodiscard]] fs::path home() const { return home_.path().toStdString(); }

private:
    QTemporaryDir home_;
    QProcess process_;
    std::string pending_;
    std::string error_pending_;
};

// The seq of the last driver edit each stored text holds, by document id.
std::map<std::string, long long> stored_edits(fs::path const& home)
{
    static std::regex const id_pattern("\"id\":\"([0-9a-f-]{36})\"");
    static std::regex const edit_pattern("driver edit ([0-9]+)");
    std::map<std::string, long long> edits;
    for (auto const& text : stored_texts(home)) {
        std::smatch id;
        std::smatch edit;
        if (std::regex_search(text, id, id_pattern))
            edits[id[1]] = std::regex_search(text, edit, edit_pattern) ? std::stoll(edit[1]) : 0;
    }
    return edits;
}

double process_cpu_ms()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
         + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

void print_load(char const* when)
{
    std::printf("load average %s: %s\n", when, kivo::bench::load_average().c_str());
}

void print_figures(char const* name, std::vector<double> const& values)
{
    std::printf("  %-34s median %7.1f ms  (", name, median(values));
    for (auto const value : values)
        std::printf(" %.0f", value);
    std::printf(" )\n");
}

int queue(int count, int runs)
{
    auto const store = store_of_large_protocols(static_cast<std::size_t>(count));
    print_load("before");
    std::vector<double> queued;
    std::vector<double> idle;
    int lost = 0;
    for (int run = 0; run < runs; ++run) {
        {
            Run idle_run(store, QStringLiteral("loaded"));
            if (!idle_run.line_starting("loaded"))
                return std::printf("the idle run did not load\n"), 1;
            idle.push_back(idle_run.terminate());
        }
        Run edited(store, QStringLiteral("queue:%1").arg(count));
        if (!edited.line_starting("queued"))
            return std::printf("the edits were not made\n"), 1;
        queued.push_back(edited.terminate());
        auto const edits = stored_edits(edited.home());
        lost += count - static_cast<int>(std::ranges::count_if(edits, [](auto const& entry) { return entry.second > 0; }));
    }
    print_load("after");
    std::printf("SIGTERM to exit, %d protocols of ~236 KB, %d runs each, interleaved\n", count, runs);
    print_figures("no edits waiting", idle);
    print_figures(fmt::format("{} edited protocols waiting", count).c_str(), queued);
    std::printf("  accepted edits missing after the exit: %d\n", lost);
    return lost == 0 ? 0 : 1;
}

int load(int count, int runs)
{
    auto const first_versions = store_of_first_versions(static_cast<std::size_t>(count), false);
    auto const latest = store_of_first_versions(static_cast<std::size_t>(count), true);
    print_load("before");
    std::vector<double> migrating;
    std::vector<double> reading;
    int missing = 0;
    for (int run = 0; run < runs; ++run) {
        for (auto const& [store, times] : {std::pair{latest, &reading}, std::pair{first_versions, &migrating}}) {
            Run started(store, QStringLiteral("loaded"));
            if (!started.line_starting("User interface created", true))
                return std::printf("the window did not come up\n"), 1;
            times->push_back(started.terminate());
            missing += count - static_cast<int>(stored_texts(started.home()).size());
        }
    }
    print_load("after");
    std::printf("SIGTERM to exit as the window is up and the first load of %d protocols runs, %d runs each, interleaved\n",
                count, runs);
    print_figures("latest version, read", reading);
    print_figures("first version, migrated", migrating);
    std::printf("  stored documents missing after the exit: %d\n", missing);
    return missing == 0 ? 0 : 1;
}

int kill(int runs)
{
    constexpr int protocols = 50;
    auto const store = store_of_large_protocols(protocols);
    print_load("before");
    std::mt19937 random(11);
    std::uniform_int_distribution<int> delay_ms(300, 1500);
    std::vector<double> windows;
    std::vector<double> lost_counts;
    for (int run = 0; run < runs; ++run) {
        Run burst(store, QStringLiteral("burst:2"));
        if (!burst.line_starting("edit "))
            return std::printf("the burst did not start\n"), 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms(random)));
        auto const killed_at = burst.kill();
        // Each accepted edit: its document and when it was accepted.
        std::map<long long, std::pair<std::string, long long>> accepted;
        std::istringstream lines(burst.rest_of_output());
        for (std::string word; lines >> word;) {
            if (word != "edit")
                continue;
            long long seq = 0;
            long long at = 0;
            std::string id;
            lines >> seq >> at >> id;
            accepted[seq] = {id, at};
        }
        auto const stored = stored_edits(burst.home());
        int lost = 0;
        long long oldest = killed_at;
        for (auto const& [seq, edit] : accepted) {
            auto const found = stored.find(edit.first);
            if (found == stored.end() || found->second < seq) {
                ++lost;
                oldest = std::min(oldest, edit.second);
            }
        }
        windows.push_back(static_cast<double>(killed_at - oldest) / 1000.0);
        lost_counts.push_back(lost);
        std::printf("  kill %d: %zu edits accepted, %d not stored, the oldest of them %.0f ms before the kill\n", run + 1,
                    accepted.size(), lost, windows.back());
        std::fflush(stdout);
    }
    print_load("after");
    std::printf("kill -9 amid an edit every 2 ms over %d protocols of ~236 KB, %d kills\n", protocols, runs);
    print_figures("accepted and unwritten, window", windows);
    std::printf("  accepted edits not stored: median %.0f, most %.0f\n", median(lost_counts),
                *std::ranges::max_element(lost_counts));
    return 0;
}

// The storage alone, in this process: `count` edited large protocols waiting as the storage goes,
// the time its destruction takes (the drain at the end of a run, without the rest of the exit).
int drain(int count, int runs)
{
    auto const store = store_of_large_protocols(static_cast<std::size_t>(count));
    std::vector<double> times;
    std::vector<double> cpu_times;
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir home;
        fs::copy(store, home.path().toStdString(), fs::copy_options::recursive);
        auto const database = open_database(data_folder(home.path().toStdString()));
        std::mt19937 random(5);
        std::vector<data::protocol::miravex::MiravexProtocol> protocols;
        for (int index = 0; index < count; ++index)
            protocols.push_back(large_protocol(static_cast<std::size_t>(index), random));
        auto storage = std::make_unique<osr::foundation::data::DataStorage<data::protocol::miravex::MiravexProtocol>>(
            database, osr::foundation::data::detail::CollectionName{"protocol", "mvx"});
        auto const start = Clock::now();
        auto const cpu_start = process_cpu_ms();
        for (auto const& protocol : protocols)
            storage->store(protocol);
        storage.reset();
        times.push_back(kivo::bench::milliseconds(Clock::now() - start));
        cpu_times.push_back(process_cpu_ms() - cpu_start);
    }
    std::printf("the storage goes with %d protocols of ~236 KB waiting, load average %s\n", count,
                kivo::bench::load_average().c_str());
    print_figures("store and drain", times);
    print_figures("  CPU time of the process", cpu_times);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    std::string const mode = argc > 1 ? argv[1] : "";
    auto const number = [&](int index, int fallback) { return argc > index ? std::atoi(argv[index]) : fallback; };
    if (mode == "queue")
        return queue(number(2, 500), number(3, 5));
    if (mode == "load")
        return load(number(2, 5000), number(3, 5));
    if (mode == "kill")
        return kill(number(2, 10));
    if (mode == "drain")
        return drain(number(2, 500), number(3, 5));
    std::printf("usage: bench_storage_faults queue [count] [runs] | load [count] [runs] | kill [runs]\n");
    return 2;
}
