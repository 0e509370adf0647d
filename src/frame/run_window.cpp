#include "frame/run_window.h"

#include "controllers/app_controller.h"
#include "controllers/home_controller.h"
#include "controllers/protocol/protocol_controller.h"
#include "controllers/readout/readout_controller.h"
#include "controllers/result/result_controller.h"
#include "data/assay/evaluation/assay_evaluation_coordinator.h"
#include "data/assay/evaluation/factory/evaluation_graph_factory.h"
#include "data/database/application_database.h"
#include "data/database/carry_notice.h"
#include "data/database/database_migration.h"
#include "data/database/integrity_check.h"
#include "data/persistence/default_protocols.h"
#include "data/persistence/persistence_managers.h"
#include "data/protocol/errors/protocol_error_detection.h"
#include "data/protocol/protocol_list_model.h"
#include "data/settings/application_settings.h"
#include "frame/data_managers.h"
#include "frame/database_damage.h"
#include "frame/database_import_notices.h"
#include "frame/deletion_notices.h"
#include "frame/exit_watch.h"
#include "frame/first_loads.h"
#include "frame/handed_over.h"
#include "frame/later_starts.h"
#include "frame/load_fonts.h"
#include "frame/migration_progress.h"
#include "frame/plate_pictures.h"
#include "frame/plate_warning_notices.h"
#include "frame/reader_registration.h"
#include "frame/readout_jobs_of.h"
#include "frame/start_frame.h"
#include "frame/startup_file.h"
#include "frame/translation.h"
#include "frame/window_fit.h"
#include "log/identity.h"
#include "log/log_categories.h"
#include "readout/jobs/job_manager.h"
#include "readout/plate_warning_service.h"
#include "readout/readout_kinds.h"
#include "update/software_update_handler.h"
#include "utility/cli_parser.h"
#include "utility/udev_rules.h"

#include "devices/device.h"
#include "devices/devices.h"
#include "foundation/data/database/database.h"
#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/device/device_manager.h"
#include "foundation/device/device_model.h"
#include "foundation/device/firmware_update_cache.h"
#include "foundation/device/register_qml_types.h"
#include "foundation/logging/logger.h"
#include "foundation/plot/register_qml_types.h"

#include <QApplication>
#include <QQmlComponent>
#include <QScopeGuard>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace frame {

namespace {

using controllers::AppController;
using controllers::HomeController;
using controllers::protocol::ProtocolController;
using controllers::readout::ReadoutController;
using controllers::result::ResultController;
using osr::foundation::data::Database;
using osr::foundation::data::DataManagerRegistry;
using osr::foundation::device::DeviceManager;

QString const main_qml = QStringLiteral("qrc:/qt/qml/Ostrel/App/Main.qml");

// The documents' two registries; every step that concerns the documents concerns both, protocols first.
struct Registries {
    std::shared_ptr<DataManagerRegistry> protocols = std::make_shared<DataManagerRegistry>();
    std::shared_ptr<DataManagerRegistry> assays = std::make_shared<DataManagerRegistry>();

