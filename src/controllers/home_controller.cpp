/*
 * Backs the home page with the reader list, calibration, diagnostics, welcome options and log
 * export. State sits in HomeControllerPrivate, whose typed device model is built on the device
 * manager's; rows inserted there add the reader's protocol type to the settings. Diagnostics and
 * log export share one error text: each clears it first and fills it on a file failure, so it must
 * be read before the next such call. A diagnostics outcome comes separately by signal and leaves
 * that text alone. Calibration works through connections to the reader that are dropped once it
 * has executed.
 */
#include "controllers/home_controller.h"

#include "data/protocol/protocol_kinds.h"
#include "data/settings/application_settings.h"
#include "device/typed_device_model.h"
#include "controllers/local_file.h"
#include "controllers/device_diagnostics.h"
#include "log/log_categories.h"
#include "controllers/log_export.h"
#include "readout/readout_kinds.h"
#include "update/software_update_handler.h"

#include "devices/absorbance_measurement_config.h"
#include "devices/device.h"
#include "foundation/data/common/v1/common_base.h"
#include "foundation/data/persistence/persistor.h"
#include "foundation/device/device_manager.h"
#include "foundation/device/device_model.h"
#include "foundation/logging/logger.h"
#include "foundation/logging/manager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>
#include <filesystem>

namespace controllers {

namespace detail {

namespace {

using osr::devices::Device;
using DeviceType = device::TypedDeviceModel::DeviceType;
using ProtocolType = osr::foundation::data::common::v1::CommonBase::Type;

// A device type that no protocol kind claims gives Undecided instead of an error.
ProtocolType protocol_type_of(DeviceType type)
{
    auto const* kind = data::protocol::protocol_kind_for(type);
    return kind == nullptr ? ProtocolType::Undecided : kind->type;
}

// Writes the reader's absorbance configuration unless it has one: every wavelength it offers,
// measured automatically.
void ensure_absorbance_configuration(Device& device)
{
    // Wavelengths configured earlier survive another calibration; an unset value does not convert
    // and is replaced below.
    if (device.configuration(Device::DF_AbsorbanceMeasurement).canConvert<osr::devices::AbsorbanceMeasurement_config>())
        return;
    osr::devices::AbsorbanceMeasurement_config configuration;
    // A descriptor that holds no list of integers reads as an empty list here, not as an error.
    configuration.setWavelengths(device.descriptor(Device::DF_AbsorbanceMeasurement).value<QList<int>>());
    configuration.setAutoModeEnabled(true);
    device.setConfiguration(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(configuration));
}

} // namespace

struct HomeControllerPrivate {
    HomeControllerPrivate(HomeController* controller, std::shared_ptr<osr::foundation::device::DeviceManager> manager,
                          std::shared_ptr<update::SoftwareUpdateHandler> updates,
                          osr::foundation::logging::Manager& logs, std::shared_ptr<data::settings::ApplicationSettings> preferences,
                          std::chrono::milliseconds timeout)
        : controller(controller)
        , device_manager(std::move(manager))
        , update_handler(std::move(updates))
        , logging_manager(logs)
        , settings(std::move(preferences))
        , devices(&device_manager->device_model())
        , diagnostics_timeout(timeout)
    {
    }

    void on_rows_inserted(QModelIndex const& parent, int first, int last) const;

