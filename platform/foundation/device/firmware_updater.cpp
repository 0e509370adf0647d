/*
 * Takes one reader through checking for, downloading, installing and restarting into new firmware,
 * driven by signals and timers rather than blocking calls. `check()` asks the shared cache, whose
 * answer reaches `finish_check()`; that stores the release and decides whether it is newer.
 * `execute()` then fills the step rows, and after a wait `install()` hands the work to the device,
 * whose result arrives in `installed()`. The status tells the user interface where this stands and
 * also decides which calls are accepted.
 */
#include "foundation/device/firmware_updater.h"

#include "devices/device.h"
#include "foundation/device/firmware_update_cache.h"
#include "foundation/device/firmware_update_steps.h"
#include "foundation/logging/category.h"
#include "foundation/logging/logger.h"

#include <QTimer>
#include <QVersionNumber>

namespace osr::foundation::device {

namespace {

using osr::devices::Device;

// These values are row numbers in the step model, so their order must match the names `execute()`
// passes to `reset()`.
enum Step { Download, Install, Restart };

auto logger()
{
    return logging::detail::logger(log_c_foundation());
}

} // namespace

namespace detail {

struct FirmwareUpdaterPrivate {
    FirmwareUpdater* q;
    std::shared_ptr<Device> device;
    // Only a reference: the cache must outlive the updater's use of it.
    FirmwareUpdateCache& cache;
    std::function<int()> similar_open_devices;
    FirmwareUpdateSteps steps;
    FirmwareUpdater::Status status = FirmwareUpdater::Idle;
    bool checking = false;
    bool new_version_available = false;
    // Until a check succeeds this is the default, which has no note and demands a unique device.
    FirmwareUpdateCache::Info release;
    // Both connections are made in `install()` and cut in `installed()`, so they last for one
    // installation.
    QMetaObject::Connection progress_connection;
    QMetaObject::Connection result_connection;

    FirmwareUpdaterPrivate(FirmwareUpdater* updater, std::shared_ptr<Device> reader, FirmwareUpdateCache& update_cache,
                           std::function<int()> count_similar_open_devices)
        : q(updater), device(std::move(reader)), cache(update_cache),
          similar_open_devices(std::move(count_similar_open_devices))
    {
    }

    [[nodiscard]] std::string reader() const
    {
        return QStringLiteral("%1 %2").arg(device->name(), device->serial()).toStdString();
    }

    void set_status(FirmwareUpdater::Status value)
    {
        if (status == value)
            return;
        status = value;
        Q_EMIT q->statusChanged();
    }

    void set_new_version_available(bool value)
    {
        if (new_version_available == value)
            return;
        new_version_available = value;
        Q_EMIT q->newVersionAvailableChanged();
    }

    void finish_check(bool reached)
    {
        checking = false;
        auto const info = cache.info(device->deviceInfo().deviceType());
        // A failed refresh, a reader closed in the meantime and a type without an entry all end as
        // the same error. The release and the flag of an earlier check stay, but `execute()`
        // refuses to start from this status.
        if (!reached || !device->isOpen() || !info) {
            logger()->warn("Firmware check for {} failed.", reader());
            set_status(FirmwareUpdater::CheckError);
            return;
        }
        release = *info;
        Q_EMIT q->releaseChanged();
        auto const installed = QVersionNumber::fromString(device->descriptor(Device::DF_FirmwareVersion).toString());
        // Versions compare number by number, so 1.10.0 is newer than 1.9.0. Text without a version
        // gives a null one, which sorts below the others. Corrupted firmware counts as outdated
        // even at the newest version, so that it can be installed again.
        auto const newer = QVersionNumber::fromString(info->version) > installed || device->firmwareCorrupted();
        logger()->info("Firmware check for {}: installed {}, newest {}.", reader(), installed.toString().toStdString(),
                       info->version.toStdString());
        // Set before the status, so a slot on `statusChanged` already sees the right flag.
        set_new_version_available(newer);
        set_status(FirmwareUpdater::CheckDone);
    }

