#pragma once

// Watches one plate reader after a readout: a plate still in the slot when the warning delay is
// over asks for the removal warning; taking the plate out, a new measurement or a calibration
// withdraws it. The plain 96-well absorbance reader tells no slot changes by itself, so it is also
// asked for its slot status every 10 s while the watch runs.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>

namespace osr::devices {
class Device;
}

namespace readout {

// The notification id of a reader: its serial, else its location, else its object's address.
QString plate_warning_notification_id(osr::devices::Device const& device);
// The reader as the warning names it: "name — serial", or the name alone without serial.
QString plate_warning_device_label(osr::devices::Device const& device);

class PlateWarningChecker : public QObject {
    Q_OBJECT

public:
    static constexpr int warning_delay_ms = 30000;
    static constexpr int plate_monitoring_interval_ms = 10000;

    PlateWarningChecker(osr::devices::Device& device, QObject* parent);

    // Starts (or restarts) the warning delay, and the periodic slot check of the plain reader.
    void start();
    // Stops both timers and disarms, silently.
    void stop_monitoring();
    // As stop_monitoring(), then withdraws the warning.
    void clear_warning();
    // Asks the reader for its slot status when it is open and has one.
    void check_now();

    [[nodiscard]] bool warning_armed() const;
    [[nodiscard]] bool monitoring() const;

public Q_SLOTS:
    void handle_warning_delay_timeout();
    void handle_plate_monitoring_timeout();
    void handle_device_descriptor_change(int feature);
    void handle_device_result(int feature, bool ok, QVariant const& result);

Q_SIGNALS:
    void show_warning(QString const& id, QString const& message, QString const& extended_message);
    void hide_warning(QString const& id);

private:
    [[nodiscard]] bool plate_present() const;

    bool warning_armed_ = false;
    bool monitoring_ = false;
    QTimer warning_delay_timer_;
    QTimer plate_monitoring_timer_;
    // A reader that goes away ends the watch; nothing calls it afterwards.
    QPointer<osr::devices::Device> device_;
    QString id_;
};

} // namespace readout
