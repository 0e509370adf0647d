// The single-cuvette road a lab user walks, headless: the application's objects as start-up makes
// them, a protocol run through the readout controller on a simulated reader answering at once, the
// result evaluated and stored; and the runs that end early (aborted, reader unplugged) keep what
// they read. "Stored" is checked the only way that counts: the next start over the same database.

#include "../readout/readout_fixture.h"
#include "application_objects.h"

#include "data/assay/pelquin/pelquin_assay.h"
#include "data/assay/pelquin/pelquin_assay_manager.h"
#include "data/format/number_display_spec.h"
#include "readout/base_workflow.h"

#include "devices/simulation/pelquin_reader.h"
#include "foundation/data/database/database_check.h"
#include "wait_for.h"

#include <boost/uuid/uuid.hpp>

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using data::assay::pelquin::PelquinAssay;
using data::assay::pelquin::PelquinAssayManager;
using data::protocol::Analysis;
using data::protocol::pelquin::PelquinProtocol;
using data::well_data::LabelType;
using osr::devices::simulation::PelquinReader;
using osr::devices::simulation::Scenario;
using readout::test::readout_step;
using readout::test::timer_step;
using testing::DoubleNear;
using testing::Pointwise;
using State = data::assay::BaseAssay::WorkflowState;

// The cells of a result table's column; empty without the column.
std::vector<data::table::LabelResultCell> cells(data::assay::BaseAssay const& assay, LabelType type, std::string const& name)
{
    auto const header = assay.result_header(type);
    auto const found = std::ranges::find(header, name);
    if (found == header.end())
        return {};
    auto const index = static_cast<std::size_t>(found - header.begin());
    std::vector<data::table::LabelResultCell> column;
    for (auto const& row : assay.result(type))
        column.push_back(index < row.size() ? row[index] : data::table::LabelResultCell());
    return column;
}

// The numbers of a result table's column, NaN for a cell without one.
std::vector<double> column(data::assay::BaseAssay const& assay, LabelType type, std::string const& name)
{
    std::vector<double> numbers;
    for (auto const& cell : cells(assay, type, name)) {
        auto const* number = std::get_if<data::format::DisplayValue>(&cell);
        numbers.push_back(number != nullptr ? number->first : std::numeric_limits<double>::quiet_NaN());
    }
    return numbers;
}

// The texts of a result table's column, empty for a cell without one.
std::vector<std::string> texts(data::assay::BaseAssay const& assay, LabelType type, std::string const& name)
{
    std::vector<std::string> column;
    for (auto const& cell : cells(assay, type, name)) {
        auto const* text = std::get_if<std::string>(&cell);
        column.push_back(text != nullptr ? *text : std::string());
    }
    return column;
}

bool near(std::vector<double> const& actual, std::vector<double> const& expected, double tolerance)
{
    return actual.size() == expected.size()
           && std::ranges::equal(actual, expected, [tolerance](double a, double b) { return std::abs(a - b) <= tolerance; });
}

// A reading of the scenario below: 0.05 OD and 0.02 OD per unit of concentration.
double absorbance(double concentration) { return 0.05 + 0.02 * concentration; }

Scenario scenario(std::vector<double> cuvettes, double growth_per_cycle = 0.0)
{
    Scenario made;
    made.set_absorbance({.offset = 0.05, .slope = 0.02, .growth_per_cycle = growth_per_cycle});
    made.set_cuvette_concentrations(std::move(cuvettes));
    return made;
}

std::shared_ptr<PelquinProtocol> protocol_for_road(Analysis analysis)
{
    auto made = std::make_shared<PelquinProtocol>();
    made->set_name("Road");
    made->set_wavelength(405);
    made->set_automatic_measurement(true);
    made->set_analysis(analysis);
    made->set_evaluation_unit("mg/L");
    return made;
}

class ReadoutRoadTest : public testing::Test {
protected:
    ReadoutRoadTest() { start(); }

    void start()
    {
        app.emplace(folder.path());
        ASSERT_TRUE(app->loaded());
    }

    // Ends this run as the application ends (every object released), checks the database and
    // starts the next run over it.
    void restart()
    {
        app.reset();
        EXPECT_EQ(osr::foundation::data::check_database("kivo_db", folder.path().toStdString()),
                  osr::foundation::data::DatabaseCheck::Sound);
        start();
    }