    void install()
    {
        steps.set_done(Download);
        // Both connections come before `execute()` on the device, so a result signalled during
        // that call is not lost.
        progress_connection = QObject::connect(device.get(), &Device::transientValue, q,
                                               [this](Device::DeviceFeature feature, QVariant const& value) {
                                                   // The device sends values of other features through
                                                   // the same signal.
                                                   if (feature != Device::DF_FirmwareUpdate)
                                                       return;
                                                   auto const pair = value.toList();
                                                   // The value is a pair of current and maximum; a list
                                                   // of another length is ignored.
                                                   if (pair.size() == 2)
                                                       steps.set_progress(Install, pair[0].toDouble(), pair[1].toDouble());
                                               });
        result_connection = QObject::connect(device.get(), &Device::executed, q,
                                             [this](Device::DeviceFeature feature, bool ok, QVariant const&) {
                                                 if (feature == Device::DF_FirmwareUpdate)
                                                     installed(ok);
                                             });
        // The version to install is given as configuration first, before the feature runs.
        device->setConfiguration(Device::DF_FirmwareUpdate, release.version);
        device->execute(Device::DF_FirmwareUpdate);
    }

    void installed(bool ok)
    {
        // Disconnected on failure as well; otherwise a retry would connect a second time and
        // handle each signal twice.
        QObject::disconnect(progress_connection);
        QObject::disconnect(result_connection);
        if (!ok) {
            logger()->error("Firmware update of {} to {} failed.", reader(), release.version.toStdString());
            // The new-version flag stays set, so `execute()` can be tried again from here without
            // another check.
            set_status(FirmwareUpdater::Error);
            return;
        }
        steps.set_done(Install);
        // The wait stands for the restart, and success is reported only after it. It is bound to
        // the updater, so nothing runs if that is deleted meanwhile.
        QTimer::singleShot(cache.delay(), q, [this] {
            steps.set_done(Restart);
            logger()->info("Firmware of {} updated to {}.", reader(), release.version.toStdString());
            set_new_version_available(false);
            set_status(FirmwareUpdater::Success);
        });
    }
};

} // namespace detail

FirmwareUpdater::FirmwareUpdater(std::shared_ptr<osr::devices::Device> device, FirmwareUpdateCache& cache,
                                 std::function<int()> similar_open_devices, QObject* parent)
    : QObject(parent),
      d(std::make_unique<detail::FirmwareUpdaterPrivate>(this, std::move(device), cache, std::move(similar_open_devices)))
{
    connect(&cache, &FirmwareUpdateCache::infos_refreshed, this, [this](bool ok) {
        // The cache signals every updater connected to it; only those that asked take the answer.
        if (d->checking)
            d->finish_check(ok);
    });
}

FirmwareUpdater::~FirmwareUpdater() = default;

FirmwareUpdater::Status FirmwareUpdater::status() const { return d->status; }
bool FirmwareUpdater::newVersionAvailable() const { return d->new_version_available; }
bool FirmwareUpdater::needsUniqueDevice() const { return d->release.needs_unique_device; }
QString FirmwareUpdater::releaseNote() const { return d->release.release_note; }
QAbstractItemModel* FirmwareUpdater::stepsModel() const { return &d->steps; }

void FirmwareUpdater::check()
{
    if (d->checking || d->status == UpdateInProgress)
        return;
    // Set before the request so that the answer is recognised as wanted. The status keeps its old
    // value until the answer comes.
    d->checking = true;
    d->cache.refresh_infos();
}

void FirmwareUpdater::execute()
{
    // A retry after an error is allowed. After a success the flag is false, so a new check has to
    // find something first.
    auto const startable = (d->status == CheckDone || d->status == Error) && d->new_version_available;
    if (!startable || !d->device->isOpen()) {
        logger()->warn("Firmware update of {} cannot start now.", d->reader());
        return;
    }
    // Counted at this moment, without the reader itself: one other open reader of the type is
    // enough to refuse, and the status stays as it was.
    if (d->release.needs_unique_device && d->similar_open_devices() > 0) {
        logger()->warn("Firmware update of {} needs it to be the only open reader of its type.", d->reader());
        return;
    }
    d->steps.reset({QStringLiteral("firmware-update-step-download"), QStringLiteral("firmware-update-step-install"),
                    QStringLiteral("firmware-update-step-restart")});
    d->set_status(UpdateInProgress);
    // The wait takes the place of the download, and the device is not touched before it ends.
    QTimer::singleShot(d->cache.delay(), this, [this] { d->install(); });
}

void FirmwareUpdater::acknowledge()
{
    // A running update cannot be dismissed. Acknowledging a finished check also returns to idle,
    // from which `execute()` needs a new check.
    if (d->status != UpdateInProgress)
        d->set_status(Idle);
}

} // namespace osr::foundation::device
