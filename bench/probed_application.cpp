/*
 * Runs a bench against the real application in a child process with a temporary home. The parent
 * prepares that home, fills and checks its documents, then starts its own executable again with
 * one extra environment variable. That variable sends the child down the other branch of the same
 * entry point, where a probe is hooked into the application's start. The probe can wait here until
 * the protocols page is filled before it measures. The child's exit code becomes the bench's.
 */
#include "probed_application.h"

#include "controllers/protocol/protocol_controller.h"
#include "data/document_list/document_sort_filter_model.h"
#include "data/database/application_database.h"
#include "data/settings/application_settings.h"
#include "frame/data_managers.h"
#include "frame/reader_registration.h"
#include "frame/run_ui.h"
#include "log/identity.h"
#include "log/log_categories.h"

#include "foundation/logging/manager.h"
#include "foundation/util/data_location.h"

#include "private_folders.h"
#include "stored_documents.h"
#include "window_probe.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdio>

#include <string>

namespace kivo::bench {

namespace {

// How long a start may take to list the bench's protocols, far beyond a loaded machine's.
constexpr std::chrono::seconds list_cap{180};

} // namespace

// The names come first because Qt derives its default settings and data locations from them. Both
// registries start empty and are filled against the same database the caller receives.
ApplicationStore open_application_store(std::initializer_list<int> reader_types)
{
    QCoreApplication::setOrganizationName(QString::fromUtf8(identity::organisation));
    QCoreApplication::setApplicationName(QString::fromUtf8(identity::application));
    // The settings take only the types of the readers registered.
    frame::register_readers();
    data::settings::ApplicationSettings settings;
    for (auto const type : reader_types)
        settings.register_protocol_type(type);
    ApplicationStore store{
        .database = std::make_shared<osr::foundation::data::Database>(
            std::string(data::database::application_database_name),
            osr::foundation::data::DatabaseModifier{std::string(identity::application), std::string(identity::version)},
            data::database::DataFolder::application().directory()),
        .protocols = std::make_shared<osr::foundation::data::DataManagerRegistry>(),
        .assays = std::make_shared<osr::foundation::data::DataManagerRegistry>()};
    frame::register_data_managers(*store.protocols, *store.assays, store.database);
    return store;
}

int run_probed_application(char** argv, void (*probe)())
{
    // Qt runs the routine while the application object is constructed, so it must be registered
    // before run_ui.
    qAddPreRoutine(probe);
    osr::foundation::logging::Manager logging_manager(osr::foundation::util::data_location(identity::application_id),
                                                      identity::application_id);
    logging_manager.create_logger(&log_c_app, false);
    // An argument count of 1 hides the bench's own arguments from the application.
    return frame::run_ui(logging_manager, 1, argv);
}

// Needs an existing application object, which owns the timer.
void when_protocols_listed(int count, std::function<void(QQuickWindow*)> start)
{
    auto* poll = new QTimer(QCoreApplication::instance());
    auto const since = std::chrono::steady_clock::now();
    QObject::connect(poll, &QTimer::timeout, [poll, count, since, start = std::move(start)] {
        auto* window = kivo::test::main_window();
        auto* controller = controllers::protocol::ProtocolController::create(nullptr, nullptr);
        // The null checks must precede the calls on the controller, and a list still loading does
        // not count even if it has enough rows.
        if (!window || !kivo::test::find_item(QStringLiteral("protocolSelector")) || !controller
            || controller->loading() || controller->protocols()->rowCount() < count) {
            // A start that shows another page (the welcome page of a lab without readers) never
            // lists them: the set-up failed.
            if (std::chrono::steady_clock::now() - since > list_cap) {
                poll->stop();
                std::printf("the protocols page did not list %d protocols within %lld s: nothing measured\n", count,
                            static_cast<long long>(list_cap.count()));
                std::fflush(stdout);
                QCoreApplication::exit(1);
            }
            return;
        }
        // The timer is emitting this very call, so it is deleted later; stopping it keeps an event
        // loop inside start from calling start again.
        poll->deleteLater();
        poll->stop();
        start(window);
    });
    poll->start(10);
}

void use_private_home(QString const& home)
{
    kivo::test::use_private_folders(home);
    // A platform chosen by the caller is kept.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("KIVO_SIMULATED_READERS", "pelquin,miravex");
}

std::optional<int> run_child(char const* executable, std::vector<std::pair<QString, QString>> const& variables,
                             int limit_ms)
{
    QProcess child;
    auto environment = QProcessEnvironment::systemEnvironment();
    for (auto const& [name, value] : variables)
        environment.insert(name, value);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    child.start(QString::fromLocal8Bit(executable), {});
    // A failed start, a timeout and a crash all give nullopt; a normal exit with a non-zero code
    // is still returned as that code.
    if (!child.waitForFinished(limit_ms) || child.exitStatus() != QProcess::NormalExit) {
        child.kill();
        child.waitForFinished();
        return std::nullopt;
    }
    return child.exitCode();
}

int run_bench(int argc, char** argv, ChildBench const& bench)
{
    // Only the variable's presence counts, not its value.
    if (qEnvironmentVariableIsSet(bench.child_variable))
        return run_probed_application(argv, bench.probe);
    // Lives until the child has ended, since its destructor removes the folder.
    QTemporaryDir home;
    use_private_home(home.path());
    bench.fill(argc, argv);
    if (!holds_documents(home.path(), bench.seeded))
        return 1;
    auto variables = bench.variables;
    variables.emplace_back(QString::fromLatin1(bench.child_variable), QStringLiteral("1"));
    // A limit under 180,000 ms would end the child before list_cap lets it report an unfilled
    // page.
    auto const code = run_child(argv[0], variables, bench.limit_ms);
    if (!code)
        std::printf("the application did not finish: nothing measured\n");
    return code.value_or(1);
}

} // namespace kivo::bench
