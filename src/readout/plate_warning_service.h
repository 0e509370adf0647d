#pragma once

// Reminds the user to take the microplate out of a plate reader after a readout: the plate
// workflows report the start and the end of measuring, and the service keeps one checker per
// reader, which asks for the warning 30 s after a readout when the plate is still inside. The
// application shows and closes the notifications the service requests and reports dismissals back.

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <unordered_map>

class QModelIndex;

namespace osr::devices {
class Device;
}

namespace osr::foundation::device {
class DeviceManager;
}

namespace readout {

class PlateWarningChecker;

class PlateWarningService : public QObject {
    Q_OBJECT

public:
    explicit PlateWarningService(std::shared_ptr<osr::foundation::device::DeviceManager> device_manager,
                                 QObject* parent = nullptr);
    ~PlateWarningService() override;

    // A measurement starts: the reader's warning goes, and its watch stops.
    void on_readout_started(osr::devices::Device& device);
    // The measuring is over: the reader's watch (re)starts.
    void on_readout_finished(osr::devices::Device& device);
    void on_device_removed(QString const& id);
    void remove_checker(QString const& id);
    // The reader's checker, made on first use.
    PlateWarningChecker* checker_for(osr::devices::Device& device);
    // The checker under the id, or null.
    [[nodiscard]] PlateWarningChecker* find_checker(QString const& id) const;

public Q_SLOTS:
    // The user closed the warning: the watch stops without asking to close it again.
    void on_notification_dismissed(QString const& id);

Q_SIGNALS:
    void notification_requested(QString const& id, QString const& message, QString const& extended_message);
    void notification_close_requested(QString const& id);

private:
    struct IdHash {
        std::size_t operator()(QString const& id) const { return qHash(id); }
    };

    void on_rows_about_to_be_removed(QModelIndex const& parent, int first, int last);

    std::shared_ptr<osr::foundation::device::DeviceManager> device_manager_;
    std::unordered_map<QString, std::unique_ptr<PlateWarningChecker>, IdHash> checkers_;
};

} // namespace readout
