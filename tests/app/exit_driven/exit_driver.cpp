// Once the protocol list is loaded, the driver makes a new protocol through the protocol
// controller, renames it once it is the current one, tells its id on the standard output and
// sends the process SIGTERM in the same turn of the event loop: the rename is still waiting to be
// stored when the shut-down begins.

#include "data/protocol/base_protocol.h"
#include "controllers/protocol/protocol_controller.h"

#include <boost/uuid/uuid_io.hpp>

#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>

using controllers::protocol::ProtocolController;

namespace {

// One move per tick: the new protocol becomes the current one a turn after it is made.
void step(QTimer& timer, bool& made)
{
    auto* controller = ProtocolController::create(nullptr, nullptr);
    if (controller == nullptr || controller->loading())
        return;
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