    template <class Step>
    void each(Step const& step) const
    {
        std::invoke(step, *protocols);
        std::invoke(step, *assays);
    }
};

// The shared services below the controllers, in the order of their creation.
struct Services {
    std::shared_ptr<data::persistence::ProtocolPersistenceManager> protocol_files;
    std::shared_ptr<data::persistence::AssayPersistenceManager> assay_files;
    // The readout's job manager and the result controller ask it for evaluations.
    std::shared_ptr<data::assay::evaluation::AssayEvaluationCoordinator> evaluation_coordinator;
    // The plate workflows report their measuring to it; the application shows its warnings.
    std::shared_ptr<readout::PlateWarningService> plate_warnings;
    std::shared_ptr<readout::JobManager> job_manager;
    std::shared_ptr<update::SoftwareUpdateHandler> update_handler;
};

// The interface's singletons, in the order of their creation.
struct Controllers {
    std::shared_ptr<ProtocolController> protocol;
    std::shared_ptr<ReadoutController> readout;
    std::shared_ptr<ResultController> result;
    std::shared_ptr<HomeController> home;
    std::shared_ptr<utility::UdevRules> udev_rules;
    std::shared_ptr<AppController> app;
};

// Each registry with its data managers; the lists' first loads wait for the window's first frame
// (show_window).
Registries make_registries(std::shared_ptr<Database> const& database)
{
    Registries registries;
    data::protocol::ProtocolListModel::set_error_check(&data::protocol::errors::has_protocol_errors);
    register_data_managers(*registries.protocols, *registries.assays, database);
    registries.each(&DataManagerRegistry::defer_first_loads);
    return registries;
}

Services make_services(Registries const& registries, std::shared_ptr<DeviceManager> const& device_manager)
{
    Services services;
    services.protocol_files = data::persistence::create_protocol_persistence_manager(registries.protocols);
    services.assay_files = data::persistence::create_assay_persistence_manager(registries.assays);
    services.evaluation_coordinator = std::make_shared<data::assay::evaluation::AssayEvaluationCoordinator>(
        &data::assay::evaluation::factory::make_evaluation_graph);
    services.plate_warnings = std::make_shared<readout::PlateWarningService>(device_manager);
    services.job_manager = std::make_shared<readout::JobManager>(registries.assays, services.plate_warnings,
                                                                 services.evaluation_coordinator);
    services.update_handler = std::make_shared<update::SoftwareUpdateHandler>();
    return services;
}

template <class T>
std::shared_ptr<T> published(std::shared_ptr<T> singleton)
{
    singleton->register_qml_instance();
    return singleton;
}

// Each controller is published as the interface's singleton as soon as it is made.
Controllers publish_controllers(std::shared_ptr<DeviceManager> const& device_manager,
                                std::shared_ptr<Database> const& database, Registries const& registries,
                                Services const& services, std::shared_ptr<data::settings::ApplicationSettings> const& settings,
                                osr::foundation::logging::Manager& logging_manager)
{
    Controllers controllers;
    controllers.protocol = published(std::make_shared<ProtocolController>(
        device_manager, registries.protocols, registries.assays, readout_jobs_of(services.job_manager),
        services.protocol_files, settings.get()));
    controllers.readout =
        published(std::make_shared<ReadoutController>(device_manager, registries.protocols, services.job_manager));
    controllers.result = published(std::make_shared<ResultController>(registries.assays, settings, services.assay_files,
                                                                      services.evaluation_coordinator));
    controllers.home = published(
        std::make_shared<HomeController>(device_manager, services.update_handler, logging_manager, settings));
    controllers.udev_rules = published(std::make_shared<utility::UdevRules>());
    controllers.app =
        published(std::make_shared<AppController>(database, device_manager, settings, controllers.udev_rules));
    return controllers;
}

// What the controllers follow of the services and of the documents.
void connect_controllers(Controllers const& controllers, Services const& services, Registries const& registries)
{
    QObject::connect(services.job_manager.get(), &readout::JobManager::has_job_changed, controllers.protocol.get(),
                     &ProtocolController::on_readout_jobs_changed);
    show_plate_warnings(*services.plate_warnings, *controllers.app);
    show_failed_deletions(*controllers.protocol, *controllers.result, *controllers.app);
    controllers.app->follow_unsaved_changes(*registries.protocols, *registries.assays);
}

// The legacy single-cuvette database, then the database the command line names, whose import the
// window tells when it did not take the database whole.
void migrate_databases(QApplication& application, utility::CLIParser const& command_line,
                       std::shared_ptr<Database> const& database, data::database::DataFolder const& folder,
                       std::shared_ptr<AppController> const& app)
{
    data::database::legacy_plq_db_migration(&application, migration_progress(app), database,
                                            std::string(identity::organisation));
    data::database::import_database_from_path(&application, migration_progress(app), database, folder,
                                              command_line.import_database_arg(),
                                              show_import_failures(*app, command_line.import_database_arg()));
}

// The device library, and the types the interface names of it and of the foundation library.
void register_library_types()
{
    osr::devices::init();
    osr::devices::register_qml_types();
    osr::foundation::device::register_qml_types();
    osr::foundation::plot::register_qml_types();
}

// The window's types load on the engine's thread while the rest starts: the load of the same file
// in show_window waits for what is left of it. The component is the engine's.
void begin_window_load(QQmlApplicationEngine& engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    add_plate_pictures(engine);
    new QQmlComponent(&engine, QUrl(main_qml), QQmlComponent::Asynchronous, &engine);
}

// The drivers of the readers the registered device models list, in the order they were registered.
std::vector<std::string> listed_drivers()
{
    std::vector<std::string> drivers;
    for (auto const* kind : readout::readout_kinds())
        if (auto const* listed = kind->capabilities.find<readout::ListedReaders>())
            drivers.emplace_back(listed->driver);
    return drivers;
}

// The device manager lists the readers of the registered device models.
std::shared_ptr<DeviceManager> make_device_manager()
{
    return std::make_shared<DeviceManager>(DeviceManager::Configuration{2, listed_drivers(), {}});
}

// A root object that could not be created ends the event loop with -1. Qt 6.4 announces that
// failure also through QQmlApplicationEngine::objectCreationFailed; the null root of objectCreated
// tells the same and keeps both outcomes in one place. (The UI kit loads its icon font itself.)
void on_root_object_created(QObject* root, QUrl const& url)
{
    if (root == nullptr) {
        app_log()->error("The user interface could not be created from {}", url.toString().toStdString());
        QCoreApplication::exit(-1);
        return;
    }
    app_log()->info("User interface created from {}", url.toString().toStdString());
    if (auto* window = qobject_cast<QWindow*>(root))
        fit_to_screen(*window);
}

// Once the application's fonts are in: loads the window, whose first frame starts the lists'
// first loads.
void show_window(QQmlApplicationEngine& engine, QApplication const& application, std::future<void>& fonts,
                 Registries const& registries)
{
    fonts.get();
    register_reader_font_family();
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &application, &on_root_object_created,
                     Qt::QueuedConnection);
    engine.load(QUrl(main_qml));
    start_first_loads_after_first_frame(engine.rootObjects().value(0),
                                        {registries.protocols.get(), registries.assays.get()});
}

