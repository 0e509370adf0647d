#pragma once

#include "utility/qml_singleton.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>

#include <chrono>
#include <memory>

namespace data::settings {
class ApplicationSettings;
}
namespace device {
class TypedDeviceModel;
}
namespace osr::devices {
class Device;
}
namespace osr::foundation::device {
class DeviceManager;
}
namespace osr::foundation::logging {
class Manager;
}
namespace update {
class SoftwareUpdateHandler;
}

namespace controllers {

namespace detail {
struct HomeControllerPrivate;
}

// The home and welcome pages' controller: the connected readers, the application's version, the
// software update and the settings; the device models the welcome page offers; a reader's
// initialisation and diagnostics report; the log export. It remembers the protocol type of every
// reader that is connected, so the application offers that type's protocols from then on.
// Published to QML as the singleton "HomeController". GUI thread only.
class HomeController : public QObject, public utility::QmlSingleton<HomeController> {
    Q_OBJECT
    Q_MOC_INCLUDE("data/settings/application_settings.h")
    Q_MOC_INCLUDE("device/typed_device_model.h")
    Q_MOC_INCLUDE("devices/device.h")
    Q_MOC_INCLUDE("update/software_update_handler.h")
    Q_PROPERTY(device::TypedDeviceModel* devices READ devices_ptr CONSTANT FINAL)
    Q_PROPERTY(QString app_version READ app_version CONSTANT FINAL)
    Q_PROPERTY(update::SoftwareUpdateHandler* update_handler READ update_handler_ptr CONSTANT FINAL)
    Q_PROPERTY(data::settings::ApplicationSettings* settings READ settings_ptr CONSTANT FINAL)
    Q_PROPERTY(QVariantList welcome_device_options READ welcome_device_options CONSTANT FINAL)

public:
    // How long a reader may take to deliver its diagnostics report.
    static constexpr std::chrono::milliseconds default_diagnostics_timeout{120'000};

    HomeController(std::shared_ptr<osr::foundation::device::DeviceManager> device_manager,
                   std::shared_ptr<update::SoftwareUpdateHandler> update_handler,
                   osr::foundation::logging::Manager& logging_manager,
                   std::shared_ptr<data::settings::ApplicationSettings> settings,
                   std::chrono::milliseconds diagnostics_timeout = default_diagnostics_timeout);
    ~HomeController() override;

    [[nodiscard]] device::TypedDeviceModel* devices_ptr() const;
    [[nodiscard]] QString app_version() const;
    [[nodiscard]] update::SoftwareUpdateHandler* update_handler_ptr() const;
    [[nodiscard]] data::settings::ApplicationSettings* settings_ptr() const;
    // {"name", "protocolType"} of each reader model a user can start with.
    [[nodiscard]] QVariantList welcome_device_options() const;

    // Writes the reader's diagnostics report to the local file the URL names (".txt" appended
    // unless the name ends so). True when the file was opened and the diagnostics started; the
    // report is completed when the reader answers, and device_diagnostics_finished tells the
    // outcome. False, with the reason kept, otherwise.
    Q_INVOKABLE bool run_device_diagnostics(osr::devices::Device* device, QUrl const& url);
    // Why the last log export or diagnostics start failed, in the user's language; empty after a
    // success.
    Q_INVOKABLE QString last_file_error() const;
    // The proposed name of the log export: version, the last listed reader and the time.
    Q_INVOKABLE QString default_log_export_filename() const;

public Q_SLOTS:
    void highlight_device(osr::devices::Device* device);
    // Calibrates the reader again, answering its prompts until the calibration has executed.
    void reinitialize_device(osr::devices::Device* device);
    // Packs the logs and crash dumps into the local file the URL names (".zip" appended unless the
    // name ends so). False, with the reason kept, when no archive was written.
    bool export_log_file(QUrl const& url);

Q_SIGNALS:
    void device_highlight_requested(osr::devices::Device* device);
    // A diagnostics report is complete: true when the reader delivered it and the file holds it;
    // false when it reported a failure or did not answer in time (the file then ends with an
    // error block) or the file took no more, `reason` saying which in the user's language.
    void device_diagnostics_finished(osr::devices::Device* device, bool ok, QString const& reason);

private:
    std::unique_ptr<detail::HomeControllerPrivate> d_;
};

} // namespace controllers
