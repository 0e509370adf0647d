// Once start-up has published the readout controller and made a single-cuvette reader current,
// the driver starts the reader's default readout through the controller, reads two cuvettes, and
// tells on the standard output which result holds them. The readout then waits for its next
// cuvette until the test ends the application.

#include "data/assay/pelquin/pelquin_assay.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "readout/base_workflow.h"
#include "controllers/readout/readout_controller.h"

#include "devices/simulation/pelquin_reader.h"

#include <boost/uuid/uuid_io.hpp>

#include <QCoreApplication>
#include <QTimer>

#include <cstddef>
#include <cstdio>

using controllers::readout::ReadoutController;

namespace {

constexpr std::size_t cuvettes = 2;

struct Driver {
    // One small move per call, each once the one before has taken effect.
    void step()
    {
        auto* controller = ReadoutController::create(nullptr, nullptr);
        auto* reader = controller ? dynamic_cast<osr::devices::simulation::PelquinReader*>(controller->current_device())
                                  : nullptr;
        if (reader == nullptr || !reader->isOpen() || told)
            return;
        auto* workflow = controller->current_workflow();
        if (workflow == nullptr) {
            start(*controller);
            return;
        }
        auto const* assay = dynamic_cast<data::assay::pelquin::PelquinAssay const*>(workflow->assay_ptr());
        if (assay == nullptr || assay->measurement_count(0) < inserted)
            return;
        if (reader->is_inserted()) {
            reader->remove();
        } else if (inserted < cuvettes) {
            reader->insert();
            ++inserted;
        } else {
            std::printf("Readout driver: %zu readings in %s\n", inserted, boost::uuids::to_string(assay->id()).c_str());
            std::fflush(stdout);
            told = true;
        }
    }

    static void start(ReadoutController& controller)
    {
        controller.set_default_device_protocol();
        if (auto* protocol = qobject_cast<data::protocol::pelquin::PelquinProtocol*>(controller.current_protocol_ptr()))
            protocol->set_automatic_measurement(true);
        controller.start_workflow();
    }

    std::size_t inserted = 0;
    bool told = false;
};

void install_driver()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [driver = Driver{}]() mutable { driver.step(); });
    timer->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install_driver)
