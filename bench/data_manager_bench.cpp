// Loading 10,000 stored documents through a data manager into its list model, against what the
// load must cost anyway: the database's load of the texts and their decoding into records. That
// work is measured twice: on the calling thread, and on a fresh queue worker, which is where a
// storage does it (a thread of its own that has run nothing before). All three are measured in
// each iteration of one run; the ratios of the medians are printed after the run.

#include "test_document.h"

#include "foundation/data/templates/data_manager.h"
#include "foundation/data/templates/data_storage.h"

#include "foundation/data/database/database.h"
#include "foundation/util/queue_worker.h"

#include "bench_timing.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <iostream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using kivo::bench::median;
using kivo::bench::milliseconds;

using osr::foundation::data::Database;
using Storage = osr::foundation::data::DataStorage<kivo::test::TestDocument>;
using Manager = osr::foundation::data::DataManager<kivo::test::TestDocumentModel, Storage>;
using Data = kivo::test::v2::TestDocumentData;
using Clock = std::chrono::steady_clock;

constexpr std::size_t document_count = 10'000;

std::shared_ptr<Database> seeded_database(QTemporaryDir const& folder)
{
    auto database = std::make_shared<Database>("bench", osr::foundation::data::DatabaseModifier{"Kivo", "bench"},
                                               std::filesystem::path(folder.path().toStdString()));
    Storage storage(database, {"bench", "doc"});
    for (std::size_t index = 0; index < document_count; ++index) {
        auto data = kivo::test::make_test_data(fmt::format("document {}", index), static_cast<double>(index) * 0.5);
        data.readings = {1.0, 2.5, static_cast<double>(index) * 0.25};
        storage.store(kivo::test::TestDocument(std::move(data)));
    }
    return database;
}

// The records of every stored document: what any reader of the collection has to produce.
std::vector<Data> load_and_decode(Database const& database)
{
    auto const texts = database.load(std::numeric_limits<std::uint64_t>::max(), "bench", "doc", "last_user_modified");
    std::vector<Data> records;
    records.reserve(texts.size());
    for (auto const& text : texts)
        records.push_back(osr::foundation::data::Serializer<Data>::deserialize(text));
    return records;
}

std::vector<Data> load_and_decode_on_a_worker(Database const& database)
{
    std::promise<std::vector<Data>> records;
    auto result = records.get_future();
    osr::foundation::util::QueueWorker worker;
    worker.enqueue([&] { records.set_value(load_and_decode(database)); });
    return result.get();
}

// The manager, once its list is filled; its destruction is not part of the load.
std::unique_ptr<Manager> load_through_manager(std::shared_ptr<Database> const& database)
{
    auto manager = std::make_unique<Manager>(database, "bench", "doc");
    // Sleeps until the load's results are posted, so the load does not compete with a spinning loop.
    while (manager->loading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return manager;
}

// Each iteration measures all three, one after the other, so that they see the same machine; the
// medians keep a pause of the machine in one iteration from deciding a ratio. What they made is
// released outside the measurements and the heap is tidied, so each iteration starts alike.
void BM_ManagerLoadAgainstLoadAndDecode(benchmark::State& state)
{
    QTemporaryDir const folder;
    auto const database = seeded_database(folder);
    std::vector<double> here;
    std::vector<double> on_worker;
    std::vector<double> managed;
    for (auto _ : state) {
        malloc_trim(0);
        auto const start = Clock::now();
        auto const records = load_and_decode(*database);
        auto const decoded = Clock::now();
        auto const worker_records = load_and_decode_on_a_worker(*database);
        auto const worker_decoded = Clock::now();
        auto const manager = load_through_manager(database);
        auto const listed = Clock::now();
        if (records.size() != document_count || worker_records.size() != document_count
            || static_cast<std::size_t>(manager->list_model().rowCount()) != document_count)
            throw std::logic_error("a document is missing");
        here.push_back(milliseconds(decoded - start));
        on_worker.push_back(milliseconds(worker_decoded - decoded));
        managed.push_back(milliseconds(listed - worker_decoded));
        state.SetIterationTime(std::chrono::duration<double>(listed - worker_decoded).count());
    }
    state.counters["decode_ms"] = median(here);
    state.counters["worker_decode_ms"] = median(on_worker);
    state.counters["manager_ms"] = median(managed);
}
BENCHMARK(BM_ManagerLoadAgainstLoadAndDecode)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Prints the ratios of the run in words, for the record.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(std::vector<Run> const& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (auto const& run : runs) {
            if (!run.counters.contains("manager_ms"))
                continue;
            auto const manager = run.counters.at("manager_ms").value;
            auto const here = run.counters.at("decode_ms").value;
            auto const on_worker = run.counters.at("worker_decode_ms").value;
            summary_ = fmt::format("{} documents, medians: manager {:.1f} ms; load and decode {:.1f} ms on the calling "
                                   "thread (ratio {:.2f}), {:.1f} ms on a fresh worker (ratio {:.2f}); limit 2",
                                   document_count, manager, here, manager / here, on_worker, manager / on_worker);
        }
    }
    [[nodiscard]] std::string const& summary() const { return summary_; }

private:
    std::string summary_;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::cout << reporter.summary() << '\n';
    benchmark::Shutdown();
    return 0;
}
