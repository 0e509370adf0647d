// The views of "Ostrel.App" in Qt Quick Test, offscreen, with the real controllers over a
// temporary database and simulated readers; `bench` lets a test plug readers in and out.

#include "controllers/app_controller.h"
#include "data/assay/evaluation/assay_evaluation_coordinator.h"
#include "data/assay/evaluation/factory/evaluation_graph_factory.h"
#include "data/persistence/persistence_managers.h"
#include "data/protocol/errors/protocol_error_detection.h"
#include "data/protocol/zorvane/zorvane_protocol_manager.h"
#include "data/protocol/protocol_list_model.h"
#include "data/settings/application_settings.h"
#include "frame/data_managers.h"
#include "frame/deletion_notices.h"
#include "full_documents.h"
#include "incubation_slices.h"
#include "loop_warnings.h"
#include "plate_warning_clock.h"
#include "controllers/home_controller.h"
#include "private_folders.h"
#include "controllers/protocol/protocol_controller.h"
#include "frame/plate_pictures.h"
#include "frame/reader_registration.h"
#include "readout/jobs/job_manager.h"
#include "controllers/readout/readout_controller.h"
#include "frame/readout_jobs_of.h"
#include "controllers/result/result_controller.h"
#include "planted_faults.h"
#include "quick_tests.h"
#include "result_readouts.h"
#include "running_animations.h"
#include "stored_protocols.h"
#include "test_bench.h"
#include "test_outcome.h"
#include "scene_watch.h"
#include "frame/translation.h"
#include "update/software_update_handler.h"
#include "readout/plate_warning_service.h"
#include "utility/udev_rules.h"

#include "devices/device.h"
#include "devices/devices.h"
#include "foundation/stacks/stack_printer.h"
#include "foundation/data/database/database.h"
#include "foundation/data/module/password_strength.h"
#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/device/device_manager.h"
#include "foundation/device/register_qml_types.h"
#include "foundation/logging/manager.h"
#include "foundation/util/data_location.h"
#include "foundation/plot/register_qml_types.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtQml/qqml.h>
#include <QtQml/qqmlextensionplugin.h>

#include <chrono>
#include <memory>

using controllers::AppController;
using controllers::HomeController;
using controllers::protocol::ProtocolController;
using controllers::readout::ReadoutController;
using controllers::result::ResultController;
using frame::follow_locale_change;
using frame::install_translation;
using frame::readout_jobs_of;
using frame::register_data_managers;
using frame::register_readers;

// Refers to the plugin classes of the statically linked modules, so that the linker keeps them; a
// static plugin that nothing refers to can be dropped, and its import then fails at run time.
Q_IMPORT_QML_PLUGIN(Ostrel_AppPlugin)
Q_IMPORT_QML_PLUGIN(Ostrel_HighlightPlugin)
Q_IMPORT_QML_PLUGIN(Ostrel_Highlight_FrostedGlassPlugin)

namespace {

// How long a simulated reader may take with its diagnostics report here: a reader that is told
// not to answer makes the card's timeout show within the test.
constexpr std::chrono::milliseconds diagnostics_timeout{300};

// What the pages and the tests work on. The members build on each other in their initialisers, so
// their order is the order of construction: the folder comes before the bench and the database
// that use its path, the bench before the device manager it hands out, the registries before the
// controllers. They are destroyed in reverse. The constructor's body runs once all of them exist
// and connects them.
struct Application {
    Application()
    {
        osr::devices::init();
        data::protocol::ProtocolListModel::set_error_check(&data::protocol::errors::has_protocol_errors);
        // Controllers that use the registries got them as shared pointers in their initialisers,
        // before this body runs, so the managers added here reach them too.
        register_data_managers(*protocol_registry, *assay_registry, database);
        // The application lists no Zorvane protocols; the setup pages are tested with them too.
        protocol_registry->emplace_manager<data::protocol::zorvane::ZorvaneProtocolManager>(database, "protocol", "zrv");
        protocol_controller->register_qml_instance();
        readout_controller->register_qml_instance();
        home_controller->register_qml_instance();
        udev_rules->register_qml_instance();
        app_controller->register_qml_instance();
        app_controller->follow_unsaved_changes(*protocol_registry, *assay_registry);
        result_controller->register_qml_instance();
        // Run on the protocols page starts readouts as in the application.
        QObject::connect(job_manager.get(), &readout::JobManager::has_job_changed, protocol_controller.get(),
                         &ProtocolController::on_readout_jobs_changed);
        frame::show_failed_deletions(*protocol_controller, *result_controller, *app_controller);
    }
    // The check is a static setting of the list model, so it would outlive this struct. This body
    // runs before the members go: the registries are torn down with no check in place.
    ~Application() { data::protocol::ProtocolListModel::set_error_check(nullptr); }

