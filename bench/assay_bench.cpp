// The Miravex results: 10,000 stored results loaded through their data manager into its list
// model, against the database's load of the texts plus their decoding; and one kinetic result of
// 96 wells x 500 cycles, its stored size and its decoding and encoding against nlohmann::json's
// parse and dump of the same text. Each iteration measures both sides of a ratio; the ratios of the
// medians are printed after the run.

#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/protocol/miravex/miravex_protocol.h"

#include "foundation/data/database/database.h"
#include "foundation/json/codec.h"
#include "foundation/util/heap_policy.h"

#include "bench_timing.h"
#include "miravex_records.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

using kivo::bench::median;
using kivo::bench::milliseconds;
using kivo::bench::miravex_result;

using osr::foundation::data::Database;
using data::assay::miravex::MiravexAssay;
using Manager = data::assay::miravex::MiravexAssayManager;
using Data = MiravexAssay::Data;
using Serializer = osr::foundation::data::Serializer<Data>;
using Clock = std::chrono::steady_clock;
namespace module = osr::foundation::data::module;

// Both the filling of the store and the check of each iteration use this count, so the two sides
// of the ratio cover the same records.
constexpr std::size_t result_count = 10'000;

// Each benchmark leaves its line here under its own key and main prints them after the run.
// Assigning by key means that a benchmark function run again replaces its line instead of adding a
// second one.
std::map<std::string, std::string> summaries;

// Fills a store once, then in each iteration first loads and decodes the texts by hand and
// afterwards lets a new manager do its own load from the same database.
void BM_ResultsThroughTheirManager(benchmark::State& state)
{
    // Declared before the database so that it is destroyed after it: the folder is removed only
    // once this function has let go of the database.
    QTemporaryDir const folder;
    auto const database = std::make_shared<Database>(
        "bench", osr::foundation::data::DatabaseModifier{"Kivo", "bench"}, std::filesystem::path(folder.path().toStdString()));
    {
        // The storage lives only in this block, so it is gone before the first timed iteration.
        osr::foundation::data::DataStorage<MiravexAssay> storage(database, {"assay", "mvx"});
        for (std::size_t index = 0; index < result_count; ++index)
            storage.store(MiravexAssay(miravex_result(12, 0)));
    }
    std::vector<double> decoded;
    std::vector<double> managed;
    for (auto _ : state) {
        auto const start = Clock::now();
        // The baseline: the stored texts as the database returns them, then one decoding per text.
        // Reserving the vector keeps its regrowth out of the time.
        auto const texts = database->load(std::numeric_limits<std::uint64_t>::max(), "assay", "mvx", "last_user_modified");
        std::vector<Data> records;
        records.reserve(texts.size());
        for (auto const& text : texts)
            records.push_back(Serializer::deserialize(text));
        // One clock reading ends the baseline and starts the manager's part, so nothing falls
        // between the two.
        auto const middle = Clock::now();
        Manager manager(database, "assay", "mvx");
        // The manager finishes its load through the event loop. WaitForMoreEvents sleeps until an
        // event comes instead of spinning, and loading() is asked again after each round.
        while (manager.loading())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        auto const end = Clock::now();
        // A load that came back short would look fast, so both counts must be 10,000 before the
        // times are kept.
        if (records.size() != result_count || static_cast<std::size_t>(manager.list_model().rowCount()) != result_count)
            throw std::logic_error("a result is missing");
        decoded.push_back(milliseconds(middle - start));
        managed.push_back(milliseconds(end - middle));
        // Only the manager's part is handed to the library as the iteration's time, in seconds;
        // the baseline appears in the summary alone.
        state.SetIterationTime(std::chrono::duration<double>(end - middle).count());
    }
    summaries["manager"] = fmt::format("{} results, medians: manager {:.1f} ms, load and decode {:.1f} ms, ratio {:.2f} "
                                       "(limit 2)",
                                       result_count, median(managed), median(decoded), median(managed) / median(decoded));
}
BENCHMARK(BM_ResultsThroughTheirManager)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Times six steps back to back on one text; each clock reading ends one step and starts the next.
void BM_KineticResultCodec(benchmark::State& state)
{
    auto const data = miravex_result(96, 500);
    auto const text = Serializer::serialize(data);
    // Parsed once outside the loop, so that the dump below is timed without a parse.
    auto const json = nlohmann::json::parse(text);
    std::vector<double> decode;
    std::vector<double> parse;
    std::vector<double> encode;
    std::vector<double> dump;
    // The encoding apart: the ordered tree the codec builds, then that tree's text.
    std::vector<double> tree;
    std::vector<double> tree_dump;
    for (auto _ : state) {
        auto const t0 = Clock::now();
        auto const read = Serializer::deserialize(text);
        auto const t1 = Clock::now();
        auto const parsed = nlohmann::json::parse(text);
        auto const t2 = Clock::now();
        auto const written = Serializer::serialize(read);
        auto const t3 = Clock::now();
        auto const dumped = json.dump();
        auto const t4 = Clock::now();
        auto const built = osr::foundation::json::to_json(read);
        auto const t5 = Clock::now();
        auto const built_text = built.dump();
        auto const t6 = Clock::now();
        // The results are used only after the last clock reading, which keeps the compiler from
        // dropping the work without adding to a timed step.
        benchmark::DoNotOptimize(built_text.size());
        tree.push_back(milliseconds(t5 - t4));
        tree_dump.push_back(milliseconds(t6 - t5));
        benchmark::DoNotOptimize(parsed.size());
        benchmark::DoNotOptimize(dumped.size());
        // Compares lengths only, which is cheap and lies outside the timed steps.
        if (written.size() != text.size())
            throw std::logic_error("the result did not read back as written");
        decode.push_back(milliseconds(t1 - t0));
        parse.push_back(milliseconds(t2 - t1));
        encode.push_back(milliseconds(t3 - t2));
        dump.push_back(milliseconds(t4 - t3));
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    summaries["kinetic"] = fmt::format(
        "kinetic result 96 x 500: stored {:.1f} MiB; medians: decode {:.1f} ms against parse {:.1f} ms (ratio {:.2f}, "
        "limit 2.5), encode {:.1f} ms against dump {:.1f} ms (ratio {:.2f}, limit 2.5); of the encoding, building the "
        "ordered tree {:.1f} ms and its dump {:.1f} ms",
        static_cast<double>(text.size()) / (1024.0 * 1024.0), median(decode), median(parse),
        median(decode) / median(parse), median(encode), median(dump), median(encode) / median(dump), median(tree),
        median(tree_dump));
}
// With ten iterations each median is the mean of the fifth and sixth sorted times.
BENCHMARK(BM_KineticResultCodec)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    // As the application starts.
    osr::foundation::util::keep_freed_heap_memory();
    // The manager benchmark processes events, so the application object must exist before the
    // benchmarks run.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The map gives its lines in key order, "kinetic" before "manager"; a benchmark that was
    // filtered out leaves no line.
    for (auto const& [name, summary] : summaries)
        std::cout << summary << '\n';
    benchmark::Shutdown();
    return 0;
}
