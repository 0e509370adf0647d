// Once the protocol list is loaded, the driver makes a new protocol through the protocol
// controller, renames it once it is the current one, tells its id on the standard output and
// sends the process SIGTERM in the same turn of the event loop: the rename is still waiting to be
// stored when the shut-down begins.
// With KIVO_EXIT_DRIVER_KEEP_WINDOW set it instead sends SIGTERM once the list is loaded and keeps
// the window's thread from its event loop for a minute, as a page that takes that long to build
// would, after telling so on the standard output.

#include "data/protocol/base_protocol.h"
#include "controllers/protocol/protocol_controller.h"

#include <boost/uuid/uuid_io.hpp>

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

using controllers::protocol::ProtocolController;

namespace {

void keep_window_after_sigterm()
{
    std::raise(SIGTERM);
    std::printf("Exit driver: window kept from its loop\n");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::minutes(1));
}

// One move per tick: the new protocol becomes the current one a turn after it is made.
void step(QTimer& timer, bool& made)
{
    auto* controller = ProtocolController::create(nullptr, nullptr);
    if (controller == nullptr || controller->loading())
        return;
    if (qEnvironmentVariableIsSet("KIVO_EXIT_DRIVER_KEEP_WINDOW")) {
        timer.stop();
        keep_window_after_sigterm();
        return;
    }
    if (!made) {
        controller->create_protocol();
        made = true;
        return;
    }
    auto* protocol = controller->current_protocol();
    if (protocol == nullptr)
        return;
    timer.stop();
    protocol->set_name("Named just before the end");
    std::printf("Exit driver: renamed %s\n", boost::uuids::to_string(protocol->id()).c_str());
    std::fflush(stdout);
    std::raise(SIGTERM);
}

void install_driver()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, made = false]() mutable { step(*timer, made); });
    timer->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install_driver)
