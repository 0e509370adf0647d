#pragma once

// The Miravex immunoassay road, from a stored protocol to an evaluated, stored result, over the
// application's objects as start-up makes them and a simulated reader that answers at once. The
// reader's fluorescence follows a four-parameter logistic curve of the scenario's well
// concentrations, so every back-fitted concentration has a known truth.
//
// The plate: column 1 blanks, columns 2 and 3 the scenario's eight standards (100 down to
// 0.78125) in duplicate, then 40 samples from A4 on, row by row (concentrations 1 to 40).

#include "plate_components.h"
#include "simulated_readers.h"

#include "data/assay/assay_evaluation_coordinator.h"
#include "data/assay/factory/evaluation_graph_factory.h"
#include "data/assay/miravex/miravex_assay.h"
#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/persistence/persistence_managers.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/miravex/miravex_protocol_manager.h"
#include "data/protocol/protocol_error_detection.h"
#include "data/protocol/protocol_list_model.h"
#include "data/settings/application_settings.h"
#include "data_managers.h"
#include "readout/jobs/job.h"
#include "readout/jobs/job_manager.h"
#include "result_controller.h"
#include "utility/plate_warning_service.h"

#include "devices/simulation/bench.h"
#include "devices/simulation/scenario.h"
#include "foundation/data/database/database.h"
#include "foundation/data/registry/data_manager_registry.h"

#include <QString>
#include <QTest>

#include <filesystem>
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

// The application's objects below the user interface, made and wired as start-up makes them,
// over a database in `folder`.
struct Application {
    explicit Application(QString const& folder, osr::devices::simulation::Scenario const& scenario)
        : database(std::make_shared<osr::foundation::data::Database>(
              "kivo_db", osr::foundation::data::DatabaseModifier{"Kivo", "test"}, std::filesystem::path(folder.toStdString())))
    {
        data::protocol::ProtocolListModel::set_error_check(&data::protocol::has_protocol_errors);
        register_data_managers(*protocol_registry, *assay_registry, database);
        assay_files = data::persistence::create_assay_persistence_manager(assay_registry);
        job_manager = std::make_shared<readout::JobManager>(assay_registry, plate_warnings, evaluation_coordinator);
        result_controller =
            std::make_shared<ResultController>(assay_registry, settings, assay_files, evaluation_coordinator);
        readers.bench->set_scenario(scenario);
        reader = readers.bench->add(osr::devices::simulation::Model::Miravex);
    }
    ~Application() { data::protocol::ProtocolListModel::set_error_check(nullptr); }
    Application(Application const&) = delete;
    Application& operator=(Application const&) = delete;

    [[nodiscard]] bool loaded() const
    {
        return QTest::qWaitFor([this] { return !protocol_registry->loading() && !assay_registry->loading(); }, 10000);
    }

    bool settings_cleared = (start_with_empty_settings(), true);
    SimulatedReaders readers;
    std::shared_ptr<data::settings::ApplicationSettings> settings = std::make_shared<data::settings::ApplicationSettings>();
    std::shared_ptr<osr::foundation::data::Database> database;
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocol_registry =
        std::make_shared<osr::foundation::data::DataManagerRegistry>();
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> assay_registry =
        std::make_shared<osr::foundation::data::DataManagerRegistry>();
    std::shared_ptr<data::persistence::AssayPersistenceManager> assay_files;
    std::shared_ptr<data::assay::AssayEvaluationCoordinator> evaluation_coordinator =
        std::make_shared<data::assay::AssayEvaluationCoordinator>(&data::assay::make_evaluation_graph);
    std::shared_ptr<utility::PlateWarningService> plate_warnings =
        std::make_shared<utility::PlateWarningService>(readers.manager);
    std::shared_ptr<readout::JobManager> job_manager;
    std::shared_ptr<ResultController> result_controller;
    std::shared_ptr<osr::devices::simulation::SimulatedReader> reader;
};

// Runs the protocol on the reader: the plate goes in, the readout runs and the result is
// evaluated. The result, or null when no readout started.
inline std::shared_ptr<data::assay::miravex::MiravexAssay> run(Application& application,
                                                             data::protocol::miravex::MiravexProtocol const& protocol)
{
    application.reader->insert();
    auto const job = application.job_manager->create(protocol, application.reader);
    if (!job)
        return nullptr;
    auto assay = std::dynamic_pointer_cast<data::assay::miravex::MiravexAssay>(job->assay()->shared_ptr());
    using State = data::assay::BaseAssay::WorkflowState;
    auto const evaluated = QTest::qWaitFor(
        [&assay] {
            return assay->workflow_state() == State::Finished && !assay->evaluation_running()
                   && !assay->result(data::well_data::LabelType::Samples).empty();
        },
        10000);
    return evaluated ? assay : nullptr;
}

} // namespace kivo::test::road
