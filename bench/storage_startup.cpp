// Start-up, shut-down, memory and decoding of a real protocol collection, as ratios to what the
// same work costs without Kivo's storage layer. A small timed tool (each figure the median of
// several runs), not a Google Benchmark: start-up and exit are whole processes.
//
//   bench_storage_startup decode  [count]   decoding stored texts against parsing them alone
//   bench_storage_startup startup [count]   exec to every protocol list loaded, peak RSS, CPU,
//                                           SIGTERM to exit; against a plain sqlite3 SELECT of
//                                           the same rows and against an empty database
//   bench_storage_startup burst             10,000 edits of 100 documents: memory and drain time
//
// The database is made through the storage layer: half Pelquin, half Miravex protocols, each
// with the meta data and notes a lab gives its protocols.

#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/miravex/miravex_protocol_manager.h"
#include "data/protocol/miravex/miravex_protocol_serializer.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"
#include "data/protocol/pelquin/pelquin_protocol_serializer.h"

#include "foundation/data/templates/document_version.h"

#include "foundation/data/database/database.h"
#include "foundation/util/heap_policy.h"
#include "foundation/json/codec.h"

#include "bench_timing.h"

#include <boost/json/parse.hpp>
#include <boost/uuid/random_generator.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <sys/resource.h>
#include <sys/socket.h>
#include <time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

