// Kinetic plate runs of two filter sets (Miravex) or two wavelengths (Zorvane) through the job
// manager on the simulated readers, evaluated by the real coordinator and read back from the
// database. Whatever errors, retries, next steps and aborts a run meets, every cycle holds one
// plate per filter set or wavelength, every reading stands in the result table under its own
// quantity and cycle time, the plot puts each plate at the time it was read, and a run that ended
// early says so after a restart.

#include "readout/jobs/job.h"

#include "data/assay/view/kinetic_plot.h"
#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/assay/zorvane/zorvane_assay_manager.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/zorvane/zorvane_protocol.h"
#include "job_bench.h"
#include "miravex/miravex_bench.h"
#include "plate_components.h"
#include "plate_fixture.h"
#include "readout/kinetic_plate_workflow.h"

#include "devices/simulation/bench.h"
#include "devices/simulation/scenario.h"
#include "foundation/plot/plot.h"
#include "foundation/plot/plot_curve.h"
#include "wait_for.h"


#include <QPointer>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using data::assay::BaseAssay;
using data::assay::PlateAssay;
using data::well_data::LabelType;
using osr::devices::Device;
using osr::devices::simulation::ChannelResponse;
using osr::devices::simulation::Model;
using osr::devices::simulation::SimulatedReader;
using Completeness = BaseAssay::Completeness;
using namespace std::chrono_literals;

enum class Reader { Miravex, Zorvane };
// How the run goes: to its end; a device error at the second plate of cycle 1, or of cycle 0,
// then the user's retry within the cycle's interval, or after it, or after the end for the last
// cycle; the user's next step, or an abort, while cycle 2 reads its second plate. The last roads
// run 25 s, so that the end cuts the interval of cycle 2 short and the last cycle stands at the
// end: to the end, or with a device error at the second plate of cycle 2 and the user's retry
// before the end, or after it.
enum class Road {
    Clean,
    RetryInCycleOne,
    RetryInCycleZero,
    LateRetryInCycleOne,
    LateRetryInCycleZero,
    LateRetryOfLastCycle,
    NextStepMidCycle,
    AbortMidCycle,
    CutEnd,
    RetryBeforeCutEnd,
    RetryAfterCutEnd,
    // The application goes between the two plates of cycle 0 (its own test).
    KilledInCycleZero
};

struct KineticCase {
    Reader reader;
    Road road;
};

constexpr std::size_t sample_wells = readout::test::labelled_wells;
constexpr std::chrono::seconds interval = 10s;

// Every labelled well a sample of its own; the wells after them have no label.
template<class Protocol>
Protocol sampled_protocol(std::chrono::seconds duration)
{
    namespace plate = kivo::test::plate;
    auto const group = plate::samples(std::vector<std::string>(sample_wells, "S"));
    std::vector<plate::Assignment> assignments;
    for (std::size_t well = 0; well < sample_wells; ++well)
        assignments.push_back({well, group.id, static_cast<std::int32_t>(well)});
    // The record of a new protocol, so that it has its readout step.
    auto record = Protocol().data();
    record.unknown_components.push_back(std::make_shared<plate::Component>(group));
    record.plate_layout = plate::layout(96, assignments);
    Protocol protocol(record);
    protocol.set_name("Kinetic run");
    protocol.set_analysis(data::protocol::Analysis::NoAnalysis);
    protocol.set_automatic_measurement(true);
    protocol.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    protocol.set_kinetic_interval_unit(data::protocol::TimeUnit::Seconds);
    protocol.set_kinetic_interval_value(interval.count());
    protocol.set_kinetic_duration_unit(data::protocol::TimeUnit::Seconds);
    protocol.set_kinetic_duration_value(duration.count());
    protocol.set_kinetic_infinite_duration(false);
    return protocol;
}

double number_of(data::table::LabelResultCell const& cell)
{
    auto const* value = std::get_if<data::format::DisplayValue>(&cell);
    return value ? value->first : std::nan("");
}

using Records = std::vector<std::vector<data::assay::PlateMeasurement>>;

// The same plates with the same readings, a missing reading (NaN) matching a missing one.
bool same_readings(Records const& left, Records const& right)
{
    auto const same = [](data::assay::WellMeasurement const& a, data::assay::WellMeasurement const& b) {
        return a.timestamp == b.timestamp && a.quantity == b.quantity
               && (a.value == b.value || (std::isnan(a.value) && std::isnan(b.value)));
    };
    return std::ranges::equal(left, right, [&same](auto const& a, auto const& b) {
        return std::ranges::equal(a, b, [&same](auto const& x, auto const& y) { return std::ranges::equal(x.values, y.values, same); });
    });
}

