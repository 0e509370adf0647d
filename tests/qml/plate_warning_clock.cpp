/*
 * Lets QML tests decide when plate warnings show in the window and when the delay after a readout
 * is over. Which delays run is worked out afresh at each call: the device model is walked, the
 * service is asked for each reader's checker, and the checker's timer is looked up. Ending a delay
 * stops that timer and calls the checker's timeout handler directly, so no real time has to pass.
 */
#include "plate_warning_clock.h"

#include "frame/plate_warning_notices.h"
#include "readout/plate_warning_checker.h"
#include "readout/plate_warning_service.h"

#include "devices/device.h"
#include "foundation/device/device_manager.h"
#include "foundation/device/device_model.h"

#include <QTimer>

#include <utility>
#include <vector>

namespace kivo::test {

namespace {

using osr::foundation::device::DeviceManager;
using osr::foundation::device::DeviceModel;

// The warning delays that run, of the readers listed.
std::vector<std::pair<readout::PlateWarningChecker*, QTimer*>> running_delays(DeviceManager& devices,
                                                                            readout::PlateWarningService const& service)
{
    std::vector<std::pair<readout::PlateWarningChecker*, QTimer*>> running;
    auto const& model = devices.device_model();
    for (int row = 0; row < model.rowCount(); ++row) {
        auto const* device = model.data(model.index(row, 0), DeviceModel::DeviceRole).value<osr::devices::Device*>();
        auto* checker = device ? service.find_checker(readout::plate_warning_notification_id(*device)) : nullptr;
        // Found by object name, which must match the one the checker gives its timer; a checker
        // without such a child counts as not waiting.
        auto* delay = checker ? checker->findChild<QTimer*>(QStringLiteral("warning delay timer")) : nullptr;
        if (delay && delay->isActive())
            running.emplace_back(checker, delay);
    }
    return running;
}

} // namespace

PlateWarningClock::PlateWarningClock(std::shared_ptr<DeviceManager> devices,
                                     std::shared_ptr<readout::PlateWarningService> service,
                                     std::shared_ptr<controllers::AppController> app)
    : devices_(std::move(devices))
    , service_(std::move(service))
    , app_(std::move(app))
{
}

void PlateWarningClock::show_in_window()
{
    if (std::exchange(shown_, true))
        return;
    frame::show_plate_warnings(*service_, *app_);
}

bool PlateWarningClock::waiting() const
{
    return !running_delays(*devices_, *service_).empty();
}

void PlateWarningClock::pass_delay() const
{
    for (auto const& [checker, delay] : running_delays(*devices_, *service_)) {
        // Stopped before the handler is called by hand, so that the same delay does not time out a
        // second time.
        delay->stop();
        checker->handle_warning_delay_timeout();
    }
}

} // namespace kivo::test
