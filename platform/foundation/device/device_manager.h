#pragma once

#include <memory>
#include <string>
#include <vector>

namespace osr::devices {
class DeviceSource;
}

namespace osr::foundation::device {

class DeviceModel;

namespace detail {
struct DeviceManagerPrivate;
}

// Finds the readers of the configured device types and lists them in its device model. Nothing
// is listed before `start_polling()`; from then on the manager follows the device source: at once
// when the source announces a change, and every poll interval. GUI thread only.
class DeviceManager {
public:
    struct Configuration {
        // Seconds between two polls of the device source.
        int poll_interval_seconds = 2;
        // The device-type ids to list ("com.ostrel.pelquin"); readers of other types are ignored.
        std::vector<std::string> device_types;
        // Where readers come from; empty: the machine's own (`osr::devices::system_source()`).
        std::shared_ptr<osr::devices::DeviceSource> source;
    };

    explicit DeviceManager(Configuration&& configuration);
    ~DeviceManager();
    DeviceManager(DeviceManager const&) = delete;
    DeviceManager& operator=(DeviceManager const&) = delete;

    void start_polling();
    DeviceModel& device_model();

private:
    std::unique_ptr<detail::DeviceManagerPrivate> d;
};

} // namespace osr::foundation::device