    HomeController* controller;
    std::shared_ptr<osr::foundation::device::DeviceManager> device_manager;
    std::shared_ptr<update::SoftwareUpdateHandler> update_handler;
    // Held by reference: the caller's logging manager must outlive this object.
    osr::foundation::logging::Manager& logging_manager;
    std::shared_ptr<data::settings::ApplicationSettings> settings;
    // Must stay declared after device_manager, because its initialiser dereferences that member.
    // Members are destroyed in reverse, so it also goes before the manager is released.
    device::TypedDeviceModel devices;
    std::chrono::milliseconds diagnostics_timeout;
    // Why the last log export or diagnostics start failed, as the user reads it.
    QString last_file_error;
};

// A connected reader's model makes its protocols known to the application.
void HomeControllerPrivate::on_rows_inserted(QModelIndex const& parent, int first, int last) const
{
    // Only top-level rows are looked at, and without settings there is nowhere to record a type.
    if (parent.isValid() || !settings)
        return;
    // Both ends are included: first 2 and last 3 handles rows 2 and 3.
    for (int row = first; row <= last; ++row) {
        auto const* device = device::device_at(devices.index(row, 0));
        if (device == nullptr)
            continue;
        if (auto const type = device::TypedDeviceModel::device_type(*device))
            settings->add_protocol_type(static_cast<int>(protocol_type_of(*type)));
    }
}

} // namespace detail

HomeController::HomeController(std::shared_ptr<osr::foundation::device::DeviceManager> device_manager,
                               std::shared_ptr<update::SoftwareUpdateHandler> update_handler,
                               osr::foundation::logging::Manager& logging_manager,
                               std::shared_ptr<data::settings::ApplicationSettings> settings,
                               std::chrono::milliseconds diagnostics_timeout)
    : d_(std::make_unique<detail::HomeControllerPrivate>(this, std::move(device_manager), std::move(update_handler),
                                                         logging_manager, std::move(settings), diagnostics_timeout))
{
    connect(&d_->devices, &QAbstractItemModel::rowsInserted, this,
            [this](QModelIndex const& parent, int first, int last) { d_->on_rows_inserted(parent, first, last); });
}

// Defined here, where HomeControllerPrivate is complete, because unique_ptr needs the full type to
// delete it.
HomeController::~HomeController() = default;

// The model is a member of the private struct: the pointer lives no longer than the controller,
// and the caller must not delete it.
device::TypedDeviceModel* HomeController::devices_ptr() const
{
    return &d_->devices;
}

QString HomeController::app_version() const
{
    return QCoreApplication::applicationVersion();
}

update::SoftwareUpdateHandler* HomeController::update_handler_ptr() const
{
    return d_->update_handler.get();
}

data::settings::ApplicationSettings* HomeController::settings_ptr() const
{
    return d_->settings.get();
}

// Joins readout kinds to protocol kinds by type_id. An entry needs a readout kind with
// ListedReaders, a protocol kind of the same id and a ReaderModel on that kind; others are left
// out silently.
QVariantList HomeController::welcome_device_options() const
{
    // The models whose readers are listed, in the order they were registered.
    QVariantList options;
    for (auto const* readout : ::readout::readout_kinds()) {
        // Kept in a named variable because the iterator found in it is compared and dereferenced
        // below.
        auto const protocols = data::protocol::protocol_kinds();
        auto const kind = std::ranges::find(protocols, readout->type_id, &data::protocol::ProtocolKind::type_id);
        if (readout->capabilities.find<::readout::ListedReaders>() == nullptr || kind == protocols.end())
            continue;
        if (auto const* model = (*kind)->capabilities.find<data::protocol::ReaderModel>())
            options.append(QVariantMap{{QStringLiteral("name"), QString::fromLatin1(model->name)},
                                       {QStringLiteral("protocolType"), static_cast<int>((*kind)->type)}});
    }
    return options;
}

void HomeController::highlight_device(osr::devices::Device* device)
{
    Q_EMIT device_highlight_requested(device);
}

// The prompts of the calibration (insert, remove) are answered at once; once the calibration has
// executed, the reader's later prompts, those of a readout, reach the user again.
void HomeController::reinitialize_device(osr::devices::Device* device)
{
    using osr::devices::Device;
    if (device == nullptr)
        return;
    // Drops the handlers of an earlier call whose calibration has not executed yet; otherwise each
    // prompt would be confirmed twice.
    disconnect(device, nullptr, this, nullptr);
    // Queued, so the confirmation runs from the event loop and not inside the reader's own emit.
    // The reader may be deleted before that turn comes, hence the QPointer.
    connect(device, &Device::actionRequired, this,
            [device = QPointer(device)](int action, QString const&) {
                if (device)
                    device->confirmAction(action);
            },
            Qt::QueuedConnection);
    connect(device, &Device::executed, this, [this, device](Device::DeviceFeature feature, bool, QVariant const&) {
        // The success flag is ignored: a failed calibration ends the automatic answers too. Other
        // features leave the handlers in place.
        if (feature == Device::DF_Calibration)
            disconnect(device, nullptr, this, nullptr);
    });
    detail::ensure_absorbance_configuration(*device);
    // Comes last, so that a prompt or result raised during this call already finds its handlers.
    device->execute(Device::DF_Calibration);
}

// Checks reader, then file name, then starts the report. A null reader returns false with an empty
// error text.
bool HomeController::run_device_diagnostics(osr::devices::Device* device, QUrl const& url)
{
    d_->last_file_error.clear();
    if (device == nullptr)
        return false;
    auto const target = detail::local_file(url, detail::FileUse::Write, QStringLiteral(".txt"));
    if (!target) {
        d_->last_file_error = target.error();
        return false;
    }
    auto const started = start_device_diagnostics(
        *device, *target, d_->diagnostics_timeout,
        [self = QPointer(this), device = QPointer(device)](DiagnosticsOutcome const& outcome) {
            // The outcome can come long after this call has returned, by default up to 120 s; if
            // the controller is gone by then, nothing is emitted.
            if (self)
                Q_EMIT self->device_diagnostics_finished(device, outcome.ok, outcome.reason);
        });
    if (!started)
        d_->last_file_error = started.error();
    return started.has_value();
}

QString HomeController::default_log_export_filename() const
{
    auto const rows = d_->devices.rowCount();
    // With three rows this reads row 2; with none the name is empty, and index -1 is never asked
    // for.
    auto const reader = rows > 0 ? d_->devices.index(rows - 1, 0)
                                       .data(osr::foundation::device::DeviceModel::NameRole)
                                       .toString()
                                 : QString();
    // The qualifier is needed: the plain name would find this member function, which hides the
    // free one.
    return controllers::default_log_export_filename(QCoreApplication::applicationVersion(), reader,
                                                    QDateTime::currentDateTime());
}

bool HomeController::export_log_file(QUrl const& url)
{
    d_->last_file_error.clear();
    auto const target = detail::local_file(url, detail::FileUse::Write, QStringLiteral(".zip"));
    if (!target) {
        d_->last_file_error = target.error();
        return false;
    }
    // Entries still buffered must reach the log file before its directory is packed, or the
    // archive would lack the latest ones.
    d_->logging_manager.flush();
    // The directory comes from the current log file: "/a/b/app.log" gives "/a/b".
    auto const log_directory = QFileInfo(QString::fromStdString(d_->logging_manager.log_filename())).absolutePath();
    if (export_logs(std::filesystem::path(log_directory.toStdString()), *target))
        return true;
    // The export's result is used only as success or failure, so the user gets the general write
    // error, translated now.
    d_->last_file_error = qtTrId(osr::foundation::data::persistence::error_id::io_write);
    return false;
}

QString HomeController::last_file_error() const
{
    return d_->last_file_error;
}

} // namespace controllers