class KineticRun : public testing::TestWithParam<KineticCase>, public readout::test::JobBench {
protected:
    KineticRun()
    {
        assays->emplace_manager<data::assay::miravex::MiravexAssayManager>(database, "assay", "mvx");
        assays->emplace_manager<data::assay::zorvane::ZorvaneAssayManager>(database, "assay", "zrv");
        EXPECT_TRUE(kivo::test::wait_for([this] { return !assays->loading(); }, 10000));
    }

    [[nodiscard]] bool miravex() const { return GetParam().reader == Reader::Miravex; }
    [[nodiscard]] Road road() const { return GetParam().road; }
    [[nodiscard]] Device::DeviceFeature feature() const
    {
        return miravex() ? Device::DF_FluorescenceMeasurement : Device::DF_AbsorbanceMeasurement;
    }
    [[nodiscard]] std::vector<std::string> quantities() const
    {
        if (miravex())
            return {"Ex 470-490 nm, Em 510-530 nm", "Ex 530-550 nm, Em 580-600 nm"};
        return {"OD@405nm", "OD@450nm"};
    }
    // The reader's channel of each plate of a cycle, in reading order: the default scenario reads
    // them apart.
    [[nodiscard]] std::vector<ChannelResponse> channels() const
    {
        auto const& scenario = reader->scenario();
        if (miravex())
            return {scenario.fluorescence(0), scenario.fluorescence(1)};
        return {scenario.absorbance(405), scenario.absorbance(450)};
    }
    // Whether `value` is what the reader gives of the well through the channel at one of the run's
    // cycles (a channel read again after a failure has moved on by one).
    [[nodiscard]] bool read_through(double value, ChannelResponse const& channel, std::size_t well) const
    {
        auto const& scenario = reader->scenario();
        auto const concentration = scenario.well_concentration(static_cast<int>(well));
        for (int cycle = 0; cycle < 2 * static_cast<int>(cycles()); ++cycle) {
            auto expected = scenario.reading(channel, concentration, cycle, 0);
            if (!miravex())
                expected = osr::devices::simulation::within_photometric_range(expected);
            if (std::abs(value - expected) <= std::abs(expected) * 1e-6)
                return true;
        }
        return false;
    }
    [[nodiscard]] bool cut_short() const { return road() == Road::NextStepMidCycle || road() == Road::AbortMidCycle; }
    [[nodiscard]] bool cut_end() const
    {
        return road() == Road::CutEnd || road() == Road::RetryBeforeCutEnd || road() == Road::RetryAfterCutEnd;
    }
    [[nodiscard]] std::chrono::seconds duration() const { return cut_end() ? 25s : 3 * interval; }
    // The time a cycle is scheduled for: the grid, up to the end.
    [[nodiscard]] std::chrono::seconds cycle_start(std::size_t cycle) const
    {
        return std::min<std::chrono::seconds>(static_cast<std::int64_t>(cycle) * interval, duration());
    }
    [[nodiscard]] std::size_t cycles() const { return cut_short() ? 3 : 4; }
    // The cycle left with its second plate unread, if any: one cut short, or one whose retry came
    // after its interval.
    [[nodiscard]] std::optional<std::size_t> cycle_left_unfinished() const
    {
        switch (road()) {
        case Road::LateRetryInCycleZero: return 0;
        case Road::LateRetryInCycleOne: return 1;
        case Road::NextStepMidCycle:
        case Road::AbortMidCycle: return 2;
        case Road::LateRetryOfLastCycle: return 3;
        case Road::RetryAfterCutEnd: return 2;
        default: return std::nullopt;
        }
    }
    [[nodiscard]] QDateTime after(std::chrono::seconds offset) const { return origin.addSecs(offset.count()); }

    // Runs `action` once the reader has read `plates` more plates.
    void after_plates(int plates, std::function<void()> action)
    {
        auto read = std::make_shared<int>(0);
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(reader.get(), &Device::executed, reader.get(),
                                       [this, read, connection, plates, action](Device::DeviceFeature done, bool ok) {
                                           if (done != feature() || !ok || ++*read < plates)
                                               return;
                                           QObject::disconnect(*connection);
                                           action();
                                       });
    }

