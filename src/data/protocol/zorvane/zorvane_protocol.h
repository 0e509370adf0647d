#pragma once

// The protocol of the 96-well absorbance plate reader, type id "osr.zrv.protocol": the plate
// set-up of PlateProtocol and the absorbance readout settings: the signal wavelengths (in nm) with
// an optional reference wavelength, rapid measurement for kinetic runs and automatic start. Its
// analysis is either none or a regression; Direct counts as Regression.
//
// The wavelengths keep one shape: one signal (or none) lives with its reference, two or more
// signals live without a reference. So storing several signals drops the reference and switches
// the evaluation off, and setting a reference keeps only the first signal.
//
// A new protocol holds no readout configuration: the getters read the defaults, and the first
// setter stores a copy of them ("Adding initial readout config to protocol {}").

#include "data/protocol/plate/record_plate_protocol.h"
#include "data/protocol/zorvane/v5/zorvane_protocol_data.h"
#include "data/protocol/zorvane/zorvane_defaults.h"

#include <QList>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace data::protocol::zorvane {

namespace detail {
class ZorvaneProtocolPrivate;
}

class ZorvaneProtocol
    : public plate::RecordPlateProtocol<ZorvaneProtocol, v5::ZorvaneProtocolData, default_regression_config> {
    Q_OBJECT
    Q_PROPERTY(QList<int> wavelengths READ q_wavelengths WRITE q_set_wavelengths NOTIFY wavelengths_changed FINAL)
    Q_PROPERTY(QString wavelength READ wavelength NOTIFY wavelengths_changed FINAL)
    Q_PROPERTY(int reference_wavelength READ reference_wavelength WRITE set_reference_wavelength NOTIFY
                   reference_wavelength_changed FINAL)
    Q_PROPERTY(bool rapidMeasurement READ rapid_measurement WRITE set_rapid_measurement NOTIFY
                   rapid_measurement_changed FINAL)
    Q_PROPERTY(bool automaticMeasurement READ automatic_measurement WRITE set_automatic_measurement NOTIFY
                   automatic_measurement_changed FINAL)

public:
    using Data = v5::ZorvaneProtocolData;

    // A new protocol: endpoint, no analysis, no wavelength, one readout step.
    ZorvaneProtocol();
    ZorvaneProtocol(ZorvaneProtocol const& other);
    ZorvaneProtocol(ZorvaneProtocol&& other);
    explicit ZorvaneProtocol(Data const& data);
    explicit ZorvaneProtocol(Data&& data);
    // Replace the record; the editing models stay and are reset, then record_replaced().
    ZorvaneProtocol& operator=(ZorvaneProtocol const& other);
    ZorvaneProtocol& operator=(ZorvaneProtocol&& other) noexcept;
    ~ZorvaneProtocol() override;

    [[nodiscard]] Data data() const;
    // The shared pointer that owns this protocol; empty when none does.
    [[nodiscard]] std::shared_ptr<ZorvaneProtocol> shared_ptr();
    [[nodiscard]] std::weak_ptr<ZorvaneProtocol> weak_ptr();

    // Wavelengths. Signals of 0 or below are no wavelength; a reference of -1 is none.
    [[nodiscard]] std::vector<int> wavelengths() const;
    [[nodiscard]] QList<int> q_wavelengths() const;
    // Stored as given, unchecked (the error detection reports duplicates and the like). Always
    // signals and stores, also for the stored list.
    void set_wavelengths(std::vector<int> const& wavelengths);
    void q_set_wavelengths(QList<int> const& wavelengths);
    [[nodiscard]] int reference_wavelength() const;
    void set_reference_wavelength(int wavelength);
    // "405-620" with a reference, "405, 450, 600" without; empty without wavelength.
    [[nodiscard]] QString wavelength() const;
    // The quantity text of the readings at one signal wavelength: "OD@450nm", less a reference
    // (one of 1 or more) "OD@450nm-OD@620nm".
    [[nodiscard]] static std::string wavelength_quantity(int wavelength, int reference);
    // The quantity texts of the plates one reading of the protocol in `record` takes, in reading
    // order: one per signal wavelength.
    [[nodiscard]] static std::vector<std::string> plate_quantities_of(Data const& record);

    // Measurement flags. Rapid measurement reads false unless the protocol is kinetic; the stored
    // flag survives a switch to endpoint.
    [[nodiscard]] bool rapid_measurement() const;
    void set_rapid_measurement(bool enabled);
    [[nodiscard]] bool automatic_measurement() const;
    void set_automatic_measurement(bool autostart);
    // Also tells when the effective rapid flag changes with the method.
    void set_measurement_method(MeasurementMethod method) override;

    [[nodiscard]] static QString q_protocol_method_static();
    [[nodiscard]] static QString q_protocol_container_static();

    // What the bases ask of a protocol.
    // "OD".
    [[nodiscard]] std::string measurement_unit() const override;
    // "wavelength", "reference-wavelength" (with a reference), the measurement method,
    // "workflow-enable-rapid-measurements" (kinetic and rapid), "auto-measure" (automatic start).
    void append_parameter_meta(std::vector<meta::MetaRow>& rows) const override;

Q_SIGNALS:
    void wavelengths_changed(QList<int> wavelengths);
    void reference_wavelength_changed(int wavelength);
    void rapid_measurement_changed(bool enabled);
    void automatic_measurement_changed(bool autostart);

protected:
    [[nodiscard]] bool restricted_part_has_content(RestrictionKey key) const override;
    void clear_restricted_part(RestrictionKey key) override;

private:
    friend class RecordPlateProtocol;
    Data& record();
    Data const& record() const;

    std::unique_ptr<detail::ZorvaneProtocolPrivate> d;
};

// The log text of a protocol: its name and its braced id.
std::string format_as(ZorvaneProtocol const& protocol);

} // namespace data::protocol::zorvane

extern template class data::protocol::plate::RecordPlateProtocol<data::protocol::zorvane::ZorvaneProtocol,
                                                          data::protocol::zorvane::v5::ZorvaneProtocolData,
                                                          data::protocol::zorvane::default_regression_config>;
