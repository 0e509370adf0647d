#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <vector>

namespace osr::devices::simulation {

// A sigmoid response, as an immunoassay gives: y = d + (a - d) / (1 + (x / c)^b); a is the
// response at no analyte, d at saturation, c the concentration halfway between, b the slope.
struct FourParameterLogistic {
    double a = 0.0;
    double b = 1.0;
    double c = 1.0;
    double d = 0.0;

    [[nodiscard]] double operator()(double concentration) const;

    friend bool operator==(FourParameterLogistic const&, FourParameterLogistic const&) = default;
};

// How one measurement channel (an absorbance wavelength or a fluorescence filter set) answers a
// sample: offset + slope × concentration, or the logistic curve of the concentration when the
// channel has one. The analyte grows by `growth_per_cycle` of itself with every repeated reading
// of the same sample (kinetic cycles).
struct ChannelResponse {
    double offset = 0.0;
    double slope = 0.0;
    double growth_per_cycle = 0.0;
    std::optional<FourParameterLogistic> logistic;

    friend bool operator==(ChannelResponse const&, ChannelResponse const&) = default;
};

// What the simulated readers measure: a concentration per well of the plate and per cuvette
// (cuvettes in the order they are inserted), and the response of every channel. Readings are
// deterministic: the same sample, channel and cycle always give the same value; the optional
// noise is drawn from the seed.
//
// The default scenario is a standard-curve plate: column 1 blanks (0); columns 2 and 3 duplicate
// standards, rows A to H 100, 50, 25, 12.5, 6.25, 3.125, 1.5625, 0.78125; columns 4 to 12 samples
// 1 to 72, row by row (A4 = 1, A12 = 9, B4 = 10, ..., H12 = 72). Cuvettes: a blank (0), the
// standards 10, 20, 40, 80, then the samples 5, 15, 30, 60, then again from the start.
// Absorbance 0.05 + 0.02 × c OD at every wavelength but 450 nm, which reads 0.04 + 0.03 × c OD.
// Fluorescence, for every filter set but index 1, the sigmoid of an immunoassay,
// 30000 + (100 - 30000) / (1 + c / 12.5) RFU (a = 100, b = 1, c = 12.5, d = 30000): a
// four-parameter logistic fit of the standards converges and gives the samples back; its linear
// part, 100 + 50 × c RFU, is what {"model": "linear"} turns to. Filter set 1 reads a dimmer
// sigmoid, 18000 + (80 - 18000) / (1 + c / 12.5) RFU, linear part 80 + 30 × c RFU. Two channels of
// one kinetic cycle thus never read alike. 2 % growth per cycle; no noise.
class Scenario {
public:
    static constexpr int well_count = 96;
    static constexpr int column_count = 12;

    Scenario();

    // Reads a scenario; keys that are left out keep the default. See scenario.cpp for the format.
    static std::expected<Scenario, QString> from_json(QByteArray const& json);
    static std::expected<Scenario, QString> from_json_file(QString const& path);

    [[nodiscard]] double well_concentration(int well) const;
    void set_well_concentration(int well, double concentration);
    [[nodiscard]] double cuvette_concentration(int ordinal) const;
    void set_cuvette_concentrations(std::vector<double> concentrations);

    // The response of a channel. The setters without a channel set every channel of the kind,
    // dropping those set one by one before.
    [[nodiscard]] ChannelResponse absorbance(int wavelength) const;
    void set_absorbance(ChannelResponse response);
    void set_absorbance(int wavelength, ChannelResponse response);
    [[nodiscard]] ChannelResponse fluorescence(int filter_set_index) const;
    void set_fluorescence(ChannelResponse response);
    void set_fluorescence(int filter_set_index, ChannelResponse response);

    [[nodiscard]] std::uint32_t seed() const { return seed_; }
    // Relative amplitude of the noise: each reading is multiplied by 1 + noise × u, u in [-1, 1].
    [[nodiscard]] double noise() const { return noise_; }
    void set_noise(double noise) { noise_ = noise; }

    // The reading of a sample of the given concentration in a channel at a cycle; `sample_key`
    // tells samples and channels apart for the noise (see `sample_key` below).
    [[nodiscard]] double reading(ChannelResponse const& channel, double concentration, int cycle,
                                 std::uint64_t sample_key) const;

private:
    std::uint32_t seed_ = 1;
    double noise_ = 0.0;
    std::array<double, well_count> wells_{};
    std::vector<double> cuvettes_;
    ChannelResponse absorbance_;
    ChannelResponse fluorescence_;
    std::map<int, ChannelResponse> wavelengths_;
    std::map<int, ChannelResponse> filter_sets_;
};

// A photometer reads 0 to 4 OD: an absorbance beyond reads at the bound, as the detector
// saturates (long kinetic runs of strong standards, scenarios written by hand).
constexpr double within_photometric_range(double absorbance)
{
    return absorbance < 0.0 ? 0.0 : (absorbance > 4.0 ? 4.0 : absorbance);
}

// The noise key of a sample (a well index, a cuvette ordinal) read through a channel (a
// wavelength, a filter-set index).
constexpr std::uint64_t sample_key(int sample, int channel)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(sample)) << 32U) | static_cast<std::uint32_t>(channel);
}

// The index (0 to 95, row by row) of a well name such as "A1" or "h12"; none for anything else.
std::optional<int> well_index(QString const& name);

} // namespace osr::devices::simulation