namespace {

using kivo::bench::median;
constexpr auto ms = kivo::bench::milliseconds;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using osr::foundation::data::Database;
using osr::foundation::data::DatabaseModifier;
using PelquinStorage = osr::foundation::data::DataStorage<data::protocol::pelquin::PelquinProtocol>;
using MiravexStorage = osr::foundation::data::DataStorage<data::protocol::miravex::MiravexProtocol>;

// The number of child processes behind each row of the start-up table; decode runs three times as
// many rounds, 15, as its rounds are shorter than a process start.
constexpr int runs = 5;
// The database also gets its folder name from this: database_folder and child_select look for
// "kivo_db.cblite2" below the data folder, so the name and that suffix must stay in step with what
// Database creates.
constexpr char const* database_name = "kivo_db";

std::shared_ptr<Database> open_database(fs::path const& folder)
{
    return std::make_shared<Database>(database_name, DatabaseModifier{"Kivo", "bench"}, folder);
}

// What a lab writes into a protocol besides its settings.
template<class Protocol>
Protocol lab_protocol(std::size_t index, boost::uuids::random_generator& random)
{
    Protocol protocol;
    auto& common = protocol.common_data();
    common.creator_name = "Kivo";
    common.creator_version = "2026.9.3";
    // Each protocol gets 17 entries, five named ones and twelve notes, each with an id of its own
    // from the shared generator. The index shows only in the name, so the texts are of nearly the
    // same size and a figure grows with the count alone.
    std::vector<osr::foundation::data::common::v1::MetaEntry> meta;
    auto const add = [&](std::string key, std::string value) { meta.push_back({random(), std::move(key), std::move(value)}); };
    add("name", fmt::format("Bradford protein assay {}", index));
    add("description", "Total protein in cell lysates against a BSA standard series, 595 nm, "
                       "samples diluted 1:10 in PBS, read after 10 min at room temperature.");
    add("author", "J. Laboratory");
    add("group", "Protein biochemistry, bench 4");
    add("kit", "Coomassie reagent, lot 2026-118, expires 2027-03");
    // Notes are keyed from 0 but their text counts from 1: note 0 has the key "note.0" and reads
    // "Step 1", with wells A1-C1.
    for (int note = 0; note < 12; ++note)
        add(fmt::format("note.{}", note),
            fmt::format("Step {}: mix gently, avoid bubbles; replicate wells A{}-C{}; check the blank "
                        "stays below 0.05 OD before accepting the run.",
                        note + 1, note + 1, note + 1));
    // The list is built aside and moved in whole, replacing whatever entries a new protocol starts
    // with.
    common.meta_entries = std::move(meta);
    return protocol;
}

void make_database(fs::path const& folder, std::size_t count)
{
    // Declared before the two storages, so that it outlives them: they go first at the end of the
    // function, and their going drains the writes still waiting.
    auto const database = open_database(folder);
    PelquinStorage pelquin(database, {"protocol", "plq"});
    MiravexStorage miravex(database, {"protocol", "mvx"});
    boost::uuids::random_generator random;
    for (std::size_t index = 0; index < count; ++index) {
        // Even indexes become Pelquin protocols, so an odd count gives that type the extra one: 5
        // makes three Pelquin and two Miravex.
        if (index % 2 == 0)
            pelquin.store(lab_protocol<data::protocol::pelquin::PelquinProtocol>(index, random));
        else
            miravex.store(lab_protocol<data::protocol::miravex::MiravexProtocol>(index, random));
    }
}

// Gives the folder of a database with this many protocols, building it only on first use. A count
// of 0 gives a database without protocols, which startup uses as its baseline.
fs::path database_folder(std::size_t count)
{
    auto const folder = fs::temp_directory_path() / fmt::format("kivo_bench_storage_{}", count);
    // Only the existence of the database is checked, not its content. After a change to
    // lab_protocol or to the stored format, the folder in the temporary directory has to be
    // deleted by hand, or the figures still come from the old texts.
    if (!fs::exists(folder / (std::string(database_name) + ".cblite2"))) {
        fs::create_directories(folder);
        make_database(folder, count);
    }
    return folder;
}

// Opens the database for this one call and hands back copies of the texts, so that decode and
// startup can work on them with no storage object around.
std::vector<std::string> stored_texts(fs::path const& folder, std::string const& type)
{
    auto const database = open_database(folder);
    // The callers take the result as the whole collection of the type, hence the largest value the
    // first argument can hold.
    return database->load(std::numeric_limits<std::uint64_t>::max(), "protocol", type, "last_user_modified");
}

// Times four ways of going through the same texts held in memory: two bare parsers as the
// yardstick, the former decoding path and the present one. Reading the database happens before the
// clock starts and is in none of the figures.
int decode(std::size_t count)
{
    auto const folder = database_folder(count);
    auto const pelquin = stored_texts(folder, "plq");
    auto const miravex = stored_texts(folder, "mvx");
    std::size_t bytes = 0;
    for (auto const* texts : {&pelquin, &miravex})
        for (auto const& text : *texts)
            bytes += text.size();
    // Each contender adds something it got from its result to this sum, so that the optimizer
    // can't drop the work being timed.
    std::size_t sink = 0;
    auto const each_text = [&](auto&& function) {
        for (auto const* texts : {&pelquin, &miravex})
            for (auto const& text : *texts)
                function(text);
    };
    // Both types are decoded in one pass, as the parsers also go over both; otherwise the ratios
    // would compare different amounts of text.
    auto const decode_records = [&] {
        for (auto const& text : pelquin)
            sink += osr::foundation::data::Serializer<data::protocol::pelquin::PelquinProtocol::Data>::deserialize(text).starred;
        for (auto const& text : miravex)
            sink += osr::foundation::data::Serializer<data::protocol::miravex::MiravexProtocol::Data>::deserialize(text).starred;
    };
    // What decoding cost before the text was read once into the reader's own tree: the version
    // probe over the whole text, then nlohmann's tree and the record from it.
    auto const decode_through_nlohmann = [&] {
        // The text is gone through twice here, once for the version and once for the tree, and the
        // record is then filled from the tree. That is the cost the present path is set against.
        for (auto const& text : pelquin) {
            sink += osr::foundation::data::detail::read_document_version(text);
            sink += osr::foundation::json::from_json<data::protocol::pelquin::PelquinProtocol::Data>(nlohmann::json::parse(text)).starred;
        }
        for (auto const& text : miravex) {
            sink += osr::foundation::data::detail::read_document_version(text);
            sink += osr::foundation::json::from_json<data::protocol::miravex::MiravexProtocol::Data>(nlohmann::json::parse(text)).starred;
        }
    };
    // Interleaved: each round runs every contender once, in a turning order, so that a busy spell
    // of the shared machine or a warm cache falls on each alike; a ratio is of the medians.
    std::vector<std::function<void()>> const contenders{
        [&] { each_text([&](auto const& text) { sink += boost::json::parse(text).is_object(); }); },
        [&] { each_text([&](auto const& text) { sink += nlohmann::json::parse(text).size(); }); },
        decode_through_nlohmann, decode_records};
    // One list of times per contender, in the order of the contenders above; the medians below
    // pick them by that position, so a new contender has to be added in both places.
    std::vector<std::vector<double>> times(contenders.size());
    for (int round = 0; round < 3 * runs; ++round)
        for (std::size_t turn = 0; turn < contenders.size(); ++turn) {
            // The starting contender moves on by one each round: round 0 runs 0, 1, 2, 3 and round
            // 1 runs 1, 2, 3, 0. Times are therefore filed under the contender's own number, not
            // under the turn.
            auto const which = (turn + static_cast<std::size_t>(round)) % contenders.size();
            auto const start = Clock::now();
            contenders[which]();
            times[which].push_back(ms(Clock::now() - start));
        }
    auto const boost_parse = median(times[0]);
    auto const nlohmann_parse = median(times[1]);
    auto const through_nlohmann = median(times[2]);
    auto const decoding = median(times[3]);
    fmt::print("{} protocols, {:.1f} KB of JSON each on average, one thread, medians of {} interleaved rounds, load "
               "average {}\n",
               pelquin.size() + miravex.size(), static_cast<double>(bytes) / 1024.0 / static_cast<double>(pelquin.size() + miravex.size()),
               3 * runs, kivo::bench::load_average());
    fmt::print("  boost::json::parse     {:8.1f} ms\n", boost_parse);
    fmt::print("  nlohmann::json::parse  {:8.1f} ms  {:.2f}x boost\n", nlohmann_parse, nlohmann_parse / boost_parse);
    fmt::print("  decode, former path    {:8.1f} ms  {:.2f}x boost  {:.2f}x nlohmann\n", through_nlohmann,
               through_nlohmann / boost_parse, through_nlohmann / nlohmann_parse);
    fmt::print("  decode to records      {:8.1f} ms  {:.2f}x boost  {:.2f}x nlohmann\n", decoding, decoding / boost_parse,
               decoding / nlohmann_parse);
    // Reading the sum here makes its value count for the program's result, which keeps the
    // additions above from being optimized away.
    return sink == 42 ? 1 : 0;
}

// --- child processes of the start-up figures -------------------------------------------------

int signal_pipe[2];

void on_terminate(int)
{
    // A signal handler may call only async-signal-safe functions. write() is one,
    // QCoreApplication::quit() is not, so the handler just sends a byte and the notifier in
    // child_load quits from the event loop.
    char const byte = 1;
    [[maybe_unused]] auto const written = ::write(signal_pipe[1], &byte, 1);
}

// Tells the parent (fd 3) that the lists are loaded, with the longest the event loop was kept
// from running while they filled: in wall time, and in the GUI thread's own CPU time (what it did
// itself, not what the other threads kept it from).
void report(double longest_gap, double longest_cpu_gap)
{
    // Both numbers go out in one short line and one write, for example "12.345 3.210", because
    // run_child reads the pipe once and scans what it got.
    auto const line = fmt::format("{:.3f} {:.3f}\n", longest_gap, longest_cpu_gap);
    [[maybe_unused]] auto const written = ::write(3, line.data(), line.size());
}

// CPU time of the calling thread alone, so it has to be called on the thread being measured; the
// timer in child_load does so on the GUI thread. 2 s and 500,000,000 ns give 2500 ms.
double thread_cpu_ms()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The child behind the "load" mode: it starts the two protocol managers, reports once both have
// loaded, and then stays in the event loop until SIGTERM, so that the parent can time the exit
// separately.
int child_load(fs::path const& folder)
{
    // As the application starts.
    osr::foundation::util::keep_freed_heap_memory();
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // are locals declared ahead of it and not temporaries.
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    ::socketpair(AF_UNIX, SOCK_STREAM, 0, signal_pipe);
    // Installed after the socket pair exists, as the handler writes to it, and before the loading
    // starts, so that a SIGTERM during the load also ends through the event loop.
    std::signal(SIGTERM, on_terminate);
    QSocketNotifier terminate(signal_pipe[0], QSocketNotifier::Read);
    QObject::connect(&terminate, &QSocketNotifier::activated, &app, &QCoreApplication::quit);

    // The managers come after the application object and the database, and so are destroyed before
    // them.
    auto const database = open_database(folder);
    data::protocol::pelquin::PelquinProtocolManager pelquin(database, "protocol", "plq");
    data::protocol::miravex::MiravexProtocolManager miravex(database, "protocol", "mvx");

    // The clocks start after the managers are constructed, so the first gap runs from here to the
    // first tick and leaves their construction out.
    auto last_tick = Clock::now();
    auto last_cpu = thread_cpu_ms();
    double longest_gap = 0;
    double longest_cpu_gap = 0;
    bool reported = false;
    QTimer tick;
    // The timer is a probe: while the event loop is free it fires about every millisecond, and
    // whatever holds the loop up shows as a longer distance between two ticks.
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        auto const now = Clock::now();
        auto const cpu = thread_cpu_ms();
        // If the last tick was 12 ms ago and the thread used 3 ms of CPU in that time, the gaps
        // are 12 and 3: for the other 9 ms it was waiting or not scheduled. The two maxima are
        // kept apart and may come from different ticks.
        longest_gap = std::max(longest_gap, ms(now - last_tick));
        longest_cpu_gap = std::max(longest_cpu_gap, cpu - last_cpu);
        last_tick = now;
        last_cpu = cpu;
        // Checked after the gap is taken, so the stretch in which the last list finished still
        // counts. Both managers must be done, since each loads on its own.
        if (!reported && !pelquin.loading() && !miravex.loading()) {
            reported = true;
            // The probe stops with the report, so it adds no wake-ups to the CPU time while the
            // process waits for SIGTERM.
            tick.stop();
            report(longest_gap, longest_cpu_gap);
        }
    });
    tick.start();
    // Runs until the notifier sees the handler's byte; the code below is thus part of the exit
    // time the parent measures.
    auto const code = app.exec();
    // As the application ends.
    pelquin.leave_documents_to_exit();
    miravex.leave_documents_to_exit();
    return code;
}

