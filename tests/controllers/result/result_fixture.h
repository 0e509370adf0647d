#pragma once

// What the result controller's tests share: the document side as start-up builds it over a
// database of the test's own (registries, data managers, result files, the evaluation coordinator,
// settings), a controller over it, and stored single-cuvette results that the real evaluation
// evaluates.

#include "simulated_readers.h"

#include "data/assay/evaluation/assay_evaluation_coordinator.h"
#include "data/assay/evaluation/factory/evaluation_graph_factory.h"
#include "data/assay/pelquin/pelquin_assay.h"
#include "data/assay/pelquin/pelquin_assay_manager.h"
#include "data/persistence/persistence_managers.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/settings/application_settings.h"
#include "frame/data_managers.h"
#include "controllers/result/result_controller.h"
#include "settle.h"

#include "foundation/data/database/database.h"
#include "foundation/data/registry/data_manager_registry.h"
#include "wait_for.h"

#include <QDir>
#include <QTemporaryDir>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace kivo::test::results {

using controllers::result::ResultController;
using data::assay::BaseAssay;
using data::assay::pelquin::PelquinAssay;
using data::assay::pelquin::PelquinAssayManager;
using data::protocol::pelquin::PelquinProtocol;

// A single-cuvette regression protocol: a blank, four standards 1 to 4 mg/L on a straight line,
// one sample. Without standards its curve is predefined.
inline PelquinProtocol regression_protocol(bool with_standards = true)
{
    PelquinProtocol protocol;
    protocol.set_name("Protein");
    protocol.set_evaluation(data::protocol::Evaluation::Quantitative);
    protocol.set_analysis(data::protocol::Analysis::Regression);
    protocol.set_evaluation_unit("mg/L");
    protocol.set_with_blank(true);
    protocol.set_with_standard(with_standards);
    protocol.set_fitting_algorithm(osr::foundation::math::FittingAlgorithm::Linear);
    return protocol;
}

class ResultControllerFixture : public testing::Test {
protected:
    ResultControllerFixture()
    {
        qRegisterMetaType<BaseAssay*>();
        EXPECT_TRUE(kivo::test::wait_for([this] { return !assays->loading(); }, 10000));
    }
    ~ResultControllerFixture() override { QSettings().clear(); }

    [[nodiscard]] PelquinAssayManager& pelquin_results() const { return *assays->manager<PelquinAssayManager>(); }

    // A stored result of the protocol with the readings of a blank (0.05), standards 1 to 4
    // (0.05 + 0.1 c) and one sample (0.3), not yet evaluated.
    std::shared_ptr<PelquinAssay> stored_result(std::string const& name, PelquinProtocol const& protocol = regression_protocol())
    {
        auto const created = pelquin_results().list_model().emplace(0, protocol);
        auto assay = std::dynamic_pointer_cast<PelquinAssay>(created);
        assay->set_name(name);
        assay->populate_protocol_meta();
        auto const reading = [](double value) {
            using namespace std::chrono_literals;
            return data::assay::WellMeasurement{value, std::chrono::system_clock::time_point(1'700'000'000s), {}};
        };
        assay->add_measurement(reading(0.05), data::well_data::ControlLabel{.name = "Blank", .short_name = "BK",
                                                                             .component_id = {}, .component_row = {},
                                                                             .control_type = {}, .enabled = true});
        if (protocol.with_standard())
            for (int i = 1; i <= 4; ++i)
                assay->add_measurement(reading(0.05 + 0.1 * i),
                                       data::well_data::KnownLabel{.name = fmt::format("Std {}", i),
                                                                   .short_name = fmt::format("ST{}", i),
                                                                   .component_id = {}, .component_row = {},
                                                                   .concentration = 1.0F * static_cast<float>(i),
                                                                   .use_as_blank = false});
        assay->add_measurement(reading(0.3), data::well_data::UnknownLabel{.name = "Serum", .short_name = "U1",
                                                                           .component_id = {}, .component_row = {},
                                                                           .dilution = 1.0F});
        return assay;
    }

    // The stored result, evaluated by the coordinator.
    std::shared_ptr<PelquinAssay> evaluated_result(std::string const& name,
                                                   PelquinProtocol const& protocol = regression_protocol())
    {
        auto assay = stored_result(name, protocol);
        coordinator->request(assay);
        EXPECT_TRUE(evaluation_done(*assay));
        return assay;
    }

    static bool evaluation_done(BaseAssay const& assay)
    {
        return kivo::test::wait_for([&assay] { return !assay.evaluation_running(); }, 10000);
    }

    // Makes the assay current and lets the deferred rebinding run, after the read of a listed
    // result's whole record.
    void make_current(std::shared_ptr<BaseAssay> const& assay)
    {
        controller->set_current_assay(assay);
        EXPECT_TRUE(kivo::test::wait_for([this] { return !controller->result_models_updating(); }, 10000));
        settle();
    }

    // The result as the database holds it, read by a new document side over the same database:
    // what a restart would list. Null when it is not stored. The storage writes on a worker of its
    // own: the read waits until the writes asked for before are done, so it sees the latest change.
    template<class Manager>
    std::shared_ptr<typename Manager::Doc> reloaded(boost::uuids::uuid const& id)
    {
        EXPECT_TRUE(assays->manager<Manager>()->stored(id));
        restarted_database = std::make_shared<osr::foundation::data::Database>(
            "kivo_db", osr::foundation::data::DatabaseModifier{"Kivo", "test"},
            std::filesystem::path(folder.path().toStdString()));
        restarted_protocols = std::make_shared<osr::foundation::data::DataManagerRegistry>();
        restarted_assays = std::make_shared<osr::foundation::data::DataManagerRegistry>();
        frame::register_data_managers(*restarted_protocols, *restarted_assays, restarted_database);
        EXPECT_TRUE(kivo::test::wait_for([this] { return !restarted_assays->loading(); }, 10000));
        for (auto const& row : restarted_assays->manager<Manager>()->list_model().rows())
            if (row->id() == id)
                return row;
        return nullptr;
    }

    [[nodiscard]] QString file(QString const& name) const { return QDir(folder.path()).filePath(name); }

    bool settings_cleared = (start_with_empty_settings(), true);
    QTemporaryDir folder;
    std::shared_ptr<osr::foundation::data::Database> database = std::make_shared<osr::foundation::data::Database>(
        "kivo_db", osr::foundation::data::DatabaseModifier{"Kivo", "test"}, std::filesystem::path(folder.path().toStdString()));
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocols =
        std::make_shared<osr::foundation::data::DataManagerRegistry>();
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> assays =
        std::make_shared<osr::foundation::data::DataManagerRegistry>();
    bool registered = (frame::register_data_managers(*protocols, *assays, database), true);
    std::shared_ptr<data::persistence::AssayPersistenceManager> assay_files =
        data::persistence::create_assay_persistence_manager(assays);
    std::shared_ptr<data::settings::ApplicationSettings> settings = std::make_shared<data::settings::ApplicationSettings>();
    std::shared_ptr<data::assay::evaluation::AssayEvaluationCoordinator> coordinator =
        std::make_shared<data::assay::evaluation::AssayEvaluationCoordinator>(&data::assay::evaluation::factory::make_evaluation_graph);
    std::shared_ptr<controllers::result::ResultController> controller =
        std::make_shared<controllers::result::ResultController>(assays, settings, assay_files, coordinator);
    std::shared_ptr<osr::foundation::data::Database> restarted_database;
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> restarted_protocols;
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> restarted_assays;
};

} // namespace kivo::test::results