void follow_locale_changes(data::settings::ApplicationSettings const& settings, QTranslator& translator,
                           QQmlApplicationEngine& engine)
{
    QObject::connect(&settings, &data::settings::ApplicationSettings::locale_changed, &engine,
                     [&settings, &translator, &engine] { follow_locale_change(settings, translator, engine); });
}

void check_for_updates(data::settings::ApplicationSettings const& settings, update::SoftwareUpdateHandler& handler,
                       DeviceManager& device_manager)
{
    if (!settings.auto_update())
        return;
    handler.refresh(true);
    device_manager.device_model().firmware_update_cache().refresh_infos();
}

// How a process that leaves answers SIGTERM while the window is kept from its loop.
ExitWatch::Leaving leaving(Registries const& registries, LeaveProcess const& leave)
{
    return {
        .changes_noted = [&registries] { return registries.protocols->changes_noted() || registries.assays->changes_noted(); },
        // The database stays open: the window's thread may still read it, and what was written
        // is committed.
        .finish_queued_writes = [&registries] { registries.each(&DataManagerRegistry::finish_queued_writes); },
        .leave = [&leave] { leave(0); }};
}

// The readouts end and everything that waits is stored before the process leaves with `code`.
void leave_after_loop(int code, readout::JobManager& job_manager,
                                   data::database::IntegrityCheck& integrity_check, Registries const& registries,
                                   Database& database, LeaveProcess const& leave)
{
    job_manager.end_jobs();
    integrity_check.stop();
    registries.each(&DataManagerRegistry::finish_writes);
    database.close();
    leave(code);
}

} // namespace

std::future<void> load_fonts_aside()
{
    return std::async(std::launch::async, [] { load_fonts(QStringLiteral(":/fonts")); });
}

void begin_window(WindowBeginnings& beginnings)
{
    register_library_types();
    begin_window_load(beginnings.engine.emplace());
    beginnings.device_manager = make_device_manager();
}

// One local per step's objects, in the order of creation: C++ destroys them in the reverse order
// when run_window returns, before what the start made ahead of it.
int run_window(WindowStart const& start)
{
    auto& [application, logging_manager, command_line, frame, folder, later_starts, beginnings, opened, leave] = start;
    auto& engine = beginnings.engine;
    auto const& device_manager = beginnings.device_manager;
    auto const& database = opened.database;
    auto const& settings = frame.settings();

    auto const registries = make_registries(database);
    auto const services = make_services(registries, device_manager);
    auto const controllers =
        publish_controllers(device_manager, database, registries, services, settings, logging_manager);
    connect_controllers(controllers, services, registries);
    tell_database_set_aside(opened, *controllers.app, folder);
    auto const integrity_check =
        check_pages_once_loaded(folder, *database, *registries.protocols, *registries.assays, *controllers.app);
    auto const engine_goes_first = qScopeGuard([&engine] { engine.reset(); });

    migrate_databases(application, command_line, database, folder, controllers.app);

    show_window(*engine, application, beginnings.fonts, registries);
    follow_locale_changes(*settings, frame.translator(), *engine);

    data::persistence::import_protocols_from_directory(data::persistence::bundled_default_protocols_directory(),
                                                       *services.protocol_files, data::persistence::ImportMode::KeepId);
    device_manager->start_polling();
    load_from_argument(command_line, *controllers.protocol, *controllers.result, *controllers.app);
    later_starts.window_shown(
        [to = HandedOverTo{.engine = *engine,
                           .context = application,
                           .database = database,
                           .folder = folder,
                           .protocols = *controllers.protocol,
                           .results = *controllers.result,
                           .app = controllers.app}](StartRequest const& request, LaterStarts::Reply const& reply) {
            carry_out(request, to, reply);
        });
    check_for_updates(*settings, *services.update_handler, *device_manager);

    std::optional<ExitWatch> exit_watch;
    if (leave)
        exit_watch.emplace(frame.sigterm_handler(), leaving(registries, leave));
    auto const code = QApplication::exec();
    later_starts.close();
    if (exit_watch)
        exit_watch->loop_ended();
    // A run the user ended from the window showed what it told of a carry; one SIGTERM ended may
    // have ended before the user saw it.
    if (code == 0 && !frame.terminated())
        data::database::forget_carry_notice(folder);
    if (controllers.app->changes_not_saved())
        app_log()->error("Kivo ends with changes of documents that could not be saved");
    if (leave)
        leave_after_loop(code, *services.job_manager, *integrity_check, registries, *database, leave);
    // The managers store what waits as they go; the documents they hold are the exit's to free.
    registries.each(&DataManagerRegistry::leave_documents_to_exit);
    return code;
}

} // namespace frame
