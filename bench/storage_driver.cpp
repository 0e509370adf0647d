// Linked into a copy of the application (the same main and start-up) for bench_storage_faults:
// once the protocol list has loaded, the driver edits protocols as a user's burst would, through
// the documents in the list, and tells on the standard output what it did. KIVO_STORAGE_DRIVER
// says what:
//   "queue:<n>"          edit the first n listed protocols at once, then print "queued <n>"
//   "burst:<interval>"   edit the listed protocols in turn, one every <interval> ms, and print
//                        "edit <seq> <monotonic us> <id>" once each edit is accepted
//   "import"             wait until the result file named on the command line is open (the
//                        current result) or refused (a notification naming it), or without a file until the
//                        protocol list has loaded, print "settled <ms since the process started>
//                        <longest gap between two 5 ms ticks in ms> <opened|refused|started>" and
//                        quit: how long a file takes in the application and how long the window
//                        stood still meanwhile
//   anything else        print "loaded <count>" once the list has loaded
// Each edit sets the protocol's description to "driver edit <seq>".

#include "data/document_list/document_sort_filter_model.h"
#include "data/protocol/base_protocol.h"
#include "data/protocol/protocol_list_model.h"
#include "controllers/app_controller.h"
#include "controllers/protocol/protocol_controller.h"
#include "controllers/result/result_controller.h"

#include <boost/uuid/uuid_io.hpp>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

using controllers::AppController;
using controllers::AppNotification;
using controllers::protocol::ProtocolController;
using controllers::result::ResultController;

namespace {

long long monotonic_us()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

data::protocol::BaseProtocol* protocol_at(QAbstractItemModel& list, int row)
{
    auto const value = list.data(list.index(row, 0), data::protocol::ProtocolListModel::ProtocolRole);
    return qobject_cast<data::protocol::BaseProtocol*>(value.value<QObject*>());
}

// When the process started, on the monotonic clock: field 22 of /proc/self/stat, in clock ticks.
long long process_start_us()
{
    std::ifstream stat("/proc/self/stat");
    std::string const text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    auto rest = text.substr(text.rfind(')') + 2);
    for (int field = 3; field < 22; ++field)
        rest = rest.substr(rest.find(' ') + 1);
    return std::stoll(rest) * 1'000'000 / ::sysconf(_SC_CLK_TCK);
}

void edit(data::protocol::BaseProtocol& protocol, long long seq)
{
    protocol.set_description("driver edit " + std::to_string(seq));
}

struct Driver {
    QString mode = qEnvironmentVariable("KIVO_STORAGE_DRIVER");
    bool started = false;
    long long seq = 0;

    long long last_tick_us = 0;
    long long longest_gap_us = 0;

    // The import mode: every tick notes the gap since the last one, until the file settled.
    void import_tick()
    {
        auto const now = monotonic_us();
        if (last_tick_us != 0)
            longest_gap_us = std::max(longest_gap_us, now - last_tick_us);
        last_tick_us = now;
        auto* results = ResultController::create(nullptr, nullptr);
        auto* protocols = ProtocolController::create(nullptr, nullptr);
        auto* app = AppController::create(nullptr, nullptr);
        if (results == nullptr || protocols == nullptr || app == nullptr)
            return;
        bool const named = QCoreApplication::arguments().size() > 1;
        bool const opened = results->current_assay() != nullptr;
        auto const notices = app->notifications();
        bool const refused = named && std::ranges::any_of(notices, [](AppNotification const& notice) {
            return notice.message.contains(QFileInfo(QCoreApplication::arguments().at(1)).fileName());
        });
        bool const started = !named && !protocols->loading();
        if (!opened && !refused && !started)
            return;
        std::printf("settled %lld %lld %s\n", (now - process_start_us()) / 1000, longest_gap_us / 1000,
                    opened ? "opened" : refused ? "refused" : "started");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    // Waits for the list, then acts: once, or on every tick of a burst.
    void tick(QTimer& timer)
    {
        if (mode == QStringLiteral("import")) {
            import_tick();
            return;
        }
        auto* controller = ProtocolController::create(nullptr, nullptr);
        if (controller == nullptr)
            return;
        auto& list = *controller->protocols();
        if (started) {
            if (mode.startsWith(QStringLiteral("burst:")))
                burst_step(list);
            return;
        }
        if (controller->loading() || list.rowCount() == 0)
            return;
        started = true;
        if (mode.startsWith(QStringLiteral("queue:"))) {
            auto const count = std::min(mode.mid(6).toInt(), list.rowCount());
            for (int row = 0; row < count; ++row)
                if (auto* protocol = protocol_at(list, row))
                    edit(*protocol, ++seq);
            std::printf("queued %d\n", count);
            timer.stop();
        } else if (mode.startsWith(QStringLiteral("burst:"))) {
            timer.setTimerType(Qt::PreciseTimer);
            timer.setInterval(mode.mid(6).toInt());
        } else {
            std::printf("loaded %d\n", list.rowCount());
            timer.stop();
        }
        std::fflush(stdout);
    }

    void burst_step(QAbstractItemModel& list)
    {
        auto* protocol = protocol_at(list, static_cast<int>(seq % list.rowCount()));
        if (protocol == nullptr)
            return;
        edit(*protocol, ++seq);
        std::printf("edit %lld %lld %s\n", seq, monotonic_us(), boost::uuids::to_string(protocol->id()).c_str());
        std::fflush(stdout);
    }
};

void install_driver()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(5);
    auto driver = std::make_shared<Driver>();
    QObject::connect(timer, &QTimer::timeout, timer, [driver, timer] { driver->tick(*timer); });
    timer->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install_driver)