    void fail_second_plate()
    {
        after_plates(1, [this] { reader->fail_next_execution(feature(), Device::recoverable_error_code); });
    }

    void retry_at(std::chrono::seconds offset)
    {
        ASSERT_TRUE(workflow->error());
        clock.now = after(offset);
        workflow->retry();
        readout::test::settle(*reader);
        // A retry that ends the run may have ended the workflow too.
        EXPECT_TRUE(!workflow || !workflow->error());
    }

    // The job of the run, waiting for the plate.
    void start()
    {
        std::shared_ptr<readout::Job> job;
        if (miravex()) {
            auto protocol = sampled_protocol<data::protocol::miravex::MiravexProtocol>(duration());
            protocol.set_filter_sets({readout::test::green, readout::test::orange});
            job = manager.create(protocol, reader);
        } else {
            auto protocol = sampled_protocol<data::protocol::zorvane::ZorvaneProtocol>(duration());
            protocol.set_wavelengths({405, 450});
            job = manager.create(protocol, reader);
        }
        ASSERT_TRUE(job);
        workflow = dynamic_cast<readout::KineticPlateWorkflow*>(job->workflow());
        ASSERT_NE(workflow.data(), nullptr);
        clock.attach(*workflow);
        assay = std::static_pointer_cast<PlateAssay>(job->assay()->shared_ptr());
        // Only the manager holds the job: an abort ends its workflow.
        job.reset();
        readout::test::settle(*reader);
    }

    void run()
    {
        start();
        if (HasFatalFailure())
            return;
        if (road() == Road::RetryInCycleZero || road() == Road::LateRetryInCycleZero)
            fail_second_plate();
        reader->insert();
        readout::test::settle(*reader);
        if (road() == Road::RetryInCycleZero)
            retry_at(5s);

        // A retry past the next boundary reads the cycle due then at once.
        if (road() == Road::LateRetryInCycleZero) {
            retry_at(interval + 5s);
        } else {
            if (road() == Road::RetryInCycleOne || road() == Road::LateRetryInCycleOne)
                fail_second_plate();
            readout::test::interval_over(*workflow, clock, after(interval), *reader);
        }
        if (road() == Road::RetryInCycleOne)
            retry_at(interval + 2s);

        if (road() == Road::LateRetryInCycleOne) {
            retry_at(2 * interval + 5s);
        } else {
            if (cut_short())
                after_plates(1, [this] { reader->require_action(feature()); });
            if (road() == Road::RetryBeforeCutEnd || road() == Road::RetryAfterCutEnd)
                fail_second_plate();
            readout::test::interval_over(*workflow, clock, after(2 * interval), *reader);
        }
        if (road() == Road::RetryBeforeCutEnd)
            retry_at(23s);
        if (road() == Road::NextStepMidCycle) {
            ASSERT_TRUE(workflow->needs_confirmation());
            workflow->next_step();
        } else if (road() == Road::AbortMidCycle) {
            ASSERT_TRUE(workflow->needs_confirmation());
            ASSERT_TRUE(manager.abort(*reader));
        } else if (road() == Road::RetryAfterCutEnd) {
            // The cycle due at the end is read at once, and with it the run is over.
            retry_at(27s);
        } else {
            if (road() == Road::LateRetryOfLastCycle)
                fail_second_plate();
            readout::test::interval_over(*workflow, clock, after(cycle_start(3)), *reader);
            if (road() == Road::LateRetryOfLastCycle)
                retry_at(4 * interval + 5s);
        }
        readout::test::settle(*reader);
        QCoreApplication::sendPostedEvents();
        EXPECT_FALSE(manager.has_job(*reader));
    }

