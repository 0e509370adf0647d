#pragma once

// The base of the 96-well assays: the readings of whole plates, once (endpoint) or on a schedule
// (kinetic), the reading shown while a readout runs, the labels the plate layout gives the wells,
// the per-well result tables, the heat-map settings and the kinetic plot's series.
//
// A device-model plate assay implements, besides the operations BaseAssay leaves open,
// heatmap_config_data(), endpoint_data() and kinetic_data() (both forms each: its stored optional
// members) and kinetic_plot_y_title() / kinetic_plot_y_unit(); its clone_for_evaluation() calls
// copy_transient_state() on the clone.

#include "data/assay/base_assay.h"
#include "foundation/data/module/v1/endpoint_data.h"
#include "foundation/data/module/v1/heatmap_config.h"
#include "foundation/data/module/v1/kinetic_data.h"

#include <chrono>
#include <optional>
#include <string_view>

namespace data::protocol::plate {
class PlateProtocol;
}

namespace data::assay {

namespace detail {
class PlateAssayPrivate;
}

class PlateAssay : public BaseAssay {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using ScaleMode = osr::foundation::data::module::v1::HeatmapConfig::ScaleMode;
    using WellLabels = std::vector<std::optional<well_data::Label>>;

    PlateAssay(std::shared_ptr<protocol::plate::PlateProtocol> protocol, std::string_view type);
    // The protocol object is made from the record on first use.
    explicit PlateAssay(std::string_view type);
    PlateAssay(PlateAssay&& other);
    PlateAssay& operator=(PlateAssay&& other);
    ~PlateAssay() override;

    [[nodiscard]] virtual std::optional<osr::foundation::data::module::v1::HeatmapConfig>& heatmap_config_data() = 0;
    [[nodiscard]] virtual std::optional<osr::foundation::data::module::v1::HeatmapConfig> const&
    heatmap_config_data() const = 0;
    [[nodiscard]] virtual std::optional<osr::foundation::data::module::v1::EndpointData>& endpoint_data() = 0;
    [[nodiscard]] virtual std::optional<osr::foundation::data::module::v1::EndpointData> const&
    endpoint_data() const = 0;
    [[nodiscard]] virtual std::optional<osr::foundation::data::module::v1::KineticData>& kinetic_data() = 0;
    [[nodiscard]] virtual std::optional<osr::foundation::data::module::v1::KineticData> const&
    kinetic_data() const = 0;
    // The y axis of the kinetic plot, translated.
    [[nodiscard]] virtual QString kinetic_plot_y_title() const = 0;
    [[nodiscard]] virtual QString kinetic_plot_y_unit() const = 0;
    // Whether the readings are fluorescence rather than absorbance, which the result tables show
    // in another unit and precision.
    [[nodiscard]] virtual bool reads_fluorescence() const;

    // The protocol copy as a plate protocol; throws std::runtime_error when it is none.
    [[nodiscard]] std::shared_ptr<protocol::plate::PlateProtocol> plate_protocol() const;
    // One entry per layout position of the protocol copy, taken from it on first use; empty for a
    // well without label.
    [[nodiscard]] WellLabels const& assigned_labels() const;

    // Readings. Every stored write drops the transient reading.
    void set_endpoint_measurements(std::vector<PlateMeasurement> measurements);
    [[nodiscard]] std::vector<PlateMeasurement> endpoint_measurements() const;
    void add_endpoint_measurement(PlateMeasurement measurement);
    // Adds to the last cycle when it has this scheduled start, starts a new cycle otherwise.
    void add_kinetic_measurement(TimePoint scheduled_start, PlateMeasurement measurement);
    [[nodiscard]] std::size_t kinetic_record_count() const;
    // The cycles from `count` on go: a cycle read again after a failure starts without the plates
    // of its broken attempt. Nothing happens when there are no more.
    void keep_kinetic_records(std::size_t count);
    // The latest reading of a running readout, not stored; evaluated with the stored ones.
    void set_transient_measurement(PlateMeasurement measurement);
    void set_transient_measurement(TimePoint scheduled_start, PlateMeasurement measurement);
    void clear_transient_measurement();
    [[nodiscard]] bool has_transient_measurement() const;
    [[nodiscard]] std::optional<TimePoint> transient_scheduled_start() const;
    // Takes the other's transient reading, without signals (for an evaluation clone).
    void copy_transient_state(PlateAssay const& other);
    [[nodiscard]] std::vector<std::vector<PlateMeasurement>> kinetic_measurements() const;
    // How many plates each cycle read, without their readings.
    [[nodiscard]] std::vector<std::size_t> kinetic_plate_counts() const;
    [[nodiscard]] std::vector<TimePoint> kinetic_measurement_schedule() const;
    // When a plate an evaluation takes was read: its cycle's scheduled start, and that start moved
    // on by the time the plate was read after the cycle's first one.
    struct PlateTime {
        TimePoint cycle_start{};
        TimePoint read{};
    };
    // One per plate an evaluation takes, in its order: the kinetic records, then the transient
    // reading when it has a scheduled start. Empty for an endpoint readout.
    [[nodiscard]] std::vector<PlateTime> kinetic_plate_times() const;
    // One entry per well up to the largest plate read: its label (the layout's, with the user's row
    // name; an unassigned well is a disabled control named by its coordinate), its readings in
    // recording order and whether it is excluded.
    [[nodiscard]] std::vector<LabelledMeasurements> measurements() const override;

    // Per-well results: the values as read and as processed, one row per well, one column per
    // reading.
    void set_plate_well_result(std::vector<std::string> const& header, ResultRows const& raw,
                               ResultRows const& processed);
    void apply_type_specific_evaluation_outputs(BaseAssay const& source) override;
    [[nodiscard]] std::vector<std::string> plate_well_result_headers() const;
    [[nodiscard]] std::size_t plate_well_result_measurement_count() const;
    // One value per well from that column; NaN where there is no number.
    [[nodiscard]] std::vector<double> plate_raw_well_values(std::size_t column) const;
    [[nodiscard]] std::vector<double> plate_processed_well_values(std::size_t column) const;

    // One series per well of the layout; none (and logged) for an endpoint protocol.
    [[nodiscard]] std::optional<KineticPlotSeries> kinetic_plot_series() const override;

    // Heat-map settings. Setters create the settings when missing, store without comparing, touch
    // the assay and ask for storage; resets act only on a set override.
    [[nodiscard]] std::string heatmap_gradient_type() const;
    void set_heatmap_gradient_type(std::string const& gradient);
    void set_heatmap_gradient_type(std::string_view gradient);
    [[nodiscard]] ScaleMode heatmap_scale_mode() const;
    void set_heatmap_scale_mode(ScaleMode mode);
    [[nodiscard]] std::optional<double> heatmap_min_override() const;
    void set_heatmap_min_override(double value);
    void reset_heatmap_min_override();
    [[nodiscard]] std::optional<double> heatmap_max_override() const;
    void set_heatmap_max_override(double value);
    void reset_heatmap_max_override();

private:
    // The stored heat-map settings, created when missing.
    osr::foundation::data::module::v1::HeatmapConfig& ensure_heatmap_config();
    void reset_heatmap_override(std::optional<double> osr::foundation::data::module::v1::HeatmapConfig::*member);
    [[nodiscard]] std::vector<double> plate_well_values(std::string const& urn, std::size_t column) const;
    // The transient reading, and what the whole read made of the readings, are gone after a
    // stored write.
    void drop_transient();

    std::unique_ptr<detail::PlateAssayPrivate> d;
};

} // namespace data::assay
