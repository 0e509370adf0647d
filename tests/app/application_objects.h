/*
 * Builds the object graph almost wholly through default member initializers, so the declaration
 * order is the start-up order: process-wide state first, then database, registries, services and
 * controllers. Each initializer may use only members declared above it, and moving a member can
 * hand a null or unbuilt object to another. Members are released in reverse, so the controllers
 * let go of their references before the registries and the database do.
 */
#pragma once

// The application's objects below the user interface, made and wired as start-up makes them, over
// the database in a folder of the test's choosing and simulated readers that answer at once. A
// second instance over the same folder is the next start of the application.

#include "data/assay/evaluation/assay_evaluation_coordinator.h"
#include "data/assay/evaluation/factory/evaluation_graph_factory.h"
#include "data/persistence/persistence_managers.h"
#include "data/protocol/errors/protocol_error_detection.h"
#include "data/protocol/protocol_list_model.h"
#include "data/settings/application_settings.h"
#include "frame/data_managers.h"
#include "controllers/protocol/protocol_controller.h"
#include "readout/jobs/job_manager.h"
#include "controllers/readout/readout_controller.h"
#include "frame/readout_jobs_of.h"
#include "controllers/result/result_controller.h"
#include "simulated_readers.h"
#include "readout/plate_warning_service.h"

#include "foundation/data/database/database.h"
#include "foundation/data/registry/data_manager_registry.h"
#include "wait_for.h"

#include <QString>

#include <filesystem>
#include <memory>

namespace kivo::test {

struct ApplicationObjects {
    explicit ApplicationObjects(QString const& folder)
        : database(std::make_shared<osr::foundation::data::Database>(
              "kivo_db", osr::foundation::data::DatabaseModifier{"Kivo", "test"}, std::filesystem::path(folder.toStdString())))
    {
        // Connected in the body because both ends must exist by then. The controller is the
        // receiver, so Qt drops the connection when either object is destroyed.
        QObject::connect(job_manager.get(), &readout::JobManager::has_job_changed, protocol_controller.get(),
                         &controllers::protocol::ProtocolController::on_readout_jobs_changed);
    }
    // The error check is static and outlives the instance unless reset. The reset affects every
    // list model in the process, so an instance still alive beside this one loses its check too.
    ~ApplicationObjects() { data::protocol::ProtocolListModel::set_error_check(nullptr); }
    ApplicationObjects(ApplicationObjects const&) = delete;
    ApplicationObjects& operator=(ApplicationObjects const&) = delete;

    // The stored documents of both registries are listed.
    [[nodiscard]] bool loaded() const
    {
        // Both registries must be idle in the same check; a test looks at the result before it
        // relies on the lists.
        return kivo::test::wait_for([this] { return !protocol_registry->loading() && !assay_registry->loading(); }, 10000);
    }

    // The flag exists only to run a call at this point of the initialization: the comma operator
    // discards the call's result and yields true. It stands above `settings`, which is therefore
    // made after the clearing.
    bool settings_cleared = (start_with_empty_settings(), true);
    // Set before the registries get their managers, so that the check is in place for protocols
    // listed from then on.
    bool error_check_set = (data::protocol::ProtocolListModel::set_error_check(&data::protocol::has_protocol_errors), true);
    SimulatedReaders readers;
    std::shared_ptr<data::settings::ApplicationSettings> settings = std::make_shared<data::settings::ApplicationSettings>();
    // Made from the folder the constructor names, before everything below.
    std::shared_ptr<osr::foundation::data::Database> database;
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocol_registry =
        std::make_shared<osr::foundation::data::DataManagerRegistry>();
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> assay_registry =
        std::make_shared<osr::foundation::data::DataManagerRegistry>();
    // The comma operator runs the registration first, so the persistence manager is created over a
    // registry that already has its data managers. This one call fills both registries, which is
    // why `assay_files` has to come after it.
    std::shared_ptr<data::persistence::ProtocolPersistenceManager> protocol_files =
        (frame::register_data_managers(*protocol_registry, *assay_registry, database),
         data::persistence::create_protocol_persistence_manager(protocol_registry));
    std::shared_ptr<data::persistence::AssayPersistenceManager> assay_files =
        data::persistence::create_assay_persistence_manager(assay_registry);
    std::shared_ptr<data::assay::evaluation::AssayEvaluationCoordinator> evaluation_coordinator =
        std::make_shared<data::assay::evaluation::AssayEvaluationCoordinator>(&data::assay::evaluation::factory::make_evaluation_graph);
    std::shared_ptr<readout::PlateWarningService> plate_warnings =
        std::make_shared<readout::PlateWarningService>(readers.manager);
    // Shares the evaluation coordinator with the result controller below, so both work with the
    // same instance.
    std::shared_ptr<readout::JobManager> job_manager =
        std::make_shared<readout::JobManager>(assay_registry, plate_warnings, evaluation_coordinator);
    // Takes the settings as a plain pointer that keeps nothing alive; `settings` is declared
    // earlier and so is released later.
    std::shared_ptr<controllers::protocol::ProtocolController> protocol_controller =
        std::make_shared<controllers::protocol::ProtocolController>(readers.manager, protocol_registry, assay_registry,
                                                                    frame::readout_jobs_of(job_manager), protocol_files,
                                                                    settings.get());
    std::shared_ptr<controllers::readout::ReadoutController> readout_controller =
        std::make_shared<controllers::readout::ReadoutController>(readers.manager, protocol_registry, job_manager);
    std::shared_ptr<controllers::result::ResultController> result_controller =
        std::make_shared<controllers::result::ResultController>(assay_registry, settings, assay_files,
                                                                evaluation_coordinator);
};

} // namespace kivo::test