    // The records, the result table and the plot of `result`, against the readings of the run.
    void expect_result(PlateAssay const& result) const
    {
        auto const records = assay->kinetic_measurements();
        auto const schedule = assay->kinetic_measurement_schedule();
        ASSERT_EQ(records.size(), cycles());
        EXPECT_TRUE(same_readings(result.kinetic_measurements(), records));
        std::vector<std::string> header{"name", "well"};
        for (std::size_t cycle = 0; cycle < records.size(); ++cycle) {
            EXPECT_EQ(schedule[cycle], readout::test::time_point_of(after(cycle_start(cycle))));
            ASSERT_EQ(records[cycle].size(), quantities().size()) << "cycle " << cycle;
            for (std::size_t plate = 0; plate < records[cycle].size(); ++plate) {
                EXPECT_EQ(records[cycle][plate].values.at(0).quantity, quantities()[plate]);
                auto const unread = cycle == cycle_left_unfinished() && plate > 0;
                EXPECT_EQ(std::isnan(records[cycle][plate].values.at(0).value), unread) << "cycle " << cycle << ", plate " << plate;
                header.push_back(fmt::format("{}|00:{:02}", quantities()[plate], cycle_start(cycle).count()));
            }
        }
        EXPECT_EQ(result.result_header(LabelType::Samples), header);

        auto const rows = result.result(LabelType::Samples);
        ASSERT_EQ(rows.size(), sample_wells);
        auto const channel_of = channels();
        for (std::size_t well = 0; well < sample_wells; ++well) {
            std::size_t column = 2;
            for (auto const& cycle : records)
                for (std::size_t plate = 0; plate < cycle.size(); ++plate) {
                    auto const read = cycle[plate].values.at(well).value;
                    EXPECT_TRUE(std::isnan(read) || read_through(read, channel_of.at(plate), well))
                        << "well " << well << " of " << quantities()[plate] << " holds " << read;
                    auto const shown = number_of(rows[well].at(column++));
                    if (std::isnan(read))
                        EXPECT_TRUE(std::isnan(shown)) << "well " << well << ", column " << column;
                    else
                        EXPECT_NEAR(shown, read, std::abs(read) * 1e-6) << "well " << well << ", column " << column;
                }
        }
        expect_plot(result, records);
    }

    // Well 0's curve: each plate at its cycle's time, moved on by the time since the cycle's first
    // plate was read; a plate without a reading has no point.
    void expect_plot(PlateAssay const& result, Records const& records) const
    {
        auto const plot = data::assay::view::make_kinetic_plot(result);
        ASSERT_TRUE(plot);
        auto const curves = plot->findChildren<osr::foundation::plot::PlotCurve*>(Qt::FindDirectChildrenOnly);
        ASSERT_FALSE(curves.isEmpty());
        auto const points = curves.front()->samples();
        std::vector<double> expected;
        for (std::size_t cycle = 0; cycle < records.size(); ++cycle) {
            auto const first = records[cycle].front().values.at(0).timestamp;
            for (auto const& plate : records[cycle]) {
                auto const& reading = plate.values.at(0);
                if (std::isnan(reading.value))
                    continue;
                auto const within = std::chrono::duration<double>(reading.timestamp - first).count();
                EXPECT_GE(within, 0.0);
                EXPECT_LT(within, static_cast<double>(interval.count())) << "a cycle's plates are read within its interval";
                expected.push_back(static_cast<double>(cycle_start(cycle).count()) + within);
            }
        }
        ASSERT_EQ(points.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k)
            EXPECT_NEAR(points[k].x(), expected[k], 1e-6) << "reading " << k;
    }

    std::shared_ptr<SimulatedReader> reader = bench->add(miravex() ? Model::Miravex : Model::Zorvane);
    readout::test::SteppedClock clock;
    QDateTime const origin = clock.now;
    QPointer<readout::KineticPlateWorkflow> workflow;
    std::shared_ptr<PlateAssay> assay;
};

TEST_P(KineticRun, KeepsEveryReadingUnderItsQuantityAndTimeAndSaysWhetherItIsComplete)
{
    run();
    if (HasFatalFailure())
        return;
    auto const aborted = road() == Road::AbortMidCycle;
    EXPECT_EQ(assay->workflow_state(), aborted ? BaseAssay::WorkflowState::Aborted : BaseAssay::WorkflowState::Finished);
    // Every change of the readings asked for an evaluation at once.
    auto const [stored, listed] =
        miravex() ? stored_copy<data::assay::miravex::MiravexAssayManager, PlateAssay>(*assay, "mvx")
                  : stored_copy<data::assay::zorvane::ZorvaneAssayManager, PlateAssay>(*assay, "zrv");
    ASSERT_NE(stored, nullptr);
    for (auto const& result : {assay, stored}) {
        SCOPED_TRACE(result == assay ? "as run" : "as stored");
        expect_result(*result);
        EXPECT_EQ(result->completeness(), aborted ? Completeness::UserAborted : Completeness::Complete);
    }
    EXPECT_EQ(listed, aborted ? qtTrId("result-list-incomplete") : QString());
}

