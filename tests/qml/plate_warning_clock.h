#pragma once

#include <QObject>

#include <memory>

namespace controllers {
class AppController;
}
namespace osr::foundation::device {
class DeviceManager;
}
namespace readout {
class PlateWarningService;
}

namespace kivo::test {

// The plate-removal warnings for the QML tests: shown in the window as start-up shows them once a
// test asks for it (a warning 30 s after another test's readout would cover that test's page), and
// the 30 s after a readout, which a test does not wait through.
class PlateWarningClock : public QObject {
    Q_OBJECT

public:
    PlateWarningClock(std::shared_ptr<osr::foundation::device::DeviceManager> devices,
                      std::shared_ptr<readout::PlateWarningService> service,
                      std::shared_ptr<controllers::AppController> app);

    // The service's warnings show in the window from now on; later calls do nothing.
    Q_INVOKABLE void show_in_window();
    // Whether the delay of a listed reader runs.
    Q_INVOKABLE [[nodiscard]] bool waiting() const;
    // Every running delay is over now.
    Q_INVOKABLE void pass_delay() const;

private:
    std::shared_ptr<osr::foundation::device::DeviceManager> devices_;
    std::shared_ptr<readout::PlateWarningService> service_;
    std::shared_ptr<controllers::AppController> app_;
    bool shown_ = false;
};

} // namespace kivo::test