    // Before the file managers below, which take the models' file types from their records.
    bool readers_registered = (register_readers(), true);
    // Deletes its directory when it is destroyed. Declared above the bench and the database, so
    // that this struct lets go of them first.
    QTemporaryDir folder;
    // Warnings and errors only on the console, so that a failing test's report, which CI shows
    // cut in the middle, is short enough to keep the failure in sight.
    osr::foundation::logging::Manager logging{osr::foundation::util::data_location("Ostrel/Kivo"), "Ostrel/Kivo",
                                              spdlog::level::warn};
    std::shared_ptr<data::settings::ApplicationSettings> settings =
        std::make_shared<data::settings::ApplicationSettings>();
    std::shared_ptr<kivo::test::TestBench> bench = std::make_shared<kivo::test::TestBench>(folder.path());
    std::shared_ptr<osr::foundation::device::DeviceManager> device_manager = bench->device_manager();
    std::shared_ptr<osr::foundation::data::Database> database = std::make_shared<osr::foundation::data::Database>(
        "kivo_db", osr::foundation::data::DatabaseModifier{"Kivo", "test"},
        std::filesystem::path(folder.path().toStdString()));
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocol_registry =
        std::make_shared<osr::foundation::data::DataManagerRegistry>();
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> assay_registry =
        std::make_shared<osr::foundation::data::DataManagerRegistry>();
    std::shared_ptr<data::persistence::ProtocolPersistenceManager> protocol_files =
        data::persistence::create_protocol_persistence_manager(protocol_registry);
    std::shared_ptr<data::assay::evaluation::AssayEvaluationCoordinator> evaluation_coordinator =
        std::make_shared<data::assay::evaluation::AssayEvaluationCoordinator>(&data::assay::evaluation::factory::make_evaluation_graph);
    // One service for the job manager, which runs the readouts, and for the clock below, which
    // looks for running delays; with separate services the clock would ask one that takes no part
    // in the readouts.
    std::shared_ptr<readout::PlateWarningService> plate_warnings =
        std::make_shared<readout::PlateWarningService>(device_manager);
    std::shared_ptr<readout::JobManager> job_manager =
        std::make_shared<readout::JobManager>(assay_registry, plate_warnings, evaluation_coordinator);
    // Gets the settings as a plain pointer, without a share in them, so they have to stay declared
    // above: members are destroyed from the last to the first, and the controller then goes before
    // the settings.
    std::shared_ptr<ProtocolController> protocol_controller = std::make_shared<ProtocolController>(
        device_manager, protocol_registry, assay_registry, readout_jobs_of(job_manager), protocol_files, settings.get());
    std::shared_ptr<ReadoutController> readout_controller =
        std::make_shared<ReadoutController>(device_manager, protocol_registry, job_manager);
    std::shared_ptr<HomeController> home_controller = std::make_shared<HomeController>(
        device_manager, std::make_shared<update::SoftwareUpdateHandler>(), logging, settings, diagnostics_timeout);
    std::shared_ptr<utility::UdevRules> udev_rules = std::make_shared<utility::UdevRules>();
    std::shared_ptr<AppController> app_controller =
        std::make_shared<AppController>(database, device_manager, settings, udev_rules);
    std::shared_ptr<kivo::test::PlateWarningClock> plate_warning_clock =
        std::make_shared<kivo::test::PlateWarningClock>(device_manager, plate_warnings, app_controller);
    // The path repeats the folder and the name, kivo_db, of the database member above; whoever
    // renames the database has to change it here too.
    std::shared_ptr<kivo::test::StoredProtocols> stored_protocols =
        std::make_shared<kivo::test::StoredProtocols>(
            protocol_registry, database,
            std::filesystem::path(folder.path().toStdString()) / "kivo_db.cblite2" / "db.sqlite3");
    std::shared_ptr<ResultController> result_controller =
        std::make_shared<ResultController>(assay_registry, settings,
                                           data::persistence::create_assay_persistence_manager(assay_registry),
                                           evaluation_coordinator);
    std::shared_ptr<kivo::test::FullDocuments> full_documents =
        std::make_shared<kivo::test::FullDocuments>(protocol_registry, assay_registry, database);
    // Works on the same simulated bench and the same readout controller as the pages, so a run
    // made for a test is the readout page's current run too.
    std::shared_ptr<kivo::test::ResultReadouts> result_readouts =
        std::make_shared<kivo::test::ResultReadouts>(bench->bench(), protocol_registry, readout_controller);
    kivo::test::PlantedFaults planted_faults;
};

} // namespace