// The yardstick for child_load: one statement over the same table, with each text copied into
// memory but not parsed. It has no Qt event loop and no storage layer, so what child_load takes
// beyond it is the cost of those and of decoding.
int child_select(fs::path const& folder)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2((folder / (std::string(database_name) + ".cblite2") / "db.sqlite3").c_str(), &db,
                    SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT body FROM documents", -1, &statement, nullptr);
    std::vector<std::string> bodies;
    // SQLite's text pointer is valid only until the next step, so each body is copied. Keeping the
    // copies also makes the peak memory that of holding the whole stored text.
    while (sqlite3_step(statement) == SQLITE_ROW)
        bodies.emplace_back(reinterpret_cast<char const*>(sqlite3_column_text(statement, 0)),
                            static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
    sqlite3_finalize(statement);
    // There is no event loop here to measure, so both gaps are zero. This mode sets no SIGTERM
    // handler either: the signal ends the process while it pauses, and its exit figure is the
    // system's teardown alone.
    report(0, 0);
    ::pause();
    sqlite3_close(db);
    return bodies.empty() ? 1 : 0;
}

// --- the parent -------------------------------------------------------------------------------

struct Run {
    // From just before the fork to the report on the pipe, so it includes the exec and the loading
    // of the shared libraries.
    double loaded_ms = 0;
    // From SIGTERM until the child has been reaped.
    double exit_ms = 0;
    // User and system time of all the child's threads over its whole life, the exit included; it
    // can exceed the wall time when several threads work.
    double cpu_ms = 0;
    double peak_mb = 0;
    // These two are -1 when the child ended without a report, which tells a failed run from a gap
    // of zero.
    double longest_gap_ms = 0;
    double longest_cpu_gap_ms = 0;
};

// Starts this same program again in one of its child modes, waits for its report, then ends it
// with SIGTERM and collects its resource usage. A fresh process per figure means no heap, cache or
// thread of the parent carries over.
Run run_child(char const* mode, fs::path const& folder)
{
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0)
        throw std::runtime_error("pipe");
    auto const start = Clock::now();
    auto const child = ::fork();
    // Between fork and exec the child makes only plain system calls, as the parent may have had
    // other threads whose locks the copy would never see released. If the exec fails, _exit leaves
    // without running the parent's exit handlers.
    if (child == 0) {
        ::dup2(pipe_fds[1], 3);
        ::execl("/proc/self/exe", "bench_storage_startup", mode, folder.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(pipe_fds[1]);
    // Zeroed and read one byte short, so that the text is terminated for sscanf whatever length
    // arrives.
    char line[64] = {};
    // Blocks until the child reports. Because the parent has closed its own write end, a child
    // that dies early gives end of file and a result of 0 here, not an endless wait.
    auto const got = ::read(pipe_fds[0], line, sizeof line - 1);
    Run run;
    run.loaded_ms = ms(Clock::now() - start);
    run.longest_gap_ms = -1;
    run.longest_cpu_gap_ms = -1;
    if (got > 0)
        std::sscanf(line, "%lf %lf", &run.longest_gap_ms, &run.longest_cpu_gap_ms);
    auto const terminated = Clock::now();
    ::kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    // Taken after wait4, which returns only when the process is gone, so the whole teardown is in
    // the figure.
    run.exit_ms = ms(Clock::now() - terminated);
    ::close(pipe_fds[0]);
    run.cpu_ms = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
               + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    // Linux gives ru_maxrss in kilobytes, so 204,800 becomes 200 MB.
    run.peak_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return run;
}

Run median_of(std::vector<Run> const& all)
{
    // Takes a pointer to a member, so that one lambda does for each column. The medians are
    // independent: a row may combine the load time of one process with the exit time of another.
    auto const of = [&](double Run::*field) {
        std::vector<double> values;
        for (auto const& run : all)
            values.push_back(run.*field);
        return median(values);
    };
    // Filled by position, so the order has to match the declaration of Run; all fields are
    // doubles, and the compiler would not notice two of them swapped.
    return {of(&Run::loaded_ms), of(&Run::exit_ms), of(&Run::cpu_ms), of(&Run::peak_mb), of(&Run::longest_gap_ms),
            of(&Run::longest_cpu_gap_ms)};
}

int startup(std::size_t count)
{
    // Both databases are made before the first child starts, so none of the timed processes pays
    // for building one.
    auto const full = database_folder(count);
    auto const empty = database_folder(0);
    // The size of the texts themselves, without SQLite's overhead, is the base for the memory
    // ratio below.
    std::uintmax_t stored = 0;
    for (auto const* type : {"plq", "mvx"})
        for (auto const& text : stored_texts(full, type))
            stored += text.size();
    auto const load_before = kivo::bench::load_average();
    // The three in turn, so that a busy spell of the shared machine falls on each alike.
    std::vector<Run> selects;
    std::vector<Run> empties;
    std::vector<Run> loads;
    for (int run = 0; run < runs; ++run) {
        selects.push_back(run_child("select", full));
        empties.push_back(run_child("load", empty));
        loads.push_back(run_child("load", full));
    }
    auto const select = median_of(selects);
    auto const none = median_of(empties);
    auto const loaded = median_of(loads);
    auto const stored_mb = static_cast<double>(stored) / 1024.0 / 1024.0;
    fmt::print("{} protocols ({:.1f} MB of stored text), medians of {} processes, load average {} to {}\n", count,
               stored_mb, runs, load_before, kivo::bench::load_average());
    fmt::print("                      loaded ms   exit ms   CPU ms  peak MB  longest GUI gap ms (wall, CPU)\n");
    auto const row = [](char const* name, Run const& run) {
        fmt::print("  {:<18} {:9.1f} {:9.1f} {:8.1f} {:8.1f} {:8.1f} {:8.1f}\n", name, run.loaded_ms, run.exit_ms,
                   run.cpu_ms, run.peak_mb, run.longest_gap_ms, run.longest_cpu_gap_ms);
    };
    row("sqlite3 SELECT", select);
    row("empty database", none);
    row("Kivo storage", loaded);
    fmt::print("  loaded: {:.1f}x the SELECT, {:.1f}x the empty start\n", loaded.loaded_ms / select.loaded_ms,
               loaded.loaded_ms / none.loaded_ms);
    // The empty start is subtracted first, to leave out what the program and its libraries take
    // anyway. With peaks of 120 and 40 MB and 40 MB of text, this prints 80.0 MB and 2.00x.
    fmt::print("  memory above the empty start: {:.1f} MB, {:.2f}x the stored text\n", loaded.peak_mb - none.peak_mb,
               (loaded.peak_mb - none.peak_mb) / stored_mb);
    fmt::print("  exit: {:.1f} ms ({:.1f}x the empty start)\n", loaded.exit_ms, loaded.exit_ms / none.exit_ms);
    return 0;
}

// Peak resident memory of this process so far, in MB.
double peak_rss_mb()
{
    // This is a high-water mark that never falls, so the difference of two calls shows only growth
    // beyond the earlier peak, not memory in use at the moment.
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// 10,000 edits of 100 protocols as fast as they come, then the storage goes (as at SIGTERM):
// the memory the waiting writes take and the time the last ones take to drain.
int burst()
{
    constexpr int documents = 100;
    constexpr int edits = 10'000;
    auto const folder = fs::temp_directory_path() / "kivo_bench_storage_burst";
    // Anything left by an interrupted run would add to the documents counted at the end, so the
    // database is made anew each time.
    fs::remove_all(folder);
    fs::create_directories(folder);
    auto const database = open_database(folder);
    boost::uuids::random_generator random;
    std::vector<data::protocol::pelquin::PelquinProtocol> protocols;
    protocols.reserve(documents);
    for (int index = 0; index < documents; ++index)
        protocols.push_back(lab_protocol<data::protocol::pelquin::PelquinProtocol>(static_cast<std::size_t>(index), random));
    // Read after the protocols are built, so that their own memory is not counted as growth.
    auto const before = peak_rss_mb();
    auto const start = Clock::now();
    // Declared outside the block because it is set inside, just before the storage is destroyed,
    // and needed after it.
    Clock::time_point edited;
    {
        PelquinStorage storage(database, {"protocol", "plq"});
        for (int edit = 0; edit < edits; ++edit) {
            // The edits go round the documents, so each is stored 100 times. Its wavelength moves
            // by 100 each time, 400, 500, 600 and back to 400 for document 0, so every edit after
            // the first differs from the one before.
            auto& protocol = protocols[static_cast<std::size_t>(edit % documents)];
            protocol.set_wavelength(400 + edit % 300);
            storage.store(protocol);
        }
        // The block's end destroys the storage, which drains the writes still waiting: the time up
        // to here is what the caller of store() feels, the time from here to the next reading is
        // the drain.
        edited = Clock::now();
    }
    auto const drained = Clock::now();
    // A new storage on the same database reads back what was written, independent of anything the
    // destroyed one held in memory.
    auto const stored = PelquinStorage(database, {"protocol", "plq"}).load();
    fmt::print("{} edits of {} protocols: edits took {:.1f} ms, the drain after them {:.1f} ms, peak memory "
               "{:.1f} MB above the start; documents stored: {}\n",
               edits, documents, ms(edited - start), ms(drained - edited), peak_rss_mb() - before, stored.size());
    fs::remove_all(folder);
    // The exit code says whether all 100 documents are there; which edit each one holds is not
    // compared.
    return stored.size() == documents ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    std::string const mode = argc > 1 ? argv[1] : "decode";
    // In the modes "load" and "select", which run_child uses, the second argument is a folder, so
    // it must not go through stoul, which throws on text that is no number.
    auto const count = argc > 2 && mode != "load" && mode != "select" ? std::stoul(argv[2]) : 10'000;
    if (mode == "decode")
        return decode(count);
    if (mode == "startup")
        return startup(count);
    if (mode == "burst")
        return burst();
    if (mode == "load")
        return child_load(argv[2]);
    if (mode == "select")
        return child_select(argv[2]);
    std::cerr << "usage: bench_storage_startup decode|startup [count]\n";
    return 2;
}
