#pragma once

#include <QList>
#include <QMetaType>

namespace osr::devices {

// The configuration of `Device::DF_AbsorbanceMeasurement`. `wavelengths()` holds the signal
// wavelength first and, for plate readers, the reference wavelength second (below 1: none).
// With auto mode on, a cuvette reader measures by itself whenever a cuvette goes in.
class AbsorbanceMeasurement_config {
public:
    // Both wavelengths unset (-1), rapid and auto mode off.
    AbsorbanceMeasurement_config() : wavelengths_(2, -1) {}

    [[nodiscard]] QList<int> const& wavelengths() const { return wavelengths_; }
    void setWavelengths(QList<int> wavelengths) { wavelengths_ = std::move(wavelengths); }

    [[nodiscard]] bool isRapidModeEnabled() const { return rapid_; }
    void setRapidModeEnabled(bool enabled) { rapid_ = enabled; }

    [[nodiscard]] bool isAutoModeEnabled() const { return auto_; }
    void setAutoModeEnabled(bool enabled) { auto_ = enabled; }

    friend bool operator==(AbsorbanceMeasurement_config const&, AbsorbanceMeasurement_config const&) = default;

private:
    QList<int> wavelengths_;
    bool rapid_ = false;
    bool auto_ = false;
};

} // namespace osr::devices

Q_DECLARE_METATYPE(osr::devices::AbsorbanceMeasurement_config)
