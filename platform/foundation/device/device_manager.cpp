/*
 * Filters the readers a device source reports down to the configured types and hands the whole
 * remaining list to the model, which works out what came and went. The same poll runs when polling
 * starts, on each timer tick and when the source signals a change, so what one trigger misses the
 * next picks up. Readers that are filtered out are logged instead.
 */
#include "foundation/device/device_manager.h"

#include "devices/device.h"
#include "devices/device_source.h"
#include "foundation/device/device_model.h"
#include "foundation/logging/category.h"
#include "foundation/logging/logger.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <set>

namespace osr::foundation::device {

namespace detail {

struct DeviceManagerPrivate {
    DeviceManager::Configuration configuration;
    std::shared_ptr<osr::devices::DeviceSource> source;
    DeviceModel model;
    QTimer poll_timer;
    // Set once and not cleared again: a second start would connect to the source twice and poll
    // twice for each change.
    bool polling = false;
    // The readers of other types already told of, by type and serial.
    std::set<QString> unlisted;

    // The comparison is exact, case included; with an empty type list no reader passes.
    [[nodiscard]] bool configured(osr::devices::Device const& device) const
    {
        auto const type = device.deviceInfo().deviceType().toStdString();
        return std::ranges::find(configuration.device_types, type) != configuration.device_types.end();
    }

    void poll()
    {
        std::vector<std::shared_ptr<osr::devices::Device>> devices;
        for (auto const& device : source->attached()) {
            if (configured(*device))
                devices.push_back(device);
            else
                tell_unlisted(*device);
        }
        model.set_devices(devices);
    }

    // Once per reader: a reader that is attached but never appears (a simulated Zorvane, say)
    // would otherwise leave the user guessing why.
    void tell_unlisted(osr::devices::Device const& device)
    {
        auto const key = device.deviceInfo().deviceType() + QLatin1Char('/') + device.serial();
        // The insertion fails for a key already present, and keys are not dropped when a reader
        // leaves, so plugging it in again logs nothing.
        if (!unlisted.insert(key).second)
            return;
        std::string types;
        for (auto const& type : configuration.device_types)
            types += (types.empty() ? "" : ", ") + type;
        logging::detail::logger(log_c_foundation())
            ->info("The reader {} {} is not listed: its type {} is not among the listed types ({}).",
                   device.name().toStdString(), device.serial().toStdString(),
                   device.deviceInfo().deviceType().toStdString(), types);
    }
};

} // namespace detail

DeviceManager::DeviceManager(Configuration&& configuration) : d(std::make_unique<detail::DeviceManagerPrivate>())
{
    d->configuration = std::move(configuration);
    d->source = d->configuration.source ? d->configuration.source : osr::devices::system_source();
    // Zero or a negative setting becomes one second; a zero interval would make the timer fire on
    // every pass of the event loop.
    d->poll_timer.setInterval(std::chrono::seconds(std::max(1, d->configuration.poll_interval_seconds)));
    QObject::connect(&d->poll_timer, &QTimer::timeout, &d->model, [this] { d->poll(); });
}

DeviceManager::~DeviceManager() = default;

void DeviceManager::start_polling()
{
    if (d->polling)
        return;
    d->polling = true;
    logging::detail::logger(log_c_foundation())->info("Device manager starts polling.");
    // The model is the context object, so the connection ends with it even if the shared source
    // lives on.
    QObject::connect(d->source.get(), &osr::devices::DeviceSource::attached_changed, &d->model, [this] { d->poll(); });
    d->poll();
    d->poll_timer.start();
}

DeviceModel& DeviceManager::device_model()
{
    return d->model;
}

} // namespace osr::foundation::device
