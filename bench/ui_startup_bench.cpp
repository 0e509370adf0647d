// Start-up and scrolling of the user interface over a large protocol store. Fills a private data
// folder with `count` stored protocols (10000 by default), then starts Kivo on it several times as
// the application starts (its own process, simulated readers) and reports:
//   - the time from the process start to the first frame of the workspace (the protocols page,
//     whose document list shows the stored protocols), and then to the first frame of the home page;
//   - the frame times while the protocols' document list is scrolled from top to bottom.
// Usage: bench_ui_startup [count]

#include "data/database/application_database.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"
#include "data/settings/application_settings.h"
#include "data_managers.h"
#include "identity.h"
#include "log_categories.h"
#include "private_folders.h"
#include "run_ui.h"
#include "window_probe.h"

#include "foundation/data/database/database.h"
#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/logging/manager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
#include <vector>

Q_IMPORT_QML_PLUGIN(Ostrel_AppPlugin)

namespace {

using kivo::test::find_item;
using kivo::test::main_window;

constexpr char const* child_variable = "KIVO_BENCH_UI_CHILD";

void set_identity()
{
    QCoreApplication::setOrganizationName(QString::fromUtf8(identity::organisation));
    QCoreApplication::setApplicationName(QString::fromUtf8(identity::application));
}

// Stores `count` protocols through the application's own data manager, and a known reader type,
// so the next start shows the workspace.
void fill_store(int count, int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    set_identity();
    data::settings::ApplicationSettings settings;
    settings.register_protocol_type(0);
    auto const database = std::make_shared<osr::foundation::data::Database>(
        std::string(data::database::application_database_name),
        osr::foundation::data::DatabaseModifier{std::string(identity::application), std::string(identity::version)},
        data::database::application_database_directory());
    auto const protocols = std::make_shared<osr::foundation::data::DataManagerRegistry>();
    auto const assays = std::make_shared<osr::foundation::data::DataManagerRegistry>();
    register_data_managers(*protocols, *assays, database);
    auto& list = protocols->manager<data::protocol::pelquin::PelquinProtocolManager>()->list_model();
    QElapsedTimer timer;
    timer.start();
    std::shared_ptr<data::protocol::pelquin::PelquinProtocol> last;
    for (int i = 0; i < count; ++i) {
        last = list.emplace(0);
        last->set_name(QStringLiteral("Protocol %1").arg(i, 5, 10, QLatin1Char('0')).toStdString());
        last->q_set_new(false);
    }
    // Waits for every write asked for before.
    if (last)
        protocols->manager<data::protocol::pelquin::PelquinProtocolManager>()->stored(last->id());
    std::printf("stored %d protocols in %.1f s\n", count, static_cast<double>(timer.elapsed()) / 1000.0);
}

// In the started application: reports the first frame of the workspace and of the home page,
// then, once the protocols are listed, scrolls the document list one step per frame and reports
// how long each frame took from the step to its presentation.
struct Probe {
    enum class Stage { FirstFrame, HomeFrame, WaitingForList, Scrolling } stage = Stage::FirstFrame;
    QElapsedTimer step_timer;
    std::vector<double> frame_ms;
};

void report_and_quit(Probe& probe)
{
    std::sort(probe.frame_ms.begin(), probe.frame_ms.end());
    auto const n = probe.frame_ms.size();
    auto const mean = n ? std::accumulate(probe.frame_ms.begin(), probe.frame_ms.end(), 0.0) / static_cast<double>(n) : 0.0;
    std::printf("scroll-frames %zu mean-ms %.2f p95-ms %.2f max-ms %.2f\n", n, mean,
                n ? probe.frame_ms[n * 95 / 100] : 0.0, n ? probe.frame_ms.back() : 0.0);
    std::fflush(stdout);
    QCoreApplication::quit();
}

void scroll_step(Probe& probe)
{
    auto* list = find_item(QStringLiteral("documentList"));
    auto const y = list->property("contentY").toReal();
    auto const end = list->property("contentHeight").toReal() - list->height();
    if (y >= end - 1) {
        report_and_quit(probe);
        return;
    }
    probe.step_timer.start();
    list->setProperty("contentY", std::min(end, y + 0.75 * list->height()));
}

// Scrolls once the list holds every stored protocol (it fills in the background).
void scroll_when_listed(std::shared_ptr<Probe> const& probe, int count)
{
    auto* list = find_item(QStringLiteral("documentList"));
    if (!list || list->property("count").toInt() < count) {
        QTimer::singleShot(100, [probe, count] { scroll_when_listed(probe, count); });
        return;
    }
    probe->stage = Probe::Stage::Scrolling;
    scroll_step(*probe);
}

void on_frame(std::shared_ptr<Probe> const& probe, QQuickWindow* window)
{
    switch (probe->stage) {
    case Probe::Stage::FirstFrame:
        std::printf("first-frame\n");
        std::fflush(stdout);
        probe->stage = Probe::Stage::HomeFrame;
        kivo::test::click(QStringLiteral("homeNavigationButton"));
        window->update();
        return;
    case Probe::Stage::HomeFrame:
        std::printf("home-frame\n");
        std::fflush(stdout);
        probe->stage = Probe::Stage::WaitingForList;
        kivo::test::click(QStringLiteral("navigationButton0"));
        scroll_when_listed(probe, qEnvironmentVariableIntValue("KIVO_BENCH_UI_COUNT"));
        return;
    case Probe::Stage::WaitingForList:
        return;
    case Probe::Stage::Scrolling:
        probe->frame_ms.push_back(static_cast<double>(probe->step_timer.nsecsElapsed()) / 1e6);
        QTimer::singleShot(0, window, [probe] { scroll_step(*probe); });
        return;
    }
}

void attach_probe()
{
    auto const probe = std::make_shared<Probe>();
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, [probe, poll] {
        auto* window = main_window();
        if (!window || !find_item(QStringLiteral("documentList")))
            return;
        poll->deleteLater();
        poll->stop();
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [probe, window] { on_frame(probe, window); });
        window->update();
    });
    poll->start(1);
}