// The pages run as in the application: Material style, the modules compiled in under qrc:/qt/qml,
// English texts and numbers.
class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    // Called by Qt Quick Test once the QApplication exists and before there is a QML engine, which
    // makes it the place for what must be set before the first page loads.
    void applicationAvailable()
    {
        // QSettings without arguments finds its store by these names, so they come before the
        // clear below and before the settings object in Application.
        QCoreApplication::setOrganizationName(QStringLiteral("Ostrel"));
        QCoreApplication::setApplicationName(QStringLiteral("Kivo"));
        QCoreApplication::setApplicationVersion(QStringLiteral("2026.9.3"));
        // Starts from an empty store, so that no value left from before decides what the pages
        // show.
        QSettings().clear();
        // The style has to be chosen before the first import of Qt Quick Controls; it cannot be
        // changed after that.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        install_translation(translator_, QLocale(QStringLiteral("en_US")));
        osr::devices::register_qml_types();
        osr::foundation::device::register_qml_types();
        osr::foundation::plot::register_qml_types();
        application_ = std::make_unique<Application>();
    }

    // Called when the engine exists and before a test file is loaded into it. Context properties
    // take no ownership: the objects set here stay with this Setup and its Application and must
    // outlive the engine's use of them, which is why main releases the application after the run.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        kivo::test::fail_on_loop_warnings(*engine);
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        frame::add_plate_pictures(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("bench"), application_->bench.get());
        engine->rootContext()->setContextProperty(QStringLiteral("storedProtocols"), application_->stored_protocols.get());
        engine->rootContext()->setContextProperty(QStringLiteral("resultReadouts"), application_->result_readouts.get());
        engine->rootContext()->setContextProperty(QStringLiteral("fullDocuments"), application_->full_documents.get());
        engine->rootContext()->setContextProperty(QStringLiteral("plateWarnings"),
                                                  application_->plate_warning_clock.get());
        engine->rootContext()->setContextProperty(QStringLiteral("runningAnimations"), &running_animations_);
        engine->rootContext()->setContextProperty(QStringLiteral("sceneWatch"), &scene_watch_);
        engine->rootContext()->setContextProperty(QStringLiteral("plantedFaults"), &application_->planted_faults);
        // The reader models the application is built with, in the order it registers them.
        engine->rootContext()->setContextProperty(QStringLiteral("builtReaderModels"),
                                                  QString::fromLatin1(KIVO_READER_MODELS_BUILT).split(QLatin1Char(',')));
        engine->rootContext()->setContextProperty(QStringLiteral("incubation"), new kivo::test::IncubationSlices(*engine));
        // A language chosen in the window shows at once, as in the application.
        QObject::connect(application_->settings.get(), &data::settings::ApplicationSettings::locale_changed, engine,
                         [this, engine] { follow_locale_change(*application_->settings, translator_, *engine); });
    }

    // After the QML engine is gone: the controllers it showed go last.
    void release() { application_.reset(); }

private:
    // One translator for both uses: the English texts installed at the start and the change of
    // language that follows a new locale in the settings. Declared above the application, so it is
    // destroyed after it.
    QTranslator translator_;
    kivo::test::RunningAnimations running_animations_;
    kivo::test::SceneWatch scene_watch_;
    // Null until applicationAvailable has run; qmlEngineAvailable relies on it, and Qt Quick Test
    // calls the two in that order.
    std::unique_ptr<Application> application_;
};

int main(int argc, char** argv)
{
    // Comes first, so that a crash during the set-up below prints its stack too.
    osr::foundation::stacks::print_stack_on_fatal_signal();
    QTemporaryDir home;
    kivo::test::use_private_folders(home.path());
    // Read when the QApplication is constructed, so it has to be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    namespace module = osr::foundation::data::module;
    module::set_password_strength(module::PasswordStrength::minimum());
    QApplication application(argc, argv);
    Setup setup;
    // Qt Quick Test finds the slots of Setup by name through its meta-object, so a renamed slot
    // would no longer be called, without a compile error.
    auto const run = kivo::test::run_quick_tests(argc, argv, "app", &setup);
    // Torn down before the loop warnings are counted, so that one printed while the controllers go
    // can still enter the count, and while the QApplication is alive.
    setup.release();
    // Failed tests take precedence, and loop warnings outside tests count when there are none: 2
    // failures and 3 warnings give 2, while 0 failures and 3 warnings give 3.
    auto const failed = run.failed != 0 ? run.failed : kivo::test::loop_warnings_outside_tests();
    return kivo::test::test_exit_status(failed, run.skipped);
}

#include "quick_test_main.moc"
