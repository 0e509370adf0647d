// The evaluation of a single-cuvette regression result (a blank, 8 standards, 40 samples of three
// readouts each, a 4PL curve, two validation criteria): the graph built and settled on the calling
// thread, and the same evaluation through the coordinator, timed from the request to the applied
// outputs, with the time the requesting (GUI) thread spends in request() and a burst of requests.

#include "test_pelquin_assay.h"

#include "data/assay/evaluation/assay_evaluation_coordinator.h"
#include "data/assay/evaluation/base_evaluation_graph.h"
#include "data/assay/evaluation/factory/evaluation_graph_factory.h"
#include "data/assay/pelquin/pelquin_assay_kind.h"
#include "data/protocol/pelquin/pelquin_protocol.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <atomic>
#include <chrono>

namespace {

using kivo::test::assay::TestPelquinAssay;

// A 4PL curve with slope 1: 0.05 at x = 0, 1.0 at x = 4, and approaching 1.95 for large x.
// Standards and samples are both computed from it, so the samples lie on the curve that is fitted
// to the standards.
double logistic(double x)
{
    return 0.05 + 1.9 * x / (4.0 + x);
}

// Three readouts that differ slightly: a value of 0.5 gives 0.5, 0.501 and 0.502.
data::assay::LabelledMeasurements cuvette(data::well_data::Label label, double value)
{
    data::assay::LabelledMeasurements entry{std::move(label), {}, false};
    for (int i = 0; i < 3; ++i)
        entry.measurements.push_back({value + 0.001 * i, {}, "OD"});
    return entry;
}

std::shared_ptr<TestPelquinAssay> regression_result()
{
    auto protocol = std::make_shared<data::protocol::pelquin::PelquinProtocol>();
    protocol->set_analysis(data::protocol::Analysis::Regression);
    protocol->set_with_blank(true);
    protocol->set_with_standard(true);
    protocol->set_fitting_algorithm(osr::foundation::math::FittingAlgorithm::FourPL);
    // The formulas refer to cuvettes by short name, so S1, S8 and BK_1 must match the labels added
    // below. Only the first criterion uses blank correction; the second tests the blank's own raw
    // readout, 0.05 against a limit of 0.1.
    for (auto const& [index, text] : {std::pair{0, "S8[0] > S1[0]"}, std::pair{1, "BK_1[0] < 0.1"}}) {
        data::protocol::BaseProtocol::Criterion criterion;
        criterion.enabled = true;
        criterion.name = text;
        criterion.formula.text = text;
        criterion.formula.use_blank_correction = index == 0;
        protocol->add_validation_criteria(static_cast<std::size_t>(index), criterion);
    }
    auto assay = std::make_shared<TestPelquinAssay>(protocol);
    assay->labelled.push_back(cuvette(data::well_data::ControlLabel{.name = "Blank", .short_name = "BK_1",
                                                                    .control_type = data::well_data::ControlLabelType::Subtraction,
                                                                    .enabled = true},
                                      0.05));
    for (int i = 1; i <= 8; ++i) {
        // Concentrations double from 0.25 for S1 to 32 for S8. The 0.05 added to each reading is
        // the level of the blank, so subtracting the blank leads back to the curve.
        auto const x = 0.5 * (1 << (i - 1)) / 2.0;
        assay->labelled.push_back(cuvette(data::well_data::KnownLabel{.name = fmt::format("S{}", i),
                                                                      .short_name = fmt::format("S{}", i),
                                                                      .concentration = static_cast<float>(x)},
                                          logistic(x) + 0.05));
    }
    // Samples run from x = 0.1 to 4.0, so their readings stay between the two plateaus of the
    // curve, where a concentration can be computed back from them.
    for (int i = 1; i <= 40; ++i)
        assay->labelled.push_back(cuvette(
            data::well_data::UnknownLabel{.name = fmt::format("U{}", i), .short_name = fmt::format("U{}", i)},
            logistic(0.1 * i) + 0.05));
    return assay;
}

// Builds a new graph in each iteration, but on one shared assay, which receives the results.
void BM_PelquinRegressionEvaluation(benchmark::State& state)
{
    auto const assay = regression_result();
    for (auto _ : state) {
        auto const graph = data::assay::evaluation::factory::make_evaluation_graph(assay);
        graph->update();
        benchmark::DoNotOptimize(graph.get());
    }
    // Guards against timing an evaluation that gave up early: all 40 samples must have a fitted
    // result after the last iteration.
    if (assay->fitting_result(data::well_data::LabelType::Samples).size() != 40)
        state.SkipWithError("the samples were not back-fitted");
}
BENCHMARK(BM_PelquinRegressionEvaluation)->Unit(benchmark::kMicrosecond);

// Measures two things: the benchmark's own time covers a request until evaluation_finished, while
// request_us is the mean time spent inside request() alone.
void BM_CoordinatorRequestToApplied(benchmark::State& state)
{
    data::assay::evaluation::AssayEvaluationCoordinator coordinator(data::assay::evaluation::factory::make_evaluation_graph);
    auto const assay = regression_result();
    QEventLoop loop;
    QObject::connect(&coordinator, &data::assay::evaluation::AssayEvaluationCoordinator::evaluation_finished, &loop,
                     &QEventLoop::quit);
    double requesting = 0.0;
    for (auto _ : state) {
        auto const start = std::chrono::steady_clock::now();
        coordinator.request(assay);
        requesting += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        // Blocks until evaluation_finished quits the loop. A quit that comes before exec() is
        // lost, so this relies on the signal being delivered once the loop is running.
        loop.exec();
    }
    state.counters["request_us"] = benchmark::Counter(requesting / static_cast<double>(state.iterations()));
}
// Wall time, because CPU time would cover only the calling thread and miss work done on another
// one.
BENCHMARK(BM_CoordinatorRequestToApplied)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_CoordinatorBurstOf100(benchmark::State& state)
{
    // Counts the graphs built. It is atomic because the factory may be called off this thread, and
    // it is declared before the coordinator so that it outlives the lambda that refers to it.
    std::atomic<int> graphs = 0;
    data::assay::evaluation::AssayEvaluationCoordinator coordinator([&graphs](std::shared_ptr<data::assay::BaseAssay> assay) {
        ++graphs;
        return data::assay::evaluation::factory::make_evaluation_graph(std::move(assay));
    });
    auto const assay = regression_result();
    QEventLoop loop;
    // Waits for the assay to stop running instead of for a single finished evaluation, since one
    // burst may lead to more than one.
    QObject::connect(assay.get(), &data::assay::BaseAssay::evaluation_running_changed, &loop, [&] {
        if (!assay->evaluation_running())
            loop.quit();
    });
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            coordinator.request(assay);
        loop.exec();
    }
    // Graphs built per 100 requests: 100 would mean that each request got its own evaluation,
    // while a small number means that requests were merged.
    state.counters["workers_per_burst"] =
        benchmark::Counter(static_cast<double>(graphs.load()) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CoordinatorBurstOf100)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The event loops in the coordinator benchmarks need an application object, so it is created
    // before any benchmark runs. The assay kind is registered ahead of them too.
    QCoreApplication application(argc, argv);
    data::assay::pelquin::register_assay_kind();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
