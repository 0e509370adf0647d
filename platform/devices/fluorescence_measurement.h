#pragma once

#include <QList>
#include <QMetaType>

#include <chrono>
#include <cstdint>

namespace osr::devices {

// One optical filter set of a fluorescence reader: an excitation and a measurement (emission)
// band in nanometres, addressed by the reader's own index.
class FluorescenceMeasurement_filterset {
public:
    FluorescenceMeasurement_filterset() = default;
    FluorescenceMeasurement_filterset(std::uint8_t index, std::uint16_t excitation_lower, std::uint16_t excitation_upper,
                                      std::uint16_t measurement_lower, std::uint16_t measurement_upper)
        : index_(index), excitation_lower_(excitation_lower), excitation_upper_(excitation_upper),
          measurement_lower_(measurement_lower), measurement_upper_(measurement_upper)
    {
    }

    [[nodiscard]] std::uint8_t index() const { return index_; }
    [[nodiscard]] std::uint16_t excitationWavelengthLowerBound() const { return excitation_lower_; }
    [[nodiscard]] std::uint16_t excitationWavelengthUpperBound() const { return excitation_upper_; }
    [[nodiscard]] std::uint16_t measurementWavelengthLowerBound() const { return measurement_lower_; }
    [[nodiscard]] std::uint16_t measurementWavelengthUpperBound() const { return measurement_upper_; }

    friend bool operator==(FluorescenceMeasurement_filterset const&, FluorescenceMeasurement_filterset const&) = default;

private:
    std::uint8_t index_ = 0;
    std::uint16_t excitation_lower_ = 0;
    std::uint16_t excitation_upper_ = 0;
    std::uint16_t measurement_lower_ = 0;
    std::uint16_t measurement_upper_ = 0;
};

// The descriptor of `Device::DF_FluorescenceMeasurement`: the filter sets the reader offers.
class FluorescenceMeasurement_descriptor {
public:
    FluorescenceMeasurement_descriptor() = default;
    explicit FluorescenceMeasurement_descriptor(QList<FluorescenceMeasurement_filterset> filter_sets)
        : filter_sets_(std::move(filter_sets))
    {
    }

    [[nodiscard]] QList<FluorescenceMeasurement_filterset> const& filterSets() const { return filter_sets_; }

    friend bool operator==(FluorescenceMeasurement_descriptor const&, FluorescenceMeasurement_descriptor const&) = default;

private:
    QList<FluorescenceMeasurement_filterset> filter_sets_;
};

// The configuration of `Device::DF_FluorescenceMeasurement`: which filter sets one execution
// measures, how long each well is integrated, and which wells are read (empty: every well).
class FluorescenceMeasurement_config {
public:
    [[nodiscard]] QList<unsigned char> const& filterSetIndices() const { return filter_set_indices_; }
    void setFilterSetIndices(QList<unsigned char> indices) { filter_set_indices_ = std::move(indices); }

    [[nodiscard]] std::chrono::milliseconds integrationTime() const { return integration_time_; }
    void setIntegrationTime(std::chrono::milliseconds time) { integration_time_ = time; }

    [[nodiscard]] QList<bool> const& selectedWells() const { return selected_wells_; }
    void setSelectedWells(QList<bool> const& wells) { selected_wells_ = wells; }

    friend bool operator==(FluorescenceMeasurement_config const&, FluorescenceMeasurement_config const&) = default;

private:
    QList<unsigned char> filter_set_indices_;
    std::chrono::milliseconds integration_time_{2000};
    QList<bool> selected_wells_;
};

// The readings of one filter set: one value per well, not-a-number for wells not read.
class FluorescenceMeasurement_resultset {
public:
    FluorescenceMeasurement_resultset() = default;
    FluorescenceMeasurement_resultset(unsigned char filter_set_index, QList<float> values)
        : filter_set_index_(filter_set_index), values_(std::move(values))
    {
    }

    [[nodiscard]] unsigned char filterSetIndex() const { return filter_set_index_; }
    [[nodiscard]] QList<float> const& values() const { return values_; }

private:
    unsigned char filter_set_index_ = 0;
    QList<float> values_;
};

// The result of one execution of `Device::DF_FluorescenceMeasurement`: a result set per
// configured filter set, in the configured order.
class FluorescenceMeasurement_result {
public:
    FluorescenceMeasurement_result() = default;
    explicit FluorescenceMeasurement_result(QList<FluorescenceMeasurement_resultset> results)
        : results_(std::move(results))
    {
    }

    [[nodiscard]] QList<FluorescenceMeasurement_resultset> const& results() const { return results_; }

private:
    QList<FluorescenceMeasurement_resultset> results_;
};

} // namespace osr::devices

Q_DECLARE_METATYPE(osr::devices::FluorescenceMeasurement_filterset)
Q_DECLARE_METATYPE(osr::devices::FluorescenceMeasurement_descriptor)
Q_DECLARE_METATYPE(osr::devices::FluorescenceMeasurement_config)
Q_DECLARE_METATYPE(osr::devices::FluorescenceMeasurement_resultset)
Q_DECLARE_METATYPE(osr::devices::FluorescenceMeasurement_result)
