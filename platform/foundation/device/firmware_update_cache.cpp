/*
 * Keeps two maps apart: the catalogue that can be announced and the infos a refresh has brought.
 * `refresh_infos()` waits out the delay, copies the first map into the second and signals the
 * outcome. Lookups read the second map only, so they find nothing before the first successful
 * refresh, and a failed one leaves earlier infos in place.
 */
#include "foundation/device/firmware_update_cache.h"

#include "foundation/logging/category.h"
#include "foundation/logging/logger.h"

#include <QTimer>

namespace osr::foundation::device {

namespace detail {

struct FirmwareUpdateCachePrivate {
    std::map<QString, FirmwareUpdateCache::Info> catalogue = FirmwareUpdateCache::default_catalogue();
    std::map<QString, FirmwareUpdateCache::Info> infos;
    bool reachable = true;
    bool refreshing = false;
    std::chrono::milliseconds delay{500};
};

} // namespace detail

FirmwareUpdateCache::FirmwareUpdateCache(QObject* parent)
    : QObject(parent), d(std::make_unique<detail::FirmwareUpdateCachePrivate>())
{
}

FirmwareUpdateCache::~FirmwareUpdateCache() = default;

std::map<QString, FirmwareUpdateCache::Info> FirmwareUpdateCache::default_catalogue()
{
    return {
        {QStringLiteral("com.ostrel.pelquin"),
         {QStringLiteral("1.5.0"), QStringLiteral("Faster initialisation and steadier readings at 260 nm."), true}},
        {QStringLiteral("com.ostrel.zorvane"),
         {QStringLiteral("3.1.0"), QStringLiteral("Shorter calibration and quieter plate transport."), true}},
        {QStringLiteral("com.ostrel.miravex"),
         {QStringLiteral("2.1.0"), QStringLiteral("Improved bottom-read sensitivity."), true}},
    };
}

void FirmwareUpdateCache::refresh_infos()
{
    // The caller is served by the signal of the refresh already under way.
    if (d->refreshing)
        return;
    d->refreshing = true;
    // Bound to this object, so the answer is dropped if the cache is destroyed first.
    QTimer::singleShot(d->delay, this, [this] {
        // Cleared before the signal, so a slot may start the next refresh at once. Reachability is
        // judged now, not when the refresh was requested.
        d->refreshing = false;
        if (!d->reachable) {
            logging::detail::logger(log_c_foundation())->warn("The firmware update server cannot be reached.");
            Q_EMIT infos_refreshed(false);
            return;
        }
        d->infos = d->catalogue;
        logging::detail::logger(log_c_foundation())->info("Firmware update information refreshed for {} device types.",
                                                          d->infos.size());
        Q_EMIT infos_refreshed(true);
    });
}

std::optional<FirmwareUpdateCache::Info> FirmwareUpdateCache::info(QString const& device_type) const
{
    auto const found = d->infos.find(device_type);
    if (found == d->infos.end())
        return std::nullopt;
    return found->second;
}

void FirmwareUpdateCache::set_reachable(bool reachable)
{
    d->reachable = reachable;
}

void FirmwareUpdateCache::set_delay(std::chrono::milliseconds delay)
{
    // A refresh already waiting keeps the delay it started with.
    d->delay = delay;
}

std::chrono::milliseconds FirmwareUpdateCache::delay() const
{
    return d->delay;
}

} // namespace osr::foundation::device