    // A single-cuvette reader reading the cuvettes of the scenario, current on the readout page.
    PelquinReader& plug(Scenario const& cuvettes)
    {
        app->readers.bench->set_scenario(cuvettes);
        auto const added = app->readers.bench->add(osr::devices::simulation::Model::Pelquin);
        EXPECT_TRUE(kivo::test::wait_for([&] { return app->readout_controller->current_device() == added.get(); }, 10000));
        reader = std::dynamic_pointer_cast<PelquinReader>(added);
        return *reader;
    }

    // Starts the protocol through the readout controller; the workflow it shows.
    readout::BaseWorkflow& run(std::shared_ptr<PelquinProtocol> const& protocol)
    {
        auto& controller = *app->readout_controller;
        controller.set_current_protocol(protocol.get());
        EXPECT_TRUE(controller.current_protocol_errors_list().isEmpty())
            << controller.current_protocol_errors_list().join(u'|').toStdString();
        controller.start_workflow();
        auto* workflow = controller.current_workflow();
        if (workflow == nullptr)
            throw std::runtime_error("no readout started");
        assay = std::static_pointer_cast<PelquinAssay>(workflow->assay_ptr()->shared_ptr());
        settle();
        return *workflow;
    }

    void settle() { readout::test::settle(*reader); }

    // A cuvette goes in, is read and comes out.
    void cuvette()
    {
        reader->insert();
        settle();
        reader->remove();
        settle();
    }

    void press_next_step()
    {
        app->readout_controller->current_workflow()->next_step();
        settle();
    }

    // The result of this run as the next start lists it.
    [[nodiscard]] std::shared_ptr<PelquinAssay> listed() const
    {
        for (auto const& listed : app->assay_registry->manager<PelquinAssayManager>()->list_model().rows())
            if (listed->id() == id)
                return listed;
        return nullptr;
    }

    // Waits until the evaluation has settled on the expected numbers in the column.
    bool evaluated_to(LabelType type, std::string const& name, std::vector<double> const& expected, double tolerance)
    {
        return kivo::test::wait_for(
            [&] { return !assay->evaluation_running() && near(column(*assay, type, name), expected, tolerance); }, 10000);
    }

    QTemporaryDir folder;
    std::optional<kivo::test::ApplicationObjects> app;
    std::shared_ptr<PelquinReader> reader;
    std::shared_ptr<PelquinAssay> assay;
    boost::uuids::uuid id{};
};

// Three readouts of three samples each; the formula takes the third reading less the first.
TEST_F(ReadoutRoadTest, ADirectReadoutWithAFormulaOverThreeReadouts)
{
    std::vector<double> const cuvettes{10, 20, 40, 5, 15, 30, 60, 80, 35};
    plug(scenario(cuvettes));
    auto const protocol = protocol_for_road(Analysis::Direct);
    protocol->set_with_blank(false);
    protocol->set_with_standard(false);
    protocol->set_readout_count(3);
    readout::test::set_steps(*protocol, {readout_step(), timer_step(0), readout_step(), timer_step(0), readout_step()});
    protocol->set_evaluation_formula("OD[2]-OD[0]");
    run(protocol);
    id = assay->id();

    for (int sample = 0; sample < 3; ++sample)
        cuvette();
    press_next_step();
    for (int sample = 0; sample < 6; ++sample)
        cuvette();

    EXPECT_EQ(assay->workflow_state(), State::Finished);
    EXPECT_EQ(app->readout_controller->current_workflow(), nullptr);
    std::vector<double> const expected{0.02 * (60 - 10), 0.02 * (80 - 20), 0.02 * (35 - 40)};
    ASSERT_TRUE(evaluated_to(LabelType::Samples, "result", expected, 1e-5)) << ::testing::PrintToString(column(*assay, LabelType::Samples, "result"));
    EXPECT_EQ(assay->result_header(LabelType::Samples),
              (std::vector<std::string>{"name", "readout_0", "readout_1", "readout_2", "result"}));
    EXPECT_THAT(column(*assay, LabelType::Samples, "readout_1"),
                Pointwise(DoubleNear(1e-6), std::vector{absorbance(5), absorbance(15), absorbance(30)}));

    restart();
    auto const stored = listed();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->current_readout_count(), 3U);
    EXPECT_THAT(column(*stored, LabelType::Samples, "result"), Pointwise(DoubleNear(1e-5), expected));
}

