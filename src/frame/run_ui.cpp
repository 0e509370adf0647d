#include "frame/run_ui.h"

#include "controllers/app_controller.h"
#include "data/assay/evaluation/assay_evaluation_coordinator.h"
#include "data/assay/evaluation/factory/evaluation_graph_factory.h"
#include "data/settings/application_settings.h"
#include "data/database/application_database.h"
#include "data/database/database_migration.h"
#include "data/database/integrity_check.h"
#include "data/persistence/default_protocols.h"
#include "data/persistence/persistence_managers.h"
#include "data/protocol/errors/protocol_error_detection.h"
#include "data/protocol/protocol_list_model.h"
#include "frame/data_managers.h"
#include "frame/exit_watch.h"
#include "controllers/home_controller.h"
#include "log/identity.h"
#include "frame/first_loads.h"
#include "frame/load_fonts.h"
#include "frame/migration_progress.h"
#include "log/log_categories.h"
#include "controllers/protocol/protocol_controller.h"
#include "readout/jobs/job_manager.h"
#include "controllers/readout/readout_controller.h"
#include "frame/reader_registration.h"
#include "frame/readout_jobs_of.h"
#include "controllers/result/result_controller.h"
#include "frame/startup_file.h"
#include "frame/translation.h"
#include "update/software_update_handler.h"
#include "utility/cli_parser.h"
#include "readout/plate_warning_service.h"
#include "readout/readout_readers.h"
#include "utility/udev_rules.h"
#include "utility/unix_signal_handler.h"
#include "frame/window_fit.h"

#include "devices/device.h"
#include "devices/devices.h"
#include "foundation/device/device_manager.h"
#include "foundation/device/device_model.h"
#include "foundation/device/firmware_update_cache.h"
#include "foundation/device/register_qml_types.h"
#include "foundation/data/database/database.h"
#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/plot/register_qml_types.h"
#include "foundation/logging/logger.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QScopeGuard>
#include <QThreadPool>
#include <QTranslator>
#include <QWindow>
#include <QtQml/qqml.h>
#include <QtQml/qqmlextensionplugin.h>

#include <cstddef>
#include <filesystem>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(Ostrel_HighlightPlugin)
Q_IMPORT_QML_PLUGIN(Ostrel_Highlight_FrostedGlassPlugin)

