#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace osr::devices {
class Device;
}

namespace osr::foundation::device {

class FirmwareUpdateCache;

namespace detail {
struct FirmwareUpdaterPrivate;
}

// Checks for and applies a newer firmware on one reader (QML "FirmwareUpdater" of
// "Ostrel.Foundation"). `check()` asks the firmware server through the cache and ends in
// CheckDone or CheckError; `execute()` downloads the image, installs it on the reader (its
// firmware-update feature) and lets it restart, step by step in `stepsModel`, ending in Success
// or Error; `acknowledge()` closes the last outcome and returns to Idle. GUI thread only.
class FirmwareUpdater : public QObject {
    Q_OBJECT
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool newVersionAvailable READ newVersionAvailable NOTIFY newVersionAvailableChanged)
    Q_PROPERTY(bool needsUniqueDevice READ needsUniqueDevice NOTIFY releaseChanged)
    Q_PROPERTY(QString releaseNote READ releaseNote NOTIFY releaseChanged)
    Q_PROPERTY(QAbstractItemModel* stepsModel READ stepsModel CONSTANT)

public:
    enum Status { Idle, CheckDone, CheckError, UpdateInProgress, Success, Error };
    Q_ENUM(Status)

    // `similar_open_devices` counts the other open readers of the same type.
    FirmwareUpdater(std::shared_ptr<osr::devices::Device> device, FirmwareUpdateCache& cache,
                    std::function<int()> similar_open_devices, QObject* parent = nullptr);
    ~FirmwareUpdater() override;

    [[nodiscard]] Status status() const;
    [[nodiscard]] bool newVersionAvailable() const;
    [[nodiscard]] bool needsUniqueDevice() const;
    [[nodiscard]] QString releaseNote() const;
    [[nodiscard]] QAbstractItemModel* stepsModel() const;

    Q_INVOKABLE void check();
    Q_INVOKABLE void execute();
    Q_INVOKABLE void acknowledge();

Q_SIGNALS:
    void statusChanged();
    void newVersionAvailableChanged();
    void releaseChanged();

private:
    std::unique_ptr<detail::FirmwareUpdaterPrivate> d;
};

} // namespace osr::foundation::device
