// The document database against plain SQLite on the same rows and at the same durability
// (WAL, synchronous FULL): loading every document of a collection, and storing documents one by
// one. The ratios of the median times are printed after the runs; on a busy machine run it with
// --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true. The files go to the
// temporary folder (TMPDIR): on a disk the store times include the syncs, on /dev/shm only the work.

#include "foundation/data/database/database.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <filesystem>
#include <iostream>
#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace {

namespace data = osr::foundation::data;

constexpr int document_count = 10'000;
constexpr auto all = std::numeric_limits<std::uint64_t>::max();

// A result-like document of about 8 KB: the envelope and a table of 96 wells.
nlohmann::ordered_json make_document(int index)
{
    nlohmann::ordered_json wells = nlohmann::ordered_json::array();
    for (int well = 0; well < 96; ++well) {
        // Twelve wells to a row letter: well 0 is A1, well 13 is B2 and well 95 is H12.
        wells.push_back({{"well", fmt::format("{}{}", char('A' + well / 12), well % 12 + 1)},
                         {"label", "Sample"}, {"unit", "OD"},
                         {"values", {0.1 * well + index, 1.5e-3 * well, well * 7, 0.25 * index}}});
    }
    // Both the id and the timestamp depend on the index, so no two documents share either. Days
    // stop at 28, which keeps each date valid in any month, and the microseconds carry the index
    // itself: document 9999 gets 2026-04-04T15:00:00.009999Z.
    return {{"derived_version", "10"},
            {"common",
             {{"id", fmt::format("{:08x}-0000-4000-8000-{:012x}", index, index * 7919)},
              {"name", fmt::format("Result {}", index)},
              {"creator_name", "Kivo"},
              {"creator_version", "2026.9.3"},
              {"last_user_modified", fmt::format("2026-{:02}-{:02}T{:02}:00:00.{:06}Z", index % 12 + 1, index % 28 + 1,
                                                 index % 24, index)}}},
            {"measurement", wells}};
}

// The process id keeps parallel runs apart. Within one process the same name gives the same path,
// so whatever an earlier call left there is deleted and the caller starts with an empty folder.
std::filesystem::path bench_folder(std::string const& what)
{
    auto folder = std::filesystem::temp_directory_path() / fmt::format("kivo_database_bench_{}_{}", getpid(), what);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Owns one connection for the plain SQLite side and turns failed calls into exceptions. Copying is
// disabled because two copies would close the same handle.
struct Sqlite {
    explicit Sqlite(std::filesystem::path const& file)
    {
        if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        exec("PRAGMA journal_mode = WAL");
        exec("PRAGMA synchronous = FULL");
    }
    // SQLite refuses to close a connection that still has prepared statements, so users of
    // prepare() must finalize theirs before this runs.
    ~Sqlite() { sqlite3_close(db); }
    Sqlite(Sqlite const&) = delete;
    Sqlite& operator=(Sqlite const&) = delete;
    void exec(char const* sql) const
    {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    // The caller owns the returned statement and has to pass it to sqlite3_finalize.
    sqlite3_stmt* prepare(char const* sql) const
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        return statement;
    }
    sqlite3* db = nullptr;
};

// One database of 10,000 stored documents, shared by both loads.
struct LoadFixture {
    // Declared before the database because members are initialised in this order and the database
    // is opened in this folder.
    std::filesystem::path folder = bench_folder("load");
    std::shared_ptr<data::Database> database =
        std::make_shared<data::Database>("bench", data::DatabaseModifier{"bench", "1"}, folder);
    LoadFixture()
    {
        for (int i = 0; i < document_count; ++i)
            database->store(make_document(i), "assay", "plq");
    }
    ~LoadFixture() { std::filesystem::remove_all(folder); }
};

// Filled on the first call and kept until the program exits. Both load benchmarks call it before
// their timed loop, so storing the 10,000 documents is not measured, and a run that filters out
// the loads does not pay for it.
LoadFixture& load_fixture()
{
    static LoadFixture fixture;
    return fixture;
}

void BM_LoadAll_Database(benchmark::State& state)
{
    auto& database = *load_fixture().database;
    for (auto _ : state) {
        auto texts = database.load(all, "assay", "plq", "last_user_modified");
        if (texts.size() != document_count)
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(texts);
    }
}

// The plain SELECT with SQLite's defaults, or with the memory-mapped reads the database uses.
void BM_LoadAll_PlainSqlite(benchmark::State& state)
{
    // A second connection to the file the fixture's database has written, so both loads read the
    // same rows. The fixture must therefore be filled first, which the call to load_fixture()
    // ensures.
    Sqlite const sqlite(load_fixture().folder / "bench.cblite2" / "db.sqlite3");
    if (state.range(0) != 0)
        sqlite.exec("PRAGMA mmap_size = 1073741824");
    // Prepared once outside the loop, so parsing the SQL is not part of the measured time. There
    // is no ORDER BY: the rows come in whatever order SQLite visits them.
    auto* statement = sqlite.prepare("SELECT body FROM documents WHERE scope = ?1 AND type = ?2");
    for (auto _ : state) {
        std::vector<std::string> texts;
        sqlite3_bind_text(statement, 1, "assay", -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, "plq", -1, SQLITE_STATIC);
        // The column pointer is valid only until the next step, so each body is copied into a
        // string of its own.
        while (sqlite3_step(statement) == SQLITE_ROW) {
            texts.emplace_back(reinterpret_cast<char const*>(sqlite3_column_text(statement, 0)),
                               static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        }
        // A statement that has been stepped cannot be bound again until it is reset; without this
        // the binds of the next iteration would fail.
        sqlite3_reset(statement);
        if (texts.size() != document_count)
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(texts);
    }
    sqlite3_finalize(statement);
}

// Builds a new batch on each call, because the database benchmark moves its documents into store()
// and cannot use them twice.
std::vector<nlohmann::ordered_json> documents()
{
    std::vector<nlohmann::ordered_json> result;
    for (int i = 0; i < document_count; ++i)
        result.push_back(make_document(i));
    return result;
}

// Times only the 10,000 store() calls. Making the documents, opening the database, closing it and
// deleting its folder all happen while the clock is paused.
void BM_Store_Database(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto batch = documents();
        auto const folder = bench_folder("store");
        {
            data::Database database("bench", {"bench", "1"}, folder);
            state.ResumeTiming();
            for (auto& document : batch)
                database.store(std::move(document), "assay", "plq");
            // Paused before the brace closes, so that the database's destructor is not counted.
            state.PauseTiming();
        }
        std::filesystem::remove_all(folder);
        // The benchmark loop expects a running clock at the end of an iteration, so it is resumed
        // once the cleanup is done.
        state.ResumeTiming();
    }
}

// The documents are turned into text before the clock starts, so the timed part is just binding,
// stepping and resetting one prepared INSERT.
void BM_Store_PlainSqlite(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::pair<std::string, std::string>> rows;
        for (auto const& document : documents())
            rows.emplace_back(document["common"]["id"], document.dump());
        auto const folder = bench_folder("store_plain");
        {
            Sqlite const sqlite(folder / "db.sqlite3");
            sqlite.exec("CREATE TABLE documents(id TEXT PRIMARY KEY, body TEXT NOT NULL)");
            auto* statement = sqlite.prepare("INSERT INTO documents(id, body) VALUES(?1, ?2)");
            state.ResumeTiming();
            // No transaction is opened around the loop, so each INSERT commits by itself, with its
            // own sync under synchronous FULL. The strings are bound without a copy, which works
            // because rows outlives the loop.
            for (auto const& [id, body] : rows) {
                sqlite3_bind_text(statement, 1, id.data(), static_cast<int>(id.size()), SQLITE_STATIC);
                sqlite3_bind_text(statement, 2, body.data(), static_cast<int>(body.size()), SQLITE_STATIC);
                if (sqlite3_step(statement) != SQLITE_DONE)
                    state.SkipWithError("insert failed");
                sqlite3_reset(statement);
            }
            state.PauseTiming();
            // Must come before the end of the block, where the connection is closed.
            sqlite3_finalize(statement);
        }
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
}

// Wall time is used because CPU time would leave out waiting for the disk.
BENCHMARK(BM_LoadAll_Database)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_LoadAll_PlainSqlite)
    ->ArgName("mmap")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
