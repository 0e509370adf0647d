// The result page's models over a kinetic 96-well result whose wells are all assigned samples:
// - heat-map refresh: the plate heat map reloads the wells, their labels, the result columns' time
//   points and the shown column, as after every evaluation of a running kinetic readout;
// - CSV export: the whole export document written from the assay's own tables (head, synopsis,
//   heat-map block, the blanks, standards and samples tables of 96 rows with replicate lists, the
//   validation table), as a listed result is exported without a page's models.
// The baseline of each is what it must copy anyway: the assay's per-well values of one column for
// the heat map, the result tables' rows for the export.
//
// Measured on the build machine (8 cores shared with other builds and a load test), 60 kinetic
// cycles: heat-map refresh 110 us (108 us CPU; limit 1 ms; baseline 0.4 us), CSV export document
// 1.26 ms (1.25 ms CPU, 6,300 characters; limit 5 ms; baseline 14.5 us).

#include "build_path.h"
#include "plate_components.h"

#include "data/assay/view/csv_export.h"
#include "data/assay/miravex/miravex_assay.h"
#include "data/assay/miravex/miravex_assay_kind.h"
#include "data/assay/view/plate_result_model.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTranslator>

#include <chrono>
#include <memory>
#include <string>

namespace {

using data::assay::miravex::MiravexAssay;
using data::well_data::LabelType;
using Number = osr::foundation::data::v2::DoubleValue;
using Cell = data::table::ResultTableCell;
namespace plate = kivo::test::plate;

constexpr std::size_t wells = 96;
constexpr std::size_t cycles = 60;

std::shared_ptr<MiravexAssay> kinetic_result()
{
    std::vector<std::string> ids;
    std::vector<plate::Assignment> layout;
    auto samples = plate::samples({});
    for (std::size_t well = 0; well < wells; ++well) {
        samples.table.rows.push_back({osr::foundation::data::module::v3::TableCell("Sample " + std::to_string(well)),
                                      osr::foundation::data::module::v3::TableCell(2.0)});
        layout.push_back({well, samples.id, static_cast<std::int32_t>(well)});
    }
    data::protocol::miravex::MiravexProtocol protocol(
        plate::record_of({.known = {}, .unknown = {samples}, .control = {}, .layout = plate::layout(wells, layout)}));
    protocol.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    protocol.set_kinetic_interval_value(60);
    auto assay = std::make_shared<MiravexAssay>(protocol);

    auto const start = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
    std::vector<std::string> header;
    data::assay::BaseAssay::ResultRows raw(wells);
    for (std::size_t cycle = 0; cycle < cycles; ++cycle) {
        data::assay::PlateMeasurement reading;
        for (std::size_t well = 0; well < wells; ++well) {
            auto const value = 1000.0 + static_cast<double>(well * cycle);
            reading.values.push_back({value, start + std::chrono::minutes(cycle), "RFU"});
            raw[well].emplace_back(Number{value, {}});
        }
        assay->add_kinetic_measurement(start + std::chrono::minutes(cycle), reading);
        header.push_back("ex485|em" + std::to_string(cycle));
    }
    assay->set_plate_well_result(header, raw, raw);

    data::assay::BaseAssay::ResultRows rows;
    for (std::size_t well = 0; well < wells; ++well) {
        osr::foundation::data::v2::DoubleVectorValue replicates{Number{1.5, {}}, Number{1.25, {}}, Number{1.75, {}}};
        rows.push_back({"Sample " + std::to_string(well), data::assay::well_coordinate(well, 12), replicates,
                        Number{1234.5 + static_cast<double>(well), {}}, Number{2.0, {}}});
    }
    assay->set_result(LabelType::Samples, {"name", "well", "value", "concentration", "dilution"}, rows);
    assay->set_result(LabelType::Standards, {"name", "well", "value", "concentration"},
                      {rows.begin(), rows.begin() + 8});
    assay->set_result(LabelType::Blanks, {"name", "well", "value"}, {{"Blank", "A1", Number{0.05, {}}}});
    assay->set_validation_result({"status", "name", "formula", "blank_correction"},
                                 {{"pass", "Blank low", "BK[0] < 0.5", "on"}, {"fail", "Slope", "ST_1[0] > 2", "off"}});
    return assay;
}

void BM_HeatmapRefresh(benchmark::State& state)
{
    auto const assay = kinetic_result();
    data::assay::view::PlateResultModel model(assay);
    for (auto _ : state)
        model.refresh();
    state.counters["time points"] = model.kinetic_count();
}
BENCHMARK(BM_HeatmapRefresh)->Unit(benchmark::kMicrosecond);

void BM_HeatmapRefreshBaseline(benchmark::State& state)
{
    auto const assay = kinetic_result();
    for (auto _ : state) {
        benchmark::DoNotOptimize(assay->plate_raw_well_values(cycles - 1));
        benchmark::DoNotOptimize(assay->plate_processed_well_values(cycles - 1));
    }
}
BENCHMARK(BM_HeatmapRefreshBaseline)->Unit(benchmark::kMicrosecond);

void BM_CsvExportDocument(benchmark::State& state)
{
    auto const assay = kinetic_result();
    auto const format = data::assay::view::csv_export_format(nullptr);
    qsizetype size = 0;
    for (auto _ : state) {
        auto const csv = data::assay::view::csv_export_document(*assay, format);
        size = csv.size();
        benchmark::DoNotOptimize(csv.data());
    }
    state.counters["characters"] = static_cast<double>(size);
}
BENCHMARK(BM_CsvExportDocument)->Unit(benchmark::kMicrosecond);

void BM_CsvExportBaseline(benchmark::State& state)
{
    auto const assay = kinetic_result();
    for (auto _ : state) {
        for (auto const type : {LabelType::Blanks, LabelType::Standards, LabelType::Samples})
            benchmark::DoNotOptimize(assay->result(type));
        benchmark::DoNotOptimize(assay->validation_result());
    }
}
BENCHMARK(BM_CsvExportBaseline)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    data::assay::miravex::register_assay_kind();
    // The English catalogue, so that the texts are those a user exports.
    QTranslator english;
    if (english.load(QString::fromStdString(kivo::test::beside_executable(KIVO_ENGLISH_CATALOGUE))))
        QCoreApplication::installTranslator(&english);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
