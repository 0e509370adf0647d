#pragma once

// The protocol of the 96-well fluorescence plate reader, type id "osr.mvx.protocol": the plate
// set-up of PlateProtocol and the fluorescence readout settings: filter sets (an excitation and
// an emission band each, in nm; the first one is shown), integration time, readout orientation
// and automatic start. Its analysis is either none or a regression; Direct counts as Regression.

#include "data/protocol/miravex/miravex_defaults.h"
#include "data/protocol/miravex/v4/miravex_protocol_data.h"
#include "data/protocol/plate/record_plate_protocol.h"
#include "foundation/data/module/v1/fluorescence_filter_set.h"
#include "foundation/data/module/v1/miravex_readout_config.h"

#include <QVariantList>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace osr::devices {
class FluorescenceMeasurement_filterset;
}

namespace data::protocol::miravex {

namespace detail {
class MiravexProtocolPrivate;
}

class MiravexProtocol
    : public plate::RecordPlateProtocol<MiravexProtocol, v4::MiravexProtocolData, default_regression_config> {
    Q_OBJECT
    Q_PROPERTY(int integrationTime READ q_integration_time WRITE q_set_integration_time NOTIFY integration_time_changed
                   FINAL)
    Q_PROPERTY(bool automaticMeasurement READ automatic_measurement WRITE set_automatic_measurement NOTIFY
                   automatic_measurement_changed FINAL)
    Q_PROPERTY(data::protocol::miravex::MiravexProtocol::ReadoutOrientation orientation READ q_orientation WRITE
                   q_set_orientation NOTIFY orientation_changed FINAL)
    Q_PROPERTY(QVariantList filterSets READ filter_sets_qml NOTIFY filter_sets_changed FINAL)

public:
    using Data = v4::MiravexProtocolData;
    using FilterSet = osr::foundation::data::module::v1::FluorescenceFilterSet;
    using Orientation = osr::foundation::data::module::v1::MiravexReadoutConfig::Orientation;
    // The stored orientation's values, for QML (which cannot name the stored enumeration).
    enum class ReadoutOrientation { Auto = 0, Top = 1, Bottom = 2 };
    Q_ENUM(ReadoutOrientation)

    // A new protocol: endpoint, no analysis, no filter set, 2000 ms, Auto, one readout step.
    MiravexProtocol();
    MiravexProtocol(MiravexProtocol const& other);
    MiravexProtocol(MiravexProtocol&& other);
    explicit MiravexProtocol(Data const& data);
    explicit MiravexProtocol(Data&& data);
    // Replace the record; the editing models stay and are reset, then record_replaced().
    MiravexProtocol& operator=(MiravexProtocol const& other);
    MiravexProtocol& operator=(MiravexProtocol&& other) noexcept;
    ~MiravexProtocol() override;

    [[nodiscard]] Data data() const;

    // Readout settings.
    [[nodiscard]] std::vector<FilterSet> filter_sets() const;
    void set_filter_sets(std::vector<FilterSet> const& filter_sets);
    // Maps with "excitation_lower", "excitation_upper", "measurement_lower", "measurement_upper".
    [[nodiscard]] QVariantList filter_sets_qml() const;
    [[nodiscard]] std::uint16_t integration_time_milliseconds() const;
    void set_integration_time_milliseconds(std::uint16_t milliseconds);
    // QML's numbers; a value outside 0 .. 65535 is refused.
    [[nodiscard]] int q_integration_time() const;
    void q_set_integration_time(int milliseconds);
    [[nodiscard]] Orientation orientation() const;
    void set_orientation(Orientation orientation);
    [[nodiscard]] ReadoutOrientation q_orientation() const;
    void q_set_orientation(ReadoutOrientation orientation);
    [[nodiscard]] bool automatic_measurement() const;
    void set_automatic_measurement(bool autostart);

    // Replaces every filter set by this one; the order of the bounds is not checked. Takes QML's
    // numbers: a bound outside 0 .. 65535 refuses the set rather than storing it wrapped round.
    Q_INVOKABLE void set_filter_set(int excitation_lower, int excitation_upper, int measurement_lower,
                                    int measurement_upper);

    // The quantity text of the readings through one filter set: "Ex 470-490 nm, Em 510-530 nm".
    [[nodiscard]] static std::string filter_set_quantity(FilterSet const& set);
    // The quantity texts of the plates one reading of the protocol in `record` takes, in reading
    // order: one per filter set.
    [[nodiscard]] static std::vector<std::string> plate_quantities_of(Data const& record);

    [[nodiscard]] static QString q_protocol_method_static();
    [[nodiscard]] static QString q_protocol_container_static();

    // What the bases ask of a protocol.
    [[nodiscard]] std::string measurement_unit() const override;
    void append_parameter_meta(std::vector<meta::MetaRow>& rows) const override;

Q_SIGNALS:
    void filter_sets_changed();
    void integration_time_changed(quint16 integration_time);
    void automatic_measurement_changed(bool autostart);
    void orientation_changed(osr::foundation::data::module::v1::MiravexReadoutConfig::Orientation orientation);

protected:
    [[nodiscard]] bool restricted_part_has_content(RestrictionKey key) const override;
    void clear_restricted_part(RestrictionKey key) override;

private:
    friend class RecordPlateProtocol;
    Data& record();
    Data const& record() const;

    std::unique_ptr<detail::MiravexProtocolPrivate> d;
};

// The log text of a protocol: its name and its braced id.
std::string format_as(MiravexProtocol const& protocol);

// A stored filter set and one a reader offers agree when their four bounds do; the reader's index
// is not compared.
bool same_bounds(osr::foundation::data::module::v1::FluorescenceFilterSet const& stored,
                 osr::devices::FluorescenceMeasurement_filterset const& offered);

} // namespace data::protocol::miravex

extern template class data::protocol::plate::RecordPlateProtocol<data::protocol::miravex::MiravexProtocol,
                                                          data::protocol::miravex::v4::MiravexProtocolData,
                                                          data::protocol::miravex::default_regression_config>;
