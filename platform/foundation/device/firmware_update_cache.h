#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <optional>

namespace osr::foundation::device {

namespace detail {
struct FirmwareUpdateCachePrivate;
}

// The newest firmware of each device type, as the firmware server announces it. There is no
// server here: the cache answers from a catalogue of its own after a short delay, and tests make
// the server unreachable or set the delay to 0. GUI thread only.
class FirmwareUpdateCache : public QObject {
    Q_OBJECT

public:
    struct Info {
        QString version;
        QString release_note;
        // The update works only while no other reader of the type is open.
        bool needs_unique_device = true;
    };

    explicit FirmwareUpdateCache(QObject* parent = nullptr);
    ~FirmwareUpdateCache() override;

    // Asks the server for the newest firmware information, in the background; `infos_refreshed`
    // tells the outcome. A request while one runs joins it.
    void refresh_infos();
    // The newest firmware of a device type ("com.ostrel.pelquin"), once a refresh brought it.
    [[nodiscard]] std::optional<Info> info(QString const& device_type) const;

    // Whether the simulated server can be reached and how long it takes to answer (also the time
    // a firmware image takes to download).
    void set_reachable(bool reachable);
    void set_delay(std::chrono::milliseconds delay);
    [[nodiscard]] std::chrono::milliseconds delay() const;
    // Pelquin 1.5.0, Zorvane 3.1.0, Miravex 2.1.0: each newer than what a simulated reader runs.
    static std::map<QString, Info> default_catalogue();

Q_SIGNALS:
    void infos_refreshed(bool ok);

private:
    std::unique_ptr<detail::FirmwareUpdateCachePrivate> d;
};

} // namespace osr::foundation::device
