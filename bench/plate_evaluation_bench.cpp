// The evaluation of a full 96-well plate. A regression plate (4 blank wells, 8 standards in
// duplicate, 2 B0 wells, 35 samples in duplicate, 4 unassigned wells; 4PL weighted 1/y^2; two
// validation criteria): the graph built and settled as the coordinator's worker does it, and the
// whole re-evaluation through the coordinator after one well was excluded, as the application
// runs it. A kinetic plate without evaluation, 96 wells x 500 cycles: built and settled, and
// evaluated through the coordinator.

#include "plate_components.h"

#include "data/assay/evaluation/assay_evaluation_coordinator.h"
#include "data/assay/evaluation/base_evaluation_graph.h"
#include "data/assay/evaluation/factory/evaluation_graph_factory.h"
#include "data/assay/miravex/miravex_assay.h"
#include "data/assay/zorvane/zorvane_assay.h"
#include "foundation/flow/graph.h"
#include "foundation/util/heap_policy.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <cmath>

namespace {

using namespace kivo::test::plate;
using data::assay::PlateMeasurement;
using data::well_data::LabelType;

constexpr std::size_t wells = 96;

double logistic(double x)
{
    return 2.0 + (0.05 - 2.0) / (1.0 + std::pow(x / 4.0, 1.5));
}

std::shared_ptr<data::assay::zorvane::ZorvaneAssay> regression_plate()
{
    std::vector<double> concentrations;
    for (int i = 0; i < 8; ++i)
        concentrations.push_back(0.25 * (1 << i));
    std::vector<std::string> ids;
    for (int i = 0; i < 35; ++i)
        ids.push_back(fmt::format("S-{}", i + 1));
    auto const blanks = blank("BK", true, 1);
    auto const zero = b0("Z", true);
    auto const standards = standard(concentrations);
    auto const group = samples(ids);
    std::vector<Assignment> assignments;
    std::vector<double> readings(wells, 0.0);
    std::size_t well = 0;
    for (; well < 4; ++well) {
        assignments.push_back({well, blanks.id, 0});
        readings[well] = 0.05 + 0.001 * static_cast<double>(well);
    }
    for (int row = 0; row < 8; ++row)
        for (int copy = 0; copy < 2; ++copy, ++well) {
            assignments.push_back({well, standards.id, row});
            readings[well] = 0.05 + logistic(concentrations[static_cast<std::size_t>(row)]) + 0.002 * copy;
        }
    for (int copy = 0; copy < 2; ++copy, ++well) {
        assignments.push_back({well, zero.id, 0});
        readings[well] = 2.1;
    }
    for (int row = 0; row < 35; ++row)
        for (int copy = 0; copy < 2; ++copy, ++well) {
            assignments.push_back({well, group.id, row});
            readings[well] = 0.05 + logistic(0.1 + 0.4 * row) + 0.003 * copy;
        }
    data::protocol::zorvane::ZorvaneProtocol protocol(record_of<data::protocol::zorvane::ZorvaneProtocol>(
        {.known = {standards}, .unknown = {group}, .control = {blanks, zero}, .layout = layout(wells, assignments)}));
    protocol.set_analysis(data::protocol::Analysis::Regression);
    protocol.set_fitting_algorithm(osr::foundation::math::FittingAlgorithm::FourPL);
    protocol.set_fitting_weight_mode(osr::foundation::math::FittingWeightMode::InverseYSquared);
    add_criterion(protocol, 0, "ST_7[0] > ST_0[0]", true);
    add_criterion(protocol, 1, "BK[0] < 0.1", false);
    auto assay = std::make_shared<data::assay::zorvane::ZorvaneAssay>(protocol);
    PlateMeasurement plate;
    for (auto const value : readings)
        plate.values.push_back({value, {}, "OD450"});
    assay->add_endpoint_measurement(plate);
    return assay;
}

void BM_PlateRegressionEvaluation(benchmark::State& state)
{
    auto const assay = regression_plate();
    for (auto _ : state) {
        auto const graph = data::assay::evaluation::factory::make_evaluation_graph(assay);
        graph->update();
        benchmark::DoNotOptimize(graph.get());
    }
    if (assay->result(LabelType::Samples).size() != 35 || assay->validation_result().size() != 2)
        state.SkipWithError("the plate was not evaluated");
}
BENCHMARK(BM_PlateRegressionEvaluation)->Unit(benchmark::kMicrosecond);

// As the result page does it when the user excludes a well: the exclusion stored, then a
// re-evaluation requested through the coordinator, which clones the result, builds and settles
// its graph on a worker and applies the outputs on this thread; timed until they are applied.
void BM_PlateRegressionReevaluatedAfterExcludingAWell(benchmark::State& state)
{
    data::assay::evaluation::AssayEvaluationCoordinator coordinator(data::assay::evaluation::factory::make_evaluation_graph);
    auto const assay = regression_plate();
    QEventLoop loop;
    QObject::connect(&coordinator, &data::assay::evaluation::AssayEvaluationCoordinator::evaluation_finished, &loop,
                     &QEventLoop::quit);
    bool excluded = false;
    for (auto _ : state) {
        excluded = !excluded;
        assay->set_well_excluded(40, excluded);
        coordinator.request(assay);
        loop.exec();
    }
    if (assay->result(LabelType::Samples).size() != 35 || assay->validation_result().size() != 2)
        state.SkipWithError("the plate was not evaluated");
}
BENCHMARK(BM_PlateRegressionReevaluatedAfterExcludingAWell)->Unit(benchmark::kMicrosecond)->UseRealTime();

std::shared_ptr<data::assay::miravex::MiravexAssay> kinetic_plate(std::size_t cycles)
{
    auto const blanks = blank("BK", true, 1);
    auto const group = samples({"S-1", "S-2", "S-3", "S-4", "S-5", "S-6", "S-7", "S-8", "S-9", "S-10", "S-11",
                                "S-12", "S-13", "S-14", "S-15", "S-16", "S-17", "S-18", "S-19", "S-20", "S-21",
                                "S-22", "S-23", "S-24", "S-25", "S-26", "S-27", "S-28", "S-29", "S-30", "S-31",
                                "S-32", "S-33", "S-34", "S-35", "S-36", "S-37", "S-38", "S-39", "S-40", "S-41",
                                "S-42", "S-43", "S-44", "S-45", "S-46"});
    std::vector<Assignment> assignments;
    for (std::size_t well = 0; well < 4; ++well)
        assignments.push_back({well, blanks.id, 0});
    for (std::size_t well = 4; well < wells; ++well)
        assignments.push_back({well, group.id, static_cast<std::int32_t>((well - 4) / 2)});
    data::protocol::miravex::MiravexProtocol protocol(record_of<data::protocol::miravex::MiravexProtocol>(
        {.known = {}, .unknown = {group}, .control = {blanks}, .layout = layout(wells, assignments)}));
    protocol.set_analysis(data::protocol::Analysis::NoAnalysis);
    protocol.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    auto assay = std::make_shared<data::assay::miravex::MiravexAssay>(protocol);
    auto const start = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
    for (std::size_t cycle = 0; cycle < cycles; ++cycle) {
        PlateMeasurement plate;
        auto const time = start + std::chrono::seconds(30 * cycle);
        for (std::size_t well = 0; well < wells; ++well)
            plate.values.push_back({1000.0 + static_cast<double>(cycle + well), time, "RFU 485/535"});
        assay->add_kinetic_measurement(time, plate);
    }
    return assay;
}

void BM_PlateKineticNoEvaluation(benchmark::State& state)
{
    auto const assay = kinetic_plate(500);
    for (auto _ : state) {
        auto const graph = data::assay::evaluation::factory::make_evaluation_graph(assay);
        graph->update();
        benchmark::DoNotOptimize(graph.get());
    }
    if (assay->result(LabelType::Samples).size() != 46 || assay->result_header(LabelType::Samples).size() != 502)
        state.SkipWithError("the plate was not evaluated");
}
BENCHMARK(BM_PlateKineticNoEvaluation)->Unit(benchmark::kMillisecond);

// As the user waits for it: from the request to the tables applied to the result on this thread,
// the clone and the worker included.
void BM_PlateKineticNoEvaluationThroughTheCoordinator(benchmark::State& state)
{
    data::assay::evaluation::AssayEvaluationCoordinator coordinator(data::assay::evaluation::factory::make_evaluation_graph);
    auto const assay = kinetic_plate(500);
    QEventLoop loop;
    QObject::connect(&coordinator, &data::assay::evaluation::AssayEvaluationCoordinator::evaluation_finished, &loop,
                     &QEventLoop::quit);
    for (auto _ : state) {
        coordinator.request(assay);
        loop.exec();
    }
}
BENCHMARK(BM_PlateKineticNoEvaluationThroughTheCoordinator)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // As the application starts: the figures are what a user waits for.
    osr::foundation::util::keep_freed_heap_memory();
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
