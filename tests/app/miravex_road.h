#pragma once

// The Miravex immunoassay road, from a stored protocol run through the readout page to an
// evaluated, stored result, over the application's objects as start-up makes them and a
// simulated reader that answers at once. The reader's fluorescence follows a four-parameter
// logistic curve of the scenario's well concentrations, so every back-fitted concentration has a
// known truth.
//
// The plate: column 1 blanks, columns 2 and 3 the scenario's eight standards (100 down to
// 0.78125) in duplicate, then 40 samples from A4 on, row by row (concentrations 1 to 40).

#include "application_objects.h"
#include "plate_components.h"

#include "data/assay/miravex/miravex_assay.h"
#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/miravex/miravex_protocol_manager.h"
#include "readout/base_workflow.h"

#include "devices/simulation/bench.h"
#include "devices/simulation/scenario.h"
#include "devices/simulation/simulated_reader.h"
#include "wait_for.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace kivo::test::road {

inline constexpr std::size_t sample_count = 40;
inline constexpr int columns = osr::devices::simulation::Scenario::column_count;

// The immunoassay's fluorescence over the concentration: low at none, saturating at 42000 RFU.
inline osr::devices::simulation::FourParameterLogistic const truth{.a = 120.0, .b = 1.4, .c = 12.0, .d = 42000.0};

inline osr::devices::simulation::Scenario immunoassay()
{
    osr::devices::simulation::Scenario scenario;
    scenario.set_fluorescence(osr::devices::simulation::ChannelResponse{.logistic = truth});
    return scenario;
}

// The well of sample `n` (from 0): columns 4 to 12, row by row.
constexpr std::size_t sample_well(std::size_t n)
{
    return (n / 9) * columns + 3 + n % 9;
}

// The reader's default first filter set.
inline osr::foundation::data::module::v1::FluorescenceFilterSet const green{.excitation_wavelength_upper_bound = 490,
                                                                           .excitation_wavelength_lower_bound = 470,
                                                                           .measurement_wavelength_upper_bound = 530,
                                                                           .measurement_wavelength_lower_bound = 510};

// The stored regression protocol of the plate, fitted with a four-parameter logistic curve.
inline std::shared_ptr<data::protocol::miravex::MiravexProtocol>
immunoassay_protocol(osr::foundation::data::DataManagerRegistry& protocols, osr::devices::simulation::Scenario const& scenario)
{
    namespace plate = kivo::test::plate;
    auto blanks = plate::blank("BK", true, 1);
    std::vector<double> concentrations;
    for (int row = 0; row < 8; ++row)
        concentrations.push_back(scenario.well_concentration(row * columns + 1));
    auto standards = plate::standard(concentrations, "ng/mL");
    std::vector<osr::foundation::data::module::v3::TableRow> sample_rows;
    for (std::size_t n = 0; n < sample_count; ++n)
        sample_rows.push_back({osr::foundation::data::module::v3::TableCell("S" + std::to_string(n + 1)),
                               osr::foundation::data::module::v3::TableCell(1.0)});
    auto samples = plate::make_component("Samples", "SA", osr::foundation::data::module::v1::SampleWellDataTableConfig{},
                                         {"id", "dilution"}, std::move(sample_rows));
    std::vector<plate::Assignment> wells;
    for (int row = 0; row < 8; ++row) {
        auto const first = static_cast<std::size_t>(row * columns);
        wells.push_back({first, blanks.id, 0});
        wells.push_back({first + 1, standards.id, row});
        wells.push_back({first + 2, standards.id, row});
    }
    for (std::size_t n = 0; n < sample_count; ++n)
        wells.push_back({sample_well(n), samples.id, static_cast<std::int32_t>(n)});
    auto record = plate::record_of(plate::PlateSetup{.known = {standards},
                                                     .unknown = {samples},
                                                     .control = {blanks},
                                                     .layout = plate::layout(96, wells)});
    auto const protocol =
        protocols.manager<data::protocol::miravex::MiravexProtocolManager>()->list_model().emplace(0, std::move(record));
    protocol->set_name("Immunoassay 4PL");
    protocol->set_evaluation(data::protocol::Evaluation::Quantitative);
    protocol->set_analysis(data::protocol::Analysis::Regression);
    protocol->set_fitting_algorithm(osr::foundation::math::FittingAlgorithm::FourPL);
    protocol->set_filter_sets({green});
    protocol->set_automatic_measurement(true);
    return protocol;
}

// Plugs a Miravex reading the scenario in; true once the readout page has made it current.
inline bool plug_reader(ApplicationObjects& application, osr::devices::simulation::Scenario const& scenario)
{
    application.readers.bench->set_scenario(scenario);
    auto const reader = application.readers.bench->add(osr::devices::simulation::Model::Miravex);
    return kivo::test::wait_for([&] { return application.readout_controller->current_device() == reader.get(); }, 10000);
}

// Runs the protocol through the readout page on its current reader: the plate goes in, the
// readout runs and the result is evaluated. The result, or null when it was not evaluated.
inline std::shared_ptr<data::assay::miravex::MiravexAssay> run(ApplicationObjects& application,
                                                             data::protocol::miravex::MiravexProtocol& protocol)
{
    auto& readout = *application.readout_controller;
    auto* const reader = dynamic_cast<osr::devices::simulation::SimulatedReader*>(readout.current_device());
    if (reader == nullptr)
        return nullptr;
    reader->insert();
    readout.set_current_protocol(&protocol);
    readout.start_workflow();
    auto* const workflow = readout.current_workflow();
    if (workflow == nullptr)
        return nullptr;
    auto assay = std::dynamic_pointer_cast<data::assay::miravex::MiravexAssay>(workflow->assay_ptr()->shared_ptr());
    using State = data::assay::BaseAssay::WorkflowState;
    auto const evaluated = kivo::test::wait_for(
        [&assay] {
            return assay->workflow_state() == State::Finished && !assay->evaluation_running()
                   && !assay->result(data::well_data::LabelType::Samples).empty();
        },
        10000);
    reader->remove();
    return evaluated ? assay : nullptr;
}

} // namespace kivo::test::road