namespace frame {

namespace {

using controllers::AppController;
using controllers::AppNotification;
using controllers::HomeController;
using controllers::protocol::ProtocolController;
using controllers::readout::ReadoutController;
using controllers::result::ResultController;

QString const main_qml = QStringLiteral("qrc:/qt/qml/Ostrel/App/Main.qml");

void set_identity()
{
    QApplication::setApplicationName(QString::fromUtf8(identity::application));
    QApplication::setOrganizationName(QString::fromUtf8(identity::organisation));
    QApplication::setApplicationVersion(QString::fromUtf8(identity::version));
}

void on_sigterm()
{
    app_log()->info("Received SIGTERM, shutting down gracefully.");
    QCoreApplication::quit();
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

template <class T>
std::shared_ptr<T> published(std::shared_ptr<T> singleton)
{
    singleton->register_qml_instance();
    return singleton;
}

// The application shows the warnings the service asks for and tells it of the user's dismissals.
void connect_plate_warnings(readout::PlateWarningService& service, AppController& app)
{
    using readout::PlateWarningService;
    QObject::connect(&service, &PlateWarningService::notification_requested, &app, &AppController::add_warning);
    QObject::connect(&service, &PlateWarningService::notification_close_requested, &app,
                     [&app](QString const& id) { app.close_notification_by_id(id, false); });
    QObject::connect(&app, &AppController::notification_closed_by_id, &service,
                     &PlateWarningService::on_notification_dismissed);
}

// The user is told once that the run started with a new database, and where the damaged one is.
AppNotification damaged_database_notification(std::filesystem::path const& kept_at)
{
    AppNotification notification;
    //% "Kivo's database was damaged. Kivo started a new one."
    notification.message = qtTrId("database-damaged-set-aside");
    //% "The damaged database is kept unchanged in %1."
    notification.extended_message = qtTrId("database-damaged-kept-at").arg(QString::fromStdString(kept_at.string()));
    notification.type = AppNotification::Type::Warning;
    return notification;
}

// Found by the check of every page while the application runs: the documents the lists could
// read are listed, and the user can keep what they need before the next start moves the database
// aside. Those that lie on damaged pages are counted; the log names them.
AppNotification damage_found_notification(std::size_t left_out)
{
    AppNotification notification;
    //% "Kivo found damage in its database. Changes are no longer saved."
    notification.message = qtTrId("database-damage-found");
    //% "Export the documents you need, then quit Kivo: at its next start it keeps the damaged database unchanged and starts a new one."
    notification.extended_message = qtTrId("database-damage-found-detail");
    if (left_out > 0)
        notification.extended_message.prepend(
            //% "%1 documents lie on damaged pages and could not be read: they are not listed, and the log names them."
            qtTrId("database-damage-documents-left-out").arg(left_out) + QLatin1Char(' '));
    notification.type = AppNotification::Type::Error;
    return notification;
}

// The documents the lists' reads left out for damage, in every collection.
std::size_t documents_left_out(osr::foundation::data::Database const& database)
{
    std::size_t count = 0;
    for (auto const& met : database.damage_met())
        count += met.left_out.size();
    return count;
}

// Nothing more is written into a database found damaged: what waits is not saved, and the next
// start moves the database aside as it is.
void on_pages_checked(osr::foundation::data::DatabaseCheckResult const& result, osr::foundation::data::Database const& database,
                      osr::foundation::data::DataManagerRegistry const& protocols,
                      osr::foundation::data::DataManagerRegistry const& assays, AppController& app)
{
    if (result.state != osr::foundation::data::DatabaseCheck::Damaged)
        return;
    protocols.hold_writes();
    assays.hold_writes();
    app.add_notification(damage_found_notification(documents_left_out(database)));
}

// The check of every page reads the whole database: it starts once the lists are loaded, so that
// it shares neither the start nor the loads' reading.
void check_pages_once_loaded(osr::foundation::data::DataManagerRegistry& protocols,
                             osr::foundation::data::DataManagerRegistry& assays, data::database::IntegrityCheck& check)
{
    auto const start_once_loaded = [&protocols, &assays, &check] {
        if (!protocols.loading() && !assays.loading())
            check.start();
    };
    for (auto* registry : {&protocols, &assays})
        QObject::connect(registry, &osr::foundation::data::DataManagerRegistry::loading_changed, &check,
                         start_once_loaded);
    start_once_loaded();
}

// The drivers of the readers the registered device models list, in the order they were registered.
std::vector<std::string> listed_drivers()
{
    std::vector<std::string> drivers;
    for (auto const* reader : readout::readout_readers())
        if (reader->listed_driver != nullptr)
            drivers.emplace_back(reader->listed_driver);
    return drivers;
}

} // namespace

// One local per object, in the order of creation: C++ destroys them in the reverse order when
// run_ui returns, which is the order shut-down releases them in (the application last). The QML
// engine is the one exception: it is made early, so that the interface's types load on its own
// thread while the rest starts, and it is released first, since its objects use the controllers.
// A later object is one line at its place below.
int run_ui(osr::foundation::logging::Manager& logging_manager, int argc, char** argv, LeaveProcess const& leave)
{
    qputenv("QSG_RENDER_LOOP", "basic");
    QApplication application(argc, argv);
    set_identity();
    // The application's fonts load beside the start below; the interface waits for them before it
    // lays out its first text.
    auto fonts = std::async(std::launch::async, [] { load_fonts(QStringLiteral(":/fonts")); });

    utility::UnixSignalHandler sigterm_handler;
    QObject::connect(&sigterm_handler, &utility::UnixSignalHandler::terminate_requested, &application, &on_sigterm);

    auto const settings = std::make_shared<data::settings::ApplicationSettings>();
    QLocale::setDefault(settings->locale());
    QTranslator translator;
    install_translation(translator, settings->locale());

    osr::devices::init();
    osr::devices::register_qml_types();
    osr::foundation::device::register_qml_types();
    osr::foundation::plot::register_qml_types();
    std::optional<QQmlApplicationEngine> engine;
    engine.emplace();
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Owned by the engine; its load continues on the engine's thread, and the load of the same
    // file below waits for what is left of it.
    new QQmlComponent(&*engine, QUrl(main_qml), QQmlComponent::Asynchronous, &*engine);
    // Before anything asks about a device model: the device manager lists the models' readers.
    register_readers();
    auto const device_manager = std::make_shared<osr::foundation::device::DeviceManager>(
        osr::foundation::device::DeviceManager::Configuration{2, listed_drivers(), {}});
    auto const opened = data::database::open_application_database(
        std::string(data::database::application_database_name),
        osr::foundation::data::DatabaseModifier{std::string(identity::application), std::string(identity::version)},
        data::database::application_database_directory());
    if (!opened) {
        std::cerr << opened.error() << '\n';
        return 1;
    }
    auto const& database = opened->database;
    // The count reads the whole index of the documents: on a lab's archive read cold it held the
    // window back by a quarter of a second.
    QThreadPool::globalInstance()->start([database] { database->print_stats(); });
    auto const protocol_registry = std::make_shared<osr::foundation::data::DataManagerRegistry>();
    auto const assay_registry = std::make_shared<osr::foundation::data::DataManagerRegistry>();
    data::protocol::ProtocolListModel::set_error_check(&data::protocol::errors::has_protocol_errors);
    register_data_managers(*protocol_registry, *assay_registry, database);
    // Until the window's first frame is out: see start_first_loads_after_first_frame below.
    protocol_registry->defer_first_loads();
    assay_registry->defer_first_loads();
    auto const protocol_files = data::persistence::create_protocol_persistence_manager(protocol_registry);
    auto const assay_files = data::persistence::create_assay_persistence_manager(assay_registry);
    // The readout's job manager and the result controller ask it for evaluations.
    auto const evaluation_coordinator =
        std::make_shared<data::assay::evaluation::AssayEvaluationCoordinator>(&data::assay::evaluation::factory::make_evaluation_graph);
    // The plate workflows report their measuring to it; the application shows its warnings.
    auto const plate_warnings = std::make_shared<readout::PlateWarningService>(device_manager);
    auto const job_manager =
        std::make_shared<readout::JobManager>(assay_registry, plate_warnings, evaluation_coordinator);
    auto const update_handler = std::make_shared<update::SoftwareUpdateHandler>();

    auto const protocol_controller = published(std::make_shared<ProtocolController>(
        device_manager, protocol_registry, assay_registry, readout_jobs_of(job_manager), protocol_files, settings.get()));
    QObject::connect(job_manager.get(), &readout::JobManager::has_job_changed, protocol_controller.get(),
                     &ProtocolController::on_readout_jobs_changed);
    auto const readout_controller =
        published(std::make_shared<ReadoutController>(device_manager, protocol_registry, job_manager));
    auto const result_controller = published(
        std::make_shared<ResultController>(assay_registry, settings, assay_files, evaluation_coordinator));
    auto const home_controller =
        published(std::make_shared<HomeController>(device_manager, update_handler, logging_manager, settings));
    auto const udev_rules = published(std::make_shared<utility::UdevRules>());
    auto const app_controller =
        published(std::make_shared<AppController>(database, device_manager, settings, udev_rules));
    connect_plate_warnings(*plate_warnings, *app_controller);
    if (!opened->damaged_kept_at.empty())
        app_controller->add_notification(damaged_database_notification(opened->damaged_kept_at));
    app_controller->follow_unsaved_changes(*protocol_registry, *assay_registry);
    data::database::IntegrityCheck integrity_check(
        std::string(data::database::application_database_name), data::database::application_database_directory(),
        [&database = *database, &protocols = *protocol_registry, &assays = *assay_registry,
         &app = *app_controller](auto const& result) { on_pages_checked(result, database, protocols, assays, app); });
    check_pages_once_loaded(*protocol_registry, *assay_registry, integrity_check);

    auto const engine_goes_first = qScopeGuard([&engine] { engine.reset(); });

    utility::CLIParser const command_line(application);
    if (auto const code = command_line.exit_code())
        return *code;
    data::database::legacy_plq_db_migration(&application, migration_progress(app_controller), database,
                                            std::string(identity::organisation));
    data::database::import_database_from_path(&application, migration_progress(app_controller), database,
                                              command_line.import_database_arg());

    fonts.get();
    register_reader_font_family();
    QObject::connect(&*engine, &QQmlApplicationEngine::objectCreated, &application, &on_root_object_created,
                     Qt::QueuedConnection);
    engine->load(QUrl(main_qml));
    start_first_loads_after_first_frame(engine->rootObjects().value(0), {protocol_registry.get(), assay_registry.get()});
    QObject::connect(settings.get(), &data::settings::ApplicationSettings::locale_changed, &*engine,
                     [&stored = *settings, &translator, &qml = *engine] { follow_locale_change(stored, translator, qml); });

    data::persistence::import_protocols_from_directory(data::persistence::bundled_default_protocols_directory(),
                                                       *protocol_files, data::persistence::ImportMode::KeepId);
    device_manager->start_polling();
    load_from_argument(command_line, *protocol_controller, *result_controller, *app_controller);
    if (settings->auto_update()) {
        update_handler->refresh(true);
        device_manager->device_model().firmware_update_cache().refresh_infos();
    }

    // A process that leaves answers SIGTERM also while the window is kept from its loop.
    std::optional<ExitWatch> exit_watch;
    if (leave)
        exit_watch.emplace(sigterm_handler, ExitWatch::Leaving{
            .changes_noted = [&] { return protocol_registry->changes_noted() || assay_registry->changes_noted(); },
            // The database stays open: the window's thread may still read it, and what was written
            // is committed.
            .finish_queued_writes = [&] {
                protocol_registry->finish_queued_writes();
                assay_registry->finish_queued_writes();
            },
            .leave = [&] { leave(0); }});
    auto const code = QApplication::exec();
    if (exit_watch)
        exit_watch->loop_ended();
    if (app_controller->changes_not_saved())
        app_log()->error("Kivo ends with changes of documents that could not be saved");
    if (leave) {
        job_manager->end_jobs();
        integrity_check.stop();
        protocol_registry->finish_writes();
        assay_registry->finish_writes();
        database->close();
        leave(code);
    }
    // The managers store what waits as they go; the documents they hold are the exit's to free.
    protocol_registry->leave_documents_to_exit();
    assay_registry->leave_documents_to_exit();
    return code;
}

} // namespace frame