// The iteration count is fixed at three, since one iteration already stores 10,000 documents.
BENCHMARK(BM_Store_Database)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Store_PlainSqlite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Keeps each run's time per iteration, so the ratios of the medians can be printed at the end
// (run with --benchmark_repetitions and --benchmark_enable_random_interleaving against noise).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(std::vector<Run> const& runs) override
    {
        for (auto const& run : runs) {
            // With repetitions the library also reports aggregates such as mean and standard
            // deviation; taking those as samples would distort the median.
            if (run.run_type != Run::RT_Iteration)
                continue;
            auto const& name = run.run_name;
            // The key is built from function name and arguments only, as in
            // BM_LoadAll_PlainSqlite/mmap:0. The full run name also carries suffixes for settings
            // such as the minimum time, and the lookups in main would not match it.
            times[name.args.empty() ? name.function_name : name.function_name + "/" + name.args].push_back(
                run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Gives nothing if the benchmark did not run, for example when a filter left it out. For an
    // even number of runs it takes the upper of the two middle values: 1, 2, 3, 4 gives 3.
    [[nodiscard]] std::optional<double> median(std::string const& name) const
    {
        auto const found = times.find(name);
        if (found == times.end())
            return std::nullopt;
        // A copy, because nth_element reorders the values.
        auto values = found->second;
        std::ranges::nth_element(values, values.begin() + values.size() / 2);
        return values[values.size() / 2];
    }

private:
    std::map<std::string, std::vector<double>> times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    std::size_t bytes = 0;
    // Samples every hundredth document, 100 in all, which is also what the divisor below comes to.
    for (int i = 0; i < document_count; i += 100)
        bytes += make_document(i).dump().size();
    std::cout << fmt::format("Mean document size: {} bytes\n", bytes / (document_count / 100));
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Prints a line only if both benchmarks ran. A value below 1 means the database took less time
    // than plain SQLite.
    auto const ratio = [&](std::string const& ours, std::string const& plain) {
        if (auto const a = reporter.median(ours), b = reporter.median(plain); a && b)
            std::cout << fmt::format("{} / {}: {:.2f}\n", ours, plain, *a / *b);
    };
    ratio("BM_LoadAll_Database", "BM_LoadAll_PlainSqlite/mmap:0");
    ratio("BM_LoadAll_Database", "BM_LoadAll_PlainSqlite/mmap:1");
    ratio("BM_Store_Database", "BM_Store_PlainSqlite");
    benchmark::Shutdown();
}