// A blank and five standards on a straight line: the samples are found again on it.
TEST_F(ReadoutRoadTest, ARegressionWithABlankAndFiveStandards)
{
    plug(scenario({0, 5, 10, 20, 40, 80, 15, 30, 60}));
    auto const protocol = protocol_for_road(Analysis::Regression);
    protocol->set_with_blank(true);
    protocol->set_with_standard(true);
    protocol->set_fitting_algorithm(osr::foundation::math::FittingAlgorithm::Linear);
    readout::test::set_standards(*protocol, {5.0F, 10.0F, 20.0F, 40.0F, 80.0F}, "mg/L");
    readout::test::set_steps(*protocol, {readout_step()});
    run(protocol);
    id = assay->id();

    for (int cuvette_index = 0; cuvette_index < 9; ++cuvette_index)
        cuvette();
    press_next_step();

    EXPECT_EQ(assay->workflow_state(), State::Finished);
    std::vector<double> const expected{15, 30, 60};
    ASSERT_TRUE(evaluated_to(LabelType::Samples, "concentration", expected, 1e-3))
        << ::testing::PrintToString(column(*assay, LabelType::Samples, "concentration"));
    EXPECT_THAT(column(*assay, LabelType::Standards, "concentration"),
                Pointwise(DoubleNear(1e-3), std::vector<double>{5, 10, 20, 40, 80}));
    EXPECT_THAT(column(*assay, LabelType::Samples, "corrected"),
                Pointwise(DoubleNear(1e-6), std::vector<double>{0.3, 0.6, 1.2}))
        << "the blank's 0.05 OD is taken off";
    EXPECT_EQ(assay->fitting_result(LabelType::Standards).size(), 5U);

    restart();
    auto const stored = listed();
    ASSERT_NE(stored, nullptr);
    EXPECT_THAT(column(*stored, LabelType::Samples, "concentration"), Pointwise(DoubleNear(1e-3), expected));
    EXPECT_EQ(stored->fitting_result(LabelType::Samples).size(), 3U);
}

// One cuvette read at the start and every second of a two-second run: three cycles on the run's
// own clock, and the run ends by itself.
TEST_F(ReadoutRoadTest, AKineticReadoutOverThreeCycles)
{
    plug(scenario({20}, 0.1));
    auto const protocol = protocol_for_road(Analysis::NoAnalysis);
    protocol->set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    protocol->set_kinetic_interval_unit(data::protocol::TimeUnit::Seconds);
    protocol->set_kinetic_interval_value(1);
    protocol->set_kinetic_duration_unit(data::protocol::TimeUnit::Seconds);
    protocol->set_kinetic_duration_value(2);
    run(protocol);
    id = assay->id();
    EXPECT_NE(app->readout_controller->current_kinetic_plot(), nullptr);

    reader->insert();
    ASSERT_TRUE(kivo::test::wait_for([this] { return assay->workflow_state() == State::Finished; }, 10000));

    EXPECT_EQ(assay->current_readout_count(), 3U);
    std::vector<double> const expected{absorbance(20), 0.05 + 0.02 * 20 * 1.1, 0.05 + 0.02 * 20 * 1.2};
    ASSERT_TRUE(evaluated_to(LabelType::Samples, "value", expected, 1e-6))
        << ::testing::PrintToString(column(*assay, LabelType::Samples, "value"));
    EXPECT_EQ(texts(*assay, LabelType::Samples, "time"), (std::vector<std::string>{"00m 00s", "00m 01s", "00m 02s"}));

    restart();
    auto const stored = listed();
    ASSERT_NE(stored, nullptr);
    EXPECT_THAT(column(*stored, LabelType::Samples, "value"), Pointwise(DoubleNear(1e-6), expected));
}

// A run that ends early keeps every reading that arrived, stored, and the next start lists it.
TEST_F(ReadoutRoadTest, AnAbortedOrUnpluggedRunKeepsEveryReadingThatArrived)
{
    for (auto const unplug : {false, true}) {
        SCOPED_TRACE(unplug ? "unplugged" : "aborted");
        plug(scenario({10, 20, 40}));
        auto const protocol = protocol_for_road(Analysis::Direct);
        protocol->set_with_blank(false);
        protocol->set_with_standard(false);
        readout::test::set_steps(*protocol, {readout_step()});
        run(protocol);
        id = assay->id();
        cuvette();
        cuvette();
        ASSERT_EQ(assay->measurement_count(0), 2U);

        if (unplug)
            app->readers.bench->unplug(*reader);
        else
            app->readout_controller->abort_current_workflow();
        settle();
        EXPECT_NE(assay->workflow_state(), State::Finished);

        restart();
        auto const stored = listed();
        ASSERT_NE(stored, nullptr);
        ASSERT_EQ(stored->measurement_count(0), 2U);
        EXPECT_NEAR(stored->measurement(0, 0)->value, absorbance(10), 1e-6);
        EXPECT_NEAR(stored->measurement(1, 0)->value, absorbance(20), 1e-6);
    }
}

} // namespace