std::vector<KineticCase> every_case()
{
    std::vector<KineticCase> cases;
    for (auto const reader : {Reader::Miravex, Reader::Zorvane})
        for (auto const road : {Road::Clean, Road::RetryInCycleOne, Road::RetryInCycleZero, Road::LateRetryInCycleOne,
                                Road::LateRetryInCycleZero, Road::LateRetryOfLastCycle, Road::NextStepMidCycle,
                                Road::AbortMidCycle, Road::CutEnd, Road::RetryBeforeCutEnd, Road::RetryAfterCutEnd})
            cases.push_back({reader, road});
    return cases;
}

std::string case_name(testing::TestParamInfo<KineticCase> const& info)
{
    constexpr std::array roads{"Clean",         "RetryInCycleOne",      "RetryInCycleZero", "LateRetryInCycleOne",
                               "LateRetryInCycleZero", "LateRetryOfLastCycle", "NextStepMidCycle", "AbortMidCycle",
                               "CutEnd",        "RetryBeforeCutEnd",    "RetryAfterCutEnd", "KilledInCycleZero"};
    return std::string(info.param.reader == Reader::Miravex ? "Miravex" : "Zorvane")
           + roads.at(static_cast<std::size_t>(info.param.road));
}

INSTANTIATE_TEST_SUITE_P(Table, KineticRun, testing::ValuesIn(every_case()), case_name);

using KineticKill = KineticRun;

// The application goes (killed, nothing ends the run) while the reader waits to read the second
// plate of the first cycle. The next start reads the cycle with the plate it missed unread, every
// column under its quantity, and says that the readout was interrupted.
TEST_P(KineticKill, TheNextStartKeepsTheFirstCycleWithThePlateItMissed)
{
    start();
    if (HasFatalFailure())
        return;
    after_plates(1, [this] { reader->require_action(feature()); });
    reader->insert();
    readout::test::settle(*reader);
    ASSERT_TRUE(workflow->needs_confirmation());
    ASSERT_EQ(assay->kinetic_record_count(), 1U);

    auto const [stored, listed] =
        miravex() ? stored_copy<data::assay::miravex::MiravexAssayManager, PlateAssay>(*assay, "mvx")
                  : stored_copy<data::assay::zorvane::ZorvaneAssayManager, PlateAssay>(*assay, "zrv");
    ASSERT_NE(stored, nullptr);
    auto const records = stored->kinetic_measurements();
    ASSERT_EQ(records.size(), 1U);
    ASSERT_EQ(records[0].size(), 2U);
    for (std::size_t plate = 0; plate < 2; ++plate)
        for (std::size_t well = 0; well < sample_wells; ++well) {
            auto const& reading = records[0][plate].values.at(well);
            EXPECT_EQ(reading.quantity, quantities()[plate]);
            EXPECT_EQ(std::isnan(reading.value), plate > 0) << "plate " << plate << ", well " << well;
        }
    EXPECT_TRUE(same_readings({{records[0][0]}}, {{assay->kinetic_measurements().at(0).at(0)}}));
    EXPECT_EQ(stored->result_header(LabelType::Samples),
              (std::vector<std::string>{"name", "well", quantities()[0] + "|00:00", quantities()[1] + "|00:00"}));
    auto const rows = stored->result(LabelType::Samples);
    ASSERT_EQ(rows.size(), sample_wells);
    for (std::size_t well = 0; well < sample_wells; ++well) {
        ASSERT_EQ(rows[well].size(), 4U);
        EXPECT_NEAR(number_of(rows[well][2]), records[0][0].values.at(well).value, 1e-3) << "well " << well;
        EXPECT_TRUE(std::isnan(number_of(rows[well][3]))) << "well " << well;
    }
    EXPECT_EQ(stored->completeness(), Completeness::Interrupted);
    EXPECT_EQ(listed, qtTrId("result-list-incomplete"));
}

INSTANTIATE_TEST_SUITE_P(Killed, KineticKill,
                         testing::Values(KineticCase{Reader::Miravex, Road::KilledInCycleZero},
                                         KineticCase{Reader::Zorvane, Road::KilledInCycleZero}),
                         case_name);

} // namespace