int run_child(char** argv)
{
    qAddPreRoutine(&attach_probe);
    osr::foundation::logging::Manager logging_manager(identity::application_id);
    logging_manager.create_logger(&log_c_app, false);
    return run_ui(logging_manager, 1, argv);
}

// One start of the application: milliseconds from the process start to the lines it prints.
void time_one_start(QString const& program, int count)
{
    QProcess child;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(child_variable), QStringLiteral("1"));
    environment.insert(QStringLiteral("KIVO_BENCH_UI_COUNT"), QString::number(count));
    child.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    child.start(program, {});
    qint64 first = -1;
    qint64 home = -1;
    QByteArray pending;
    while (child.state() != QProcess::NotRunning || child.bytesAvailable() > 0) {
        child.waitForReadyRead(100);
        pending += child.readAllStandardOutput();
        while (pending.contains('\n')) {
            auto const end = pending.indexOf('\n');
            auto const line = pending.left(end);
            pending.remove(0, end + 1);
            if (line == "first-frame" && first < 0)
                first = timer.elapsed();
            else if (line == "home-frame" && home < 0)
                home = timer.elapsed();
            else if (line.startsWith("scroll-frames"))
                std::printf("  %s\n", line.constData());
        }
        if (timer.elapsed() > 120000) {
            child.kill();
            break;
        }
    }
    child.waitForFinished();
    std::printf("  start to first frame: %lld ms; to the home page's first frame: %lld ms\n",
                static_cast<long long>(first), static_cast<long long>(home));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(child_variable))
        return run_child(argv);
    auto const count = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir home;
    for (auto const& [variable, path] : kivo::test::make_private_folders(home.path()))
        qputenv(variable.toLatin1().constData(), path.toUtf8());
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("KIVO_SIMULATED_READERS", "pelquin,miravex");
    fill_store(count, argc, argv);
    for (int run = 1; run <= 3; ++run) {
        std::printf("run %d with %d stored protocols:\n", run, count);
        time_one_start(QString::fromLocal8Bit(argv[0]), count);
    }
    return 0;
}
