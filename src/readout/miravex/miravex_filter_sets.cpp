/*
 * Translates between the protocol's filter sets and the reader's numbered ones. Matching compares
 * bounds and yields the reader's index, which then selects the set in a measurement configuration
 * and finds its readings in a result. The functions keep no state, so callers have to pass the
 * same index to configuring and reading back.
 */
#include "readout/miravex/miravex_filter_sets.h"

#include "data/protocol/miravex/miravex_protocol.h"
#include "devices/device.h"
#include "devices/fluorescence_measurement.h"

#include <algorithm>
#include <chrono>

namespace readout::miravex {

namespace {

using osr::devices::Device;
using osr::devices::FluorescenceMeasurement_result;

FluorescenceMeasurement_result result_of(QVariant const& value)
{
    // A value of another type gives a default-constructed result, so callers need no type check of
    // their own.
    return value.canConvert<FluorescenceMeasurement_result>() ? value.value<FluorescenceMeasurement_result>()
                                                              : FluorescenceMeasurement_result{};
}

} // namespace

std::vector<MatchedFilterSet> match_filter_sets(Device const& device, data::protocol::miravex::MiravexProtocol const& protocol)
{
    if (!device.hasFeature(Device::DF_FluorescenceMeasurement))
        return {};
    auto const offered = device.descriptor(Device::DF_FluorescenceMeasurement)
                             .value<osr::devices::FluorescenceMeasurement_descriptor>()
                             .filterSets();
    std::vector<MatchedFilterSet> matched;
    for (auto const& set : protocol.filter_sets()) {
        auto const found = std::ranges::find_if(offered, [&set](auto const& candidate) {
            return data::protocol::miravex::same_bounds(set, candidate);
        });
        // One missing set voids the whole match: with sets A and B in the protocol and only A on
        // the reader, the list is empty rather than holding A alone. A non-empty list therefore
        // covers the full protocol.
        if (found == offered.end())
            return {};
        matched.push_back({found->index(), set});
    }
    return matched;
}

void configure_filter_set(Device& device, data::protocol::miravex::MiravexProtocol const& protocol, std::uint8_t index)
{
    osr::devices::FluorescenceMeasurement_config config;
    // Exactly one filter set is selected per configuration, which is why each set needs a
    // configure and measure round of its own.
    config.setFilterSetIndices({index});
    config.setIntegrationTime(std::chrono::milliseconds(protocol.integration_time_milliseconds()));
    config.setSelectedWells(protocol.q_assigned_wells());
    device.setConfiguration(Device::DF_FluorescenceMeasurement, QVariant::fromValue(config));
}

std::string describe_filter_set(FilterSet const& set)
{
    return data::protocol::miravex::MiravexProtocol::filter_set_quantity(set);
}

std::string describe_filter_sets(data::protocol::miravex::MiravexProtocol const& protocol)
{
    std::string text;
    for (auto const& set : protocol.filter_sets()) {
        if (!text.empty())
            text += ", ";
        text += describe_filter_set(set);
    }
    return text;
}

bool holds_filter_set(QVariant const& value, std::uint8_t index)
{
    return std::ranges::any_of(result_of(value).results(), [index](auto const& set) { return set.filterSetIndex() == index; });
}

std::vector<data::assay::WellMeasurement> make_well_measurements(FilterSet const& set, std::uint8_t index,
                                                                 QVariant const& value)
{
    // Taken once before the loop, so the wells of one reading share an identical time stamp.
    auto const timestamp = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    auto const quantity = describe_filter_set(set);
    auto const result = result_of(value);
    // The result stays in a named local because the iterator found here points into its list and
    // is used until the readings are copied.
    auto const found = std::ranges::find_if(result.results(), [index](auto const& candidate) {
        return candidate.filterSetIndex() == index;
    });
    std::vector<data::assay::WellMeasurement> readings;
    if (found == result.results().end())
        return readings;
    readings.reserve(static_cast<std::size_t>(found->values().size()));
    for (auto const reading : found->values())
        readings.push_back({static_cast<double>(reading), timestamp, quantity});
    return readings;
}

} // namespace readout::miravex
