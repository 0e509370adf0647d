// Once the protocol list is loaded, the driver makes a new protocol through the protocol
// controller, renames it, tells its id on the standard output and sends the process SIGTERM in the
// same turn of the event loop: the rename is still waiting to be stored when the shut-down begins.

#include "data/protocol/base_protocol.h"
#include "protocol_controller.h"

#include <boost/uuid/uuid_io.hpp>

#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

void step(QTimer& timer)
{
    auto* controller = ProtocolController::create(nullptr, nullptr);
    if (controller == nullptr || controller->loading())
        return;
    timer.stop();
    controller->create_protocol();
    auto* protocol = controller->current_protocol();
    if (protocol == nullptr) {
        std::printf("Exit driver: no protocol was made\n");
        std::fflush(stdout);
        return;
    }
    protocol->set_name("Named just before the end");
    std::printf("Exit driver: renamed %s\n", boost::uuids::to_string(protocol->id()).c_str());
    std::fflush(stdout);
    std::raise(SIGTERM);
}

void install_driver()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] { step(*timer); });
    timer->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install_driver)
